/*
 * Walks the engraving mode of the 3D screen with taps and checks the outcome on the pins of the
 * placement manager. PinOf finds a place, PlusOf and OnContent turn it into a window point, and
 * the Add and Compose steps tap there and go on through the lists or the editor. EnterEngraving
 * comes before them, since they need the mode's tools on the screen. The checks are fatal
 * assertions, which leave just the function they stand in, so a caller runs on unless it asks for
 * failures itself.
 */
#include "support/Engraving.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include "builder/Builder.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "platform/physics/Physics.h"
#include "platform/ui/ScreenAnchor.h"
#include "support/Journey.h"

namespace velmora {

namespace {

using Type = LettoraPin::PinContentType;

LettoraPlacementManager& Mode() { return *LettoraPlacementManager::Instance; }

}  // namespace

// A matching id wins at once; otherwise the first pin of the type is returned, even when an id was
// asked for. Null means that no pin has this type.
LettoraPin* PinOf(Type type, const QString& id) {
    LettoraPin* found = nullptr;
    for (const Ref<LettoraPin>& pin : Mode().Pins()) {
        if (!pin || pin->ContentType != type) continue;
        if (pin->pinId == id) return pin.Get();
        if (!found) found = pin.Get();
    }
    return found;
}

QPoint PlusOf(Journey& journey, const LettoraPin& pin) {
    const auto* anchor =
        pin.uiPlaceholder ? pin.uiPlaceholder->GetInChildren<ScreenAnchor>(Search::IncludeInactive) : nullptr;
    // A pin without an anchor gives the point (0, 0).
    if (!anchor) return {};
    journey.Settle();
    // The marker keeps its plus in what the panels leave free, which may be off the place's own point.
    std::function<QQuickItem*(QQuickItem&)> marker = [&](QQuickItem& item) -> QQuickItem* {
        // Markers share one object name, so the anchor they are bound to tells them apart.
        if (item.objectName() == "pinMarker" && item.property("anchor").value<QObject*>() == anchor) return &item;
        for (QQuickItem* child : item.childItems()) {
            if (QQuickItem* found = marker(*child)) return found;
        }
        return nullptr;
    };
    QQuickItem* drawn = marker(*journey.Window().contentItem());
    for (QQuickItem* child : drawn ? drawn->childItems() : QList<QQuickItem*>()) {
        if (child->objectName() == "pinPlus") return child->mapToScene(child->boundingRect().center()).toPoint();
    }
    // Without a drawn plus, the anchor's own point stands in.
    return anchor->property("point").toPointF().toPoint();
}

bool Shown(const LettoraPin& pin) {
    return pin.universalPlanePrefab && pin.universalPlanePrefab->IsActiveInHierarchy();
}

QPoint OnContent(Journey& journey, const LettoraPin& pin, Vec2 towards) {
    const Object& plane = *pin.universalPlanePrefab;
    const BoxCollider* box = pin.UniversalPlaneCollider();
    const Vec3 centre = box ? box->center : kZero;
    // For a box 0.4 by 0.2, towards (0.5, 0.5) is 0.1 across and 0.05 up from the centre, and (1,
    // 1) is the corner. A pin without a collider is treated as 0.3 wide and high.
    const Vec3 half = box ? box->size * 0.5f : Vec3(0.15f);
    return journey.OnScreen(plane.TransformPoint(centre + Vec3(half.x * towards.x, half.y * towards.y, 0)));
}

void ShowPlaces(Journey& journey, bool show) {
    // The toggle says whether they are shown; the menu leaves it on.
    if (Mode().placeholdersToggle->IsOn() != show) journey.Tap("plusToggle");
    journey.Wait(0.3f);
    // Showing needs at least one place that still draws a plus; on a memorial with none left this
    // fails.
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

/// Where the shown memorial stands in the list.
int ShownMemorial() {
    // Compares with the description that the Builder holds as current; -1 when the list does not
    // contain it.
    const auto& list = Builder::Instance->MemorialList();
    const auto found = std::ranges::find(list, Builder::currentMemorialDescription);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Another memorial from the list that a tap on the memorial opens.
void ChooseMemorial(Journey& journey, int index) {
    Object& memorial = *Builder::Instance->_memorial;
    const BoxCollider* box = FindTaggedBox(memorial, "MemorialSize");
    // Without a tagged box the tap aims 0.4 above the memorial's origin, so that it meets the body
    // and not the foot.
    const Vec3 middle = box ? memorial.TransformPoint(box->center) : memorial.Position() + Vec3(0, 0.4f, 0);
    journey.Tap(journey.OnScreen(middle));
    journey.Wait(0.5f);
    journey.Tap(QString("item%1").arg(index));
    journey.Wait(1.5f);
    journey.Tap("listClose");
    journey.Wait(1);
    ASSERT_EQ(ShownMemorial(), index);
}

void ComposeOnName(Journey& journey, const std::function<void()>& compose) {
    // The id is a preference: a model without it gives its first text place.
    LettoraPin* text = PinOf(Type::Text, "lettora-0");
    ASSERT_TRUE(text) << "every memorial has a place for a name";
    ASSERT_FALSE(Shown(*text));
    journey.Tap(PlusOf(journey, *text));
    journey.Wait(1.5f);
    // The callback works on the editor's screen, so the change of scene is confirmed before it
    // runs.
    ASSERT_EQ(journey.GetApp().GetRuntime().ActiveScene().Name(), journey.Company().scene_Lettora);
    compose();
    journey.Tap("confirmButton");
    journey.Wait(2.5f);
    ASSERT_EQ(journey.GetApp().GetRuntime().ActiveScene().Name(), journey.Company().scene_3D);
}

void AddOrnament(Journey& journey, int item, const Stop& stop) {
    LettoraPin* ornament = PinOf(Type::Ornament);
    ASSERT_TRUE(ornament) << "the memorial has a place for an ornament";
    // The place must be empty, because the steps below start from its plus.
    ASSERT_FALSE(Shown(*ornament));
    ShowPlaces(journey, true);
    journey.Tap(PlusOf(journey, *ornament));
    journey.Wait(0.3f);
    // A place that also takes a text asks which.
    if (journey.Find("pinOrnament")) {
        if (stop) stop("place-menu");
        journey.Tap("pinOrnament");
    }
    journey.Wait(0.3f);
    if (stop) stop("ornaments");
    // The item number is part of the object name: item 2 taps "engravingItem2".
    journey.Tap(QString("engravingItem%1").arg(item));
    journey.Wait(0.5f);
    ASSERT_TRUE(Shown(*ornament)) << "the ornament shows on the stone";
}

void AddFrame(Journey& journey, int item, const Stop& stop) {
    LettoraPin* frame = PinOf(Type::PhotoFrame);
    ASSERT_TRUE(frame) << "the memorial has a place for a photo frame";
    ASSERT_FALSE(Shown(*frame));
    ShowPlaces(journey, true);
    // Goes straight to the list of frames, with no question about the kind of content in between.
    journey.Tap(PlusOf(journey, *frame));
    journey.Wait(0.3f);
    if (stop) stop("frames");
    journey.Tap(QString("engravingItem%1").arg(item));
    journey.Wait(0.5f);
    ASSERT_TRUE(Shown(*frame)) << "the photo frame shows on the stone";
}

}  // namespace velmora
