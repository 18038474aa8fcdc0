#include "platform/render/SceneView.h"

#include "platform/render/mirror/SceneMirror.h"
#include "platform/scene/Runtime.h"

namespace velmora {

SceneView::SceneView(QQuickItem* parent) : QQuickItem(parent) {}

SceneView::~SceneView() = default;

void SceneView::componentComplete() {
    QQuickItem::componentComplete();
    if (!Log::Guarded([&] { mirror_ = std::make_unique<SceneMirror>(*qmlEngine(this), *this); })) return;
    connect(&Runtime::Get(), &Runtime::Draw, this, &SceneView::Draw);
}

void SceneView::Draw() {
    if (const Camera* camera = Camera::Main()) {
        mirror_->Show(*camera, camera->ScreenFrustum());
    } else {
        mirror_->Hide();
    }
}

}  // namespace velmora
