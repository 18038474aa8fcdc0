#include "common/UIKeyboardNavigation.h"

#include "platform/Lists.h"
#include "platform/input/Input.h"

namespace velmora {

void UIKeyboardNavigation::Update() {
    HandleTab();
    HandleEnter();
}

int UIKeyboardNavigation::SelectedTarget() const {
    Object* selected = EventSystem::Selected();
    if (!selected) return -1;
    for (int i = 0; i < Count(tabTargets); ++i) {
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
    const int step = input.IsHeld(Qt::Key_Shift) ? count - 1 : 1;
    Selectable* next = tabTargets[(current + step) % count];
    if (!next) return;
    if (auto* field = dynamic_cast<InputField*>(next)) {
        field->Activate();
    } else {
        next->select();
    }
}

void UIKeyboardNavigation::HandleEnter() {
    const Input& input = Input::Get();
    if (!input.WasPressed(Qt::Key_Return) && !input.WasPressed(Qt::Key_Enter)) return;
    if (!enterButton || !enterButton->IsInteractable() || SelectedTarget() < 0) return;
    enterButton->onClick();
}

}  // namespace velmora
