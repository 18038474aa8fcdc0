/*
 * Builds the stone surrounds of a grave as a ring of slabs over a mortar bed and writes each kind
 * tiled and solid. Joints cuts each axis into spans, Paving lays a stone in every cell that the
 * grave does not hide, and the writers differ in margins, height and extras.
 */
#include "Families.h"
#include "Images.h"
#include "Solids.h"

namespace velmora {
namespace {

constexpr float kHeight = 0.05f;
constexpr float kTileJoint = 0.006f;
/// How far the paving reaches under the grave's frame.
constexpr float kUnderFrame = 0.02f;

// With one value given, `right` copies `around`; {0.3f, 0.9f} widens the +x side alone.
struct Margins {
    float around;
    float right = around;
};

/// Where the joints fall across one axis: through the first margin, the grave and the second margin.
std::vector<float> Joints(float grave, float before, float after, float tile) {
    const float inner = grave / 2 - kUnderFrame;
    std::vector joints{-grave / 2 - before};
    for (const float end : {-inner, inner, grave / 2 + after}) {
        const float start = joints.back();
        // The ends of each span are forced to be joints, so no tile straddles the grave's edge.
        // With a grave of 1, margins of 0.3 and tiles of 0.3, the spans of 0.32, 0.96 and 0.32
        // round to 1, 3 and 1 tiles.
        const int count = std::max(1, int(std::lround((end - start) / tile)));
        for (int i = 1; i <= count; ++i) joints.push_back(glm::mix(start, end, float(i) / count));
    }
    return joints;
}

/// Stones from y = 0 down, in a bed of mortar. Solid paving is one slab for each side and corner.
Node Paving(const std::string& name, Plot plot, Margins margins, bool tiled) {
    const vec2 grave = SizeOf(plot);
    // Against 10 m a span under 5 m rounds to no tile, which Joints raises to one.
    const float tile = tiled ? std::clamp(margins.around, 0.22f, 0.32f) : 10;
    const float gap = (tiled ? kTileJoint : kJoint) / 2;
    const auto xs = Joints(grave.x, margins.around, margins.right, tile);
    const auto zs = Joints(grave.y, margins.around, margins.around, tile);
    Mesh stones;
    for (size_t x = 1; x < xs.size(); ++x) {
        for (size_t z = 1; z < zs.size(); ++z) {
            const vec2 min(xs[x - 1] + gap, zs[z - 1] + gap), max(xs[x] - gap, zs[z] - gap);
            // Holds for cells that lie inside the grave on both axes; one that reaches past it on
            // either axis is kept.
            const bool underGrave = all(lessThan(glm::max(abs(min), abs(max)), grave / 2.f));
            if (!underGrave) stones.Append(Slab(Outline::Rectangle(min, max), -kHeight, 0, 0.003f));
        }
    }
    Node paving{.name = name + (tiled ? "_Tiled" : "_Solid")};
    const Bounds extent = stones.Extent();
    paving.Add({.name = "Stones", .layer = "Quinary", .mesh = stones}).With("HeightReference");
    // The bed starts 1 mm above the stones' underside and stays 5 mm below their top, so no faces
    // coincide.
    paving.AddPart(Mortar(), Block(extent.min + vec3(0.005f, 0.001f, 0.005f), extent.max - 0.005f, 0.002f));
    return paving;
}

}  // namespace

Json WriteBorders(const ModelFolder& folder, const std::string& name, Plot plot, float width) {
    Json paths;
    for (const bool tiled : {true, false}) {
        // The stones are the first child that Paving adds, which `front()` below relies on.
        Node border = Paving(name, plot, {width}, tiled);
        // A grave's `bottomScale` stretches the border, but must not stretch its grain.
        border.children.front().With("UVAutoScalerAllMaps", {{"useParentScale", true}});
        paths.push_back(folder.Write(border));
    }
    return paths;
}

Json WriteEdgings(const ModelFolder& folder, const std::string& name, Plot plot, float width) {
    Json paths;
    for (const bool tiled : {true, false}) {
        Node edging = Paving(name, plot, {width}, tiled);
        // Paving builds from -0.05 up to 0; raising the parts stands them on the ground instead.
        for (auto& part : edging.children) part.position.y = kHeight;
        paths.push_back(folder.Write(edging));
    }
    return paths;
}

void WritePavings(const ModelFolder& folder) {
    folder.Write({.name = "Paving_None"});
    // The index doubles as the Plot value, so kPlots must keep that order.
    for (size_t i = 0; i < kPlots.size(); ++i) {
        const std::string name = std::string("Paving_") + kPlots[i].name;
        for (const bool tiled : {true, false}) {
            folder.Write(Paving(name + "_20", Plot(i), {0.2f}, tiled));
            folder.Write(Paving(name + "_30", Plot(i), {0.3f}, tiled));

            Node terrace = Paving(name + "_90", Plot(i), {0.3f, 0.9f}, tiled);
            terrace.AddPin("PinBench", {kPlots[i].size.x / 2 + 0.65f, 0, 0.1f}).rotation =
                angleAxis(-glm::half_pi<float>(), kAxisY);
            folder.Write(terrace);
        }
    }
}

}  // namespace velmora
