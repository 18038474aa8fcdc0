/*
 * Builds the benches, and an empty place for one, and writes them to the folder. A bench is a pair
 * of equal legs cut from one side view, with a seat laid on top. The legs end and the seats begin
 * at the same height, which ties the outlines to the seats.
 */
#include "Families.h"
#include "Solids.h"

namespace velmora {
namespace {

const Finish kOak{.name = "Oak", .colour = {0.24f, 0.12f, 0.05f, 1}, .roughness = 0.55f};

constexpr float kLegHeight = 0.39f;

Node Bench(const std::string& name) { return {.name = "Bench_" + name, .layer = "Bench"}; }

/// Two legs with this side view.
void AddLegs(Node& bench, const Outline& side) {
    // The side view is drawn across the bench, so the leg is turned a quarter to let its 0.08 of
    // thickness run along the seat.
    const Mesh leg = Upright(side, 0.08f).Turned(90, kAxisY);
    bench.AddStone("LegLeft", "Quaternary", leg.Moved({-0.33f, 0, 0}));
    bench.AddStone("LegRight", "Quaternary", leg.Moved({0.33f, 0, 0}));
}

Node NoBench() {
    Node bench = Bench("None");
    bench.WithBox({{-0.25f, 0, -0.17f}, {0.25f, 0.35f, 0.17f}}).AddPlus({0, 0.17f, 0});
    return bench;
}

Node Plain() {
    Node bench = Bench("Plain");
    AddLegs(bench, Outline::Rectangle({-0.13f, 0}, {0.13f, kLegHeight}));
    bench.AddStone("Seat", "Main", Block({-0.48f, kLegHeight, -0.17f}, {0.48f, kLegHeight + 0.06f, 0.17f}));
    return bench;
}

Node Waisted() {
    Node bench = Bench("Waisted");
    // Only the front half is drawn, from the foot up. The negative rise bends the arc inwards for
    // the waist; the seat's positive 0.07 bends outwards and brings its ends to 0.51.
    AddLegs(bench, Outline({0.14f, 0})
                       .Line({0.14f, 0.06f})
                       .Arc({0.13f, kLegHeight - 0.05f}, -0.06f)
                       .Line({0.13f, kLegHeight})
                       .Mirror());
    const auto seat = Outline({0.44f, 0.17f})
                          .Line({-0.44f, 0.17f})
                          .Arc({-0.44f, -0.17f}, 0.07f)
                          .Line({0.44f, -0.17f})
                          .Arc({0.44f, 0.17f}, 0.07f);
    bench.AddStone("Seat", "Main", Slab(seat, kLegHeight, kLegHeight + 0.06f, 0.015f));
    return bench;
}

Node Slatted() {
    Node bench = Bench("Slatted");
    AddLegs(bench, Outline({0.12f, 0}).Line({0.165f, kLegHeight}).Mirror());
    Mesh slats;
    // Slats 0.08 deep at a pitch of 0.09 leave gaps of 0.01 and run evenly from -0.175 to 0.175.
    for (const float z : {-0.175f, -0.085f, 0.005f, 0.095f})
        slats.Append(Block({-0.5f, kLegHeight, z}, {0.5f, kLegHeight + 0.04f, z + 0.08f}));
    bench.AddPart(kOak, slats).With("MeshCollider");
    return bench;
}

}  // namespace

void WriteBenches(const ModelFolder& folder) {
    for (const auto make : {NoBench, Plain, Waisted, Slatted}) folder.Write(make());
}

}  // namespace velmora
