#pragma once

#include <array>
#include <functional>
#include <vector>

#include "Outline.h"

namespace velmora {

struct Vertex {
    vec3 position;
    vec3 normal;
    vec2 uv;
};

struct Bounds {
    vec3 min;
    vec3 max;

    vec3 Centre() const { return (min + max) / 2.f; }
    vec3 Size() const { return max - min; }
};

/// Loose triangles in glTF coordinates, with texture coordinates in metres. Equal vertices are joined on writing.
class Mesh {
public:
    using Triangle = std::array<Vertex, 3>;

    /// Takes the corners counter-clockwise, and drops a triangle that has no area.
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Adds a piece that shows another patch of the texture than the pieces before it.
    Mesh& Append(const Mesh& piece);

    Mesh Moved(vec3 offset) const;
    Mesh Turned(float degrees, vec3 axis) const;
    Mesh Scaled(vec3 factors) const;
    /// Leans back while the foot stays flat on y = 0.
    Mesh Leaned(float degrees) const;
    /// Curves the front into a hollow: both ends come forward along an arc of about this radius.
    Mesh Bent(float radius) const;

    Bounds Extent() const;

    std::vector<Triangle> triangles;

private:
    Mesh Transformed(const glm::mat4& matrix) const;
    Mesh Mapped(const std::function<void(Vertex&)>& change) const;
    Mesh CutAt(float x) const;
};

}  // namespace velmora
