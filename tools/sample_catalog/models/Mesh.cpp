/*
 * Keeps a piece as loose triangles and derives new pieces from it. Moved, Turned, Scaled and
 * Leaned each hand a matrix to Transformed, which changes a copy through Mapped, so the source
 * mesh stays as it was. Bent first splits the triangles into narrow strips with CutAt and then
 * shifts their corners.
 */
#include "Mesh.h"

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace velmora {
namespace {

constexpr float kBendStep = 0.03f;

/// Works from the left end, so that the two triangles at an edge get the very same point.
Vertex Crossing(Vertex a, Vertex b, float x) {
    // The two x values must differ, or the division fails; CutAt asks only for edges whose ends
    // lie on opposite sides of the cut.
    if (a.position.x > b.position.x) std::swap(a, b);
    const float t = (x - a.position.x) / (b.position.x - a.position.x);
    return {mix(a.position, b.position, t), normalize(mix(a.normal, b.normal, t)), mix(a.uv, b.uv, t)};
}

}  // namespace

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    if (length(cross(b.position - a.position, c.position - a.position)) > 1e-11f) triangles.push_back({a, b, c});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Mesh& Mesh::Append(const Mesh& piece) {
    // The triangle count picks the patch: no shift for the first piece, about (0.12, 1.68) once 12
    // triangles are in.
    const vec2 shift = 2.f * fract(float(triangles.size()) * vec2(0.7548777f, 0.5698403f));
    const Mesh shifted = piece.Mapped([&](Vertex& vertex) { vertex.uv += shift; });
    triangles.insert(triangles.end(), shifted.triangles.begin(), shifted.triangles.end());
    return *this;
}

Mesh Mesh::Moved(vec3 offset) const { return Transformed(translate(glm::mat4(1), offset)); }
Mesh Mesh::Turned(float degrees, vec3 axis) const {
    return Transformed(rotate(glm::mat4(1), glm::radians(degrees), axis));
}
Mesh Mesh::Scaled(vec3 factors) const { return Transformed(scale(glm::mat4(1), factors)); }

Mesh Mesh::Leaned(float degrees) const {
    glm::mat4 shear(1);
    // Moves z by -tan(degrees) times the height: at 45 degrees a point at y = 1 goes back by 1.
    shear[1].z = -std::tan(glm::radians(degrees));
    return Transformed(shear);
}

Mesh Mesh::Bent(float radius) const {
    const Bounds bounds = Extent();
    Mesh strips = *this;
    // A triangle stays flat between its corners, so without these cuts a wide face would not
    // curve.
    for (float x = bounds.min.x + kBendStep; x < bounds.max.x; x += kBendStep) strips = strips.CutAt(x);
    return strips.Mapped([&](Vertex& vertex) {
        // A parabola, x * x / (2 * radius), stands in for the arc: radius 2 brings x = 0.4 forward
        // by 0.04. Its lowest point is at x = 0, not at the middle of the mesh.
        const float slope = vertex.position.x / radius;
        vertex.position.z += slope * vertex.position.x / 2;
        vertex.normal = normalize(vertex.normal - vec3(slope * vertex.normal.z, 0, 0));
    });
}

Bounds Mesh::Extent() const {
    // An empty mesh returns this inside-out box, with min above max.
    Bounds bounds{vec3(std::numeric_limits<float>::max()), vec3(std::numeric_limits<float>::lowest())};
    for (const auto& triangle : triangles) {
        for (const auto& vertex : triangle)
            bounds = {min(bounds.min, vertex.position), max(bounds.max, vertex.position)};
    }
    return bounds;
}

Mesh Mesh::Transformed(const glm::mat4& matrix) const {
    // The inverse transpose keeps normals at right angles to a sheared or unevenly scaled surface.
    // It needs an invertible matrix, so no scale factor may be zero.
    const glm::mat3 normalMatrix = transpose(inverse(glm::mat3(matrix)));
    return Mapped([&](Vertex& vertex) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = normalize(normalMatrix * vertex.normal);
    });
}

Mesh Mesh::Mapped(const std::function<void(Vertex&)>& change) const {
    Mesh mapped = *this;
    for (auto& triangle : mapped.triangles) {
        for (auto& vertex : triangle) change(vertex);
    }
    return mapped;
}

Mesh Mesh::CutAt(float x) const {
    Mesh cut;
    for (const auto& triangle : triangles) {
        std::array<std::vector<Vertex>, 2> sides;
        for (size_t i = 0; i < 3; ++i) {
            const Vertex &from = triangle[i], &to = triangle[(i + 1) % 3];
            sides[from.position.x > x].push_back(from);
            if ((from.position.x > x) == (to.position.x > x)) continue;
            // Both sides get the crossing point, so a cut triangle leaves a triangle and a quad,
            // wound as before. A corner exactly on x yields repeated points, and AddTriangle drops
            // the empty triangles they make.
            for (auto& side : sides) side.push_back(Crossing(from, to, x));
        }
        for (const auto& side : sides) {
            for (size_t i = 2; i < side.size(); ++i) cut.AddTriangle(side[0], side[i - 1], side[i]);
        }
    }
    return cut;
}

}  // namespace velmora
