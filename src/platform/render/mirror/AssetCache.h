#pragma once

#include <map>

#include <QQuick3DGeometry>

#include "platform/assets/Assets.h"
#include "platform/render/mirror/Stage.h"

namespace velmora {

/// Meshes and textures in the form that Qt draws. It keeps no asset alive, and whoever holds a result may go on using
/// it after the cache has let go.
class AssetCache {
public:
    using Resource = std::shared_ptr<QQuick3DObject>;

    explicit AssetCache(const Stage& stage) : stage_(stage) {}

    Resource GeometryOf(const MeshPtr& mesh, bool mirrored);
    Resource TextureOf(const TexturePtr& texture);

    /// Lets go of what belonged to dead assets.
    void ForgetDead();
    /// Lets go of that, and of the longest unused pictures beyond a budget.
    void Trim();

private:
    struct GeometryEntry {
        std::shared_ptr<QQuick3DGeometry> geometry;
        int version = 0;
    };
    struct TextureEntry {
        Resource texture;
        qsizetype bytes = 0;
        std::int64_t lastUse = 0;
    };
    template <class Asset, class Entry>
    using ByAsset = std::map<std::weak_ptr<Asset>, Entry, std::owner_less<>>;

    const Stage& stage_;
    ByAsset<Mesh, std::array<GeometryEntry, 2>> geometries_;
    ByAsset<Texture, TextureEntry> textures_;
    std::int64_t trims_ = 0;
};

}  // namespace velmora
