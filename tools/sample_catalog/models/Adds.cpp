/*
 * Builds the small objects that stand beside or in the middle of a grave, and the empty choices
 * for both places. A builder starts from Add, hangs stone, metal, glass and plants on it, and
 * passes it through ForSide or ForCentre, which give it a box and cameras. Heights count from the
 * add's foot at y = 0, and round parts are outlines turned about the y axis. WriteAdds builds the
 * whole set and writes it to the folder.
 */
#include "Families.h"
#include "Images.h"
#include "Plants.h"
#include "Solids.h"

namespace velmora {
namespace {

const Finish kGlass{.name = "Glass", .colour = {0.8f, 0.85f, 0.85f, 0.2f}, .roughness = 0.05f};
const Finish kWax{.name = "Wax", .colour = {0.9f, 0.82f, 0.64f, 1}, .roughness = 0.5f, .glow = {0.25f, 0.15f, 0.05f}};
const Finish kFlame{.name = "Flame", .colour = {1, 0.62f, 0.15f, 1}, .roughness = 1, .glow = {1, 0.6f, 0.15f}};

/// Every side add stays within this distance of its axis at the height of a plinth; the graves leave that much room.
constexpr float kSideRadius = 0.075f;

Node Add(const std::string& name) { return {.name = "Add_" + name, .tag = "SideAdd", .layer = "Add"}; }

/// The view's middle already lies above the item list, so the cameras aim only a little low: the add fills the lower
/// half, and the memorial behind it stays under the top of the picture.
void AddCloseUp(Node& add, const std::string& tag, vec3 position) {
    // The target is on the add's axis at 0.7 of the camera's height: a camera at 0.46 aims at
    // 0.322. It starts switched off.
    add.AddCamera(tag, tag, position, {0, 0.7f * position.y, 0}).active = false;
}

/// All side adds get the same view, since the camera stays where it is while one is exchanged for another.
Node ForSide(Node add, float height) {
    // The footprint is the same for each side add and only the height differs, so one can take
    // another's place without needing more room.
    add.WithBox({{-kSideRadius, 0, -kSideRadius}, {kSideRadius, height, kSideRadius}});
    AddCloseUp(add, "CameraLeft", {-0.22f, 0.46f, 0.72f});
    AddCloseUp(add, "CameraRight", {0.22f, 0.46f, 0.72f});
    return add;
}

Node ForCentre(Node add) {
    add.WithBox({{-0.14f, 0, -0.14f}, {0.14f, 0.16f, 0.14f}});
    AddCloseUp(add, "CameraCenter", {0, 0.42f, 0.66f});
    return add;
}

// An empty place marked by a plus. The "None" models in WriteAdds leave the plus out but keep the
// same box and cameras.
Node Placeholder(const std::string& name) {
    Node add = Add(name);
    add.AddPlus({0, 0.1f, 0}).tag = "PlusImage";
    return add;
}

// Gives back the metal node, not the add, so that Hammer can put its maps on the metal and leave
// the stone alone.
Node& AddMetal(Node& add, Mesh mesh) {
    return add.Add({.name = "Metal", .layer = "Septenary2", .mesh = std::move(mesh)});
}
void AddStone(Node& add, Mesh mesh) { add.Add({.name = "Stone", .layer = "Septenary", .mesh = std::move(mesh)}); }

void Hammer(Node& metal) {
    metal.With("RuntimeMaterialMapOverride", {{"materialIndex", 0},
                                              {"albedoMap", kHammeredAlbedo},
                                              {"normalMap", kHammeredNormals},
                                              {"aoMap", kHammeredOcclusion},
                                              {"normalStrength", 0.8},
                                              {"aoStrength", 0.7}});
}

Mesh Cylinder(float radius, float bottom, float top) {
    // The outline starts and ends on the axis, which closes the cylinder with a disc at the bottom
    // and the top.
    return Lathe(Outline({0, bottom}).Line({radius, bottom}).Line({radius, top}).Line({0, top}));
}

Mesh SquareBlock(float half, float bottom, float top, float bevel = 0.003f) {
    return Block({-half, bottom, -half}, {half, top, half}, bevel);
}

/// Turns the outside of a vessel, and hollows it out from its rim.
Mesh Vessel(Outline outside, float wall, float depth) {
    // Read before the inside is appended, so the outline must not be empty and must end at its
    // rim. In TurnedVase the rim is at (0.056, 0.245); wall 0.016 and depth 0.1 give an inner rim
    // of 0.04, narrowing to 0.024 at a floor 0.145 high.
    const vec2 rim = outside.points.back();
    return Lathe(
        outside.Line({rim.x - wall, rim.y}).Line({0.6f * (rim.x - wall), rim.y - depth}).Line({0, rim.y - depth}));
}

void AddCandle(Node& add, float floor) {
    const float top = floor + 0.065f;
    add.AddPart(kWax, Cylinder(0.024f, floor, top));
    // Shaped from y = 0 and lifted by its node, so the node's origin is the foot of the flame. For
    // a lantern floor at 0.05 the wax ends at 0.115 and the flame at 0.147, below the roofs at
    // 0.19.
    const Mesh flame = Lathe(Outline({0, 0}).Curve({0.013f, 0.004f}, {0.004f, 0.02f}, {0, 0.032f}), 12, 0);
    add.AddPart(kFlame, flame.Scaled({1, 1, 0.4f})).With("LookForward").position.y = top;
}

Mesh CornerPosts(float offset, float half, float bottom, float top) {
    Mesh posts;
    for (const float turn : {0, 90, 180, 270}) {
        // Moved before it is turned: the turn then carries the post to the next corner. The other
        // way round, all four would stand in one corner.
        posts.Append(SquareBlock(half, bottom, top, 0.002f).Moved({offset, 0, offset}).Turned(turn, kAxisY));
    }
    return posts;
}

Node TurnedVase() {
    Node add = Add("TurnedVase");
    AddStone(add, Vessel(Outline({0, 0})
                             .Line({0.055f, 0})
                             .Line({0.055f, 0.018f})
                             .Line({0.038f, 0.03f})
                             .Curve({0.06f, 0.07f}, {0.092f, 0.14f}, {0.055f, 0.195f})
                             .Curve({0.043f, 0.213f}, {0.046f, 0.228f}, {0.056f, 0.245f}),
                         0.016f, 0.1f));
    // The tulips start 0.005 below the vase's floor, so no gap shows under the stems. Moving the
    // rim or the depth means moving them too.
    AddTulips(add, {0, 0.14f, 0}, 0.24f);
    return ForSide(add, 0.4f);
}

Node SquareVase() {
    Node add = Add("SquareVase");
    // The hole runs through the whole slab; the base block added next closes it from below.
    Mesh stone =
        Slab(Outline::Rectangle(vec2(-0.055f), vec2(0.055f)), 0.025f, 0.24f, 0.004f, {Outline::Circle({0, 0}, 0.036f)});
    AddStone(add, stone.Append(SquareBlock(0.07f, 0, 0.025f)));
    // A liner whose rim of 0.044 covers the edge of the stone's 0.036 hole. Its inside starts at
    // 0.033 and so fits into the hole.
    AddMetal(add, Vessel(Outline({0.044f, 0.239f}).Line({0.044f, 0.247f}), 0.011f, 0.1f));
    AddTulips(add, {0, 0.145f, 0}, 0.24f);
    return ForSide(add, 0.4f);
}

Node HammeredVase() {
    Node add = Add("HammeredVase");
    AddStone(add, Cylinder(0.068f, 0, 0.025f));
    // The metal starts 0.001 below the top of the stone foot, so no slit shows between them.
    Hammer(AddMetal(
        add, Vessel(Outline({0.036f, 0.024f}).Curve({0.062f, 0.08f}, {0.072f, 0.17f}, {0.046f, 0.25f}), 0.007f, 0.1f)));
    AddTulips(add, {0, 0.15f, 0}, 0.24f);
    return ForSide(add, 0.4f);
}

Node RoundLantern() {
    Node add = Add("RoundLantern");
    AddStone(add, Cylinder(0.072f, 0, 0.03f));
    const auto dome = Outline({0, 0.19f})
                          .Line({0.066f, 0.19f})
                          .Line({0.066f, 0.2f})
                          .Curve({0.055f, 0.228f}, {0.025f, 0.238f}, {0.007f, 0.243f})
                          .Line({0.006f, 0.25f})
                          .Arc({0, 0.272f}, 0.009f);
    // The posts fill the height between the floor plate and the dome. Their outer corners lie
    // about 0.059 from the axis, just inside the plate's 0.06.
    AddMetal(add, Lathe(dome).Append(Cylinder(0.06f, 0.03f, 0.05f)).Append(CornerPosts(0.038f, 0.004f, 0.05f, 0.19f)));
    AddCandle(add, 0.05f);
    // A single upright line makes an open tube, since the plate and the dome close it.
    add.AddPart(kGlass, Lathe(Outline({0.05f, 0.05f}).Line({0.05f, 0.19f})));
    return ForSide(add, 0.27f);
}

Node SquareLantern() {
    Node add = Add("SquareLantern");
    const auto gable = Outline({0.073f, 0.2f}).Line({0.073f, 0.218f}).Line({0, 0.255f}).Mirror();
    // The roof's depth of 0.146 is twice the gable's half width of 0.073, which makes it square
    // from above.
    AddStone(add, SquareBlock(0.07f, 0, 0.04f).Append(Upright(gable, 0.146f, 0.003f)));
    AddMetal(add, CornerPosts(0.05f, 0.006f, 0.05f, 0.19f)
                      .Append(SquareBlock(0.058f, 0.04f, 0.05f))
                      .Append(SquareBlock(0.058f, 0.19f, 0.2f)));
    AddCandle(add, 0.05f);
    // Reaches 0.005 into the plates below and above, which hides the edges of the glass.
    add.AddPart(kGlass, SquareBlock(0.051f, 0.045f, 0.195f, 0.001f));
    return ForSide(add, 0.26f);
}

// At the levels given, both bowls are about 0.119 in radius inside, so the soil's 0.118 nearly
// meets the wall. A new bowl or level has to keep to that.
void Plant(Node& bowl, float level) {
    bowl.AddPart(Soil(), Cylinder(0.118f, level - 0.008f, level));
    AddCushions(bowl, {{0, level, 0}}, 0.105f);
}

Node StoneBowl() {
    Node add = Add("StoneBowl");
    AddStone(add, Vessel(Outline({0, 0})
                             .Line({0.075f, 0})
                             .Line({0.075f, 0.015f})
                             .Line({0.06f, 0.025f})
                             .Curve({0.11f, 0.035f}, {0.142f, 0.065f}, {0.146f, 0.105f}),
                         0.02f, 0.05f));
    Plant(add, 0.098f);
    return ForCentre(add);
}

Node HammeredBowl() {
    Node add = Add("HammeredBowl");
    AddStone(add, SquareBlock(0.085f, 0, 0.025f));
    Hammer(AddMetal(
        add, Vessel(Outline({0.05f, 0.024f}).Curve({0.1f, 0.035f}, {0.128f, 0.065f}, {0.136f, 0.1f}), 0.009f, 0.04f)));
    Plant(add, 0.094f);
    return ForCentre(add);
}

}  // namespace

void WriteAdds(const ModelFolder& folder) {
    // The list holds finished nodes, so all models are built before the first is written.
    for (const Node& add :
         {ForSide(Placeholder("SidePlaceholder"), 0.25f), ForSide(Add("SideNone"), 0.25f),
          ForCentre(Placeholder("CentrePlaceholder")), ForCentre(Add("CentreNone")), TurnedVase(), SquareVase(),
          HammeredVase(), RoundLantern(), SquareLantern(), StoneBowl(), HammeredBowl()}) {
        folder.Write(add);
    }
}

}  // namespace velmora
