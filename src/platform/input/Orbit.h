#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Graphics.h"

namespace velmora {

/// Swings its object, a camera, around a target. The motion is damped and comes to rest. While the component is
/// disabled the camera is free to be put elsewhere.
class OrbitCamera : public Component {
public:
    struct View {
        /// 0 looks at the target's front, from +z.
        float yaw = 0;
        /// Degrees above the horizon.
        float pitch = 20;
        float distance = 3;

        bool operator==(const View&) const = default;
    };

    Ref<Object> target;
    /// The camera keeps clear of everything drawn at and below this object.
    Ref<Object> obstacles;
    float minPitch = 2, maxPitch = 85;
    float minDistance = 0.5f, maxDistance = 8;
    float smoothTime = 0.1f;
    /// On a phone the mouse is not read.
    bool mobileInput = false;
    /// A cover that the control fades out when the scene starts.
    Ref<FaderGroup> startCover;
    bool fadeAtStart = true;

    /// Where the camera is heading.
    const View& Goal() const { return goal_; }
    void GlideTo(View view);
    void JumpTo(View view);
    bool IsResting() const { return current_ == goal_; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float ClearDistance(const Ray& outward, float distance) const;

    View goal_, current_, velocity_{0, 0, 0};
};

/// Feeds an OrbitCamera on the same object: a drag with the mouse or one finger turns it, the wheel and a pinch
/// zoom it. Gestures that begin on a control are left to the control.
class OrbitTouch : public Component {
public:
    float horizontalMultiplier = 1;
    float verticalMultiplier = 1;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ReadMouse(OrbitCamera& orbit);
    void ReadTouches(OrbitCamera& orbit) const;
    void Turn(OrbitCamera& orbit, Vec2 pixels) const;

    std::optional<Vec2> lastMouse_;
};

}  // namespace velmora
