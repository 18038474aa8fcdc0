#include "builder/LettoraPin.h"
#include "platform/scene/Fields.h"

namespace velmora {
namespace {

/// A rectangular frame of the given width in the plane z, drawn inside the rectangle so that it never reaches over
/// the content's edge. Its fronts face +z like the plane's.
MeshPtr FrameMesh(Vec2 low, Vec2 high, float z, Vec2 width) {
    MeshData data;
    const auto quad = [&](Vec2 a, Vec2 b) {
        const auto first = static_cast<std::uint32_t>(data.vertices.size());
        for (Vec2 corner : {Vec2(a.x, a.y), Vec2(b.x, a.y), Vec2(b.x, b.y), Vec2(a.x, b.y)}) {
            data.vertices.emplace_back(corner.x, corner.y, z);
            data.uv.emplace_back(0, 0);
        }
        for (std::uint32_t index : {0u, 2u, 1u, 0u, 3u, 2u}) data.triangles.push_back(first + index);
    };
    quad(low, {high.x, low.y + width.y});
    quad({low.x, high.y - width.y}, high);
    quad({low.x, low.y + width.y}, {low.x + width.x, high.y - width.y});
    quad({high.x - width.x, low.y + width.y}, {high.x, high.y - width.y});
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace

void LettoraOutline::Describe(Fields& fields) {
    fields("outlineColor", outlineColor);
    fields("outlineWidth", outlineWidth);
    fields("zOffset", zOffset);
    fields("showOnStart", showOnStart);
    fields("outlineMaterial", outlineMaterial);
}

void LettoraOutline::Awake() {
    col = Owner().Get<BoxCollider>();
    // A copy of a plane that was shown brings its frame along.
    Object* existing = Owner().Child("Outline");
    Object& child = existing ? *existing : Owner().AddChild("Outline");
    child.layer = Layer::Define("UI");
    Renderer* renderer = child.Get<Renderer>();
    if (!renderer) renderer = &child.Add<Renderer>();
    renderer->castShadows = false;
    MaterialPtr material =
        outlineMaterial ? std::make_shared<Material>(*outlineMaterial) : std::make_shared<Material>();
    if (!outlineMaterial) material->shader = "Unlit";
    material->Set("_Color", outlineColor);
    renderer->SetSharedMaterial(std::move(material));
    line = child;
    UpdateOutline();
    child.SetActive(false);
}

void LettoraOutline::Start() {
    if (showOnStart) Show();
}

void LettoraOutline::LateUpdate() { UpdateOutline(); }

void LettoraOutline::UpdateOutline() {
    if (!line || !col) return;
    // The width is meant on the stone, so a plane that is scaled up keeps a frame as fine as before.
    const Vec3 scale = glm::max(glm::abs(Owner().LossyScale()), Vec3(1e-6f));
    std::vector<float> wanted{col->center.x, col->center.y, col->center.z, col->size.x, col->size.y,
                              scale.x,       scale.y,       outlineWidth,  zOffset};
    if (builtFor == wanted) return;
    builtFor = std::move(wanted);

    const Vec2 centre{col->center.x, col->center.y};
    const Vec2 half = glm::abs(Vec2(col->size.x, col->size.y)) * 0.5f;
    const Vec2 width = glm::min(Vec2(outlineWidth / scale.x, outlineWidth / scale.y), half);
    line->Get<Renderer>()->mesh = FrameMesh(centre - half, centre + half, col->center.z + zOffset, width);
}

void LettoraOutline::Show() {
    UpdateOutline();
    if (line) line->SetActive(true);
}

void LettoraOutline::Hide() {
    if (line) line->SetActive(false);
}

bool LettoraOutline::IsShown() const { return line && line->IsActiveSelf(); }

}  // namespace velmora
