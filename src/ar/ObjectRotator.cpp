/*
 * Turns the owner by a finger's sideways movement. A press that misses both the UI and the design
 * sets _rotating, and the following frames apply each movement until the finger lifts or a second
 * one joins.
 */
#include "ar/ObjectRotator.h"

#include "platform/ar/Fingers.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Runtime.h"

namespace velmora {

void ObjectRotator::Awake() { _arCamera = Camera::Main(); }

void ObjectRotator::Update() {
    const std::vector<Touch> touches = Fingers();
    const bool one = touches.size() == 1 && touches.front().phase != TouchPhase::Ended &&
                     touches.front().phase != TouchPhase::Canceled;
    if (_rotating) {
        if (!one) {
            _rotating = false;
            return;
        }
        // Measured as a share of the screen width: 250 pixels on a width of 1000 give -90 degrees.
        const float angle = -360 * touches.front().delta.x / Runtime::Get().screenSize.x;
        // Multiplied on the right, the turn is about the design's own up axis, even if it is
        // tilted.
        Owner().SetLocalRotation(Owner().LocalRotation() * glm::angleAxis(glm::radians(angle), kUp));
        return;
    }
    if (!one || touches.front().phase != TouchPhase::Began || touches.front().overUi) return;
    if (!_arCamera) _arCamera = Camera::Main();
    if (!_arCamera) return;
    // A finger that comes down on the design drags it instead.
    const auto hit = Physics::Raycast(_arCamera->ScreenPointToRay(touches.front().position));
    if (hit && hit->collider->Owner().IsWithin(Owner())) return;
    _rotating = true;
}

}  // namespace velmora
