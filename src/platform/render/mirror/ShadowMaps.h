#pragma once

#include <vector>

#include <QByteArray>

#include "platform/Math.h"
#include "platform/assets/Assets.h"

namespace velmora {

/// Towards the sun in the view's space: high, in front, and on the visitor's left.
inline const Vec3 kToSun = glm::normalize(Vec3(-0.42f, 0.74f, 0.52f));

struct ShadowCaster {
    MeshPtr mesh;
    int meshVersion;
    Mat4 localToWorld;

    bool operator==(const ShadowCaster&) const = default;
};

/// Soft shadows over a square of the ground, in the view's space.
///
/// They are worked out here once for each change. Qt's shadow maps and ambient occlusion are drawn again in every
/// frame, which software OpenGL cannot afford, and they leave a gap where things touch.
struct ShadowMaps {
    static constexpr int kCastSize = 192;
    static constexpr int kGroundSize = kCastSize / 2;

    ShadowMaps(const std::vector<ShadowCaster>& casters, float groundHeight);

    /// The square's least x and z, and its side.
    Vec2 corner;
    float side;
    /// Four half floats a cell: the mean and the deviation of the heights around it, seen from above and from the sun.
    QByteArray cast;
    /// One byte a cell: how dark the ground is.
    QByteArray ground;
};

}  // namespace velmora
