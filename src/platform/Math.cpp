/*
 * Works out box, rotation and spring arithmetic on glm types, keeping no state between calls.
 * Boxes are held as a centre and half sizes. FromEuler and ToEuler rely on the same order of
 * turns, so a change to one needs the other.
 */
#include "platform/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

bool Bounds::Contains(Vec3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), extents)); }

Bounds Bounds::United(const Bounds& other) const {
    return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Each matrix column shows where one box axis goes, and the absolute parts add up to the new
    // half size. Extents (1, 1, 1) turned 45 degrees about y give a reach of about (1.41, 1,
    // 1.41).
    Vec3 reach{};
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis]) * extents[axis]);
    return {Vec3(matrix * Vec4(center, 1)), reach};
}

std::optional<Bounds::Crossing> Bounds::Cross(const Ray& ray) const {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // The line is inside between the last near face and the first far one. From z = -5 towards +z,
    // a box at zero with extents 1 gives enter 4, exit 6 and normal (0, 0, -1).
    Crossing crossing{-kFar, kFar, kZero};
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        const float step = ray.direction[axis];
        // Along this pair of faces the division below has no useful result: the line either misses
        // the box or is not limited by them.
        if (std::abs(step) < 1e-12f) {
            if (std::abs(offset) > extents[axis]) return std::nullopt;
            continue;
        }
        const float side = step > 0 ? 1.0f : -1.0f;
        if (const float enter = (offset - side * extents[axis]) / step; enter > crossing.enter) {
            crossing.enter = enter;
            crossing.normal = kZero;
            crossing.normal[axis] = -side;
        }
        crossing.exit = std::min(crossing.exit, (offset + side * extents[axis]) / step);
    }
    if (crossing.enter <= crossing.exit) return crossing;
    return std::nullopt;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 angles{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    if (level < 1e-5) angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0};

    Vec3 degrees = glm::degrees(angles);
    for (int axis = 0; axis < 3; ++axis) {
        // Noise just below zero would otherwise come out near 360; a real -30 becomes 330.
        if (std::abs(degrees[axis]) < 1e-4f) degrees[axis] = 0;
        if (degrees[axis] < 0) degrees[axis] += 360;
    }
    return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // An up along forward leaves no sideways direction, so another axis stands in.
    if (x == kZero) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : kZero;
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tiny floor lets two zeros compare equal under the strict comparison.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    const float result = target + (change + pull) * decay;
    // A step that reaches or passes the target ends on it with the velocity cleared, so the spring
    // cannot swing back.
    if ((change < 0) != (result > target)) return result;
    velocity = 0;
    return target;
}

}  // namespace velmora
