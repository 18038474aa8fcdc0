/*
 * Registers four C++ classes as QML elements through empty gadgets: QML_FOREIGN names the class
 * and QML_NAMED_ELEMENT its name in QML, so the class itself needs no registration macro for this.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/lettora/LettoraCanvasItem.h"
#include "platform/render/SceneView.h"
#include "platform/ui/ObjectModels.h"

// The C++ types that QML creates.
namespace velmora {

struct SceneViewType {
    Q_GADGET
    QML_FOREIGN(velmora::SceneView)
    QML_NAMED_ELEMENT(SceneView)
};

struct ChildModelType {
    Q_GADGET
    QML_FOREIGN(velmora::ChildModel)
    QML_NAMED_ELEMENT(ChildModel)
};

struct AnchorModelType {
    Q_GADGET
    QML_FOREIGN(velmora::AnchorModel)
    QML_NAMED_ELEMENT(AnchorModel)
};

struct LettoraCanvasType {
    Q_GADGET
    QML_FOREIGN(velmora::LettoraCanvasItem)
    QML_NAMED_ELEMENT(LettoraCanvas)
};

}  // namespace velmora
