#pragma once

#include "platform/ar/ARSession.h"

namespace velmora {

/// The AR tracking of a desktop, which has neither a camera nor tracking: a furnished room whose floor and table top
/// are found as the camera looks at them, and a camera that the user walks through it.
///
/// The room builds its furniture and the camera as its children when it wakes. A surface counts as found once some
/// of the middle of the view has rested on it for a moment; found surfaces show a light tint, as a phone's do.
/// The right mouse button turns the camera, the wheel and the arrow or W, A, S, D keys walk, Page Up and Page Down
/// raise and lower it; the left button stays free to act as a finger.
class SimulatedRoom : public ARSession {
public:
    /// How long a surface is looked at before it is found.
    static constexpr float kSecondsToFind = 0.4f;

    /// Where the camera stands and looks when the room wakes: position, then pitch and yaw in degrees.
    Vec3 startPosition{0, 1.6f, -4.5f};
    Vec2 startAngles{22, 0};

    const std::vector<ARPlane>& Planes() const override { return found_; }
    bool IsSimulated() const override { return true; }

    /// Turns the camera to these angles, pitch and yaw in degrees, within the room's limits.
    void Look(Vec2 angles);
    /// Puts the camera here, kept inside the room.
    void MoveTo(Vec3 position);
    Vec2 Angles() const { return angles_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Furnish();
    void MoveCamera();
    void LookForSurfaces();
    void ShowFound(const ARPlane& plane);

    std::vector<ARPlane> surfaces_, found_;
    std::vector<float> lookedAt_;
    Ref<Object> camera_;
    Vec2 angles_{};
};

}  // namespace velmora
