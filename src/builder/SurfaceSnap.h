#pragma once

#include "platform/physics/Collider.h"

// Setting an add down on the stone.
namespace velmora {

/// Moves the target along the direction onto the first surface, unless its footprint would hang over an edge there.
bool SnapToSurface(Object& target, const BoxCollider& footprint, Vec3 direction, float maxDistance, LayerMask mask);
/// Whether the middle of each of the footprint's four sides, a centimetre inward, lies over the reference.
bool IsSurfaceSupported(const BoxCollider& footprint, Vec3 direction, float maxDistance, LayerMask mask,
                        const Collider& reference);
bool HitsReferenceCollider(Vec3 point, Vec3 direction, float maxDistance, LayerMask mask, const Collider& reference);

}  // namespace velmora
