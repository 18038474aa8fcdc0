#pragma once

#include "platform/assets/Mesh.h"

namespace velmora {

/// A cube of one metre about its centre: six faces of two triangles each, their fronts facing out.
MeshPtr Cube();

}  // namespace velmora
