/*
 * Keeps a mesh's derived data in step with its vertices and texture coordinates. The setters clear
 * what has become stale and call Complete, which fills in whatever has the wrong length, then
 * renews the bounds and the version.
 */
#include "platform/assets/Mesh.h"

#include "platform/Lists.h"

namespace velmora {

Mesh::Mesh(MeshData data) : data_(std::move(data)) { Complete(); }

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    // The vertex count stays fixed because the triangles index into it; extra vertices are dropped
    // and missing ones become zero.
    vertices.resize(data_.vertices.size());
    data_.vertices = std::move(vertices);
    data_.normals.clear();
    data_.tangents.clear();
    Complete();
}

void Mesh::SetUv(std::vector<Vec2> uv) {
    data_.uv = std::move(uv);
    data_.tangents.clear();
    Complete();
}

void Mesh::Complete() {
    const size_t count = data_.vertices.size();
    data_.uv.resize(count);
    // Normals come before tangents, which are computed from them.
    if (data_.normals.size() != count) RecalculateNormals();
    if (data_.tangents.size() != count) RecalculateTangents();
    if (data_.parts.empty()) data_.parts.push_back({0, Count(data_.triangles)});

    Vec3 min = count ? data_.vertices[0] : kZero, max = min;
    for (Vec3 vertex : data_.vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    bounds_ = Bounds::Between(min, max);
    // The tree was built from the old geometry, so the next ray cast has to build a new one.
    triangleTree.reset();
    ++version_;
}

void Mesh::RecalculateNormals() {
    const auto& [vertices, normals, tangents, uv, triangles, parts] = data_;
    std::vector<Vec3> sums(vertices.size(), kZero);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Its length is twice the triangle's area, so larger triangles weigh more in a shared
        // vertex's normal.
        const Vec3 area = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (auto corner : {a, b, c}) sums[corner] += area;
    }
    // A vertex without any triangle area around it points up, as a zero vector can't be
    // normalized.
    for (Vec3& sum : sums) sum = glm::dot(sum, sum) > 0 ? glm::normalize(sum) : kUp;
    data_.normals = std::move(sums);
}

void Mesh::RecalculateTangents() {
    const auto& [vertices, normals, tangents, uv, triangles, parts] = data_;
    std::vector<Vec3> alongU(vertices.size(), kZero), alongV(vertices.size(), kZero);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const Vec3 ab = vertices[b] - vertices[a], ac = vertices[c] - vertices[a];
        const Vec2 uvb = uv[b] - uv[a], uvc = uv[c] - uv[a];
        const float area = uvb.x * uvc.y - uvc.x * uvb.y;
        // Triangles with no area in texture space give no direction and would divide by almost
        // zero.
        if (std::abs(area) < 1e-14f) continue;
        for (auto corner : {a, b, c}) {
            // Solves for the movement per unit of u: if b is one unit along x and u grows by 2 on
            // the way, the result is 0.5 along x.
            alongU[corner] += (ab * uvc.y - ac * uvb.y) / area;
            alongV[corner] += (ac * uvb.x - ab * uvc.x) / area;
        }
    }

    data_.tangents.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Removes the part along the normal, so that the tangent lies in the surface.
        Vec3 tangent = Normalized(alongU[i] - normals[i] * glm::dot(normals[i], alongU[i]));
        // With no usable direction, any tangent perpendicular to the normal will do.
        if (tangent == kZero) tangent = LookRotation(normals[i]) * kRight;
        data_.tangents[i] = {tangent, glm::dot(glm::cross(normals[i], tangent), alongV[i]) < 0 ? -1 : 1};
    }
}

}  // namespace velmora
