#pragma once

#include "platform/ar/ARSession.h"
#include "platform/input/Input.h"

namespace velmora {

/// Drags the hovering design over the found floor with one finger that starts on the design. It sits on the design's
/// root and runs after the other updates of each frame.
class ObjectMover : public Component {
public:
    Ref<ARRaycastManager> _arRaycastManager;

    /// Ends a drag and forgets where it took hold.
    void ResetMover();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void TryBeginDrag(const Touch& touch);
    void UpdateDrag(const std::vector<Touch>& touches);
    Ray FingerRay(const Touch& touch);

    std::vector<ARRaycastHit> _hits;
    Ref<Camera> _arCamera;
    bool _moving = false;
    /// The design's position minus the floor point under the finger when the drag began, level.
    Vec3 _offset = kZero;
};

}  // namespace velmora
