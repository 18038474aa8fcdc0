/*
 * Turns a block's laid-out size and horizontal offset from canvas pixels into mesh units for the
 * collider.
 */
#include "builder/ContentArea.h"

namespace velmora {

void FitColliderToLayout(BoxCollider& collider, const Bounds& meshBounds, const LettoraBlock& block,
                         float textureResolution) {
    const Vec3 mesh = meshBounds.Size();
    const float resolution = std::max(textureResolution, 1.0f);
    // On a mesh 0.8 wide, 512 of 2048 pixels give 0.2; the depth stays as it was.
    collider.size = {block.totalFieldsWidth * mesh.x / resolution, block.totalFieldsHeight * mesh.y / resolution,
                     collider.size.z};
    collider.center.x = meshBounds.center.x - block.contentOffsetX * mesh.x / resolution;
}

}  // namespace velmora
