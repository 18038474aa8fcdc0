/*
 * Turns a list's scrolling into a springy offset for a hint handle. Update measures how far the
 * content moved since the frame before, pushes a target offset by that, and lets the shown offset
 * chase the target. Initialize has to supply a scroll view first, and it takes the current
 * position as the baseline so that the first frame sees no jump.
 */
#include "configurator/ScrollHintHandle.h"

#include "platform/scene/Clock.h"
#include "platform/scene/Fields.h"

namespace velmora {

void ScrollHintHandle::Initialize(ScrollView* scrollView) {
    scrollRect = scrollView;
    targetOffset = 0;
    Assign(currentOffset, 0.0f);
    previousContentPosition = scrollView ? static_cast<float>(scrollView->Position().y()) : 0;
    lastMovementTime = Time().realTime;
}

void ScrollHintHandle::Update() {
    if (!scrollRect) return;
    const Clock& clock = Time();

    const auto position = static_cast<float>(scrollRect->Position().y());
    const float delta = position - previousContentPosition;
    previousContentPosition = position;
    if (std::abs(delta) >= movementThreshold) {
        lastMovementTime = clock.realTime;
        targetReturnVelocity = 0;
        // By default, 40 units of scrolling add 40 * 0.35 = 14, and the sum stops at 50 either
        // way.
        targetOffset = std::clamp(targetOffset + delta * movementMultiplier, -maxOffset, maxOffset);
    }

    if (clock.realTime - lastMovementTime >= returnDelay) {
        targetOffset = SmoothDamp(targetOffset, 0, targetReturnVelocity, returnSmoothTime, clock.realDeltaTime);
    }
    Assign(currentOffset,
           SmoothDamp(currentOffset, targetOffset, movementVelocity, movementSmoothTime, clock.realDeltaTime));
}

void ScrollHintHandle::Describe(Fields& fields) {
    fields("maxOffset", maxOffset);
    fields("movementMultiplier", movementMultiplier);
    fields("movementSmoothTime", movementSmoothTime);
    fields("returnSmoothTime", returnSmoothTime);
    fields("movementThreshold", movementThreshold);
    fields("returnDelay", returnDelay);
}

}  // namespace velmora
