#include "platform/render/mirror/SceneMirror.h"

#include <unordered_set>

#include "platform/render/Ground.h"
#include "platform/render/mirror/ViewSpace.h"

namespace velmora {
namespace {

/// The ground is drawn this far below its height, so that it does not flicker through what lies flat on it.
constexpr float kGroundGap = 0.002f;

QQuick3DTextureData* AddMap(const Stage& stage, const char* property, int size, QQuick3DTextureData::Format format) {
    auto* map = new QQuick3DTextureData;
    map->setParent(&stage.View());
    stage.Adopt(*map);
    map->setSize({size, size});
    map->setFormat(format);
    stage.View().setProperty(property, QVariant::fromValue(map));
    return map;
}

std::vector<ShadowCaster> CastersAmong(const std::vector<const Renderer*>& renderers, const Object& subject) {
    std::vector<ShadowCaster> casters;
    casters.reserve(renderers.size());
    for (const Renderer* renderer : renderers) {
        if (renderer->castShadows && ShaderOf(renderer->SharedMaterial().get()) == Shader::Standard &&
            renderer->Owner().IsWithin(subject)) {
            casters.push_back({renderer->mesh, renderer->mesh->Version(), renderer->Owner().LocalToWorld()});
        }
    }
    return casters;
}

}  // namespace

SceneMirror::SceneMirror(QQmlEngine& engine, QQuickItem& parent)
    : stage_(engine, parent),
      castShadows_(AddMap(stage_, "castShadows", ShadowMaps::kCastSize, QQuick3DTextureData::RGBA16F)),
      groundShadow_(AddMap(stage_, "groundShadow", ShadowMaps::kGroundSize, QQuick3DTextureData::R8)) {
    stage_.View().setProperty("toSun", ToQt(kToSun));
}

void SceneMirror::Show(const Camera& camera, const Camera::Frustum& frustum) {
    std::vector<const Renderer*> renderers;
    for (const Renderer* renderer : Renderer::Active()) {
        if (renderer->mesh && !renderer->mesh->Data().triangles.empty() &&
            camera.cullingMask.Contains(renderer->Owner().layer)) {
            renderers.push_back(renderer);
        }
    }
    ShowCamera(camera, frustum);
    ShowRenderers(renderers);
    assets_.Trim();
    ShowGround(renderers, camera.cullingMask);
    stage_.View().setVisible(true);
}

void SceneMirror::Clear() {
    Empty();
    assets_.Trim();
}

void SceneMirror::Hide() {
    Empty();
    // Qt lets go of the textures of a view that it does not draw only when it draws it again, and then after it has
    // uploaded the new ones. A scene without a camera is mostly the way between two that show the same pictures, as
    // the inscription editor is between two visits of the 3D screen: the pictures that are still alive are kept, and
    // need no upload on the way back.
    assets_.ForgetDead();
    stage_.View().setVisible(false);
}

void SceneMirror::Empty() {
    ShowRenderers({});
    casters_.clear();
    groundHeight_.reset();
}

std::vector<DrawnModel> SceneMirror::Drawn() const {
    std::vector<DrawnModel> drawn;
    drawn.reserve(renderers_.size());
    for (const Renderer* renderer : renderers_) {
        const auto found = shown_.find(renderer);
        if (found == shown_.end() || !found->second) continue;
        DrawnModel model = found->second->Drawn();
        model.renderer = renderer;
        if (model.mesh) drawn.push_back(std::move(model));
    }
    return drawn;
}

void SceneMirror::SetTransparent(bool transparent) { stage_.View().setProperty("transparent", transparent); }

template <class T>
void SceneMirror::SendOnChange(const char* property, std::optional<T>& sent, const T& value) {
    // Qt would take an equal value as a change of the scene, and draw it again.
    if (sent == value) return;
    sent = value;
    if constexpr (std::is_same_v<T, bool>) {
        stage_.View().setProperty(property, value);
    } else {
        stage_.View().setProperty(property, ToQt(value));
    }
}

void SceneMirror::ShowCamera(const Camera& camera, const Camera::Frustum& frustum) {
    const Object& eye = camera.Owner();
    // Qt's camera looks along its -z.
    const glm::mat3 axes(eye.Right() * kMirrorX, eye.Up() * kMirrorX, -eye.Forward() * kMirrorX);
    SendOnChange("eyePosition", eyePosition_, eye.Position() * kMirrorX);
    SendOnChange("eyeRotation", eyeRotation_, glm::quat_cast(axes));

    const float near = camera.nearClip;
    QMatrix4x4 projection;
    projection.frustum(frustum.left * near, frustum.right * near, frustum.bottom * near, frustum.top * near, near,
                       camera.farClip);
    if (std::exchange(projection_, projection) != projection) stage_.View().setProperty("projection", projection);
}

void SceneMirror::ShowRenderers(const std::vector<const Renderer*>& renderers) {
    if (renderers != renderers_) {
        const std::unordered_set wanted(renderers.begin(), renderers.end());
        // Backwards, so that a rebuilt monument gets its old models in their old order, with little to change.
        for (const Renderer* old : renderers_ | std::views::reverse) {
            if (!wanted.contains(old)) spare_.push_back(std::move(shown_.extract(old).mapped()));
        }
        renderers_ = renderers;
    }
    for (const Renderer* renderer : renderers) {
        auto& mirror = shown_[renderer];
        if (!mirror) mirror = TakeSpare();
        mirror->Show(*renderer);
    }
    for (const auto& mirror : spare_) mirror->Hide();
}

std::unique_ptr<RendererMirror> SceneMirror::TakeSpare() {
    if (spare_.empty()) return std::make_unique<RendererMirror>(stage_, assets_);
    auto mirror = std::move(spare_.back());
    spare_.pop_back();
    return mirror;
}

void SceneMirror::ShowGround(const std::vector<const Renderer*>& renderers, LayerMask cullingMask) {
    const auto found = std::ranges::find_if(
        Ground::Active(), [&](const Ground* ground) { return cullingMask.Contains(ground->Owner().layer); });
    const Ground* ground = found == Ground::Active().end() ? nullptr : *found;
    const Vec3 position = ground ? ground->Owner().Position() : kZero;
    SendOnChange("groundVisible", groundVisible_, ground != nullptr);
    SendOnChange("groundPosition", groundPosition_, position * kMirrorX - kUp * kGroundGap);

    auto casters = ground && ground->subject ? CastersAmong(renderers, *ground->subject) : std::vector<ShadowCaster>();
    if (casters == casters_ && groundHeight_ == position.y) return;
    casters_ = std::move(casters);
    groundHeight_ = position.y;
    ShowShadows(ShadowMaps(casters_, position.y), position.y);
}

void SceneMirror::ShowShadows(const ShadowMaps& maps, float groundHeight) {
    castShadows_->setTextureData(maps.cast);
    groundShadow_->setTextureData(maps.ground);
    stage_.View().setProperty("shadowArea", ToQt(Vec4(maps.corner, 1 / maps.side, groundHeight)));
}

}  // namespace velmora
