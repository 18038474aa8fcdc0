#pragma once

#include "platform/ui/Widgets.h"

namespace velmora {

/// The small handle beside a list that can scroll. It springs along with the list's scrolling and, once the list
/// rests, glides back. QML draws it centred in its area, moved up by `offset`, the way the content moves. All times
/// are real time.
class ScrollHintHandle : public Control {
    Q_OBJECT
    Q_PROPERTY(float offset READ Offset NOTIFY Changed)

public:
    /// UI units.
    float maxOffset = 50;
    float movementMultiplier = 0.35f;
    float movementSmoothTime = 0.15f;
    float returnSmoothTime = 0.8f;
    /// Content movements smaller than this in a frame are ignored.
    float movementThreshold = 0.05f;
    float returnDelay = 0.1f;

    void Initialize(ScrollView* scrollView);
    /// The handle's vertical displacement.
    float Offset() const { return currentOffset; }
    float TargetOffset() const { return targetOffset; }

    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    Ref<ScrollView> scrollRect;
    float previousContentPosition = 0;
    float targetOffset = 0;
    float currentOffset = 0;
    float movementVelocity = 0;
    float targetReturnVelocity = 0;
    double lastMovementTime = 0;
};

}  // namespace velmora
