#include "app/configurator/EngravingGizmoScene.h"

namespace velmora {

MaterialPtr LettoraGridMaterial() {
    auto material = std::make_shared<Material>();
    material->name = "Inscription grid";
    material->shader = "Grid";
    // Pale, like chalk on the stone.
    material->Set("_Color", Color{0.96f, 0.94f, 0.9f, 0.7f});
    // Centimetres, a strong line every ten, 0.4 mm lines, and a ruler band of 2 cm.
    material->Set("_GridCell", Vec4(0.01f, 10, 0.0004f, 0.02f));
    return material;
}

}  // namespace velmora
