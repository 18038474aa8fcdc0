/*
 * Returns the real touches, or else builds one finger from the left mouse button. The mouse result
 * is kept by frame in a static, so repeated calls within a frame agree and do not lose the delta.
 */
#include "platform/ar/Fingers.h"

#include "platform/scene/Clock.h"

namespace velmora {
namespace {

/// The finger's id, which no touch screen gives.
constexpr int kMouseFinger = -1;

struct MouseSeen {
    std::int64_t frame = -1;
    Vec2 position{};
    std::vector<Touch> fingers;
};

}  // namespace

std::vector<Touch> Fingers() {
    const Input& input = Input::Get();
    if (!input.Touches().empty()) return input.Touches();

    static MouseSeen seen;
    const std::int64_t frame = Time().frame;
    if (seen.frame == frame) return seen.fingers;
    const Vec2 position = input.MousePosition();
    // A position older than the previous frame would show up as a jump, so the delta is then zero.
    const Vec2 delta = seen.frame == frame - 1 ? position - seen.position : Vec2();
    seen.frame = frame;
    seen.position = position;
    seen.fingers.clear();

    const bool pressed = input.WasPressed(MouseButton::Left), released = input.WasReleased(MouseButton::Left);
    if (!pressed && !released && !input.IsHeld(MouseButton::Left)) return seen.fingers;
    const TouchPhase phase = pressed           ? TouchPhase::Began
                             : released        ? TouchPhase::Ended
                             : delta != Vec2() ? TouchPhase::Moved
                                               : TouchPhase::Stationary;
    seen.fingers.push_back({kMouseFinger, phase, position, pressed ? Vec2() : delta, input.IsPointerOverUi()});
    return seen.fingers;
}

}  // namespace velmora
