#include "builder/LettoraPin.h"
#include "platform/scene/Fields.h"

// The surface projection as far as the pins need it, while it has no sources of its own: planes stay flat. The
// settings that models give it are read and left unused.
namespace velmora {
namespace {

LayerMask unusedSurfaceLayer;
Ref<LettoraPin> unusedPin;

}  // namespace

void SurfaceProjector::ResetMesh() {}
void SurfaceProjector::SnapToSurface() {}
void SurfaceProjector::CollectVertices() {}
void SurfaceProjector::SnapToCollider(bool) {}

void SurfaceProjector::Describe(Fields& fields) {
    fields("surfaceLayer", unusedSurfaceLayer);
    fields("lettoraPin", unusedPin);
}

}  // namespace velmora
