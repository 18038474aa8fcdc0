/*
 * Drives a mirror of the scene inside a QML item, once for each Draw signal of the runtime. Each
 * draw first passes the covered margins to the main camera, then shows its view, or hides the
 * mirror when there is no camera.
 */
#include "platform/render/SceneView.h"

#include "platform/render/mirror/SceneMirror.h"
#include "platform/scene/Runtime.h"

namespace velmora {

SceneView::SceneView(QQuickItem* parent) : QQuickItem(parent) {}

SceneView::~SceneView() = default;

void SceneView::componentComplete() {
    QQuickItem::componentComplete();
    connect(&Runtime::Get(), &Runtime::Draw, this, &SceneView::Draw);
}

bool SceneView::Prepare() {
    if (mirror_ || unavailable_) return mirror_ != nullptr;
    // A failure is remembered, so that later frames do not try again.
    unavailable_ = !Log::Guarded([&] { mirror_ = std::make_unique<SceneMirror>(*qmlEngine(this), *this); });
    return mirror_ != nullptr;
}

void SceneView::SetUncovered(const QRectF& uncovered) {
    if (uncovered == uncovered_) return;
    uncovered_ = uncovered;
    Cover();
    Q_EMIT uncoveredChanged();
}

void SceneView::Cover() const {
    Camera* camera = Camera::Main();
    if (!camera) return;
    const auto edge = [](qreal pixels) { return std::max(pixels, 0.0); };
    // In a view 1000 wide, an uncovered part from 200 to 1100 gives a left margin of 200 and a
    // right one of 0, not -100.
    camera->covered = uncovered_.isEmpty()
                          ? QMarginsF()
                          : QMarginsF(edge(uncovered_.left()), edge(uncovered_.top()),
                                      edge(width() - uncovered_.right()), edge(height() - uncovered_.bottom()));
}

void SceneView::Draw() {
    Cover();
    if (const Camera* camera = Camera::Main()) {
        if (Prepare()) mirror_->Show(*camera, camera->ScreenFrustum());
    } else if (mirror_) {
        mirror_->Hide();
    }
}

}  // namespace velmora
