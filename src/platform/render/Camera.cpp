/*
 * Converts between window pixels and world space through a frustum that is shifted off centre to
 * suit the covered margins.
 */
#include "platform/render/Camera.h"

#include "platform/scene/Runtime.h"

namespace velmora {

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(Active(), &Camera::drawsToScreen);
    return found == Active().end() ? nullptr : *found;
}

Camera::Frustum Camera::FrustumFor(Vec2 size, const QMarginsF& margins) const {
    const Vec2 before(margins.left(), margins.bottom()), after(margins.right(), margins.top());
    // At least a quarter of the size and one pixel count as free, so that free.y below is never
    // zero.
    const Vec2 free = glm::max(size - before - after, glm::max(size * 0.25f, 1.0f));
    const Vec2 center = before + free * 0.5f;
    // At 90 degrees, 1000 pixels high with 200 covered at the bottom, a pixel is 2 / 800 = 0.0025,
    // center.y is 600, bottom is -1.5 and top is 1.
    const float perPixel = 2 * std::tan(glm::radians(fieldOfView) / 2) / free.y;
    return {-center.x * perPixel, (size.x - center.x) * perPixel, -center.y * perPixel, (size.y - center.y) * perPixel};
}

Camera::Frustum Camera::ScreenFrustum() const { return FrustumFor(Runtime::Get().screenSize, covered); }

Camera::Frustum Camera::PictureFrustum(Vec2 size) const { return FrustumFor(size, {}); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const auto [left, right, bottom, top] = ScreenFrustum();
    const Vec2 onPlane = glm::mix(Vec2(left, bottom), Vec2(right, top), point / Runtime::Get().screenSize);
    return {Owner().Position(), Owner().Rotation() * glm::normalize(Vec3(onPlane, 1))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const auto [left, right, bottom, top] = ScreenFrustum();
    const Vec3 seen = glm::inverse(Owner().Rotation()) * (point - Owner().Position());
    // Behind the camera z is negative and the position comes out mirrored, so check z before using
    // x and y.
    const Vec2 onPlane = seen.z == 0 ? Vec2() : Vec2(seen) / seen.z;
    return {(onPlane - Vec2(left, bottom)) / Vec2(right - left, top - bottom) * Runtime::Get().screenSize, seen.z};
}

}  // namespace velmora
