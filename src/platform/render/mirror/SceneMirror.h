#pragma once

#include <unordered_map>

#include <QMatrix4x4>
#include <QQuick3DTextureData>

#include "platform/render/Camera.h"
#include "platform/render/mirror/RendererMirror.h"
#include "platform/render/mirror/ShadowMaps.h"

namespace velmora {

/// Keeps a Qt Quick 3D view equal to the scene. It touches only what has changed, and so Qt draws only then. It holds
/// the assets that it shows until the next Show, Clear or Hide.
class SceneMirror {
public:
    /// Fills the parent. Throws when Qt Quick 3D cannot be loaded.
    SceneMirror(QQmlEngine& engine, QQuickItem& parent);

    void Show(const Camera& camera, const Camera::Frustum& frustum);
    /// Empties the view.
    void Clear();
    /// Empties the view and takes it off the screen, but keeps the pictures that are still alive for the next Show.
    void Hide();
    void SetTransparent(bool transparent);
    /// The models that it shows now, as it handed them to Qt, in the order of the renderers.
    std::vector<DrawnModel> Drawn() const;

private:
    void ShowCamera(const Camera& camera, const Camera::Frustum& frustum);
    void ShowRenderers(const std::vector<const Renderer*>& renderers);
    void Empty();
    void ShowGround(const std::vector<const Renderer*>& renderers, LayerMask cullingMask);
    void ShowShadows(const ShadowMaps& maps, float groundHeight);
    std::unique_ptr<RendererMirror> TakeSpare();
    template <class T>
    void SendOnChange(const char* property, std::optional<T>& sent, const T& value);

    Stage stage_;
    AssetCache assets_{stage_};
    QQuick3DTextureData* castShadows_;
    QQuick3DTextureData* groundShadow_;
    /// The keys are only compared; a renderer may be gone by the next Show.
    std::unordered_map<const Renderer*, std::unique_ptr<RendererMirror>> shown_;
    std::vector<std::unique_ptr<RendererMirror>> spare_;
    std::vector<const Renderer*> renderers_;
    std::vector<ShadowCaster> casters_;
    std::optional<float> groundHeight_;
    std::optional<Vec3> eyePosition_, groundPosition_;
    std::optional<Quat> eyeRotation_;
    std::optional<bool> groundVisible_;
    QMatrix4x4 projection_;
};

}  // namespace velmora
