#include "Families.h"
#include "Solids.h"

namespace velmora {
namespace {

constexpr float kThickness = 0.12f;
constexpr float kUrnThickness = 0.09f;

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

Outline Arched(vec2 size, float rise) {
    const float side = size.x / 2;
    return Outline({side, 0}).Line({side, size.y - rise}).Arc({-side, size.y - rise}, rise).Line({-side, 0});
}

Outline Wave(vec2 size) {
    return Outline({0.46f, 0})
        .Curve({0.5f, 0.25f}, {0.51f, 0.5f}, {0.49f, 0.76f})
        .Curve({0.15f, 0.7f}, {-0.05f, 1.08f}, {-0.46f, 0.98f})
        .Curve({-0.52f, 0.65f}, {-0.5f, 0.3f}, {-0.46f, 0})
        .Scaled(size);
}

Outline Pointed(vec2 size) {
    return Outline({size.x / 2, 0})
        .Line({size.x / 2, size.y - 0.66f * size.x})
        .Arc({0, size.y}, 0.1f * size.x)
        .Mirror();
}

Outline Gabled(vec2 size) { return Outline({0.45f, 0}).Line({0.5f, 0.88f}).Line({0, 1}).Mirror().Scaled(size); }

/// A Latin cross that stands on `foot`; `bar` is half the width of its beams.
Outline Cross(float foot, float height, float bar) {
    const float arm = 0.33f * height, middle = foot + 0.68f * height;
    return Outline({bar, foot})
        .Line({bar, middle - bar})
        .Line({arm, middle - bar})
        .Line({arm, middle + bar})
        .Line({bar, middle + bar})
        .Line({bar, foot + height})
        .Mirror();
}

/// A memorial stands on its origin. `second` is the part in the second stone, if it has one.
Node Memorial(const std::string& name, const Mesh& stone, const Mesh& second = {}, float lean = 0) {
    Node memorial{.name = "Memorial_" + name, .tag = "Memorial", .layer = "Memorial"};
    memorial.AddStone("Stone", "Tertiary", stone.Leaned(lean));
    if (!second.triangles.empty()) memorial.AddStone("SecondStone", "Tertiary2", second.Leaned(lean));
    const vec3 centring(0, 0, -memorial.Extent().Centre().z);
    for (auto& part : memorial.children) part.mesh = part.mesh.Moved(centring);

    const Bounds extent = memorial.Extent();
    memorial.AddPin("MemorialSize", vec3(0)).WithBox(extent);
    memorial.AddLetteringCamera(extent, angleAxis(glm::radians(-lean), kAxisX) * kAxisZ);
    return memorial;
}

/// The tip is let into a cradle, which is thicker than the heart.
Node Heart(const std::string& name, vec2 size, float thickness) {
    const auto heart = Outline({0.06f, 0.04f})
                           .Curve({0.22f, 0.22f}, {0.5f, 0.42f}, {0.5f, 0.71f})
                           .Curve({0.5f, 1.02f}, {0.14f, 1.09f}, {0, 0.86f})
                           .Mirror();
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
    const float width = size.x / 2 - 0.022f;
    Mesh pages;
    for (const float side : {-1, 1}) {
        const vec3 middle(side * width / 2, 0, 0);
        const Mesh page = Upright(half(width, size.y - 0.022f).Scaled({side, 1}), 0.05f);
        pages.Append(page.Moved(-1.15f * middle).Bent(-1.8f * width).Moved(1.15f * middle));
    }
    auto binding = half(size.x / 2, size.y);
    binding.points.erase(binding.points.begin());
    return Memorial(name, pages, Upright(binding.Mirror(), 0.055f).Moved({0, 0, -0.035f}), lean);
}

Node CrossOnTablet() {
    const auto tablet = Outline({0.27f, 0}).Line({0.25f, 0.47f}).Arc({0.09f, 0.56f}, -0.022f).Mirror();
    return Memorial("Etna", Upright(tablet, 0.14f).Append(Upright(Cross(0.56f, 0.56f, 0.048f), 0.09f)));
}

Node TwoSails() {
    const auto broad = Outline({-0.37f, 0})
                           .Line({0.16f, 0})
                           .Curve({0.24f, 0.3f}, {0.24f, 0.55f}, {0.14f, 0.84f})
                           .Arc({-0.39f, 0.74f}, 0.03f);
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
    Node stele = Memorial("Kofel", Upright(face, 0.15f, kBevel, {Outline::Circle({-0.06f, 0.97f}, 0.05f)}));
    stele.AddPin("PinLeftOverride", {-0.37f, 0.03f, 0.02f});
    stele.AddPin("PinRightOverride", {0.37f, 0.03f, 0.02f});
    return stele;
}

Node Wings() {
    const auto wing =
        Outline({0.113f, 0}).Line({0.71f, 0}).Line({0.74f, 0.62f}).Curve({0.5f, 0.63f}, {0.36f, 0.8f}, {0.113f, 0.8f});
    const Mesh right = Upright(wing, 0.1f);
    return Memorial("Nevis", right.Turned(180, kAxisY).Append(right),
                    Upright(Arched({0.22f, 1.04f}, 0.03f), 0.15f, kBevel, {Cross(0.68f, 0.22f, 0.014f)}));
}

void WriteSingles(const ModelFolder& folder) {
    const Outline pointed = Pointed({0.56f, 0.98f});
    for (const Node& memorial : {
             Memorial("Arber", Upright(Serpentine({0.68f, 0.84f}), kThickness, 0.006f)),
             Memorial("Brocken", Upright(Shouldered({0.56f, 0.86f}), kThickness)),
             Memorial("Cheviot", Upright(Wave({0.78f, 0.78f}), kThickness)),
             Heart("Dachstein", {0.66f, 0.72f}, 0.1f),
             CrossOnTablet(),
             OpenBook("Fatra", {0.68f, 0.5f}, 10),
             Memorial("Grappa", Upright(Arched({0.7f, 0.8f}, 0.07f), 0.1f).Bent(1.1f)),
             Memorial("Hekla", Upright(Gabled({0.64f, 0.68f}), 0.095f), {}, 7),
             Memorial("Ida", Upright(pointed, kThickness)),
             Memorial("Ida_Pierced", Upright(pointed, kThickness, kBevel, {Cross(0.67f, 0.2f, 0.013f)})),
             TwoSails(),
             Stele(),
             Memorial("Lomond", Upright(Outline::Rectangle({-0.3f, 0}, {0.3f, 0.82f}), kThickness, 0.006f)),
         }) {
        folder.Write(memorial);
    }
}

void WriteDoubles(const ModelFolder& folder) {
    for (Node memorial : {Memorial("Matra", Upright(Serpentine({1.3f, 0.88f}), 0.14f, 0.006f)), Wings(),
                          Memorial("Ortler", Upright(Wave({1.3f, 0.9f}), 0.14f)),
                          Memorial("Pilatus", Upright(Arched({1.12f, 0.85f}, 0.12f), 0.11f).Bent(2.6f))}) {
        folder.Write(memorial.With("MemorialDeactivatesBottomObjects"));
    }
}

void WriteUrns(const ModelFolder& folder) {
    for (const Node& memorial : {Memorial("Rila", Upright(Serpentine({0.46f, 0.58f}), kUrnThickness)),
                                 Memorial("Sella", Upright(Arched({0.36f, 0.62f}, 0.18f), kUrnThickness)),
                                 Heart("Tatra", {0.46f, 0.5f}, 0.07f), OpenBook("Untersberg", {0.46f, 0.33f}, 9),
                                 Memorial("Velebit", Upright(Wave({0.52f, 0.52f}), kUrnThickness))}) {
        folder.Write(memorial);
    }
}

}  // namespace

void WriteMemorials(const ModelFolder& folder) {
    WriteSingles(folder);
    WriteDoubles(folder);
    WriteUrns(folder);
}

}  // namespace velmora
