#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees.
namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{};
    Vec3 extents{};

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Size() const { return extents * 2.0f; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    bool Contains(Vec3 point) const;
    Bounds United(const Bounds& other) const;
    /// The axis-aligned box around this one after a transformation.
    Bounds Transformed(const Mat4& matrix) const;

    /// Where the ray's line enters and leaves, in lengths of its direction; either may lie behind the origin.
    struct Crossing {
        float enter, exit;
        Vec3 normal;
    };
    std::optional<Crossing> Cross(const Ray& ray) const;
};

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The unit vector, or zero for one too short to have a direction.
Vec3 Normalized(Vec3 vector);
bool Approximately(float a, float b);

/// One step of a critically damped spring, which never passes its target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace velmora
