#include "platform/input/Orbit.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

constexpr float kDegreesPerScreenHeight = 200;
constexpr float kZoomPerNotch = 0.88f;
constexpr float kClearance = 0.15f;
constexpr float kStartFadeSeconds = 0.5f;

void Approach(float& value, float goal, float& velocity, float smoothTime, float closeEnough) {
    value = SmoothDamp(value, goal, velocity, smoothTime, Time().realDeltaTime);
    if (std::abs(value - goal) > closeEnough) return;
    value = goal;
    velocity = 0;
}

void Zoom(OrbitCamera& orbit, float factor) {
    auto view = orbit.Goal();
    view.distance *= factor;
    orbit.GlideTo(view);
}

}  // namespace

void OrbitCamera::GlideTo(View view) {
    goal_ = {view.yaw, std::clamp(view.pitch, minPitch, maxPitch), std::clamp(view.distance, minDistance, maxDistance)};
}

void OrbitCamera::JumpTo(View view) {
    GlideTo(view);
    current_ = goal_;
    velocity_ = {0, 0, 0};
}

void OrbitCamera::Start() {
    if (!startCover) return;
    startCover->SetAlpha(fadeAtStart ? 1 : 0);
    startCover->FadeTo(0, kStartFadeSeconds).SetEase(Ease::InOutSine);
}

void OrbitCamera::LateUpdate() {
    if (!target) return;
    Approach(current_.yaw, goal_.yaw, velocity_.yaw, smoothTime, 0.02f);
    Approach(current_.pitch, goal_.pitch, velocity_.pitch, smoothTime, 0.02f);
    Approach(current_.distance, goal_.distance, velocity_.distance, smoothTime, 0.0005f);

    const Ray outward{target->Position(), FromEuler({-current_.pitch, current_.yaw, 0}) * kForward};
    Vec3 position = outward.At(ClearDistance(outward, current_.distance));
    position.y = std::max(position.y, kClearance);
    Owner().SetPosition(position);
    Owner().SetRotation(LookRotation(outward.origin - position));
}

float OrbitCamera::ClearDistance(const Ray& outward, float distance) const {
    if (!obstacles) return distance;
    std::vector<Bounds::Crossing> crossings;
    for (const Renderer* renderer : Renderer::Active()) {
        if (!renderer->Owner().IsWithin(*obstacles)) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (const auto crossing = Bounds{bounds.center, bounds.extents + kClearance}.Cross(outward))
            crossings.push_back(*crossing);
    }
    std::ranges::sort(crossings, {}, &Bounds::Crossing::enter);
    for (const auto& crossing : crossings) {
        if (crossing.enter <= distance) distance = std::max(distance, crossing.exit);
    }
    return distance;
}

void OrbitTouch::Update() {
    auto* orbit = Owner().Get<OrbitCamera>();
    if (!orbit || !orbit->IsEnabled()) return;
    if (Input::Get().Touches().empty() && !orbit->mobileInput) return ReadMouse(*orbit);
    lastMouse_.reset();
    ReadTouches(*orbit);
}

void OrbitTouch::OnDisable() { lastMouse_.reset(); }

void OrbitTouch::ReadMouse(OrbitCamera& orbit) {
    const Input& input = Input::Get();
    if (const std::optional<Vec2> last = std::exchange(lastMouse_, std::nullopt)) {
        Turn(orbit, input.MousePosition() - *last);
        lastMouse_ = input.MousePosition();
    }
    if (input.WasPressed(MouseButton::Left) && !input.IsPointerOverUi()) lastMouse_ = input.MousePosition();
    if (!input.IsHeld(MouseButton::Left)) lastMouse_.reset();
    if (input.Wheel() != 0 && !input.IsPointerOverUi()) Zoom(orbit, std::pow(kZoomPerNotch, input.Wheel()));
}

void OrbitTouch::ReadTouches(OrbitCamera& orbit) const {
    const auto& touches = Input::Get().Touches();
    if (std::ranges::any_of(touches, &Touch::overUi)) return;
    if (touches.size() == 1) Turn(orbit, touches[0].delta);
    if (touches.size() != 2) return;
    const Vec2 span = touches[0].position - touches[1].position;
    const float now = glm::length(span), before = glm::length(span - touches[0].delta + touches[1].delta);
    if (now > 1 && before > 1) Zoom(orbit, before / now);
}

void OrbitTouch::Turn(OrbitCamera& orbit, Vec2 pixels) const {
    const Vec2 degrees = pixels * kDegreesPerScreenHeight / Runtime::Get().screenSize.y;
    auto view = orbit.Goal();
    view.yaw += degrees.x * horizontalMultiplier;
    view.pitch -= degrees.y * verticalMultiplier;
    orbit.GlideTo(view);
}

}  // namespace velmora
