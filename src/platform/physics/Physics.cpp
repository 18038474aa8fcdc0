/*
 * Casts a world-space ray by taking it into each active collider's own space, letting the shape
 * answer there and taking the hit back. Both public casts normalise the direction first, so
 * distances are in world units.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

namespace velmora {
namespace {

std::optional<RaycastHit> Cast(Collider& collider, const Ray& ray, float maxDistance, LayerMask mask) {
    const Object& object = collider.Owner();
    if (!mask.Contains(object.layer) || ray.direction == kZero) return std::nullopt;
    // The local direction keeps its scaled length, so distances hold in both spaces: at scale 2 it
    // is 0.5 long, and distance 4 covers 2 local units.
    const Ray local{object.InverseTransformPoint(ray.origin), object.InverseTransformVector(ray.direction)};
    // An object scaled to nothing has no inverse.
    if (!std::isfinite(glm::dot(local.origin, local.direction))) return std::nullopt;

    const auto hit = collider.Intersect(local, maxDistance);
    if (!hit) return std::nullopt;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
    const Vec3 normal = Normalized(glm::transpose(glm::mat3(object.WorldToLocal())) * hit->normal);
    return RaycastHit{&collider, ray.At(hit->distance), normal, hit->distance};
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Collider::Active()) {
        // Each hit shortens the reach of the casts that follow.
        const auto hit = Cast(*collider, unit, nearest ? nearest->distance : maxDistance, mask);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::Active()) {
        if (const auto hit = Cast(*collider, unit, maxDistance, mask)) hits.push_back(*hit);
    }
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace velmora
