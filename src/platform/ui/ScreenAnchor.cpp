#include "platform/ui/ScreenAnchor.h"

#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"

namespace velmora {

void ScreenAnchor::Project() {
    const Camera* camera = Camera::Main();
    const Vec3 seen = camera ? camera->WorldToScreenPoint(Owner().Position()) : kZero;
    const QPointF point(seen.x, Runtime::Get().screenSize.y - seen.y);
    const bool inFront = camera && seen.z > camera->nearClip;
    if (point == point_ && inFront == inFront_) return;
    point_ = point;
    inFront_ = inFront;
    Q_EMIT Moved();
}

}  // namespace velmora
