/*
 * Builds a cube face by face, turning one construction through the three axes and both sides.
 */
#include "support/Shapes.h"

#include <array>

namespace velmora {

MeshPtr Cube() {
    MeshData data;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 normal{}, u{}, v{};
            normal[axis] = side;
            u[(axis + 1) % 3] = 0.5f;
            // For axis 0, u runs along y and v along z, each half a metre long, so corners of ±1
            // land on the cube's edges.
            v[(axis + 2) % 3] = 0.5f;
            // Faces share no vertices, since each needs its own uv: 24 vertices in all.
            const auto first = static_cast<std::uint32_t>(data.vertices.size());
            for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                data.vertices.push_back(normal * 0.5f + u * corner.x + v * corner.y);
                data.uv.push_back((corner + 1.0f) * 0.5f);
            }
            // (0, 1, 2) faces along cross(u, v); the other order faces the other way.
            const bool alongUv = glm::dot(glm::cross(u, v), normal) > 0;
            for (std::uint32_t corner :
                 alongUv ? std::array{0u, 1u, 2u, 0u, 2u, 3u} : std::array{0u, 2u, 1u, 0u, 3u, 2u})
                data.triangles.push_back(first + corner);
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace velmora
