#include "support/Engraving.h"

#include "inscription/placement/LettoraPlacementManager.h"
#include "platform/ui/ScreenAnchor.h"
#include "support/Journey.h"

namespace velmora {
namespace {

LettoraPlacementManager& Mode() { return *LettoraPlacementManager::Instance; }

}  // namespace

LettoraPin* PinOf(LettoraPin::PinContentType type, const QString& id) {
    LettoraPin* found = nullptr;
    for (const Ref<LettoraPin>& pin : Mode().Pins()) {
        if (!pin || pin->ContentType != type) continue;
        if (pin->pinId == id) return pin.Get();
        if (!found) found = pin.Get();
    }
    return found;
}

QPoint PlusOf(const LettoraPin& pin) {
    const auto* anchor =
        pin.uiPlaceholder ? pin.uiPlaceholder->GetInChildren<ScreenAnchor>(Search::IncludeInactive) : nullptr;
    return anchor ? anchor->property("point").toPointF().toPoint() : QPoint();
}

bool Shown(const LettoraPin& pin) {
    return pin.universalPlanePrefab && pin.universalPlanePrefab->IsActiveInHierarchy();
}

void ShowPlaces(Journey& journey, bool show) {
    // The toggle says whether they are shown; the menu leaves it on.
    if (Mode().placeholdersToggle->IsOn() != show) journey.Tap("plusToggle");
    journey.Wait(0.3f);
    ASSERT_EQ(journey.Find("pinPlus") != nullptr, show);
}

void EnterEngraving(Journey& journey) {
    journey.Tap("Lettora");
    journey.Wait(1.5f);
    ASSERT_TRUE(journey.Find("engravingTools")) << "the inscription button opens the engraving mode";
    ShowPlaces(journey, true);
}

void LeaveEngraving(Journey& journey) {
    Mode().DeselectPin();
    journey.Tap("lettoraExitButton");
    journey.Wait(1.5f);
    ASSERT_FALSE(journey.Find("engravingTools"));
}

}  // namespace velmora
