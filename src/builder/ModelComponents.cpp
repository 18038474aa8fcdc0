/*
 * Fills a registry that pairs component types with the names they are registered under, and hands
 * it back by value.
 */
#include "builder/ModelComponents.h"

#include "builder/LettoraGridOverride.h"
#include "builder/LettoraPin.h"
#include "builder/PartHandler.h"
#include "builder/TextureHelpers.h"
#include "common/Billboards.h"
#include "common/SceneUtilities.h"

namespace velmora {

ComponentRegistry ModelComponents() {
    // Each call builds a new registry, so what one caller does with its own does not reach
    // another's.
    ComponentRegistry registry;
    // The names are spelled like their types, but they are separate strings: renaming a class
    // leaves its name here as it was. PartHandlerBase has no entry of its own, only the two
    // handlers that derive from it.
    registry.Register<PartHandler>("PartHandler");
    registry.Register<PartHandlerExtended>("PartHandlerExtended");
    registry.Register<HeightReference>("HeightReference");
    registry.Register<MemorialDeactivatesBottomObjects>("MemorialDeactivatesBottomObjects");
    registry.Register<RuntimeMaterialMapOverride>("RuntimeMaterialMapOverride");
    registry.Register<UVRotator>("UVRotator");
    registry.Register<UVAutoScalerAllMaps>("UVAutoScalerAllMaps");
    registry.Register<LookAt>("LookAt");
    registry.Register<LookForward>("LookForward");
    registry.Register<InverseScaleUI>("InverseScaleUI");
    registry.Register<WorldSpaceCanvasScaler>("WorldSpaceCanvasScaler");
    registry.Register<BlendingMode>("BlendingMode");
    registry.Register<LettoraPin>("LettoraPin");
    registry.Register<LettoraOutline>("LettoraOutline");
    registry.Register<SurfaceProjector>("SurfaceProjector");
    // The plus and the label of an empty inscription pin.
    registry.Register<Button>("Button");
    registry.Register<Label>("Label");
    registry.Register<LettoraGridOverride>("LettoraGridOverride");
    return registry;
}

}  // namespace velmora
