/*
 * Builds flowering cushions and bunches of tulips from a few small meshes. A single leaf, blossom,
 * stem or cup is modelled along +y, Fan repeats it around that axis, and the copies are merged, so
 * that each call adds one part for the green and one for the petals.
 */
#include "Plants.h"

#include "Solids.h"

namespace velmora {
namespace {

const Finish kLeaves{.name = "Leaves", .colour = {0.08f, 0.2f, 0.05f, 1}, .roughness = 0.6f};
const Finish kPetals{.name = "Petals", .colour = {0.85f, 0.82f, 0.72f, 1}, .roughness = 0.7f};

constexpr float kGoldenAngle = 137.508f;

/// A blade that grows along +y, folded along its rib, with a face on either side.
Mesh Leaf(float length, float width) {
    Mesh half;
    // The rib lies at z = 0 and the sides are raised from it, by 0.18 of the width at the broadest
    // point.
    const auto at = [&](float x, float y, float z) {
        return Vertex{{x * width, y * length, z * width}, normalize(vec3(-x, 0.3f - y / 2, 1)), {x, -y}};
    };
    const Vertex root = at(0, 0, 0), tip = at(0, 1, 0);
    half.AddQuad(root, at(0.5f, 0.35f, 0.18f), at(0.38f, 0.75f, 0.14f), tip);
    half.AddQuad(root, tip, at(-0.38f, 0.75f, 0.14f), at(-0.5f, 0.35f, 0.18f));
    Mesh leaf = half;
    // The back needs triangles of its own, with the corners in reverse order and the normals
    // negated.
    for (auto triangle : half.triangles) {
        for (auto& vertex : triangle) vertex.normal = -vertex.normal;
        leaf.AddTriangle(triangle[0], triangle[2], triangle[1]);
    }
    return leaf;
}

/// Copies of a shoot that grows along +y, fanned out evenly from upright to `spread` degrees.
Mesh Fan(const Mesh& shoot, int count, float spread) {
    Mesh fan;
    for (int i = 0; i < count; ++i) {
        // The square root spreads the shoots evenly over the area instead of crowding the middle:
        // 9 shoots at 15 degrees run from 3.5 to 14.6 degrees.
        const float tilt = spread * std::sqrt((i + 0.5f) / count);
        fan.Append(shoot.Turned(-tilt, kAxisX).Turned(i * kGoldenAngle, kAxisY));
    }
    return fan;
}

Mesh Blossom(float radius) {
    Mesh blossom;
    const auto at = [&](float turns, float reach) {
        const vec3 outward(std::sin(glm::two_pi<float>() * turns), 0, std::cos(glm::two_pi<float>() * turns));
        const vec3 position = (outward + 0.3f * kAxisY) * reach * radius;
        return Vertex{position, normalize(kAxisY - 0.4f * reach * outward), {position.x, position.z}};
    };
    for (int petal = 0; petal < 5; ++petal) {
        // A petal stops at 0.02 and 0.98 of its fifth of the circle, which leaves about 3 degrees
        // between neighbours.
        const auto edge = [&](float across, float reach) { return at((petal + across) / 5, reach); };
        blossom.AddQuad(at(0, 0), edge(0.02f, 0.72f), edge(0.32f, 1), edge(0.68f, 1));
        blossom.AddTriangle(at(0, 0), edge(0.68f, 1), edge(0.98f, 0.72f));
    }
    return blossom;
}

}  // namespace

void AddCushions(Node& parent, const std::vector<vec3>& places, float radius) {
    const float core = 0.8f * radius;
    Mesh green = Lathe(
        Outline({core, 0}).Line({0.87f * core, 0.5f * core}).Line({0.5f * core, 0.87f * core}).Line({0, core}), 10, 0);
    // The leaf is moved out to the core before it is fanned, so that tilting about the origin
    // carries it over the dome.
    green.Append(Fan(Leaf(0.45f * radius, 0.28f * radius).Turned(-62, kAxisX).Moved({0, core, 0}), 72, 72));
    const Mesh white = Fan(Blossom(0.13f * radius).Moved({0, 1.05f * radius, 0}), 26, 68);

    Mesh leaves, petals;
    float turn = 0;
    for (const vec3& place : places) {
        turn += kGoldenAngle;
        // Flattening comes before the move, or the height of the place would shrink as well. The
        // growing turn gives neighbouring cushions different headings.
        leaves.Append(green.Scaled({1, 0.7f, 1}).Turned(turn, kAxisY).Moved(place));
        petals.Append(white.Scaled({1, 0.7f, 1}).Turned(turn, kAxisY).Moved(place));
    }
    parent.AddPart(kLeaves, leaves);
    parent.AddPart(kPetals, petals);
}

void AddTulips(Node& parent, vec3 foot, float height) {
    constexpr int kCount = 9;
    constexpr float kSpread = 15;
    const Mesh stem = Lathe(Outline({0.0022f, 0}).Line({0.0022f, height}), 6, 0);
    const Mesh petal = Lathe(Outline({0, 0}).Curve({0.02f, 0}, {0.017f, 0.035f}, {0, 0.052f}), 10, 0);
    Mesh cup;
    for (const float turn : {0, 120, 240})
        cup.Append(petal.Turned(9, kAxisX).Moved({0, height, 0.002f}).Turned(turn, kAxisY));
    const Mesh leaf = Leaf(0.5f * height, 0.03f).Turned(-14, kAxisX).Moved({0, 0.47f * height, 0});
    parent.AddPart(kLeaves,
                   Fan(stem, kCount, kSpread).Append(Fan(leaf, kCount, kSpread).Turned(60, kAxisY)).Moved(foot));
    // The same count and spread as for the stems are what puts a cup on the end of each stem.
    parent.AddPart(kPetals, Fan(cup, kCount, kSpread).Moved(foot));
}

}  // namespace velmora
