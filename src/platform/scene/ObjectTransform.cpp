/*
 * Computes world poses from local ones on demand and caches two matrices per object. Setters store
 * only local values, and drop the caches of the object and its descendants when the value changed.
 */
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/scene/Object.h"

namespace velmora {

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) InvalidateTransform();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) InvalidateTransform();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) InvalidateTransform();
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

Vec3 Object::LossyScale() const {
    // With the rotation taken off, the scale is left on the diagonal, where a negative scale keeps
    // its sign.
    const glm::mat3 unturned = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorld());
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void Object::SetPosition(Vec3 position) {
    // With an unturned parent at x = 10 and scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Object::TakePoseOf(const Object& other) {
    SetPosition(other.Position());
    SetRotation(other.Rotation());
}

const Mat4& Object::LocalToWorld() const {
    if (!localToWorld_) {
        const Mat4 local =
            glm::scale(glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_), localScale_);
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    }
    return *localToWorld_;
}

const Mat4& Object::WorldToLocal() const {
    // Goes through LocalToWorld, so this cache never exists without the other, the only one
    // InvalidateTransform tests.
    if (!worldToLocal_) worldToLocal_ = glm::affineInverse(LocalToWorld());
    return *worldToLocal_;
}

void Object::InvalidateTransform() {
    // A descendant's matrix is computed through this one, so without this one there is none below either.
    if (!localToWorld_) return;
    localToWorld_.reset();
    worldToLocal_.reset();
    for (const auto& child : children_) child->InvalidateTransform();
}

}  // namespace velmora
