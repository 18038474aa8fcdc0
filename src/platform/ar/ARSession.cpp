/*
 * Intersects a ray with the level planes of a session and lists the hits by distance. The screen
 * overload turns its point into a ray through the main camera and hands it on; both empty the
 * caller's list even when they return false.
 */
#include "platform/ar/ARSession.h"

#include <algorithm>

namespace velmora {

bool ARPlane::Contains(Vec3 point) const {
    // Undoing the yaw lines the rectangle up with the axes; extents.y is the half size along z.
    const Vec3 local = glm::inverse(FromEuler({0, yaw, 0})) * (point - center);
    return std::abs(local.x) <= extents.x && std::abs(local.z) <= extents.y;
}

const ARSession* ARRaycastManager::Session() const {
    if (session) return session;
    return ARSession::Active().empty() ? nullptr : ARSession::Active().front();
}

bool ARRaycastManager::Raycast(const Ray& ray, std::vector<ARRaycastHit>& hits) const {
    hits.clear();
    const ARSession* tracking = Session();
    const Vec3 direction = Normalized(ray.direction);
    // A level ray would divide by zero below.
    if (!tracking || direction.y == 0) return false;
    for (const ARPlane& plane : tracking->Planes()) {
        const float distance = (plane.center.y - ray.origin.y) / direction.y;
        const Vec3 point = ray.origin + direction * distance;
        if (distance > 0 && plane.Contains(point)) {
            hits.push_back({plane.id, point, FromEuler({0, plane.yaw, 0}), distance});
        }
    }
    std::ranges::sort(hits, {}, &ARRaycastHit::distance);
    return !hits.empty();
}

bool ARRaycastManager::Raycast(Vec2 screenPoint, std::vector<ARRaycastHit>& hits) const {
    const Camera* camera = Camera::Main();
    if (!camera) {
        hits.clear();
        return false;
    }
    return Raycast(camera->ScreenPointToRay(screenPoint), hits);
}

}  // namespace velmora
