#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/assets/Assets.h"

namespace velmora {

class TriangleTree;

/// Triangles whose front is the side that cross(b - a, c - a) points to.
struct MeshData {
    /// A run of indices that one material draws.
    struct Part {
        int first = 0, count = 0;
    };

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    /// Along growing u; cross(normal, tangent) * w runs along growing v.
    std::vector<Vec4> tangents;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;
    std::vector<Part> parts;
};

/// Geometry that renderers and colliders share.
class Mesh {
public:
    /// Works out missing normals, tangents and parts. Indices must lie inside the vertices.
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return data_; }
    const Bounds& LocalBounds() const { return bounds_; }

    /// Moves the vertices; normals, tangents and bounds follow.
    void SetVertices(std::vector<Vec3> vertices);
    void SetUv(std::vector<Vec2> uv);

    /// Grows with every change.
    int Version() const { return version_; }

    /// Built by the first ray cast that needs it.
    mutable std::shared_ptr<TriangleTree> triangleTree;

private:
    void Complete();
    void RecalculateNormals();
    void RecalculateTangents();

    MeshData data_;
    Bounds bounds_;
    int version_ = 0;
};

}  // namespace velmora
