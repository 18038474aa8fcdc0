/*
 * Turns the owner's box into window points through the main camera, and measures its edges in
 * world space. Project works on locals first, then stores them and signals once if anything
 * differs. OnDisable hides the frame when the component stops updating.
 */
#include "app/configurator/GizmoFrame.h"

#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

bool IsOn(const Ref<Object>& object) { return object && object->IsActiveInHierarchy(); }

}  // namespace

QVariantList GizmoFrame::Corners() const {
    QVariantList list;
    for (const QPointF& corner : corners_) list.append(corner);
    return list;
}

void GizmoFrame::Project() {
    const Camera* camera = Camera::Main();
    const BoxCollider* box = Owner().Get<BoxCollider>();
    bool shown = camera && box && Owner().IsActiveInHierarchy();
    std::array<QPointF, 4> corners{};
    QPointF centre;
    Vec2 size{0, 0};
    if (shown) {
        const float height = Runtime::Get().screenSize.y;
        const Vec2 half = Vec2(box->size) * 0.5f;
        const Vec2 offsets[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        std::array<Vec3, 4> world;
        for (int i = 0; i < 4; ++i) {
            world[i] = Owner().TransformPoint(box->center + Vec3(half * offsets[i], 0));
            const Vec3 seen = camera->WorldToScreenPoint(world[i]);
            // One corner at or before the near plane hides the whole frame, as its projection
            // can't be trusted.
            shown = shown && seen.z > camera->nearClip;
            // Screen y grows upwards, window y downwards: at height 1080, y 1000 becomes 80.
            corners[i] = {seen.x, height - seen.y};
        }
        const Vec3 middle = camera->WorldToScreenPoint(Owner().TransformPoint(box->center));
        centre = {middle.x, height - middle.y};
        // Taken from world points, so zoom and perspective don't alter it.
        size = {glm::distance(world[0], world[1]), glm::distance(world[1], world[2])};
    }
    const QString mode = IsOn(moveHandles)     ? QStringLiteral("move")
                         : IsOn(scaleHandles)  ? QStringLiteral("scale")
                         : IsOn(rotateHandles) ? QStringLiteral("rotate")
                                               : QString();
    // Without this test QML would re-read every property each frame.
    if (shown == shown_ && corners == corners_ && centre == centre_ && size == size_ && mode == mode_) return;
    shown_ = shown;
    corners_ = corners;
    centre_ = centre;
    size_ = size;
    mode_ = mode;
    Q_EMIT Changed();
}

void GizmoFrame::OnDisable() {
    // Corners stay as they were; only a frame that was shown signals.
    if (!std::exchange(shown_, false)) return;
    Q_EMIT Changed();
}

}  // namespace velmora
