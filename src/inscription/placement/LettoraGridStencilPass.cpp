#include "inscription/placement/LettoraGridStencilPass.h"

#include "configurator/Hints_Manager.h"
#include "inscription/placement/LettoraPlacementManager.h"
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

}  // namespace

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

void LettoraGridStencilPass::FitToArea(Renderer& renderer) {
    if (!hints) return;
    const Vec2 area{hints->MemorialWidth(), hints->MemorialHeight()};
    if (area == area_ || area.x <= 0 || area.y <= 0) return;
    area_ = area;
    renderer.mesh = Rectangle(area);
    renderer.propertyBlock.Set("_GridArea", Vec4(-area.x * 0.5f, 0, area.x, area.y));
}

}  // namespace velmora
