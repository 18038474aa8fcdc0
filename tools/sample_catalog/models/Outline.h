#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace velmora {

using glm::vec2;
using glm::vec3;

/// A line drawn in a plane, held as points that lie close enough for its curves to look smooth. An extrusion closes
/// it; a lathe leaves it open.
class Outline {
public:
    explicit Outline(vec2 start) : points{start} {}

    static Outline Rectangle(vec2 min, vec2 max);
    static Outline Circle(vec2 centre, float radius);

    Outline& Line(vec2 to);
    Outline& Curve(vec2 control1, vec2 control2, vec2 to);
    /// A circular arc that bulges by `rise` to the right of the direction of travel.
    Outline& Arc(vec2 to, float rise);
    /// Completes a right half with its mirror image in x = 0.
    Outline& Mirror();

    Outline Scaled(vec2 factors) const;
    /// The same line with every corner replaced by an arc.
    Outline Rounded(float radius, bool closed = true) const;
    /// The same closed line, running counter-clockwise or clockwise.
    Outline Wound(bool counterClockwise) const;
    /// The unit normal to the right of each point. The longer edge decides, which keeps a flat face flat up to its rim.
    std::vector<vec2> Normals(bool closed = true) const;

    std::vector<vec2> points;
};

}  // namespace velmora
