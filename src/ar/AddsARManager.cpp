/*
 * Looks up the three add pins below the parent by tag when the scene starts, and hides them if the
 * adds were last switched off.
 */
#include "ar/AddsARManager.h"

#include "builder/Builder.h"
#include "catalog/ModelContract.h"
#include "common/StaticMethods.h"

namespace velmora {

void AddsARManager::Start() {
    if (!_AddsParent) return;
    const auto find = [this](AddSlot slot) -> Ref<Object> {
        return StaticMethods::FindFirstInactiveChildByTag(*_AddsParent, Tags::kAddPin[slot]);
    };
    dummyARL = find(AddSlot::Left);
    dummyARR = find(AddSlot::Right);
    dummyARC = find(AddSlot::Center);
    if (Builder::lastAddsState != Builder::kAddsOff) return;
    // Pins that weren't found are skipped.
    for (Object* pin : {dummyARL.Get(), dummyARR.Get(), dummyARC.Get()})
        if (pin) pin->SetActive(false);
}

}  // namespace velmora
