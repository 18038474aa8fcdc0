#pragma once

#include "platform/render/Drawn.h"
#include "platform/render/Renderer.h"
#include "platform/render/mirror/MaterialMirror.h"

namespace velmora {

/// A Qt model that can show any renderer. It compares values, so it can be handed from one renderer to the next.
class RendererMirror {
public:
    RendererMirror(const Stage& stage, AssetCache& assets);

    /// The renderer must have a mesh.
    void Show(const Renderer& renderer);
    /// Lets go of the assets, too.
    void Hide();
    /// What it last handed to Qt; no mesh while it is hidden.
    DrawnModel Drawn() const;

private:
    struct Part {
        std::unique_ptr<MaterialMirror> mirror;
        MaterialPtr material;
        /// Empty until the material is shown.
        std::optional<int> version;
    };

    void ShowPose(const Mat4& localToWorld);
    void ShowGeometry(AssetCache::Resource geometry);
    void ShowMaterials(const Renderer& renderer);

    const Stage& stage_;
    AssetCache& assets_;
    std::optional<Mat4> localToWorld_;
    bool mirrorsMesh_ = true;
    MeshPtr mesh_;
    int meshVersion_ = 0;
    AssetCache::Resource geometry_;
    PropertyBlock overrides_;
    std::vector<Part> parts_;
    // After the geometry and the materials, so that it goes before them.
    std::unique_ptr<QQuick3DObject> node_;
    QObject* model_;
};

}  // namespace velmora
