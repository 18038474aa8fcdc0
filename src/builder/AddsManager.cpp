#include "builder/AddsManager.h"

#include "builder/PartHandler.h"
#include "common/StaticMethods.h"

namespace velmora {

void AddsManager::Awake() { addsToggle->Owner().SetActive(_builder->Company().addsEnable); }

void AddsManager::Start() {
    if (_builder->Company().addsEnable) addsToggle->SetOn(false);
    // Read once: the state is for this scene only, even where the company offers no adds.
    if (std::exchange(Builder::lastAddsState, Builder::kAddsOff) > Builder::kAddsOff) addsToggle->SetOn(true);
    // The toggle may have stayed as it was made, and the adds that the builder placed must follow it all the same.
    SwitchAdds();
}

void AddsManager::SwitchAdds() {
    for (AddSlot slot : kAddSlots) SwitchAdd(slot);
}

void AddsManager::SwitchAdd(AddSlot slot) {
    if (Object* root = StaticMethods::FindFirstChildByTag(*_builder->_parent, Tags::kAddPin[slot]))
        UpdateAdds(*root, slot);
    if (slot != AddSlot::Center) {
        if (_builder->_partHandler) _builder->_partHandler->ShowAddBottoms();
        if (_builder->_partHandlerExtended) _builder->_partHandlerExtended->ShowAddBottoms();
    }
    // Hidden parts are not painted; shown again, they take the design's stones.
    if (_builder->IsAddShown(slot)) _builder->MaterialUpdate();
}

void AddsManager::UpdateAdds(Object& root, AddSlot slot) {
    const bool shown = addsToggle->IsOn() && _builder->addsAvailable;
    for (Object* child : root.Children()) {
        if (child->tag != Tags::kSideAdd) continue;
        Log::Info(child->name);
        child->SetActive(shown);
        _builder->realAdd[slot] = shown && Builder::addTypes[slot] != Builder::kNoAdd;
    }
}

void AddsManager::ResetAddsIndex() {
    std::ranges::replace(Builder::addTypes, Builder::kNoAdd, 0);
    if (addsToggle->IsOn()) _builder->RefreshAdds();
}

}  // namespace velmora
