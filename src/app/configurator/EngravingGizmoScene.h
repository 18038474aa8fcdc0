#pragma once

#include "inscription/placement/LettoraPlacementManager.h"
#include "platform/scene/Runtime.h"

namespace velmora {

/// The engraving mode's objects in the 3D scene: the gizmo that frames the selected content, and the measuring grid
/// with its ruler on the memorial. The grid is placed by the scene's hints, which are made here when the scene has
/// none. EngravingOverlay.qml draws the frame and its handles from the exposed "gizmoFrame".
void AddEngravingGizmo(Scene& scene, LettoraPlacementManager& manager);

/// The look of the measuring grid: pale centimetre lines, stronger every ten, and a ruler along two edges.
MaterialPtr LettoraGridMaterial();

}  // namespace velmora
