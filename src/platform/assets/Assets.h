/*
 * Forward declares the asset classes and names a shared pointer for each, so that headers can pass
 * assets around without their definitions.
 */
#pragma once

#include <memory>

namespace velmora {

class FontAsset;
class Material;
class Mesh;
class ModelTemplate;
class Texture;

using FontPtr = std::shared_ptr<FontAsset>;
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using TemplatePtr = std::shared_ptr<ModelTemplate>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace velmora
