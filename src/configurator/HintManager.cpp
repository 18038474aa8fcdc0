#include "configurator/HintManager.h"

#include "common/StaticMethods.h"
#include "platform/scene/Runtime.h"

namespace velmora {

void HintManager::Start() {
    if (hintToggle) hintToggle->SetOn(false);
}

void HintManager::SetHintsDisabled() {
    // A nested disable finds the toggle off already and keeps what the first one remembered.
    const bool on = hintToggle && hintToggle->IsOn();
    lastToggleState = on || (lastToggleState && menuCount > 0);
    if (hintToggle) {
        hintToggle->SetOn(false);
        hintToggle->SetInteractable(false);
    }
    ++menuCount;
}

void HintManager::SetHintsEnabled() {
    if (hintToggle) {
        hintToggle->SetInteractable(true);
        hintToggle->SetOn(lastToggleState);
    }
    menuCount = 0;
    lastToggleState = false;
}

void HintManager::FindMemorials() {
    // The memorial toggle hides the memorial through the statics before its object goes.
    const Object* memorial = Runtime::Get().ActiveScene().Root().FindByTag(Tags::kMemorial);
    isMemorialInScene = memorial && StaticMethods::memorialActiveOnStart;
    if (hintMemorial) hintMemorial->SetActive(isMemorialInScene);
}

void HintManager::SetGraveHintPosition() {
    if (_builder && hintGrave) hintGrave->SetPosition(_builder->_gHintPosition);
}

void HintManager::SetMemorialHintPosition() {
    if (_builder && hintMemorial) hintMemorial->SetPosition(_builder->_mHintPosition);
}

}  // namespace velmora
