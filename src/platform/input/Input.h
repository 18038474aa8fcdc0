#pragma once

#include <array>
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include <Qt>

#include "platform/Math.h"

namespace velmora {

enum class MouseButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    /// The movement since the last frame.
    Vec2 delta{};
    /// The finger came down on a control.
    bool overUi = false;
};

/// Mouse, touches and keys as they stand in this frame. Positions are pixels from the bottom left.
///
/// Events are queued and taken in at the start of a frame, up to the first press or release. A tap that is quicker
/// than a frame is so still seen as a press in one frame and a release in the next, each where it happened.
class Input {
public:
    static Input& Get();

    Vec2 MousePosition() const { return mousePosition_; }
    bool IsHeld(MouseButton button) const { return State(button).held; }
    bool WasPressed(MouseButton button) const { return State(button).pressed; }
    bool WasReleased(MouseButton button) const { return State(button).released; }
    /// Notches turned away from the user in this frame.
    float Wheel() const { return wheel_; }
    /// A control lay under the pointer when it last moved, was pressed or was released.
    bool IsPointerOverUi() const { return overUi_; }

    /// A touch stays in the list for the frame in which it ends.
    const std::vector<Touch>& Touches() const { return touches_; }

    bool IsHeld(Qt::Key key) const { return heldKeys_.contains(key); }
    bool WasPressed(Qt::Key key) const { return pressedKeys_.contains(key); }

    /// The first finger also acts as the left mouse button.
    bool simulateMouseWithTouches = true;

    void PostMouseMove(Vec2 position, bool overUi = false);
    void PostMouseButton(MouseButton button, bool down, Vec2 position, bool overUi = false);
    void PostWheel(float notches, Vec2 position, bool overUi = false);
    /// The fingers that changed together. Their deltas are worked out here.
    void PostTouches(std::vector<Touch> changes);
    void PostKey(Qt::Key key, bool down);
    /// Lets go of everything, as when the window loses the input.
    void PostCancel();

    void BeginFrame();

private:
    struct ButtonState {
        bool held = false, pressed = false, released = false;
    };

    const ButtonState& State(MouseButton button) const { return buttons_[static_cast<size_t>(button)]; }
    void SetPointer(Vec2 position, bool overUi);
    void SetButton(MouseButton button, bool down);
    void ApplyTouch(const Touch& change);

    struct Queued {
        bool endsFrame;
        std::function<void()> apply;
    };
    std::deque<Queued> queue_;

    Vec2 mousePosition_{};
    std::array<ButtonState, 3> buttons_{};
    float wheel_ = 0;
    bool overUi_ = false;
    std::vector<Touch> touches_;
    std::optional<int> mouseFinger_;
    std::set<Qt::Key> heldKeys_, pressedKeys_;
};

}  // namespace velmora
