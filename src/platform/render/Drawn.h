#pragma once

#include <vector>

#include "platform/assets/Material.h"

namespace velmora {

class Renderer;

/// One model as a 3D view last handed it to Qt: what a customer sees of a renderer. The renderer is only a key for
/// the caller; it may be gone once the scene has changed.
struct DrawnModel {
    const Renderer* renderer = nullptr;
    MeshPtr mesh;
    /// One for each part of the mesh; null where the part is drawn plain grey.
    std::vector<MaterialPtr> materials;
    PropertyBlock overrides;
    Mat4 localToWorld{1};
};

}  // namespace velmora
