/*
 * Builds the add of each slot under its pin and notes in realAdd whether it counts as shown.
 * ChangeAdd stores the index, replaces the instance and, when the adds manager has a toggle,
 * leaves the final say to it. Side adds are also set down on the stone and have their position
 * carried between scenes, while the centre add simply stands at its pin. InstantiateAdd relies on
 * addPins and addsAvailable being current, so RefreshAddsAvailability has to run before
 * RefreshAdds once a memorial has changed.
 */
#include "builder/AddsManager.h"
#include "builder/Builder.h"
#include "builder/PartHandler.h"
#include "builder/SurfaceSnap.h"
#include "common/StaticMethods.h"
#include "platform/Lists.h"
#include "platform/assets/ModelTemplate.h"

namespace velmora {
namespace {

constexpr float kSnapDistance = 2;
const PerAddSlot<QString> kSlovakSides{"nalavo", "napravo", "v strede"};

/// The first object of the tag under the root that shows, the memorial's pin taken as shown exactly when the
/// memorial is switched on. A design built anew seats its adds before it hides a memorial that was switched off, and
/// a memorial chosen while switched off comes in hidden; either way the adds stand as they do once it shows or not.
Object* FindAsShown(Object& root, const QString& tag, const Object* memorialPin) {
    if (!root.IsActiveSelf()) return nullptr;
    return root.Find(Search::IncludeInactive, [&](const Object& object) {
        if (&object == &root || object.tag != tag) return false;
        // The climb ends below the root, whose own flag was tested above. With a null memorialPin
        // each ancestor is judged by its own flag alone.
        for (const Object* up = &object; up && up != &root; up = up->Parent()) {
            if (up == memorialPin ? !StaticMethods::memorialActiveOnStart : !up->IsActiveSelf()) return false;
        }
        return true;
    });
}

}  // namespace

bool Builder::IsAddsToggleOn() const {
    return _addsManager && _addsManager->addsToggle && _addsManager->addsToggle->IsOn();
}

// Without a manager the remembered state decides, and anything but kAddsOff counts as shown.
bool Builder::IsAddShown(AddSlot slot) const {
    if (addTypes[slot] == kNoAdd) return false;
    return _addsManager ? IsAddsToggleOn() : lastAddsState != kAddsOff;
}

// The toggle is not asked here, so an add that it has hidden still counts as placed.
bool Builder::HasPlacedAdd() const {
    return std::ranges::any_of(kAddSlots, [&](AddSlot slot) { return addInstances[slot] && addTypes[slot] != kNoAdd; });
}

void Builder::FindAddPins() {
    for (AddSlot slot : kAddSlots) {
        addPins[slot] = StaticMethods::FindFirstChildByTag(*_parent, Tags::kAddPin[slot]);
        if (addPins[slot]) continue;
        // Adds are instantiated as children of their pin, so a slot that has lost its pin lets go
        // of its instance as well.
        addInstances[slot] = nullptr;
        Log::Info(kAddSlotNames[slot].toLower() + " add destroyed");
    }
}

// Choosing the same indices again builds the adds anew under the current pins.
void Builder::RefreshAdds() {
    for (AddSlot slot : kAddSlots) ChangeAdd(slot, addTypes[slot]);
}

void Builder::ChangeAdd(AddSlot slot, int index) {
    // Leaves before the index is stored, so a company without centre adds keeps its old centre
    // index.
    if (slot == AddSlot::Center && Company().AddsCenter().empty()) return;
    addTypes[slot] = index;
    EntryOrFirst(Company().Adds(slot), addTypes[slot], "Adds" + kAddSlotNames[slot]);
    slot == AddSlot::Center ? ReplaceCenterAdd() : ChangeSideAdd(slot);
    // A new add is made shown; the toggle decides whether it stays so.
    if (_addsManager && _addsManager->addsToggle) _addsManager->SwitchAdd(slot);
}

// Overwrites the slot's reference, so callers destroy the previous instance first. The result is
// null when the index has no entry, the slot has no pin or adds are unavailable, and the slot is
// then noted as not shown.
Object* Builder::InstantiateAdd(AddSlot slot) {
    const auto* entry = EntryAt(Company().Adds(slot), addTypes[slot]);
    addInstances[slot] = entry && addPins[slot] && addsAvailable ? Instantiate((*entry)->Add, *addPins[slot]) : nullptr;
    if (!addInstances[slot]) NoteAddShown(slot, false);
    return addInstances[slot];
}

void Builder::NoteAddShown(AddSlot slot, bool shown) {
    realAdd[slot] = shown && addTypes[slot] != kNoAdd;
    Log::Info((realAdd[slot] ? "Doplnky " : "Ziadne doplnky ") + kSlovakSides[slot]);
}

void Builder::ChangeSideAdd(AddSlot slot) {
    if (addInstances[slot]) addInstances[slot]->DestroyImmediate();
    Object* add = InstantiateAdd(slot);
    if (!add) return;
    SeatSideAdd(slot, *add);
    add->SetLocalRotation(kNoRotation);
    NoteAddShown(slot, true);
    ChangeBottomAdds();
    PaintAdds();
    if (!realAdd[slot]) return;

    // Outside AR the seat just found is stored here; the AR scene puts the add at that stored
    // position instead of its own seat, and writing it back then changes nothing.
    Vec3& carried = slot == AddSlot::Left ? StaticMethods::tempAddLeftPosition : StaticMethods::tempAddRightPosition;
    if (IsArScene()) add->SetLocalPosition(carried);
    carried = add->LocalPosition();
    addsUpdateEvent();
}

// Mirrors x for the left side and negates y and z on both. Offsets of 0.1, 0.02 and 0.05 give
// (-0.1, -0.02, -0.05) on the left and (0.1, -0.02, -0.05) on the right. The memorial's record can
// be read once isMemorialInScene is set, because ChooseMemorial stores it before PlaceMemorial
// raises the flag and RemoveMemorial clears both.
Vec3 Builder::AddOffset(AddSlot slot) const {
    if (!isMemorialInScene) return kZero;
    const auto& grave = *currentGraveDescription;
    const auto& memorial = *currentMemorialDescription;
    const float x = grave.noOffestX ? 0 : memorial.addOffsetX;
    return {slot == AddSlot::Left ? -x : x, grave.noOffestY ? 0 : -memorial.addOffsetY,
            grave.noOffestZ ? 0 : -memorial.addOffsetZ};
}

void Builder::SeatSideAdd(AddSlot slot, Object& add) {
    const QString side = kAddSlotNames[slot].toLower();
    const QString& tag = Tags::kAddPinOverride[slot];
    const Object* graveOverride = FindAsShown(*_parent, tag, dummyPin.Get());
    // The memorial's pin lies above this root, so the climb in FindAsShown never meets it and the
    // switch has to be tested here.
    const Object* memorialOverride =
        _memorial && StaticMethods::memorialActiveOnStart ? FindAsShown(*_memorial, tag, dummyPin.Get()) : nullptr;
    if (slot == AddSlot::Right)
        Log::Info("Right memorial override:" + (memorialOverride ? memorialOverride->name : QString()));

    // With overrides in force the add starts at its own pin, and stays there if no override pin
    // shows. Otherwise a pin on the memorial wins over one on the grave.
    add.SetLocalPosition(pinsHaveOverride ? kZero : AddOffset(slot));
    if (const Object* pin = memorialOverride ? memorialOverride : graveOverride; pin && pinsHaveOverride) {
        add.SetPosition(pin->Position());
    }

    const auto* footprint = add.Get<BoxCollider>();
    if (!footprint) return Log::Warning("[Builder] The add " + add.name + " has no box collider to be set down by.");
    const auto snap = [&] { return SnapToSurface(add, *footprint, -kUp, kSnapDistance, bottomSnapLayer); };
    if (snap()) return Log::Info("Snap surface found for " + side + (pinsHaveOverride ? " pin override" : " add"));
    // The grave's override pin is a second try only for an add that was seated by its offset. With
    // pinsHaveOverride set, one failed snap ends the search.
    if (pinsHaveOverride || !graveOverride) return Log::Info("No Snap Surface");

    add.SetPosition(graveOverride->Position());
    Log::Info("Use pin override for " + side + " add");
    if (!snap()) Log::Warning("Fallback override also failed to snap.");
}

void Builder::ReplaceCenterAdd() {
    if (addInstances[AddSlot::Center]) addInstances[AddSlot::Center]->Destroy();
    if (Object* add = InstantiateAdd(AddSlot::Center)) {
        add->SetLocalRotation(kNoRotation);
        NoteAddShown(AddSlot::Center, true);
        PaintAdds();
    }
    // Raised even when the slot ends up empty, unlike for a side add, where the event follows only
    // a placed one.
    addsUpdateEvent();
}

void Builder::PaintAdds() {
    ChangeMaterialSeptenary(MaterialSeptenaryType);
    ChangeMaterialSeptenary2(MaterialSeptenary2Type);
}

void Builder::ChangeBottomAdds() {
    if (_partHandler) _partHandler->AddsBottomChange();
    if (_partHandlerExtended) _partHandlerExtended->AddsBottomChangeExtended();
    // New bottom parts come in the model's own stone, and take the design's as the rest of the grave did.
    if ((_partHandler && _partHandler->addsBottom) || (_partHandlerExtended && _partHandlerExtended->addsBottom))
        MaterialUpdate();
}

}  // namespace velmora
