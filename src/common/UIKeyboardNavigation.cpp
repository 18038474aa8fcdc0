/*
 * Reads Tab and Enter in each frame and acts only while one of tabTargets is selected. Both
 * handlers find that control through SelectedTarget; Tab then moves on to another control and
 * Enter presses enterButton.
 */
#include "common/UIKeyboardNavigation.h"

#include "platform/Lists.h"
#include "platform/input/Input.h"

namespace velmora {

void UIKeyboardNavigation::Update() {
    HandleTab();
    HandleEnter();
}

namespace {

bool TakesEnterItself(const Selectable& control) {
    // Fields are judged by line type first, so a single-line field leaves Enter to the form's
    // button.
    if (const auto* field = dynamic_cast<const InputField*>(&control))
        return field->GetLineType() == InputField::LineType::MultiLineNewline;
    return dynamic_cast<const Button*>(&control) || dynamic_cast<const Toggle*>(&control) ||
           dynamic_cast<const Dropdown*>(&control);
}

}  // namespace

int UIKeyboardNavigation::SelectedTarget() const {
    Object* selected = EventSystem::Selected();
    if (!selected) return -1;
    for (int i = 0; i < Count(tabTargets); ++i) {
        // Empty entries are passed over, so an index answered here can be dereferenced.
        if (tabTargets[i] && &tabTargets[i]->Owner() == selected) return i;
    }
    return -1;
}

void UIKeyboardNavigation::HandleTab() {
    const Input& input = Input::Get();
    if (!input.WasPressed(Qt::Key_Tab)) return;
    const int current = SelectedTarget();
    if (current < 0) return;
    const int count = Count(tabTargets);
    // Going back is count - 1 steps forward, which keeps the index from turning negative: with 4
    // controls, Shift+Tab on the first gives (0 + 3) % 4 = 3.
    const int step = input.IsHeld(Qt::Key_Shift) ? count - 1 : 1;
    // A control that is hidden or cannot be used now could not take the keyboard, so the walk passes over it.
    for (int index = (current + step) % count; index != current; index = (index + step) % count) {
        Selectable* next = tabTargets[index];
        if (!next || !next->IsUsable()) continue;
        if (auto* field = dynamic_cast<InputField*>(next)) {
            field->Activate();
        } else {
            next->select();
        }
        // Ends at the first control that can take the keyboard; if there is no other, the walk
        // comes round to the current one and changes nothing.
        return;
    }
}

void UIKeyboardNavigation::HandleEnter() {
    const Input& input = Input::Get();
    if (!input.WasPressed(Qt::Key_Return) && !input.WasPressed(Qt::Key_Enter)) return;
    if (!enterButton || !enterButton->IsInteractable()) return;
    const int current = SelectedTarget();
    if (current < 0 || TakesEnterItself(*tabTargets[current])) return;
    enterButton->onClick();
}

}  // namespace velmora
