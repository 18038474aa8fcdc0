#pragma once

#include <array>
#include <functional>

#include "platform/assets/Material.h"
#include "platform/render/mirror/AssetCache.h"

namespace velmora {

enum class Shader { Standard, Transparent, Unlit, Grid };

/// An unknown name and a missing material count as Standard.
Shader ShaderOf(const Material* material);
/// A material's tiling of a whole canvas (scale, then offset) as the tiling of a picture that holds only the window
/// of it given by Texture::WindowOnCanvas.
Vec4 TilingOfWindow(Vec4 tiling, const std::array<float, 4>& window);

/// A Qt material that can take on any values of one shader, and passes on only those that change.
class MaterialMirror {
public:
    MaterialMirror(const Stage& stage, AssetCache& assets, Shader shader);

    Shader GetShader() const { return shader_; }
    QQuick3DObject* Node() const { return node_.get(); }

    /// Without a material it is plain grey.
    void Show(const Material* material, const PropertyBlock& overrides);

private:
    struct Map {
        AssetCache::Resource texture;
        std::optional<Vec4> tiling;
    };

    void Send(const char* uniform, std::optional<Vec4>& sent, Vec4 value);
    /// The grid shares the maps of the lit materials: its coverage takes the first slot, its holes the second.
    void ShowGrid(const std::function<Vec4(const QString&, Vec4)>& read, const TexturePtr& coverage,
                  const TexturePtr& holes);
    void SendGridMap(int index, const char* uniform, const TexturePtr& texture);
    void SendMap(int index, const TexturePtr& texture, Vec4 tiling);

    AssetCache& assets_;
    Shader shader_;
    std::optional<Vec4> tint_, finish_;
    bool linearAlbedo_ = false;
    std::array<Map, 3> maps_;
    /// The grid's cell and its area.
    std::array<std::optional<Vec4>, 2> grid_;
    // Last, so that it goes before the textures that it points at.
    std::unique_ptr<QQuick3DObject> node_;
};

}  // namespace velmora
