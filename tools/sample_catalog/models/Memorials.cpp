/*
 * Builds the memorials in three sets, for single graves, double graves and urns, and hands each
 * one to the model folder. Functions at the top draw outlines in metres, with the ground at y = 0,
 * which Upright turns into solid stone. Memorial then leans and centres the stone and adds its
 * size and camera, and Lettered casts the pins onto the result. That order matters, since areas
 * and pin spots are coordinates on the finished stone, and a spot that misses it ends the run with
 * an exception.
 */
#include "Families.h"
#include "Lettering.h"
#include "Solids.h"

namespace velmora {
namespace {

constexpr float kThickness = 0.12f;
constexpr float kUrnThickness = 0.09f;

// Draws the right half from the foot to the middle of the top and mirrors it. The drop to the
// shoulder grows with the square root of the width, so wide stones do not get steep shoulders:
// 0.106 at a width of 0.68, but only 0.147 at 1.3. The curve's control points lie level with its
// ends, so the halves join without a kink.
Outline Serpentine(vec2 size) {
    const float side = size.x / 2, shoulder = size.y - 0.1f * std::sqrt(size.x / 0.6f);
    return Outline({0.94f * side, 0})
        .Line({side, shoulder})
        .Curve({0.55f * side, shoulder}, {0.5f * side, size.y}, {0, size.y})
        .Mirror();
}

Outline Shouldered(vec2 size) {
    const float side = size.x / 2, arch = 0.82f * side, shoulder = size.y - 0.85f * arch;
    return Outline({side, 0})
        .Line({side, shoulder})
        .Line({arch, shoulder})
        .Arc({-arch, shoulder}, 0.85f * arch)
        .Line({-side, shoulder})
        .Line({-side, 0});
}

// A rise of half the width gives a full half circle, as with 0.18 on a stone 0.36 wide.
Outline Arched(vec2 size, float rise) {
    const float side = size.x / 2;
    return Outline({side, 0}).Line({side, size.y - rise}).Arc({-side, size.y - rise}, rise).Line({-side, 0});
}

// Drawn at unit size and then scaled. The right shoulder is at 0.76 and the left at 0.98 of the
// height, so both sides are drawn instead of being mirrored.
Outline Wave(vec2 size) {
    return Outline({0.46f, 0})
        .Curve({0.5f, 0.25f}, {0.51f, 0.5f}, {0.49f, 0.76f})
        .Curve({0.15f, 0.7f}, {-0.05f, 1.08f}, {-0.46f, 0.98f})
        .Curve({-0.52f, 0.65f}, {-0.5f, 0.3f}, {-0.46f, 0})
        .Scaled(size);
}

// Two shallow arcs meet in a point on the axis. They spring 0.66 widths below the top, so the
// height must exceed that: 0.56 by 0.98 has its sides end at 0.61.
Outline Pointed(vec2 size) {
    return Outline({size.x / 2, 0})
        .Line({size.x / 2, size.y - 0.66f * size.x})
        .Arc({0, size.y}, 0.1f * size.x)
        .Mirror();
}

Outline Gabled(vec2 size) { return Outline({0.45f, 0}).Line({0.5f, 0.88f}).Line({0, 1}).Mirror().Scaled(size); }

/// A Latin cross that stands on `foot`; `bar` is half the width of its beams.
Outline Cross(float foot, float height, float bar) {
    // The crossing is at 0.68 of the height, which leaves 0.32 above it and makes the upper limb
    // about as long as the arms of 0.33. With a foot at 0.56 and a height of 0.56 the beams cross
    // at 0.94.
    const float arm = 0.33f * height, middle = foot + 0.68f * height;
    return Outline({bar, foot})
        .Line({bar, middle - bar})
        .Line({arm, middle - bar})
        .Line({arm, middle + bar})
        .Line({bar, middle + bar})
        .Line({bar, foot + height})
        .Mirror();
}

// These are the layers that Memorial gives its stones. Rays pass through parts on other layers, so
// a stone on a new layer has to be listed here before it can carry pins.
const std::vector<std::string> kMemorialFaces{"Tertiary", "Tertiary2"};

/// A face from one corner to the other, seen from the front.
LetteringArea Face(vec2 min, vec2 max, const std::string& name = "Face") {
    return {.name = name, .min = min, .max = max};
}

/// The name high in the middle with its dates below, and a verse near the foot.
std::vector<PinSpot> Column(float x, float name, float verse, const std::string& area = "Face") {
    // A name at 0.56 puts the dates at 0.47. The verse is placed independently of both.
    return {{"lettora-0", {x, name}, area}, {"lettora-1", {x, name - 0.09f}, area}, {"lettora-2", {x, verse}, area}};
}

/// Two people side by side, each with a name and dates.
std::vector<PinSpot> Pair(float x, float name, const std::string& left = "Face", const std::string& right = "Face") {
    return {{"lettora-0", {-x, name}, left},
            {"lettora-1", {-x, name - 0.09f}, left},
            {"lettora-2", {x, name}, right},
            {"lettora-3", {x, name - 0.09f}, right}};
}

// Keeps the order of both lists. Callers spell out the type of the right-hand list, because a bare
// braced list cannot be an operand.
std::vector<PinSpot> operator+(std::vector<PinSpot> pins, const std::vector<PinSpot>& more) {
    pins.insert(pins.end(), more.begin(), more.end());
    return pins;
}

Node Lettered(Node memorial, const std::vector<LetteringArea>& areas, const std::vector<PinSpot>& pins) {
    AddLettering(memorial, areas, pins, kMemorialFaces);
    return memorial;
}

/// A memorial stands on its origin. `second` is the part in the second stone, if it has one.
Node Memorial(const std::string& name, const Mesh& stone, const Mesh& second = {}, float lean = 0) {
    Node memorial{.name = "Memorial_" + name, .tag = "Memorial", .layer = "Memorial"};
    memorial.AddStone("Stone", "Tertiary", stone.Leaned(lean));
    if (!second.triangles.empty()) memorial.AddStone("SecondStone", "Tertiary2", second.Leaned(lean));
    // Centres the stones together in depth, so a second stone keeps its place against the first.
    // This moves the meshes and not the nodes, and it runs while the stones are the only children.
    const vec3 centring(0, 0, -memorial.Extent().Centre().z);
    for (auto& part : memorial.children) part.mesh = part.mesh.Moved(centring);

    // Taken again, because the meshes have just moved.
    const Bounds extent = memorial.Extent();
    memorial.AddPin("MemorialSize", vec3(0)).WithBox(extent);
    // The camera gets the direction that the leaned face looks in: a lean of 10 degrees turns (0,
    // 0, 1) into (0, 0.174, 0.985), slightly upwards.
    memorial.AddLetteringCamera(extent, angleAxis(glm::radians(-lean), kAxisX) * kAxisZ);
    return memorial;
}

/// The tip is let into a cradle, which is thicker than the heart.
Node Heart(const std::string& name, vec2 size, float thickness) {
    const auto heart = Outline({0.06f, 0.04f})
                           .Curve({0.22f, 0.22f}, {0.5f, 0.42f}, {0.5f, 0.71f})
                           .Curve({0.5f, 1.02f}, {0.14f, 1.09f}, {0, 0.86f})
                           .Mirror();
    // For a heart of 0.66 by 0.72 the cradle is 0.53 wide and 0.12 high. The heart itself starts
    // 0.04 of its height above the ground, so without the cradle it would float.
    const Mesh cradle = Upright(Arched({0.8f * size.x, 0.17f * size.y}, 0.08f * size.y), thickness + 0.04f);
    return Memorial(name, Upright(heart.Scaled(size), thickness, 0.008f).Append(cradle));
}

Node OpenBook(const std::string& name, vec2 size, float lean) {
    const auto half = [](float width, float height) {
        return Outline({0, 0})
            .Line({width, 0})
            .Line({width, 0.95f * height})
            .Curve({0.65f * width, 0.93f * height}, {0.3f * width, 1.07f * height}, {0, 0.92f * height});
    };
    // Each page ends 22 mm short of the binding at the outer edge, and its height is reduced by
    // the same amount.
    const float width = size.x / 2 - 0.022f;
    Mesh pages;
    for (const float side : {-1, 1}) {
        const vec3 middle(side * width / 2, 0, 0);
        const Mesh page = Upright(half(width, size.y - 0.022f).Scaled({side, 1}), 0.05f);
        // Bends the page about a line at 1.15 times half its width from the crease, by moving that
        // line to x = 0 and back again. For a book 0.68 wide the page is 0.318 wide and the line
        // is at 0.183. The grid below probes the same place, so the factor has to change in both.
        pages.Append(page.Moved(-1.15f * middle).Bent(-1.8f * width).Moved(1.15f * middle));
    }
    auto binding = half(size.x / 2, size.y);
    // Mirror is given halves that start at the outer foot and end on the axis. The first point
    // lies on the axis at the ground and would not fit that.
    binding.points.erase(binding.points.begin());
    Node book = Memorial(name, pages, Upright(binding.Mirror(), 0.055f).Moved({0, 0, -0.035f}), lean);
    // The grid could not find the curved pages from the crease between them: it covers the whole book, in the plane
    // where the pages stand furthest out.
    const Bounds extent = book.Extent();
    // The area is the box around the whole book, so some of the grid's rays may pass beside the
    // stone; that overload skips them. Only the point passed as `front` has to meet a page.
    AddGridOverride(book, {.min = {extent.min.x, extent.min.y}, .max = {extent.max.x, extent.max.y}},
                    {1.15f * width / 2, size.y / 2}, kMemorialFaces);
    return book;
}

Node CrossOnTablet() {
    // The negative rise hollows the tablet's shoulders. Its top is 0.09 wide to each side at a
    // height of 0.56, where the cross stands with beams of 0.048 to each side.
    const auto tablet = Outline({0.27f, 0}).Line({0.25f, 0.47f}).Arc({0.09f, 0.56f}, -0.022f).Mirror();
    return Memorial("Etna", Upright(tablet, 0.14f).Append(Upright(Cross(0.56f, 0.56f, 0.048f), 0.09f)));
}

Node TwoSails() {
    const auto broad = Outline({-0.37f, 0})
                           .Line({0.16f, 0})
                           .Curve({0.24f, 0.3f}, {0.24f, 0.55f}, {0.14f, 0.84f})
                           .Arc({-0.39f, 0.74f}, 0.03f);
    // The left edge follows the right edge of the broad sail with each point moved by 0.015, such
    // as 0.24 to 0.255, so an even gap of 15 mm stays between them. Change both edges together.
    const auto slim = Outline({0.175f, 0})
                          .Line({0.37f, 0})
                          .Curve({0.42f, 0.4f}, {0.38f, 0.75f}, {0.22f, 0.99f})
                          .Line({0.155f, 0.84f})
                          .Curve({0.255f, 0.55f}, {0.255f, 0.3f}, {0.175f, 0});
    return Memorial("Jura", Upright(broad, kThickness), Upright(slim, kThickness + 0.03f));
}

/// So slender that the side adds stand beside it rather than before it.
Node Stele() {
    const auto face = Outline({0.2f, 0}).Line({0.2f, 1.02f}).Arc({-0.2f, 1.14f}, 0.018f).Line({-0.2f, 0});
    // The hole reaches down to 0.97 - 0.05 = 0.92, and the lettering area of this stone ends below
    // it at 0.88.
    Node stele = Memorial("Kofel", Upright(face, 0.15f, kBevel, {Outline::Circle({-0.06f, 0.97f}, 0.05f)}));
    stele.AddPin("PinLeftOverride", {-0.37f, 0.03f, 0.02f});
    stele.AddPin("PinRightOverride", {0.37f, 0.03f, 0.02f});
    return stele;
}

Node Wings() {
    const auto wing =
        Outline({0.113f, 0}).Line({0.71f, 0}).Line({0.74f, 0.62f}).Curve({0.5f, 0.63f}, {0.36f, 0.8f}, {0.113f, 0.8f});
    const Mesh right = Upright(wing, 0.1f);
    // Half a turn about the upright axis gives the left wing while keeping the triangles' winding.
    // The wings start at 0.113 and the column reaches 0.11, which leaves 3 mm on each side. The
    // column is its own stone and thicker, so it stands out in front of them.
    return Memorial("Nevis", right.Turned(180, kAxisY).Append(right),
                    Upright(Arched({0.22f, 1.04f}, 0.03f), 0.15f, kBevel, {Cross(0.68f, 0.22f, 0.014f)}));
}

void WriteSingles(const ModelFolder& folder) {
    const Outline pointed = Pointed({0.56f, 0.98f});
    // There is no ornament here: a ray at its usual spot, (0, 0.76), would go straight through the
    // cross cut from 0.67 to 0.87 and find no face.
    std::vector<PinSpot> pierced = Column(0, 0.56f, 0.14f) + std::vector<PinSpot>{{"photoframe-0", {0, 0.3f}}};
    // These pins repeat ids of the plain Ida, and the flag sets their content apart from it.
    for (PinSpot& pin : pierced) pin.variant = true;
    // The list is built completely before the loop starts, so a pin without a face stops the set
    // before its first model is written.
    for (const Node& memorial : {
             Lettered(Memorial("Arber", Upright(Serpentine({0.68f, 0.84f}), kThickness, 0.006f)),
                      {Face({-0.28f, 0.05f}, {0.28f, 0.74f})},
                      Column(0, 0.56f, 0.2f) + std::vector<PinSpot>{{"ornament-0", {0, 0.7f}}}),
             Lettered(Memorial("Brocken", Upright(Shouldered({0.56f, 0.86f}), kThickness)),
                      {Face({-0.24f, 0.04f}, {0.24f, 0.8f})},
                      Column(0, 0.5f, 0.18f) +
                          std::vector<PinSpot>{{"photoframe-0", {0, 0.68f}}, {"ornament-1", {-0.16f, 0.1f}}}),
             Lettered(Memorial("Cheviot", Upright(Wave({0.78f, 0.78f}), kThickness)),
                      {Face({-0.3f, 0.05f}, {0.3f, 0.56f})},
                      Column(0.03f, 0.44f, 0.14f) + std::vector<PinSpot>{{"ornament-0", {-0.2f, 0.62f}}}),
             Lettered(Heart("Dachstein", {0.66f, 0.72f}, 0.1f), {Face({-0.2f, 0.16f}, {0.2f, 0.6f})},
                      Column(0, 0.44f, 0.25f) + std::vector<PinSpot>{{"ornament-0", {0, 0.56f}}}),
             Lettered(CrossOnTablet(), {Face({-0.2f, 0.05f}, {0.2f, 0.45f})}, Column(0, 0.36f, 0.12f)),
             Lettered(
                 OpenBook("Fatra", {0.68f, 0.5f}, 10),
                 {Face({-0.3f, 0.05f}, {-0.03f, 0.42f}, "PageLeft"), Face({0.03f, 0.05f}, {0.3f, 0.42f}, "PageRight")},
                 {{"lettora-0", {-0.165f, 0.3f}, "PageLeft"},
                  {"lettora-1", {-0.165f, 0.2f}, "PageLeft"},
                  {"lettora-2", {0.165f, 0.26f}, "PageRight"},
                  {"ornament-2", {0.165f, 0.11f}, "PageRight"}}),
             Lettered(Memorial("Grappa", Upright(Arched({0.7f, 0.8f}, 0.07f), 0.1f).Bent(1.1f)),
                      {Face({-0.28f, 0.05f}, {0.28f, 0.74f})},
                      Column(0, 0.54f, 0.16f) +
                          std::vector<PinSpot>{{"ornament-0", {0, 0.68f}}, {"photoframe-0", {0, 0.3f}}}),
             Lettered(Memorial("Hekla", Upright(Gabled({0.64f, 0.68f}), 0.095f), {}, 7),
                      {Face({-0.26f, 0.05f}, {0.26f, 0.58f})},
                      Column(0, 0.42f, 0.14f) + std::vector<PinSpot>{{"ornament-0", {0, 0.54f}}}),
             Lettered(Memorial("Ida", Upright(pointed, kThickness)), {Face({-0.22f, 0.05f}, {0.22f, 0.8f})},
                      Column(0, 0.58f, 0.14f) +
                          std::vector<PinSpot>{{"ornament-0", {0, 0.76f}}, {"photoframe-0", {0, 0.3f}}}),
             // The cross cut through it is its ornament, and the texts move down below it.
             Lettered(Memorial("Ida_Pierced", Upright(pointed, kThickness, kBevel, {Cross(0.67f, 0.2f, 0.013f)})),
                      {Face({-0.22f, 0.05f}, {0.22f, 0.64f})}, pierced),
             Lettered(TwoSails(), {Face({-0.32f, 0.06f}, {0.1f, 0.68f}), Face({0.2f, 0.1f}, {0.36f, 0.8f}, "Slim")},
                      Column(-0.11f, 0.54f, 0.2f) + std::vector<PinSpot>{{"ornament-0", {0.28f, 0.7f}, "Slim"}}),
             Lettered(Stele(), {Face({-0.16f, 0.06f}, {0.16f, 0.88f})},
                      Column(0, 0.62f, 0.25f) +
                          std::vector<PinSpot>{{.id = "photoframe-0", .at = {0, 0.8f}, .locked = true}}),
             Lettered(Memorial("Lomond", Upright(Outline::Rectangle({-0.3f, 0}, {0.3f, 0.82f}), kThickness, 0.006f)),
                      {Face({-0.26f, 0.04f}, {0.26f, 0.78f})},
                      Column(0, 0.56f, 0.24f) + std::vector<PinSpot>{{"ornament-0", {0, 0.7f}},
                                                                     {"ornament-1", {-0.19f, 0.09f}},
                                                                     {"ornament-2", {0.19f, 0.09f}}}),
         }) {
        folder.Write(memorial);
    }
}

void WriteDoubles(const ModelFolder& folder) {
    // The frames stand under the two names, at the same 0.3 to either side that the call of Pair
    // uses.
    const std::vector<PinSpot> photos{{"photoframe-0", {-0.3f, 0.24f}}, {"photoframe-1", {0.3f, 0.24f}}};
    // Taken by value, because the elements of a braced list are constant and With changes the
    // node.
    for (Node memorial :
         {Lettered(Memorial("Matra", Upright(Serpentine({1.3f, 0.88f}), 0.14f, 0.006f)),
                   {Face({-0.56f, 0.05f}, {0.56f, 0.78f})},
                   Pair(0.3f, 0.56f) + photos + std::vector<PinSpot>{{"ornament-0", {0, 0.76f}}}),
          Lettered(Wings(),
                   {Face({-0.68f, 0.06f}, {-0.17f, 0.58f}, "WingLeft"),
                    Face({0.17f, 0.06f}, {0.68f, 0.58f}, "WingRight"), Face({-0.09f, 0.06f}, {0.09f, 0.62f}, "Column")},
                   Pair(0.42f, 0.44f, "WingLeft", "WingRight") +
                       std::vector<PinSpot>{{"photoframe-0", {-0.42f, 0.16f}, "WingLeft"},
                                            {"photoframe-1", {0.42f, 0.16f}, "WingRight"},
                                            {"ornament-1", {0, 0.4f}, "Column"}}),
          Lettered(Memorial("Ortler", Upright(Wave({1.3f, 0.9f}), 0.14f)), {Face({-0.56f, 0.05f}, {0.56f, 0.62f})},
                   Pair(0.28f, 0.5f) +
                       std::vector<PinSpot>{{"ornament-0", {-0.42f, 0.74f}}, {"ornament-2", {0.42f, 0.14f}}}),
          Lettered(Memorial("Pilatus", Upright(Arched({1.12f, 0.85f}, 0.12f), 0.11f).Bent(2.6f)),
                   {Face({-0.5f, 0.05f}, {0.5f, 0.76f})},
                   Pair(0.25f, 0.55f) + std::vector<PinSpot>{{"ornament-0", {0, 0.72f}},
                                                             {"photoframe-0", {-0.38f, 0.2f}},
                                                             {"photoframe-2", {0, 0.22f}},
                                                             {"photoframe-1", {0.38f, 0.2f}}})}) {
        folder.Write(memorial.With("MemorialDeactivatesBottomObjects"));
    }
}

void WriteUrns(const ModelFolder& folder) {
    // Areas have to clear the parts that stand in front. Tatra's cradle is 0.17 * 0.5 = 0.085 high
    // and thicker than its heart, so the area starts at 0.1; lower rays would meet the cradle
    // instead.
    for (const Node& memorial : {
             Lettered(Memorial("Rila", Upright(Serpentine({0.46f, 0.58f}), kUrnThickness)),
                      {Face({-0.19f, 0.04f}, {0.19f, 0.52f})},
                      Column(0, 0.37f, 0.12f) + std::vector<PinSpot>{{"ornament-0", {0, 0.5f}}}),
             Lettered(Memorial("Sella", Upright(Arched({0.36f, 0.62f}, 0.18f), kUrnThickness)),
                      {Face({-0.14f, 0.04f}, {0.14f, 0.55f})},
                      {{"photoframe-0", {0, 0.45f}},
                       {"lettora-0", {0, 0.28f}},
                       {"lettora-1", {0, 0.2f}},
                       {"ornament-1", {0, 0.08f}}}),
             Lettered(Heart("Tatra", {0.46f, 0.5f}, 0.07f), {Face({-0.15f, 0.1f}, {0.15f, 0.46f})},
                      {{"lettora-0", {0, 0.25f}}, {"lettora-1", {0, 0.18f}}, {"ornament-0", {0, 0.38f}}}),
             Lettered(
                 OpenBook("Untersberg", {0.46f, 0.33f}, 9),
                 {Face({-0.2f, 0.04f}, {-0.02f, 0.28f}, "PageLeft"), Face({0.02f, 0.04f}, {0.2f, 0.28f}, "PageRight")},
                 {{"lettora-0", {-0.11f, 0.19f}, "PageLeft"},
                  {"lettora-1", {0.11f, 0.19f}, "PageRight"},
                  {"ornament-2", {0.11f, 0.09f}, "PageRight"}}),
             Lettered(Memorial("Velebit", Upright(Wave({0.52f, 0.52f}), kUrnThickness)),
                      {Face({-0.2f, 0.04f}, {0.2f, 0.38f})},
                      Column(0.02f, 0.3f, 0.1f) + std::vector<PinSpot>{{"ornament-0", {-0.14f, 0.42f}}}),
         }) {
        folder.Write(memorial);
    }
}

}  // namespace

// The sets share no state and no model name, so their order does not affect the models. An
// exception in one set leaves the earlier ones written.
void WriteMemorials(const ModelFolder& folder) {
    WriteSingles(folder);
    WriteDoubles(folder);
    WriteUrns(folder);
}

}  // namespace velmora
