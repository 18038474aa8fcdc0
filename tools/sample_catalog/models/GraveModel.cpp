/*
 * Puts a grave together from its frame upwards. The constructor fixes the levels and edges, adds
 * frame and filling, and leaves the other methods to lay slabs and set pins against those numbers.
 * LayHead moves `headEnd`, which LayKerb and the callers' plans read, so it has to come before
 * them. Apart from the geometry, the methods fill in the handlers on the root node that name the
 * parts to switch or add.
 */
#include "GraveModel.h"

#include "Solids.h"

namespace velmora {
namespace {

constexpr float kOverhang = 0.015f;
constexpr float kBeam = 0.1f;
constexpr float kSlabThickness = 0.05f;
// The pad reaches 0.02 further than the 0.075 half width of a side add's box.
constexpr float kPadHalf = 0.095f;
/// A ray that starts on a collider misses it, so side adds are let down from a little above.
constexpr float kPinClearance = 0.03f;

// Leans on the order of the enum: a new plot that is not for urns must come before Urn.
bool IsUrn(Plot plot) { return plot >= Plot::Urn; }
// Rounded, since a float product may end just below the whole number and cutting it off would lose
// a centimetre. Two widths that round alike would get the same part name.
std::string Centimetres(float length) { return std::to_string(std::lround(length * 100)); }

}  // namespace

// Members are set in the order the class declares them, and later ones use earlier ones. A Single
// plot of 1.0 by 2.2 gives side 0.515, front 1.115, frame top 0.14, deck 0.19 and bed 0.168.
GraveModel::GraveModel(const std::string& name, Plot plot, const Finish& filling)
    : root{.name = "Grave_" + name, .layer = "Grave"},
      plot(plot),
      side(SizeOf(plot).x / 2 + kOverhang),
      front(SizeOf(plot).y / 2 + kOverhang),
      back(-front),
      frameTop(IsUrn(plot) ? 0.1f : 0.14f),
      deck(frameTop + kSlabThickness),
      bed(deck - 0.022f),
      headEnd(back) {
    AddFrame();
    // The filling's edges lie over the frame's beams, and it rises above the frame but ends 0.022
    // below the deck. Slabs therefore stand out of it, and it shows wherever none is laid.
    root.AddPart(filling, Block({0.04f - side, 0.01f, back + 0.04f}, {side - 0.04f, bed, front - 0.04f}));
    root.AddPin("GraveSize", vec3(0)).WithBox({{-side, 0, back}, {side, bed, front}});
}

void GraveModel::AddFrame() {
    const vec2 half = SizeOf(plot) / 2.f;
    // The long beams stop half a joint before the end beams, so their faces never coincide.
    const float between = half.y - kBeam - kJoint / 2;
    const Mesh end = Block({-half.x, 0, half.y - kBeam}, {half.x, frameTop, half.y});
    const Mesh flank = Block({half.x - kBeam, 0, -between}, {half.x, frameTop, between});
    root.AddStone("FrameFoot", "Quaternary", end);
    root.AddStone("FrameHead", "Quaternary", end.Turned(180, kAxisY));
    root.AddStone("FrameRight", "Quaternary", flank);
    root.AddStone("FrameLeft", "Quaternary", flank.Turned(180, kAxisY));
}

Node& GraveModel::Lay(const std::string& name, const std::string& layer, const Outline& plan,
                      const std::vector<Outline>& holes) {
    // Every slab laid here fills the same height, from frame to deck, so plans must not overlap;
    // callers leave a joint between them.
    return root.AddStone(name, layer, Slab(plan, frameTop, deck, 0.006f, holes));
}

Node& GraveModel::LayAcross(const std::string& name, const std::string& layer, float from, float to,
                            const std::vector<Outline>& holes) {
    Node& slab = Lay(name, layer, Outline::Rectangle({-side, from}, {side, to}), holes);
    // The surface is the box round the whole slab, with any holes counted in.
    AddSnapSurface(name + "Surface", slab.mesh.Extent());
    return slab;
}

Node& GraveModel::LayHead(float depth) {
    // Until this runs, `headEnd` equals `back`. The joint is included, so the next slab can start
    // right at `headEnd`.
    headEnd = back + depth + kJoint;
    return LayAcross("Head", "Octonary", back, back + depth);
}

void GraveModel::LayKerb(float width) {
    // The side pieces stop one joint before the foot piece, which takes the full width.
    const float end = front - width - kJoint;
    Lay("KerbLeft", "Secondary", Outline::Rectangle({-side, headEnd}, {width - side, end}));
    Lay("KerbRight", "Secondary", Outline::Rectangle({side - width, headEnd}, {side, end}));
    // Sawn like the two long pieces, so its veins run along it too.
    Lay("KerbFoot", "Secondary", Outline::Rectangle({-side, front - width}, {side, front}))
        .With("UVRotator", {{"rotation", 1}});
}

float GraveModel::Raise(const std::string& name, const std::string& layer, const Outline& plan, float level,
                        const std::vector<Outline>& holes) {
    root.AddStone(name, layer, Slab(plan, level, level + kSlabThickness, 0.011f, holes));
    // The result can be the `level` of the next cover: on a Single plot a cover on the deck ends
    // at 0.24 and one on top of it at 0.29.
    return level + kSlabThickness;
}

// The plinth's back edge stays 0.05 inside the deck's whatever its depth. On a Single plot, a
// depth of 0.22 puts the centre at -0.955.
float GraveModel::SocketCentre(const Socket& socket) const { return back + 0.05f + socket.depth / 2; }

void GraveModel::AddSocket(const Socket& socket) {
    const float centre = SocketCentre(socket), half = socket.depth / 2, top = deck + socket.height;
    Json plinths;
    for (const float width : socket.widths) {
        Node& plinth = root.AddStone("Plinth" + Centimetres(width), "Senary",
                                     Block({-width / 2, deck, centre - half}, {width / 2, top, centre + half}, 0.006f));
        plinth.tag = "MemorialBottom";
        // True for the first width only, because the name is added after this test. All plinths
        // share one place, so just one may show at a time.
        plinth.active = plinths.empty();
        plinths.push_back(plinth.name);
    }
    root.With("PartHandler", {{"memorialBottoms", plinths}});
    root.AddPin("PinMemorial", {0, top, centre});
    // A thin wall at the back of the plinths. It stands 0.02 higher than they do, so it also
    // reaches behind what is set on top.
    root.Add({.name = "BackStop", .layer = "BackSnap"})
        .WithBox({{-0.05f, frameTop, centre - half}, {0.05f, top + 0.02f, centre - half + 0.02f}});
}

void GraveModel::AddSteps(const Socket& socket) {
    const float start = SocketCentre(socket) + socket.depth / 2;
    Node& steps = root.Add({.name = "Steps"});
    Json names;
    for (const float width : socket.widths) {
        // One step per plinth, in the same order and with the first one showing, so the two lists
        // in the handler match by position. It is half as high as the plinth and starts at its
        // front face.
        Node& step =
            steps.AddStone("Step" + Centimetres(width), "Senary",
                           Block({-width / 2, deck, start}, {width / 2, deck + socket.height / 2, start + 0.06f}));
        step.WithBox(step.mesh.Extent()).active = names.empty();
        names.push_back(step.name);
    }
    root.With("PartHandler", {{"bottomVariants", names}, {"objectsDeactivatedWithBottom", Json::array({steps.name})}});
}

void GraveModel::AddSidePins(vec2 right, const std::string& tagSuffix) {
    root.AddPin("PinLeft" + tagSuffix, {-right.x, deck + kPinClearance, right.y});
    root.AddPin("PinRight" + tagSuffix, {right.x, deck + kPinClearance, right.y});
}

void GraveModel::AddPaddedSidePins(vec2 right, const std::string& handler, const std::string& padModel) {
    AddSidePins(right);
    for (const auto& [name, x] : {std::pair<std::string, float>{"PadLeft", -right.x}, {"PadRight", right.x}}) {
        const vec3 top(x, deck, right.y);
        root.Add({.name = name, .position = top});
        // The box has the size of the stone from AddPad, whose top is at its origin; placed at
        // this node, the stone ends level with the deck.
        AddSnapSurface(name + "Surface",
                       {top - vec3(kPadHalf, kSlabThickness, kPadHalf), top + vec3(kPadHalf, 0, kPadHalf)});
    }
    root.With(handler, {{"addsBottom", true},
                        {"addsBottomPart", padModel},
                        {"leftBottomPin", "PadLeft"},
                        {"rightBottomPin", "PadRight"}});
}

void GraveModel::AddCentrePin(float z, float level) { root.AddPin("PinCenter", {0, level, z}); }

void GraveModel::OfferPaving() {
    // The enum's number goes into the model as data, so reordering Plot would give graves the
    // pavings of another size.
    root.With("PartHandlerExtended", {{"pavingIndex", int(plot)}, {"thisPrefabUsesLastIndex", IsUrn(plot)}});
}

void GraveModel::AddSnapSurface(const std::string& name, const Bounds& box) {
    root.Add({.name = name, .layer = "BottomSnap"}).WithBox(box);
}

Node AddPad() {
    Node pad{.name = "AddPad"};
    pad.AddStone("Stone", "Septenary", Block({-kPadHalf, -kSlabThickness, -kPadHalf}, {kPadHalf, 0, kPadHalf}));
    return pad;
}

}  // namespace velmora
