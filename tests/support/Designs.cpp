/*
 * Brings the Builder into a chosen state by setting its static selections and calling its change
 * methods directly, without going through the screen. EnterDesign has to come first, because
 * ShowGrave and Furnish work on the Builder instance of the loaded scene. Each of the three ends
 * its changes by stepping a frame.
 */
#include "support/Designs.h"

#include "builder/AddsManager.h"
#include "builder/PartHandler.h"
#include "platform/Lists.h"
#include "support/Support.h"

namespace velmora {

Builder& EnterDesign(const CompanyScriptableObject& company, int kind) {
    // Set before the load, so the values are in place when the scene starts; the instance is read
    // after a frame has run.
    Builder::GraveType = Builder::MemorialType = kind;
    Builder::firstRun = true;
    Runtime::Get().LoadSceneNow(company.scene_3D);
    StepFrame();
    return *Builder::Instance;
}

bool Fits(const MemorialDescription& memorial, const GraveDescription& grave) {
    // Sizes may be equal: a memorial 60 wide fits a socket 60 wide, one of 61 does not.
    return (memorial.memorialCompatibility == grave.socketCompatibility ||
            memorial.memorialCompatibility >= kFitsEverySocket) &&
           memorial.memorialWidth <= grave.socketWidth && memorial.memorialDepth <= grave.socketDepth;
}

void ShowGrave(int index) {
    Builder& builder = *Builder::Instance;
    const auto& grave = *builder.GraveList().at(index);
    Builder::hasAlternative = grave.isAlternative;
    const auto& memorials = builder.MemorialList();
    const auto fitting = std::ranges::find_if(memorials, [&](const auto& memorial) { return Fits(*memorial, grave); });
    // With no fitting memorial the index falls back to 0. It is also stored as the last choice for
    // this sort of grave, before ChangeGrave runs.
    Builder::MemorialType2 = fitting == memorials.end() ? 0 : static_cast<int>(fitting - memorials.begin());
    (grave.isAlternative ? Builder::lastType2IndexAlternative : Builder::lastType2Index) = Builder::MemorialType2;
    builder.ChangeGrave(index);
    StepFrame();
}

void Furnish(int seed) {
    Builder& builder = *Builder::Instance;
    // Wraps the seed into first up to count - 1: for first 1, count 4 and seed 5 it gives 1 + 5 %
    // 3 = 3. The count must be greater than first, or the remainder divides by zero.
    const auto pick = [&](int first, int count) { return first + seed % (count - first); };
    if (builder._addsManager) builder._addsManager->addsToggle->SetOn(true);
    for (AddSlot slot : kAddSlots) {
        builder.ChangeAdd(slot, pick(Builder::kNoAdd + 1, Count(builder.Company().Adds(slot))));
        ++seed;
    }
    if (PartHandlerExtended* handler = builder._partHandlerExtended) {
        const auto& catalog = builder._selectedCompany->CurrentPavingDescription();
        // The last paving of the current list, whatever the seed.
        handler->InstancePaving(Count(catalog.pavings.at(handler->pavingIndex)) - 1);
        handler->InstanceBench(pick(1, Count(catalog.Bench)));
    }
    StepFrame();
}

}  // namespace velmora
