// Stand-in for the projection onto the model's surface until it is written: the plane stays flat.
#include "builder/LettoraPin.h"
#include "platform/scene/Fields.h"

namespace velmora {

void SurfaceProjector::ResetMesh() {}
void SurfaceProjector::SnapToSurface() {}
void SurfaceProjector::CollectVertices() {}
void SurfaceProjector::SnapToCollider(bool) {}
void SurfaceProjector::Describe(Fields&) {}

}  // namespace velmora
