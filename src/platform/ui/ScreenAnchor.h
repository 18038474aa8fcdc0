#pragma once

#include <QPointF>

#include "platform/scene/Object.h"

namespace velmora {

/// Puts a 2D marker where the main camera sees its object.
class ScreenAnchor : public Tracked<ScreenAnchor> {
    Q_OBJECT
    Q_PROPERTY(QString marker MEMBER marker CONSTANT)
    Q_PROPERTY(QPointF point MEMBER point_ NOTIFY Moved)
    Q_PROPERTY(bool inFront MEMBER inFront_ NOTIFY Moved)

public:
    /// The QML type that draws the marker.
    QString marker = "ImageMarker";

    /// Follows the object and the camera as they stand now.
    void Project();

protected:
    void CopyFrom(const Component& original) override { marker = static_cast<const ScreenAnchor&>(original).marker; }

Q_SIGNALS:
    void Moved();

private:
    /// From the top left, as QML counts.
    QPointF point_;
    bool inFront_ = false;
};

}  // namespace velmora
