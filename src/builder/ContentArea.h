#pragma once

#include "catalog/CompanyLettoraDescriptionSO.h"
#include "platform/physics/Physics.h"

// A pin plane's content area is its box collider: what the outline frames, what the clamp holds inside the bounds,
// and the part of the plane that is bent onto the stone. The 3D scene, the AR room and a reopened design size it alike.
namespace velmora {

/// The width in pixels of the canvas that an inscription's maps are laid out on; the canvas spans the plane's mesh.
inline constexpr float kLettoraCanvasResolution = 2048;

/// Fits the plane's collider to the laid-out fields of the block: the canvas of the given resolution spans the mesh.
void FitColliderToLayout(BoxCollider& collider, const Bounds& meshBounds, const LettoraBlock& block,
                         float textureResolution = kLettoraCanvasResolution);

}  // namespace velmora
