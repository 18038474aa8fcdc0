/*
 * Turns one finger's touches into floor positions for the owner. LateUpdate reads the fingers once
 * a frame and either tries to begin a drag or continues the running one. Both paths cast the same
 * finger ray and share _moving and _offset.
 */
#include "ar/ObjectMover.h"

#include "platform/ar/Fingers.h"
#include "platform/physics/Physics.h"

namespace velmora {

void ObjectMover::Awake() { _arCamera = Camera::Main(); }

void ObjectMover::ResetMover() {
    _moving = false;
    _offset = kZero;
}

Ray ObjectMover::FingerRay(const Touch& touch) {
    if (!_arCamera) _arCamera = Camera::Main();
    return _arCamera ? _arCamera->ScreenPointToRay(touch.position) : Ray{};
}

void ObjectMover::LateUpdate() {
    const std::vector<Touch> touches = Fingers();
    if (_moving) return UpdateDrag(touches);
    if (touches.size() == 1) TryBeginDrag(touches.front());
}

void ObjectMover::TryBeginDrag(const Touch& touch) {
    if (touch.phase != TouchPhase::Began || touch.overUi || !_arRaycastManager) return;
    const Ray ray = FingerRay(touch);
    const auto hit = Physics::Raycast(ray);
    if (!hit || !hit->collider->Owner().IsWithin(Owner())) return;
    if (!_arRaycastManager->Raycast(ray, _hits)) return;
    _moving = true;
    // Keeps the grip, so that the design does not jump to the finger: at x 1.0 with a floor hit at
    // 1.2 the offset is -0.2, and a later hit at 1.5 moves it to 1.3.
    _offset = Owner().Position() - _hits.front().position;
    _offset.y = 0;
}

void ObjectMover::UpdateDrag(const std::vector<Touch>& touches) {
    // A second finger ends the drag too, and the one left over cannot resume it, because
    // TryBeginDrag wants a touch that has just begun.
    if (touches.size() != 1 || touches.front().phase == TouchPhase::Ended ||
        touches.front().phase == TouchPhase::Canceled) {
        _moving = false;
        return;
    }
    if (_arRaycastManager && _arRaycastManager->Raycast(FingerRay(touches.front()), _hits))
        Owner().SetPosition(_hits.front().position + _offset);
}

}  // namespace velmora
