#include "platform/input/Input.h"

#include <algorithm>

#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

}  // namespace

Input& Input::Get() { return Runtime::Get().input; }

void Input::PostMouseMove(Vec2 position, bool overUi) {
    queue_.push_back({false, [=, this] { SetPointer(position, overUi); }});
}

void Input::PostMouseButton(MouseButton button, bool down, Vec2 position, bool overUi) {
    PostMouseMove(position, overUi);
    queue_.push_back({true, [=, this] { SetButton(button, down); }});
}

void Input::PostWheel(float notches, Vec2 position, bool overUi) {
    PostMouseMove(position, overUi);
    queue_.push_back({false, [=, this] { wheel_ += notches; }});
}

void Input::PostTouches(std::vector<Touch> changes) {
    const bool endsFrame = std::ranges::any_of(
        changes, [](const Touch& touch) { return touch.phase == TouchPhase::Began || IsOver(touch); });
    queue_.push_back({endsFrame, [this, changes = std::move(changes)] {
                          for (const Touch& change : changes) ApplyTouch(change);
                      }});
}

void Input::PostKey(Qt::Key key, bool down) {
    const auto apply = [=, this] {
        if (!down) {
            heldKeys_.erase(key);
        } else if (heldKeys_.insert(key).second) {
            pressedKeys_.insert(key);
        }
    };
    queue_.push_back({down, apply});
}

void Input::PostCancel() {
    const auto apply = [this] {
        // Counts as over a control, so that the release is no tap.
        overUi_ = true;
        for (auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) SetButton(button, false);
        for (Touch& touch : touches_) touch.phase = TouchPhase::Canceled;
        mouseFinger_.reset();
        heldKeys_.clear();
    };
    queue_.push_back({true, apply});
}

void Input::BeginFrame() {
    for (ButtonState& button : buttons_) button.pressed = button.released = false;
    wheel_ = 0;
    pressedKeys_.clear();
    std::erase_if(touches_, IsOver);
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    while (!queue_.empty()) {
        const Queued event = std::move(queue_.front());
        queue_.pop_front();
        event.apply();
        if (event.endsFrame) break;
    }
}

void Input::SetPointer(Vec2 position, bool overUi) {
    mousePosition_ = position;
    overUi_ = overUi;
}

void Input::SetButton(MouseButton button, bool down) {
    ButtonState& state = buttons_[static_cast<size_t>(button)];
    if (std::exchange(state.held, down) != down) (down ? state.pressed : state.released) = true;
}

void Input::ApplyTouch(const Touch& change) {
    auto touch = std::ranges::find(touches_, change.id, &Touch::id);
    if (touch == touches_.end()) {
        if (change.phase != TouchPhase::Began) return;
        if (touches_.empty() && simulateMouseWithTouches) mouseFinger_ = change.id;
        touches_.push_back(change);
    } else {
        touch->delta += change.position - touch->position;
        touch->position = change.position;
        if (change.phase != TouchPhase::Stationary) touch->phase = change.phase;
    }

    if (mouseFinger_ != change.id) return;
    SetPointer(change.position, change.overUi);
    SetButton(MouseButton::Left, !IsOver(change));
    if (IsOver(change)) mouseFinger_.reset();
}

}  // namespace velmora
