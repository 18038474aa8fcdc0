/*
 * Pans the camera's target with a right-button drag or two fingers, kept within the memorial's
 * box. While active, Update feeds both inputs into Pan, which clamps each step. Two-finger panning
 * switches the orbit's touch input off, and orbitDisabledByPan records this so that
 * RestoreOrbitTouch gives back only what panning took. UpdateClampTarget has to run after the
 * memorial changes, before MoveToBounds brings the target inside the new box.
 */
#include "configurator/PanInputManager.h"

#include "builder/Builder.h"
#include "platform/Lists.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"

namespace velmora {
namespace {

constexpr float kBoundsTolerance = 0.01f;
constexpr float kBoundsGlide = 0.8f;

bool IsDown(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }

}  // namespace

void PanInputManager::Start() { UpdateClampTarget(); }

void PanInputManager::SetActive(bool active) {
    if (!active) {
        // Update stops once inactive, so nothing later would give the orbit its touch input back.
        RestoreOrbitTouch();
        previousTouchDistance = 0;
    }
    isActive = active;
}

void PanInputManager::UpdateClampTarget() {
    Builder* builder = Builder::Instance;
    // Overwritten even with null, so that a former memorial's box doesn't linger. With no box at
    // all, panning is unlimited.
    if (builder) memorialCollider = builder->sizeColliderMemorial;
    if (memorialCollider) {
        Log::Info("[PanInputManager]:Using memorial Builder reference");
        return;
    }
    if (!builder || !builder->isMemorialInScene) {
        Log::Info("[PanInputManager]:Configuration without memorial");
        return;
    }
    Object* memorial = mainParent ? mainParent->FindByTag(Tags::kMemorial, Search::IncludeInactive) : nullptr;
    if (!memorial) {
        Log::Warning("[PanInputManager]:No object with tag 'Memorial' found under MainParent.");
        return;
    }
    memorialCollider = FindTaggedBox(*memorial, Tags::kMemorialSize);
    if (!memorialCollider) {
        Log::Warning("[PanInputManager]:The memorial " + memorial->name +
                     " has no box collider tagged 'MemorialSize'.");
    }
}

void PanInputManager::Update() {
    if (!isActive) return;
    PanWithMouse();
    PanWithTouches();
}

void PanInputManager::PanWithMouse() {
    const Input& input = Input::Get();
    const Vec3 position(input.MousePosition(), 0);
    // Starting from the press point makes the first step zero; otherwise the target would jump by
    // the distance from the last drag's end.
    if (input.WasPressed(MouseButton::Right)) previousMousePosition = position;
    if (!input.IsHeld(MouseButton::Right)) return;
    Pan(Vec2(position - previousMousePosition));
    previousMousePosition = position;
}

void PanInputManager::PanWithTouches() {
    if (!configuratorManager || !configuratorManager->IsOrbitInputAllowed()) {
        // The claim is dropped without enabling the orbit, which must stay as it is while its
        // input is not allowed.
        orbitDisabledByPan = false;
        previousTouchDistance = 0;
        return;
    }
    // A finger lifted in this frame no longer counts, so that the orbit gets its touch input back at once.
    std::vector<Touch> fingers;
    std::ranges::copy_if(Input::Get().Touches(), std::back_inserter(fingers), IsDown);
    if (Count(fingers) != 2) {
        previousTouchDistance = 0;
        RestoreOrbitTouch();
        return;
    }

    const float distance = glm::distance(fingers[0].position, fingers[1].position);
    // Zero means no earlier two-finger frame to compare with. With a threshold of 5, going from
    // 200 to 208 pixels apart is a pinch, to 203 a pan.
    const bool pinch = previousTouchDistance > 0 && std::abs(distance - previousTouchDistance) > pinchThreshold;
    const bool still = fingers[0].phase != TouchPhase::Moved && fingers[1].phase != TouchPhase::Moved;
    if (pinch || still) {
        RestoreOrbitTouch();
    } else {
        // An orbit touch that was already off is not claimed, so panning won't switch it on later.
        if (orbitTouch && orbitTouch->IsEnabled()) {
            orbitTouch->SetEnabled(false);
            orbitDisabledByPan = true;
        }
        // The mean of both fingers: moves of 10 and 6 pixels pan by 8.
        Pan((fingers[0].delta + fingers[1].delta) * 0.5f);
    }
    // Stored on every two-finger frame, so the pinch test sees the change per frame, not the sum
    // since the fingers landed.
    previousTouchDistance = distance;
}

void PanInputManager::RestoreOrbitTouch() {
    if (!orbitDisabledByPan) return;
    orbitDisabledByPan = false;
    if (orbitTouch && configuratorManager && configuratorManager->IsOrbitInputAllowed()) orbitTouch->SetEnabled(true);
}

void PanInputManager::Pan(Vec2 pixels) {
    if (!targetTransform) return;
    Vec3 position = targetTransform->Position();
    // The inversion applies to mouse drags too, despite its name. Y is always reversed: dragging
    // up lowers the target.
    position.x += panSpeed * (invertTouchX ? -pixels.x : pixels.x);
    position.y -= panSpeed * pixels.y;
    targetTransform->SetPosition(Clamped(position));
}

Vec3 PanInputManager::Clamped(Vec3 position) const {
    if (!memorialCollider) return position;
    const Bounds box = memorialCollider->WorldBounds();
    // Depth is left alone; only x and y are held in the box.
    return {std::clamp(position.x, box.Min().x, box.Max().x), std::clamp(position.y, box.Min().y, box.Max().y),
            position.z};
}

void PanInputManager::MoveToBounds() {
    if (!memorialCollider || !targetTransform) return;
    const Vec3 position = targetTransform->Position();
    const Vec3 inside = Clamped(position);
    if (glm::distance(Vec2(inside), Vec2(position)) <= kBoundsTolerance) return;
    Object& target = *targetTransform;
    // Two glides at once would both write the target's position.
    boundsGlide.Kill();
    // The glide sets positions without clamping, since it starts outside the box and a clamped
    // step would jump to the edge at once.
    boundsGlide = Tween::To(
                      target, [&target] { return target.Position(); },
                      [&target](Vec3 value) { target.SetPosition(value); }, inside, kBoundsGlide)
                      .SetEase(QEasingCurve::InOutSine);
}

void PanInputManager::Describe(Fields& fields) {
    fields("mainParent", mainParent);
    fields("targetTransform", targetTransform);
    fields("panSpeed", panSpeed);
    fields("invertTouchX", invertTouchX);
    fields("orbitTouch", orbitTouch);
    fields("pinchThreshold", pinchThreshold);
    fields("configuratorManager", configuratorManager);
}

}  // namespace velmora
