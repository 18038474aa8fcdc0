#pragma once

#include <limits>

#include "platform/physics/Collider.h"

namespace velmora {

struct RaycastHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Ray casts against the active colliders. A ray does not hit a shape that it starts inside.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask mask = LayerMask::All());
/// One hit for each collider, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited, LayerMask mask = LayerMask::All());

}  // namespace Physics
}  // namespace velmora
