/*
 * Turns flat outlines into solid meshes, either as stones of even thickness or as bodies of
 * revolution. Upright does the work for the stones: AddRim lays the rounded edge along each ring
 * and hands back the ring that is left, and Triangulate fills those rings for the front and the
 * back. Slab lays an upright stone down and Block is a rectangular Slab. Lathe stands apart and
 * sweeps an open profile round the y axis.
 */
#include "Solids.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include <GL/glu.h>
#include <glm/gtc/constants.hpp>

namespace velmora {
namespace {

/// Counter-clockwise triangles, three points each, that fill what the rings enclose.
std::vector<vec2> Triangulate(const std::vector<std::vector<vec2>>& rings) {
    struct Work {
        // The tessellator keeps pointers to these points until the polygon ends. A deque leaves
        // its elements in place as it grows; a vector would move them.
        std::deque<glm::dvec3> points;
        std::vector<vec2> corners;
    } work;
    const auto onCorner = +[](glm::dvec3* point, Work* work) { work->corners.emplace_back(*point); };
    const auto onCrossing = +[](double* at, void**, float*, void** made, Work* work) {
        *made = &work->points.emplace_back(at[0], at[1], 0);
    };
    // Asking for edge flags is what makes the tessellator give plain triangles instead of fans and strips.
    const auto onEdgeFlag = +[](GLboolean) {};

    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
    auto* tessellator = owner.get();
    gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(onCorner));
    gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(onCrossing));
    gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(onEdgeFlag));
    // An outer ring that runs counter-clockwise counts +1 and a hole that runs clockwise brings
    // the count back to 0, so the hole stays empty. Rings must arrive with these directions.
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
    gluTessNormal(tessellator, 0, 0, 1);
    gluTessBeginPolygon(tessellator, &work);
    for (const auto& ring : rings) {
        gluTessBeginContour(tessellator);
        for (const vec2& point : ring) {
            auto& stored = work.points.emplace_back(point, 0);
            gluTessVertex(tessellator, &stored.x, &stored);
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
    return work.corners;
}

/// A station on the way across a stone's rim, from its back face to its front face.
struct RimStation {
    float inset;
    float z;
    float angle;
    float travelled;
};

std::vector<RimStation> RimStations(float thickness, float bevel) {
    const int steps = bevel > 0.008f ? 5 : 2;
    std::vector<RimStation> stations;
    for (const int side : {-1, 1}) {
        for (int step = 0; step <= steps; ++step) {
            // The back rim turns from -90 to 0 degrees and the front rim from 0 to 90. For a
            // thickness of 0.1 and a bevel of 0.005, z runs from -0.05 to -0.045, then from 0.045
            // to 0.05; the quad between the two halves is the flat side. The thickness must be at
            // least twice the bevel, or the halves overlap.
            const float angle = glm::half_pi<float>() * (float(step) / steps - (side < 0));
            const float flat = side * (thickness / 2 - bevel);
            stations.push_back(
                {bevel * (1 - std::cos(angle)), flat + bevel * std::sin(angle), angle, flat + bevel * angle});
        }
    }
    return stations;
}

/// Adds the rim along one ring, and gives the ring that is left for the faces inside the bevel.
std::vector<vec2> AddRim(Mesh& mesh, const Outline& ring, float thickness, float bevel) {
    const auto normals = ring.Normals();
    const auto stations = RimStations(thickness, bevel);
    const auto at = [&](size_t i, float along, const RimStation& station) {
        // Normals point right of travel, which is away from the stone for a counter-clockwise face
        // and for a clockwise hole alike, so subtracting the inset moves into the stone.
        return Vertex{{ring.points[i] - normals[i] * station.inset, station.z},
                      {normals[i] * std::cos(station.angle), std::sin(station.angle)},
                      {along, -station.travelled}};
    };
    std::vector<vec2> inner;
    float along = 0;
    for (size_t i = 0; i < ring.points.size(); ++i) {
        const size_t next = (i + 1) % ring.points.size();
        // On the last edge `next` wraps to 0, but the length runs on to the full perimeter, so the
        // texture does not run backwards there.
        const float further = along + distance(ring.points[i], ring.points[next]);
        for (size_t s = 1; s < stations.size(); ++s) {
            mesh.AddQuad(at(i, along, stations[s - 1]), at(next, further, stations[s - 1]),
                         at(next, further, stations[s]), at(i, along, stations[s]));
        }
        // The first and last stations share the same inset, so this one ring fits both faces.
        inner.emplace_back(at(i, along, stations.back()).position);
        along = further;
    }
    return inner;
}

Outline Flipped(const Outline& outline) { return outline.Scaled({1, -1}); }

}  // namespace

