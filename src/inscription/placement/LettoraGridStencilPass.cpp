#include "inscription/placement/LettoraGridStencilPass.h"

#include "configurator/Hints_Manager.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "platform/assets/Texture.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Fields.h"

namespace velmora {
namespace {

/// Standing on the middle of its lower edge, where the grid is placed at the memorial's foot.
MeshPtr Rectangle(Vec2 size) {
    const float h = size.x * 0.5f;
    MeshData data;
    data.vertices = {{-h, 0, 0}, {h, 0, 0}, {h, size.y, 0}, {-h, size.y, 0}};
    data.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    data.triangles = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Mesh>(std::move(data));
}

constexpr int kCoverageSide = 96;

}  // namespace

TexturePtr LettoraGridStencilPass::Coverage(const Object& grid, Vec2 area, LayerMask surfaces) {
    // A ray back through each texel, from a few centimetres in front of the grid, finds the stone behind it.
    constexpr float kFront = 0.05f, kReach = 0.1f;
    QImage image(kCoverageSide, kCoverageSide, QImage::Format_RGBA8888);
    const Vec3 back = Normalized(-grid.Forward());
    for (int row = 0; row < kCoverageSide; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        // The picture's first row is its top.
        const float y = area.y * (1 - (row + 0.5f) / kCoverageSide);
        for (int column = 0; column < kCoverageSide; ++column) {
            const float x = area.x * ((column + 0.5f) / kCoverageSide - 0.5f);
            const Vec3 point = grid.TransformPoint({x, y, 0});
            const bool onStone = Physics::Raycast({point - back * kFront, back}, kReach, surfaces).has_value();
            line[column] = onStone ? 0xffffffff : 0xff000000;
        }
    }
    return Texture::FromImage(std::move(image), {.mipmaps = false, .repeat = false, .linear = true});
}

void LettoraGridStencilPass::Describe(Fields& fields) { fields("stencilFeather", stencilFeather); }

void LettoraGridStencilPass::LateUpdate() {
    Renderer* renderer = Owner().Get<Renderer>();
    if (!renderer) return;
    FitToArea(*renderer);
    occlusionPins.clear();
    if (LettoraPlacementManager::Instance) LettoraPlacementManager::Instance->GetGridOcclusionPins(occlusionPins);
    int next = 0;
    for (LettoraPin* pin : occlusionPins) {
        const BoxCollider* collider =
            pin->universalPlanePrefab ? pin->universalPlanePrefab->Get<BoxCollider>() : nullptr;
        if (!collider || next == kMaxHoles) continue;
        const GridHole hole = GridHoleFor(Owner(), *collider, stencilFeather);
        renderer->propertyBlock.Set(QString("_Hole%1").arg(next), hole.rectangle);
        renderer->propertyBlock.Set(QString("_HoleTurn%1").arg(next), hole.turn);
        ++next;
    }
    for (; next < kMaxHoles; ++next) renderer->propertyBlock.Set(QString("_Hole%1").arg(next), Vec4(0));
}

LayerMask LettoraGridStencilPass::StoneFaces() const {
    // The faces that content is cut into: those that the pins' projectors bend it onto.
    LayerMask faces;
    if (LettoraPlacementManager::Instance) {
        for (const Ref<LettoraPin>& pin : LettoraPlacementManager::Instance->Pins()) {
            if (pin && pin->surfaceProjector) faces = faces | pin->surfaceProjector->surfaceLayer;
        }
    }
    if (faces != LayerMask{}) return faces;
    const auto* shown = hints.Get();
    return shown ? shown->gridSurfaceMask : faces;
}

void LettoraGridStencilPass::FitToArea(Renderer& renderer) {
    if (!hints) return;
    const Vec2 area{hints->MemorialWidth(), hints->MemorialHeight()};
    if (area.x <= 0 || area.y <= 0) return;
    if (area != area_) {
        area_ = area;
        renderer.mesh = Rectangle(area);
        renderer.propertyBlock.Set("_GridArea", Vec4(-area.x * 0.5f, 0, area.x, area.y));
    }
    // The stone under the grid changes only when the grid moves or the memorial changes size.
    const Pose pose{Owner().Position(), Owner().Rotation(), area};
    if (pose == coveredPose_) return;
    coveredPose_ = pose;
    renderer.propertyBlock.Set("_Coverage", Coverage(Owner(), area, StoneFaces()));
}

}  // namespace velmora
