#pragma once

#include <functional>
#include <optional>

#include <QPoint>

#include "platform/scene/Layer.h"

namespace velmora {

class Journey;
class Object;

/// The object or one of its parents is on the layer.
bool IsOnLayer(const Object* object, const QString& layer);

/// The point of the window, outside the panels, that shows a part of the design most centrally, if it shows it at all.
std::optional<QPoint> PointOn(Journey& journey, const std::function<bool(const Object&)>& isPart,
                              LayerMask mask = LayerMask::All());
std::optional<QPoint> PointOnLayer(Journey& journey, const QString& layer);

}  // namespace velmora
