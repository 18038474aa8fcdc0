#include "platform/render/mirror/ViewSpace.h"

namespace velmora {
namespace {

/// Turns pairs of axes until all are at right angles (Jacobi's method), and returns the whole turn.
glm::mat3 SquareUp(glm::mat3& axes) {
    constexpr int kSweeps = 4;
    glm::mat3 whole(1);
    for (int step = 0; step < 3 * kSweeps; ++step) {
        const int a = step % 3, b = (step + 1) % 3;
        const float aa = glm::dot(axes[a], axes[a]), bb = glm::dot(axes[b], axes[b]), ab = glm::dot(axes[a], axes[b]);
        if (ab * ab <= 1e-11f * aa * bb) continue;
        const float angle = std::atan2(2 * ab, aa - bb) / 2;
        glm::mat3 turn(1);
        turn[a][a] = turn[b][b] = std::cos(angle);
        turn[a][b] = std::sin(angle);
        turn[b][a] = -turn[a][b];
        axes *= turn;
        whole *= turn;
    }
    return whole;
}

}  // namespace

ViewPose::ViewPose(const Mat4& localToWorld) : position(Vec3(localToWorld[3]) * kMirrorX) {
    glm::mat3 axes(localToWorld);
    mirrorsMesh = glm::determinant(axes) >= 0;
    for (int i = 0; i < 3; ++i) axes[i] *= kMirrorX;
    if (mirrorsMesh) axes[0] = -axes[0];

    innerRotation = glm::quat_cast(glm::transpose(SquareUp(axes)));
    for (int i = 0; i < 3; ++i) {
        scale[i] = glm::length(axes[i]);
        if (scale[i] > 0) axes[i] /= scale[i];
    }
    // A flattened object still needs a whole rotation, and a scale that its normals can be divided by.
    for (int i = 0; i < 3; ++i) {
        if (scale[i] == 0) axes[i] = glm::cross(axes[(i + 1) % 3], axes[(i + 2) % 3]);
    }
    scale = glm::max(scale, 1e-6f);
    rotation = glm::normalize(glm::quat_cast(axes));
}

}  // namespace velmora
