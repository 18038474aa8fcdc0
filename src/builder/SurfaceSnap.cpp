/*
 * Moves an object along a ray onto what it hits and keeps the move only if the footprint is
 * supported there. SnapToSurface casts from the object's position, then IsSurfaceSupported casts
 * four more rays, which HitsReferenceCollider judges against the collider of the first hit. A
 * failed check puts the object back.
 */
#include "builder/SurfaceSnap.h"

#include "platform/Log.h"
#include "platform/physics/Physics.h"

namespace velmora {

bool SnapToSurface(Object& target, const BoxCollider& footprint, Vec3 direction, float maxDistance, LayerMask mask) {
    const Vec3 before = target.Position();
    const auto hit = Physics::Raycast({before, direction}, maxDistance, mask);
    if (!hit) {
        Log::Warning("❌ No snap surface found under '" + target.name + "'.");
        return false;
    }
    target.SetPosition(hit->point);
    // The move comes first because the footprint's world place is read from its owner: one carried
    // by the target is measured at the new spot.
    if (IsSurfaceSupported(footprint, direction, maxDistance, mask, *hit->collider)) {
        Log::Info("✅ Snapped '" + target.name + "' to: " + hit->collider->Owner().name);
        return true;
    }
    target.SetPosition(before);
    Log::Warning("❌ '" + target.name +
                 "' snapped by origin, but footprint is not fully supported by the same collider.");
    return false;
}

bool IsSurfaceSupported(const BoxCollider& footprint, Vec3 direction, float maxDistance, LayerMask mask,
                        const Collider& reference) {
    const Object& object = footprint.Owner();
    const Vec3 center = object.TransformPoint(footprint.center);
    // A size of 0.4 at scale 1 gives 0.2 - 0.01 = 0.19; the floor of 0.001 keeps a very small
    // footprint from going negative.
    const Vec3 half = glm::max(footprint.size * 0.5f * object.LossyScale() - 0.01f, 0.001f);
    const Vec3 across = object.Right() * half.x, along = object.Forward() * half.z;
    return std::ranges::all_of(std::array{-across, across, along, -along}, [&](Vec3 offset) {
        return HitsReferenceCollider(center + offset, direction, maxDistance, mask, reference);
    });
}

bool HitsReferenceCollider(Vec3 point, Vec3 direction, float maxDistance, LayerMask mask, const Collider& reference) {
    const auto hit = Physics::Raycast({point, direction}, maxDistance, mask);
    // Compares addresses, so a neighbouring collider at the same height is no support.
    return hit && hit->collider == &reference;
}

}  // namespace velmora
