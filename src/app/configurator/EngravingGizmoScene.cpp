#include "app/configurator/EngravingGizmoScene.h"

#include "app/configurator/GizmoFrame.h"
#include "app/configurator/GridRuler.h"
#include "builder/Builder.h"
#include "catalog/ModelContract.h"
#include "configurator/Hints_Manager.h"
#include "inscription/placement/LettoraGridStencilPass.h"

namespace velmora {
namespace {

Object& Gizmo(Scene& scene, LettoraPlacementManager& manager) {
    Object& gizmo = scene.Root().AddChild("Gizmo");
    gizmo.SetActive(false);
    manager.gizmo = gizmo;
    // Whatever plane it frames, the gizmo keeps its own size.
    gizmo.Add<GizmoScaleCompensator>().gizmoRoot = gizmo;

    // The box only measures the frame; rays pass through it.
    Object& frame = gizmo.AddChild("Frame");
    BoxCollider& box = frame.Add<BoxCollider>();
    box.size = kZero;
    box.SetEnabled(false);
    manager.gizmoRect = frame;
    GizmoFrame& projected = frame.Add<GizmoFrame>();
    projected.moveHandles = manager.gizmoMove = gizmo.AddChild("Move");
    projected.scaleHandles = manager.gizmoScale = gizmo.AddChild("Scale");
    projected.rotateHandles = manager.gizmoRotate = gizmo.AddChild("Rotate");
    scene.Expose("gizmoFrame", projected);
    return gizmo;
}

Hints_Manager& GridHints(Scene& scene) {
    if (auto* hints = scene.Root().GetInChildren<Hints_Manager>(Search::IncludeInactive)) return *hints;
    auto& hints = scene.Root().AddChild("Hints_Manager").Add<Hints_Manager>();
    // Anything of the stone, but neither the inscription planes nor the marks that only guide the adds.
    hints.gridSurfaceMask = ~LayerMask{Layers::kLettora, Layers::kBackSnap, Layer::Define("UI")};
    if (auto* builder = scene.Root().GetInChildren<Builder>(Search::IncludeInactive)) {
        hints.graveInstancesParent = builder->_parent;
    }
    return hints;
}

void Grid(Scene& scene, LettoraPlacementManager& manager) {
    Object& grid = scene.Root().AddChild("LettoraGrid");
    grid.SetActive(false);
    Renderer& renderer = grid.Add<Renderer>();
    renderer.castShadows = false;
    renderer.SetSharedMaterial(LettoraGridMaterial());
    MeshData square;
    square.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    square.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    square.triangles = {0, 1, 2, 0, 2, 3};
    renderer.mesh = std::make_shared<Mesh>(std::move(square));
    auto& pass = grid.Add<LettoraGridStencilPass>();
    manager.lettoraGridMain = grid;

    Hints_Manager& hints = GridHints(scene);
    hints.lettoraGrid = grid;
    pass.hints = hints;
    auto& ruler = grid.Add<GridRuler>();
    ruler.hints = hints;
    scene.Expose("gridRuler", ruler);
    // The memorial may have changed since the grid was last shown, so it finds its place each time it appears.
    Ref<Hints_Manager> placer;
    placer = hints;
    QObject::connect(&grid, &Object::ActiveChanged, &grid, [&grid, placer] {
        if (placer && grid.IsActiveInHierarchy()) placer->SetLettoraGrid();
    });
}

}  // namespace

void AddEngravingGizmo(Scene& scene, LettoraPlacementManager& manager) {
    Gizmo(scene, manager);
    Grid(scene, manager);
}

}  // namespace velmora
