/*
 * Describes each grave of the catalog as a sequence of calls on GraveModel and writes the results.
 * WithDeepHead and Open lay the usual head end with its plinths; the grave's own function then
 * adds covers, beds, plants, lettering and pins. Positions are taken from the grave's `headEnd`,
 * `front` and `side`, so the head slab comes first. Most graves end in Paved, while Calder and
 * Elbe name borders or edgings of their own instead. The pad, borders and edgings are written
 * before the graves, which need their paths.
 */
#include "GraveModel.h"
#include "Images.h"
#include "Lettering.h"
#include "Plants.h"
#include "Solids.h"

namespace velmora {
namespace {

// Widths go from narrow to broad in each socket. AddSocket shows the first one at the start, so
// the order matters.
const Socket kSingleSocket{{0.5f, 0.62f, 0.76f, 0.88f}};
const Socket kDoubleSocket{{0.62f, 0.76f, 0.88f, 1.2f, 1.4f, 1.58f}};
const Socket kUrnSocket{{0.42f, 0.52f, 0.6f}, 0.17f, 0.07f};
const Socket kLongUrnSocket{{0.5f, 0.62f}, 0.22f, 0.08f};

/// A grave with a head slab deep enough for the side adds to stand on, before the ends of the plinth.
GraveModel WithDeepHead(const std::string& name, Plot plot, const Finish& filling, const Socket& socket) {
    GraveModel grave(name, plot, filling);
    // With the default socket the plinth takes 0.05 to 0.27 of these 0.54. The side pins at 0.42
    // give an add's box the stretch from 0.345 to 0.495, clear of the plinth and of the slab's
    // edge.
    grave.LayHead(0.54f).tag = "LayerChange";
    grave.AddSocket(socket);
    grave.AddSidePins({grave.side - 0.125f, grave.back + 0.42f});
    return grave;
}

/// A bed in a kerb, with a head slab that holds only the plinth.
GraveModel Open(const std::string& name, Plot plot, const Finish& filling, const Socket& socket, float kerb) {
    GraveModel grave(name, plot, filling);
    // Leaves 0.05 of stone behind the plinth and 0.05 before it. There is no room for side adds
    // here, so callers add pins of their own in the bed.
    grave.LayHead(socket.depth + 0.1f);
    grave.LayKerb(kerb);
    grave.AddSocket(socket);
    return grave;
}

/// A cover's plan, with a bowed foot end.
Outline Bowed(float left, float right, float from, float to) {
    // The sides stop short by the height of the bow, so that its tip just reaches `to`. Avon's
    // cover is 0.82 wide and gets a bow of 0.0656.
    const float rise = 0.08f * (right - left);
    return Outline({left, from}).Line({right, from}).Line({right, to - rise}).Arc({left, to - rise}, rise);
}

/// The part of the deck between `edge` and an S-shaped line that runs from the head slab to `end`.
Outline BesideWave(const GraveModel& grave, float edge, float shift, float end) {
    // The sign of `edge` picks the side: -side gives the left part and +side the right. Two parts
    // with the same `end` share one curve, moved only by `shift`. On a Single plot it swings about
    // 0.216 to each side.
    const float swing = 0.42f * grave.side, middle = (grave.headEnd + end) / 2;
    return Outline({edge, end})
        .Line({edge, grave.headEnd})
        .Line({shift - swing, grave.headEnd})
        .Curve({shift - swing, middle}, {shift + swing, middle}, {shift + swing, end});
}

const std::vector<std::string> kCoverFaces{"Main"};

/// A line at the foot end of a lying cover, which stays on the grave whatever memorial stands at its head.
void AddFootLine(GraveModel& grave, float top, float from, float to, float half) {
    // Lettering on a lying face counts y towards the head end, which is -z, so the bounds change
    // sign and places. From 0.76 to 0.94 becomes -0.94 to -0.76, with the line at -0.85.
    const LetteringArea cover{.name = "Cover", .min = {-half, -to}, .max = {half, -from}, .lying = true, .level = top};
    AddLettering(grave.root, {cover},
                 {{.id = "lettora-3", .at = {0, -(from + to) / 2}, .area = "Cover", .keptOnGrave = true}}, kCoverFaces);
}

Node Paved(GraveModel& grave) {
    // The returned node is a copy, so this has to be the last step; later changes to the grave
    // would not reach it.
    grave.OfferPaving();
    return grave.root;
}

Node Avon() {
    auto grave = WithDeepHead("Avon", Plot::Single, Mortar(), kSingleSocket);
    grave.LayKerb(0.2f);
    // The cover starts 0.02 before `headEnd` and so lies over the joint of the head slab. At 0.41
    // to each side it also rests on the kerb, whose inner edge is at 0.315.
    const float top =
        grave.Raise("Cover", "Main", Bowed(-0.41f, 0.41f, grave.headEnd - 0.02f, grave.front - 0.07f), grave.deck);
    grave.AddCentrePin(0.6f, top);
    // The line lies between the centre add at 0.6 and the start of the bow, at about 0.98.
    AddFootLine(grave, top, 0.76f, 0.94f, 0.3f);
    return Paved(grave);
}

Node AvonWave() {
    auto grave = WithDeepHead("Avon_Wave", Plot::Single, Mortar(), kSingleSocket);
    // The two covers are moved half a joint each way, which leaves one whole joint along the wave.
    grave.Lay("CoverLeft", "Secondary", BesideWave(grave, -grave.side, -kJoint / 2, grave.front));
    grave.Lay("CoverRight", "Main", BesideWave(grave, grave.side, kJoint / 2, grave.front));
    grave.AddCentrePin(0.6f, grave.deck);
    return Paved(grave);
}

Node AvonPlanted() {
    auto grave = WithDeepHead("Avon_Planted", Plot::Single, Soil(), kSingleSocket);
    // Arcs that rise 0.2 over a width of 0.4 are half circles, so the window is a long round-ended
    // opening from -0.4 to 0.5. The centre pin at 0.8 stands on the stone beyond it.
    const auto window = Outline({0.2f, -0.2f})
                            .Line({0.2f, 0.3f})
                            .Arc({-0.2f, 0.3f}, 0.2f)
                            .Line({-0.2f, -0.2f})
                            .Arc({0.2f, -0.2f}, 0.2f);
    grave.Lay("Cover", "Main", Outline::Rectangle({-grave.side, grave.headEnd}, {grave.side, grave.front}), {window});
    AddCushions(grave.root, {{0, grave.bed, -0.22f}, {0, grave.bed, 0.05f}, {0, grave.bed, 0.32f}}, 0.13f);
    grave.AddCentrePin(0.8f, grave.deck);
    return Paved(grave);
}

Node Brenta(const std::string& pad) {
    auto grave = Open("Brenta", Plot::Single, Gravel(), kSingleSocket, 0.13f);
    // The pads reach from 0.165 to 0.355 across, inside the kerb's edge at 0.385, and start 0.055
    // behind the joint of the head slab.
    grave.AddPaddedSidePins({0.26f, grave.headEnd + 0.15f}, "PartHandlerExtended", pad);
    grave.Lay("Tablet", "Main", Outline::Circle({0, 0.45f}, 0.24f));
    grave.AddCentrePin(0.45f, grave.deck);
    return Paved(grave);
}

/// Half covered. Beside a broad memorial its side adds move to the foot end.
Node Calder(const Json& borders) {
    auto grave = WithDeepHead("Calder", Plot::Single, Gravel(), kSingleSocket);
    // The foot slab is 0.34 deep, so the 0.17 added for the pins below is its middle. It is laid
    // with LayAcross to give the moved side adds a surface to stand on.
    const float foot = grave.front - 0.34f;
    grave.Lay("Cover", "Main", BesideWave(grave, grave.side, 0, foot - kJoint));
    grave.Lay("Kerb", "Secondary",
              Outline::Rectangle({-grave.side, grave.headEnd}, {0.12f - grave.side, foot - kJoint}));
    grave.LayAcross("Foot", "Secondary", foot, grave.front);
    // A second pair beside the one from WithDeepHead; the suffix keeps the pin names apart.
    grave.AddSidePins({0.37f, foot + 0.17f}, "Override");
    grave.AddCentrePin(foot + 0.17f, grave.deck);
    return grave.root.With("PartHandler", {{"bottomParts", borders},
                                           {"minValue", 1},
                                           {"maxValue", 3},
                                           {"forceQuinary", true},
                                           {"bottomScale", {1.04, 1, 1.02}},
                                           {"bottomOffsetZ", 0.015},
                                           {"usePinOverride", true},
                                           {"forceMemorialSnapToBack", true}});
}

/// A stepped ledger that carries the inscription itself, in place of a memorial. The pins stand at points across and
/// along the ledger, measured from its middle towards the head end.
Node Ledger(const std::string& name, Plot plot, const std::vector<PinSpot>& pins, bool gridOverride) {
    GraveModel grave(name, plot, Mortar());
    grave.LayAcross("Base", "Secondary", grave.back, grave.front);
    // The 0.36 left free at the foot end is for the adds, whose pins stand in its middle at `to` +
    // 0.18.
    const float half = grave.side - 0.08f, from = grave.back + 0.08f, to = grave.front - 0.36f;
    const float step = grave.Raise("Step", "Secondary", Outline::Rectangle({-half, from}, {half, to}), grave.deck);
    const float inner = half - 0.05f, shoulder = from + 0.15f;
    // The ledger leaves 0.05 of the step showing on all sides. At the head end the shoulder is
    // 0.15 in, and the arc's rise of 0.1 brings its tip back to 0.05.
    const auto plan = Outline({inner, shoulder})
                          .Line({inner, to - 0.05f})
                          .Line({-inner, to - 0.05f})
                          .Line({-inner, shoulder})
                          .Arc({inner, shoulder}, 0.1f);
    const float top = grave.Raise("Ledger", "Main", plan, step);
    grave.root.AddLetteringCamera({{-half, step, from}, {half, top, to}}, normalize(vec3(0, 1, 0.05f)));
    // The middle and reach count only the straight part between shoulder and foot, so the
    // lettering stays out of the arc. On a Single plot the middle is at z -0.09 and the reach is
    // 0.755.
    const float middle = (shoulder + to - 0.05f) / 2, reach = (to - 0.05f - shoulder) / 2 - 0.04f;
    const LetteringArea ledger{.name = "Ledger",
                               .min = {0.06f - inner, -middle - reach},
                               .max = {inner - 0.06f, -middle + reach},
                               .lying = true,
                               .level = top};
    std::vector<PinSpot> placed = pins;
    // Turns a distance from the ledger's middle into the area's y. With the middle at z -0.09, a
    // pin at 0.7 gets y 0.79, below the area's upper edge at 0.845.
    for (PinSpot& pin : placed) pin.at.y -= middle, pin.area = "Ledger";
    AddLettering(grave.root, {ledger}, placed, kCoverFaces);
    if (gridOverride) AddGridOverride(grave.root, ledger, kCoverFaces);
    grave.AddSidePins({half - 0.07f, to + 0.18f});
    grave.AddCentrePin(to + 0.18f, grave.deck);
    return Paved(grave);
}

Node Elbe(const std::string& pad, const Json& edgings) {
    auto grave = Open("Elbe", Plot::Single, Soil(), kSingleSocket, 0.13f);
    grave.AddPaddedSidePins({0.26f, grave.headEnd + 0.15f}, "PartHandler", pad);
    // Three pairs at 0.23 from the axis. A size of 0.13 brings them to 0.36, just short of the
    // kerb's inner edge at 0.385.
    std::vector<vec3> plants;
    for (const float z : {-0.25f, 0.25f, 0.75f})
        plants.insert(plants.end(), {{-0.23f, grave.bed, z}, {0.23f, grave.bed, z}});
    AddCushions(grave.root, plants, 0.13f);
    grave.AddCentrePin(0.5f, grave.bed);
    // Elbe takes edgings in place of pavings, so it does not go through Paved.
    return grave.root.With("PartHandler", {{"bottomParts", edgings}, {"forceQuinary", true}, {"noHeightOffset", true}});
}

/// Two covers, with a strip of stone or of gravel between them.
Node Garonne(const std::string& name, bool gravelStrip) {
    auto grave = WithDeepHead(name, Plot::Double, gravelStrip ? Gravel() : Mortar(), kDoubleSocket);
    // Must get the same socket as WithDeepHead, or the steps would not match the plinths. They end
    // 0.33 from the back edge, before the side adds begin at 0.345.
    grave.AddSteps(kDoubleSocket);
    if (gravelStrip) {
        // Here the covers run to the front edge without a kerb, and a short foot piece closes the
        // open strip between them.
        const float foot = grave.front - 0.14f;
        grave.Lay("CoverLeft", "Main", Outline::Rectangle({-grave.side, grave.headEnd}, {-0.26f, grave.front}));
        grave.Lay("CoverRight", "Main", Outline::Rectangle({0.26f, grave.headEnd}, {grave.side, grave.front}));
        grave.Lay("Foot", "Secondary", Outline::Rectangle({kJoint - 0.26f, foot}, {0.26f - kJoint, grave.front}));
    } else {
        grave.LayKerb(0.2f);
        grave.Lay("Strip", "Secondary",
                  Outline::Rectangle({-0.22f, grave.headEnd}, {0.22f, grave.front - 0.2f - kJoint}));
        // Each cover rests on the strip with 0.04 of its inner edge and on the kerb with its outer
        // one. The mortar between strip and kerb is hidden below.
        grave.Raise("CoverLeft", "Main", Bowed(-0.92f, -0.18f, grave.headEnd - 0.02f, grave.front - 0.07f), grave.deck);
        grave.Raise("CoverRight", "Main", Bowed(0.18f, 0.92f, grave.headEnd - 0.02f, grave.front - 0.07f), grave.deck);
    }
    // The gravel strip is open in the middle, so the add stands on the bed there and on the stone
    // strip otherwise.
    grave.AddCentrePin(0.6f, gravelStrip ? grave.bed : grave.deck);
    return Paved(grave);
}

Node Havel() {
    auto grave = WithDeepHead("Havel", Plot::Double, Gravel(), kDoubleSocket);
    grave.LayKerb(0.15f);
    const float foot = grave.front - 0.15f - kJoint;
    // Half a plan, mirrored. The negative rise draws the side inwards and leaves gravel between
    // cover and kerb.
    grave.Lay("Cover", "Main", Outline({0.5f, grave.headEnd}).Arc({0.36f, foot}, -0.13f).Mirror());
    grave.AddCentrePin(0.6f, grave.deck);
    grave.root.With("PartHandlerExtended", {{"forceMemorialSnapToBackExt", true}});
    return Paved(grave);
}

Node Isar() {
    auto grave = WithDeepHead("Isar", Plot::Family, Soil(), kDoubleSocket);
    const float inner = kJoint / 2, foot = grave.front - 0.16f;
    // The right half of a cover with an arched opening towards the foot. It starts half a joint
    // from the axis, so that the mirrored half leaves a whole joint between them.
    const auto half = Outline({inner, grave.headEnd})
                          .Line({grave.side, grave.headEnd})
                          .Line({grave.side, foot - kJoint})
                          .Line({0.68f, foot - kJoint})
                          .Curve({0.68f, 0.5f}, {0.42f, 0.16f}, {inner, 0.16f});
    grave.Lay("CoverRight", "Main", half);
    grave.Lay("CoverLeft", "Main", half.Scaled({-1, 1}));
    grave.LayAcross("Foot", "Secondary", foot, grave.front);
    const float y = grave.bed;
    AddCushions(grave.root, {{-0.43f, y, 0.85f}, {0, y, 0.85f}, {0.43f, y, 0.85f}, {-0.21f, y, 0.5f}, {0.21f, y, 0.5f}},
                0.16f);
    // Between the head slab and the top of the arch at 0.16, where the two covers meet.
    grave.AddCentrePin(-0.15f, grave.deck);
    return Paved(grave);
}

Node Jizera(const std::string& name, bool gravelRing) {
    GraveModel grave(name, Plot::Urn, gravelRing ? Gravel() : Mortar());
    // Too shallow for side adds: the plinth already takes 0.22 of it. They stand on the cover
    // instead, which is why that is laid with LayAcross.
    grave.LayHead(0.26f).tag = "LayerChange";
    grave.LayAcross("Cover", "Main", grave.headEnd, grave.front,
                    gravelRing ? std::vector{Outline::Circle({0, 0.08f}, 0.19f)} : std::vector<Outline>{});
    grave.AddSocket(kUrnSocket);
    grave.AddSidePins({0.26f, 0.34f});
    grave.AddCentrePin(0.08f, gravelRing ? grave.bed : grave.deck);
    // The ring ends at z 0.27 and the line starts at 0.3. Its half width of 0.17 keeps it between
    // the side adds, whose boxes begin at 0.185.
    AddFootLine(grave, grave.deck, 0.3f, 0.44f, 0.17f);
    return Paved(grave);
}

Node Kennet(const std::string& pad) {
    auto grave = Open("Kennet", Plot::UrnSquare, Gravel(), kUrnSocket, 0.07f);
    // The pads end at 0.335 across and 0.325 along, within the kerb's edge at 0.345. They start at
    // z 0.135 and so leave the middle of the bed to the centre add.
    grave.AddPaddedSidePins({0.24f, 0.23f}, "PartHandlerExtended", pad);
    grave.AddCentrePin(0.04f, grave.bed);
    return Paved(grave);
}

/// Long enough for the memorials of a single grave.
Node Morava() {
    auto grave = WithDeepHead("Morava", Plot::UrnLong, Mortar(), kLongUrnSocket);
    grave.LayKerb(0.17f);
    // Raise both lays the cover and gives the level of its top, which is where the pin belongs:
    // 0.2 on this plot.
    grave.AddCentrePin(
        0.24f,
        grave.Raise("Cover", "Main", Bowed(-0.36f, 0.36f, grave.headEnd - 0.02f, grave.front - 0.06f), grave.deck));
    return Paved(grave);
}

}  // namespace

void WriteGraves(const ModelFolder& folder) {
    // Write gives the path of the model, and the graves with an open bed name the pad by it.
    const std::string pad = folder.Write(AddPad());
    const Json borders = WriteBorders(folder, "Border_Wide", Plot::Single, 0.3f);
    const Json edgings = WriteEdgings(folder, "Edging", Plot::Single, 0.12f);
    WriteBorders(folder, "Border_Narrow", Plot::Single, 0.15f);
    // The list builds every grave before the loop writes the first one. The pins given to Ledger
    // are distances from the ledger's middle, positive towards the head end, so they must stay
    // within its reach.
    for (const Node& grave : {Avon(), AvonWave(), AvonPlanted(), Brenta(pad), Calder(borders),
                              Ledger("Douro", Plot::Single,
                                     {{"ornament-2", {0, 0.7f}},
                                      {"photoframe-0", {0, 0.5f}},
                                      {"lettora-0", {0, 0.3f}},
                                      {"lettora-1", {0, 0.21f}},
                                      {"lettora-2", {0, 0.06f}},
                                      {"lettora-3", {0, -0.03f}},
                                      {"lettora-4", {0, -0.28f}},
                                      {"lettora-5", {0, -0.52f}}},
                                     true),
                              Elbe(pad, edgings), Garonne("Garonne", false), Garonne("Garonne_Gravel", true), Havel(),
                              Isar(), Jizera("Jizera", false), Jizera("Jizera_Gravel", true), Kennet(pad),
                              Ledger("Loire", Plot::UrnLarge,
                                     {{"ornament-0", {-0.22f, 0.09f}},
                                      {"photoframe-0", {0, 0.09f}},
                                      {"ornament-1", {0.22f, 0.09f}},
                                      {"lettora-0", {0, -0.01f}},
                                      {"lettora-1", {0, -0.07f}},
                                      {"lettora-6", {0, -0.12f}}},
                                     false),
                              Morava()}) {
        folder.Write(grave);
    }
}

}  // namespace velmora
