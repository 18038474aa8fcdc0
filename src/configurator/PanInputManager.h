#pragma once

#include "configurator/ConfiguratorManager.h"
#include "platform/input/Orbit.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace velmora {

/// Slides the orbit's target across the memorial in the detail view: with the right mouse button, or with two fingers
/// moving together. The target stays inside the memorial's size box. A pinch is left to the orbit's zoom; while two
/// fingers pan, the orbit's touch input is switched off, and it comes back as soon as they stop. The configurator
/// switches panning on and off.
class PanInputManager : public Component {
public:
    /// Searched for the memorial when there is no Builder to ask.
    Ref<Object> mainParent;
    /// The point that the orbit looks at.
    Ref<Object> targetTransform;
    /// World units per pixel.
    float panSpeed = 0.01f;
    /// Mirrors the horizontal movement, for mouse and touch alike.
    bool invertTouchX = true;
    Ref<OrbitTouch> orbitTouch;
    /// A change of the fingers' distance by more pixels than this in a frame is a pinch.
    float pinchThreshold = 10;
    /// The clamp target.
    Ref<BoxCollider> memorialCollider;
    Ref<ConfiguratorManager> configuratorManager;

    bool IsActive() const { return isActive; }
    void SetActive(bool active);
    /// Finds the memorial's size box again, after the memorial changed.
    void UpdateClampTarget();
    /// Glides the target back inside the size box.
    void MoveToBounds();

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void PanWithMouse();
    void PanWithTouches();
    void RestoreOrbitTouch();
    void Pan(Vec2 pixels);
    /// The target's x and y limited to the size box.
    Vec3 Clamped(Vec3 position) const;

    float previousTouchDistance = 0;
    Vec3 previousMousePosition = kZero;
    bool isActive = false;
    bool orbitDisabledByPan = false;
    Tween boundsGlide;
};

}  // namespace velmora