Mesh Upright(const Outline& face, float thickness, float bevel, const std::vector<Outline>& holes) {
    // Corners are rounder than the bevel is wide, or the face's ring would cross itself there.
    const float corner = 1.25f * bevel;
    Mesh mesh;
    std::vector<std::vector<vec2>> rings{AddRim(mesh, face.Wound(true).Rounded(corner), thickness, bevel)};
    for (const auto& hole : holes) rings.push_back(AddRim(mesh, hole.Wound(false).Rounded(corner), thickness, bevel));

    const auto corners = Triangulate(rings);
    const auto at = [&](size_t i, float side) {
        // On the back x is negated in the texture, so that the grain is not mirrored when seen
        // from behind.
        return Vertex{{corners[i], side * thickness / 2}, side * kAxisZ, {side * corners[i].x, -corners[i].y}};
    };
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        mesh.AddTriangle(at(i, 1), at(i + 1, 1), at(i + 2, 1));
        mesh.AddTriangle(at(i, -1), at(i + 2, -1), at(i + 1, -1));
    }
    return mesh;
}

Mesh Slab(const Outline& plan, float bottom, float top, float bevel, const std::vector<Outline>& holes) {
    std::vector<Outline> flippedHoles;
    std::ranges::transform(holes, std::back_inserter(flippedHoles), Flipped);
    // Turning by -90 degrees sends the front face up and y to -z, so the plan is flipped first: a
    // point at z = 0.3 becomes y = -0.3 and lands at z = 0.3 again. Upright sets the winding
    // itself, so the flip does not upset it.
    return Upright(Flipped(plan), top - bottom, bevel, flippedHoles)
        .Turned(-90, kAxisX)
        .Moved({0, (bottom + top) / 2, 0});
}

Mesh Block(vec3 min, vec3 max, float bevel) {
    return Slab(Outline::Rectangle({min.x, min.z}, {max.x, max.z}), min.y, max.y, bevel);
}

Mesh Lathe(const Outline& profile, int segments, float bevel) {
    const Outline line = bevel > 0 ? profile.Rounded(bevel, false) : profile;
    const auto normals = line.Normals(false);
    // One scale for the whole body, taken from its widest point, keeps the texture's columns
    // upright where the radius changes.
    const float girth = 0.85f * std::ranges::max(line.points, {}, [](vec2 point) { return point.x; }).x;
    Mesh mesh;
    float along = 0;
    for (size_t i = 1; i < line.points.size(); ++i) {
        const vec2 edge = line.points[i] - line.points[i - 1];
        // Wrapping the texture round a level ring would pinch it towards the axis.
        const bool level = std::abs(edge.x) > 2 * std::abs(edge.y);
        // `point` must be i or i - 1: `along` holds the length up to i - 1 until the ring is
        // finished.
        const auto at = [&](size_t point, int segment) {
            const float angle = glm::two_pi<float>() * segment / segments;
            const vec3 outward(-std::sin(angle), 0, -std::cos(angle));
            const vec3 position = outward * line.points[point].x + kAxisY * line.points[point].y;
            const vec2 wrapped(angle * girth, -(point == i ? along + length(edge) : along));
            return Vertex{position, outward * normals[point].x + kAxisY * normals[point].y,
                          level ? vec2(position.x, position.z) : wrapped};
        };
        // The last segment ends at a full turn instead of going back to 0, so the texture runs on
        // up to the seam.
        for (int s = 0; s < segments; ++s) mesh.AddQuad(at(i - 1, s), at(i - 1, s + 1), at(i, s + 1), at(i, s));
        along += length(edge);
    }
    return mesh;
}

}  // namespace velmora
