/*
 * Turns or rescales objects in LateUpdate, three of the components by the main camera and one by
 * another object's scale; without that camera or source the object stays as it was.
 */
#include "common/Billboards.h"

#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace velmora {
namespace {

/// Zero without a main camera.
Vec3 TowardsCamera(const Object& object) {
    return Camera::Main() ? Camera::Main()->Owner().Position() - object.Position() : kZero;
}

}  // namespace

void LookAt::LateUpdate() {
    if (const Camera* camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
}

void LookForward::LateUpdate() {
    const Vec3 level = TowardsCamera(Owner()) * Vec3(1, 0, 1);
    // Straight above or below the camera the level vector shrinks to nearly zero and gives no
    // direction, so the old rotation stays.
    if (glm::dot(level, level) > 1e-4f) Owner().SetRotation(LookRotation(level));
}

void InverseScaleUI::Describe(Fields& fields) { fields("scaleSource", scaleSource); }

void InverseScaleUI::LateUpdate() {
    if (const float scale = scaleSource ? scaleSource->LossyScale().x : 0; scale != 0)
        Owner().SetLocalScale(kOne / scale);
}

void WorldSpaceCanvasScaler::Awake() { initDist = glm::length(TowardsCamera(Owner())); }

void WorldSpaceCanvasScaler::LateUpdate() {
    const float dist = glm::length(TowardsCamera(Owner()));
    // Woken at 2 and now 4 away, the scale is 4 / 2 / 1000 = 0.002.
    if (dist > 0 && initDist > 0) Owner().SetLocalScale(Vec3(dist / initDist / 1000));
}

}  // namespace velmora
