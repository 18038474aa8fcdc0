/*
 * Builds flat outlines as lists of points. Curve, Arc and Mirror break their shapes into short
 * steps and add them through Line, starting from the last point, while Scaled, Rounded and Wound
 * return changed copies. The edge from the last point back to the first is implied and not stored.
 */
#include "Outline.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr float kSamePoint = 1e-5f;
// Rounded leaves gentler turns alone, so the small steps of a curve aren't taken for corners.
constexpr float kCornerAngle = glm::radians(25.f);
constexpr float kFilletStep = glm::radians(31.f);
constexpr float kCurveTolerance = 0.00015f;

vec2 RightOf(vec2 direction) { return {direction.y, -direction.x}; }
float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }
// A positive angle turns counter-clockwise.
vec2 Turned(vec2 v, float angle) { return v * std::cos(angle) - RightOf(v) * std::sin(angle); }

/// The edges that arrive at and leave a point; zero beyond the ends of an open line.
std::pair<vec2, vec2> EdgesAt(const std::vector<vec2>& points, size_t i, bool closed) {
    const size_t count = points.size();
    return {closed || i > 0 ? points[i] - points[(i + count - 1) % count] : vec2(0),
            closed || i + 1 < count ? points[(i + 1) % count] - points[i] : vec2(0)};
}

}  // namespace

Outline Outline::Rectangle(vec2 min, vec2 max) {
    return Outline(min).Line({max.x, min.y}).Line(max).Line({min.x, max.y});
}

Outline Outline::Circle(vec2 centre, float radius) {
    const vec2 east = centre + vec2(radius, 0), west = centre - vec2(radius, 0);
    // The second arc ends on the starting point, which Line drops.
    return Outline(east).Arc(west, radius).Arc(east, radius);
}

Outline& Outline::Line(vec2 to) {
    // Skipping the first point as well keeps a closed outline from storing its start twice.
    if (distance(to, points.back()) > kSamePoint && distance(to, points.front()) > kSamePoint) points.push_back(to);
    return *this;
}

Outline& Outline::Curve(vec2 control1, vec2 control2, vec2 to) {
    const vec2 from = points.back();
    const float bend = std::max(length(from - 2.f * control1 + control2), length(control1 - 2.f * control2 + to));
    // The gap between curve and chord shrinks with the square of the step count, hence the root: a
    // bend of 0.1 gives 16 steps.
    const int steps = std::max(4, int(std::sqrt(0.4f * bend / kCurveTolerance)));
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / steps, s = 1 - t;
        Line(s * s * s * from + 3 * s * s * t * control1 + 3 * s * t * t * control2 + t * t * t * to);
    }
    return *this;
}

Outline& Outline::Arc(vec2 to, float rise) {
    const vec2 from = points.back();
    const float half = distance(from, to) / 2;
    // `rise` is the height of the arc over its chord, to the right of the direction of travel, or
    // to the left if negative; it can't be zero. Half a chord of 3 and a rise of 1 give radius 5.
    const float radius = (half * half + rise * rise) / (2 * rise);
    const vec2 centre = (from + to) / 2.f + RightOf(normalize(to - from)) * (rise - radius);
    const float sweep = 4 * std::atan(rise / half);
    const int steps = std::max(4, int(std::abs(sweep) / std::sqrt(8 * kCurveTolerance / std::abs(radius))));
    for (int i = 1; i < steps; ++i) Line(centre + Turned(from - centre, sweep * i / steps));
    return Line(to);
}

Outline& Outline::Mirror() {
    const auto half = points;
    // Going backwards continues the outline down the other side. End points on x = 0 mirror onto
    // themselves and are dropped by Line.
    for (size_t i = half.size(); i-- > 0;) Line({-half[i].x, half[i].y});
    return *this;
}

Outline Outline::Scaled(vec2 factors) const {
    Outline scaled = *this;
    for (auto& point : scaled.points) point *= factors;
    return scaled;
}

Outline Outline::Rounded(float radius, bool closed) const {
    Outline rounded = *this;
    rounded.points.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        const auto [in, out] = EdgesAt(points, i, closed);
        const float shorter = std::min(length(in), length(out));
        // Positive for a left turn. The ends of an open line have a zero edge, get no turn and
        // stay as they are.
        const float turn = shorter > 0 ? std::atan2(Cross(in, out), dot(in, out)) : 0;
        if (std::abs(turn) < kCornerAngle) {
            rounded.points.push_back(points[i]);
            continue;
        }
        const float slope = std::tan(turn / 2);
        // The cap keeps the fillets at both ends of an edge from meeting; a short edge thus gets a
        // smaller radius.
        const float setBack = std::min(radius * std::abs(slope), 0.48f * shorter);
        const vec2 spoke = RightOf(normalize(in)) * (setBack / slope);
        const vec2 centre = points[i] - normalize(in) * setBack - spoke;
        // A right angle takes 3 steps, so four points replace the corner.
        const int steps = int(std::ceil(std::abs(turn) / kFilletStep));
        for (int step = 0; step <= steps; ++step) rounded.points.push_back(centre + Turned(spoke, turn * step / steps));
    }
    return rounded;
}

Outline Outline::Wound(bool counterClockwise) const {
    float area = 0;
    // Adds up twice the signed area, which is positive for a counter-clockwise outline.
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    Outline wound = *this;
    if ((area > 0) != counterClockwise) std::ranges::reverse(wound.points);
    return wound;
}

std::vector<vec2> Outline::Normals(bool closed) const {
    std::vector<vec2> normals;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto [in, out] = EdgesAt(points, i, closed);
        // Each edge counts by the square of its length, so a long flat side keeps its normal
        // beside a short fillet step. The result points outwards on a counter-clockwise outline.
        normals.push_back(RightOf(normalize(in * length(in) + out * length(out))));
    }
    return normals;
}

}  // namespace velmora
