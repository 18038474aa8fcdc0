/*
 * Translates a material and a renderer's overrides into the properties of a Qt material node made
 * for one shader. Show reads each value by name, and the Send methods compare it with what the
 * node last received, so unchanged values cost no property write. Textures come from the asset
 * cache, and the slots in maps_ hold on to them while the node points at them.
 */
#include "platform/render/mirror/MaterialMirror.h"

#include "platform/assets/Texture.h"
#include "platform/render/mirror/ViewSpace.h"

namespace velmora {
namespace {

// The first three index the table in UniformsOf, so its rows must keep this order.
enum MapIndex { kAlbedo, kNormal, kOcclusion, kCoverage = 0, kHoles = 1 };

/// Stands in for a missing map. It has mipmaps like the real ones, or a driver may compile the shader again for it.
TexturePtr Plain(QColor color) {
    QImage image(4, 4, QImage::Format_RGBA8888);
    image.fill(color);
    return Texture::FromImage(image, {});
}

// The neutral picture is held here by a strong pointer, since the asset cache keeps no texture
// alive by itself.
struct MapUniforms {
    const char* texture;
    const char* tiling;
    TexturePtr neutral;
};

const MapUniforms& UniformsOf(int map) {
    static const MapUniforms uniforms[] = {{"albedoMap", "albedoTiling", Plain(Qt::white)},
                                           {"normalMap", "normalTiling", Plain({128, 128, 255})},
                                           {"occlusionMap", "occlusionTiling", Plain(Qt::white)}};
    return uniforms[map];
}

}  // namespace

// Both sides of the window must be non-zero. With scale 1, offset 0 and a window at (0.25, 0.5) of
// size (0.5, 0.5), the result is scale (2, 2) and offset (-0.5, -1): the canvas point (0.25, 0.5)
// lands on the picture's corner (0, 0).
Vec4 TilingOfWindow(Vec4 tiling, const std::array<float, 4>& window) {
    const auto [x, y, width, height] = window;
    return {tiling.x / width, tiling.y / height, (tiling.z - x) / width, (tiling.w - y) / height};
}

Shader ShaderOf(const Material* material) {
    if (material && material->shader == u"Transparent") return Shader::Transparent;
    if (material && material->shader == u"Grid") return Shader::Grid;
    return material && material->shader == u"Unlit" ? Shader::Unlit : Shader::Standard;
}

// Standard and Transparent share one kind of node and differ in a property set at creation. The
// shader is fixed for the object's life, so another shader needs another MaterialMirror.
MaterialMirror::MaterialMirror(const Stage& stage, AssetCache& assets, Shader shader)
    : assets_(assets),
      shader_(shader),
      node_(shader == Shader::Unlit  ? stage.Create("unlitMaterial")
            : shader == Shader::Grid ? stage.Create("gridMaterial")
                                     : stage.Create("litMaterial", {{"blended", shader == Shader::Transparent}})) {}

void MaterialMirror::Show(const Material* material, const PropertyBlock& overrides) {
    using namespace Qt::StringLiterals;
    // An override wins over the material, and the material over the fallback. The fallback's type
    // also selects the type that is looked up, hence the typed TexturePtr() and 1.0f.
    const auto read = [&]<class T>(const QString& name, T fallback) {
        return overrides.Get(name, material ? material->Get(name, fallback) : fallback);
    };

    const Color color = read(u"_Color"_s, material ? kWhite : kGray);
    Send("tint", tint_, {color.r, color.g, color.b, color.a});
    if (shader_ == Shader::Grid) {
        return ShowGrid([&](const QString& name, Vec4 fallback) { return read(name, fallback); },
                        read(u"_Coverage"_s, TexturePtr()), read(u"_Holes"_s, TexturePtr()));
    }
    const TexturePtr albedo = read(u"_MainTex"_s, TexturePtr());
    SendMap(kAlbedo, albedo, read(u"_MainTex_ST"_s, Material::kUntiled));
    // The values below go to lit nodes alone.
    if (shader_ == Shader::Unlit) return;

    const bool linear = albedo && albedo->GetSampling().linear;
    if (std::exchange(linearAlbedo_, linear) != linear) node_->setProperty("linearAlbedo", linear);
    // _NormalTex takes precedence and brings its own tiling; _BumpMap counts only when there is
    // none.
    if (const TexturePtr normals = read(u"_NormalTex"_s, TexturePtr())) {
        SendMap(kNormal, normals, read(u"_NormalTex_ST"_s, Material::kUntiled));
    } else {
        SendMap(kNormal, read(u"_BumpMap"_s, TexturePtr()), read(u"_BumpMap_ST"_s, Material::kUntiled));
    }
    SendMap(kOcclusion, read(u"_OcclusionMap"_s, TexturePtr()), read(u"_OcclusionMap_ST"_s, Material::kUntiled));

    const auto share = [&](const QString& name, float fallback) { return std::clamp(read(name, fallback), 0.f, 1.f); };
    // Smoothness is clamped, then inverted: 0.8 is sent as 0.2, and 1.4 as 0. The bump scale alone
    // is not clamped.
    Send("finish", finish_,
         {share(u"_Metallic"_s, 0), 1 - share(u"_Smoothness"_s, 0.5f), read(u"_BumpScale"_s, 1.0f),
          share(u"_OcclusionStrength"_s, 1)});
}

void MaterialMirror::ShowGrid(const std::function<Vec4(const QString&, Vec4)>& read, const TexturePtr& coverage,
                              const TexturePtr& holes) {
    // A centimetre grid with a strong line every ten, on a metre square about the mesh's origin.
    Send("cell", grid_[0], read("_GridCell", {0.01f, 10, 0.0005f, 0}));
    Send("area", grid_[1], read("_GridArea", {-0.5f, -0.5f, 1, 1}));
    // Where the area lies on the stone, and what of it is kept clear of the inscriptions; without a map, all of it.
    SendGridMap(kCoverage, "coverage", coverage);
    SendGridMap(kHoles, "holes", holes);
}

void MaterialMirror::SendGridMap(int index, const char* uniform, const TexturePtr& texture) {
    static const TexturePtr kEverywhere = Plain(Qt::white);
    AssetCache::Resource wanted = assets_.TextureOf(texture ? texture : kEverywhere);
    Map& map = maps_[index];
    if (wanted == map.texture) return;
    // The property holds a bare pointer, so the slot gives up the old texture only after the node
    // has been pointed at the new one.
    ObjectAt(*node_, uniform)->setProperty("texture", QVariant::fromValue<QObject*>(wanted.get()));
    map.texture = std::move(wanted);
}

void MaterialMirror::Send(const char* uniform, std::optional<Vec4>& sent, Vec4 value) {
    // The new value is stored in the same step as the comparison. An empty optional equals no
    // value, so the first one is sent in any case.
    if (std::exchange(sent, value) != value) node_->setProperty(uniform, ToQt(value));
}

void MaterialMirror::SendMap(int index, const TexturePtr& texture, Vec4 tiling) {
    const MapUniforms& uniforms = UniformsOf(index);
    Map& map = maps_[index];
    // A neutral picture fills its whole canvas, so its tiling needs no conversion.
    Send(uniforms.tiling, map.tiling, texture ? TilingOfWindow(tiling, texture->WindowOnCanvas()) : tiling);
    AssetCache::Resource wanted = assets_.TextureOf(texture ? texture : uniforms.neutral);
    // Resources are compared by identity: the same texture gives the same resource for as long as
    // this slot holds it.
    if (wanted == map.texture) return;
    ObjectAt(*node_, uniforms.texture)->setProperty("texture", QVariant::fromValue<QObject*>(wanted.get()));
    map.texture = std::move(wanted);
}

}  // namespace velmora
