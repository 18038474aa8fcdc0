#include "inscription/placement/LettoraPlacementManager.h"
#include "platform/scene/Fields.h"

namespace velmora {

void GizmoScaleCompensator::Describe(Fields& fields) { fields("gizmoRoot", gizmoRoot); }

void GizmoScaleCompensator::LateUpdate() {
    // The plane is taken afresh each frame: the gizmo moves from pin to pin.
    if (!gizmoRoot || !gizmoRoot->Parent()) return;
    const float planeScale = gizmoRoot->Parent()->LocalScale().x;
    if (std::abs(planeScale) > 1e-6f) gizmoRoot->SetLocalScale(Vec3(1 / planeScale));
}

}  // namespace velmora
