/*
 * Swaps the memorial on the grave's pin and brings the plinth, materials, adds and lettora pins
 * into line with it. ChangeMemorial leads the way: ChooseMemorial picks a record, PlaceMemorial
 * builds and seats its model, and RemoveMemorial resets the state when there is none. A failed
 * pick is passed on through memorialOveride, which PlaceMemorial lowers again. Positions and
 * switches that the AR scene needs travel in StaticMethods.
 */
#include "builder/AddsManager.h"
#include "builder/Builder.h"
#include "builder/PartHandler.h"
#include "common/StaticMethods.h"
#include "inscription/state/LettoraCache.h"
#include "platform/Lists.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace velmora {

// Graves of other types pass untested. With rewrite false this only checks that a fitting memorial
// exists; with true it also selects the first one. For socket 3 and memorials of compatibility 1,
// 3, 3 the index becomes 1.
bool Builder::TrySetUrnMemorialIndex(bool rewrite, int graveIndex) {
    if (GraveType != kUrnGrave) return true;
    const auto* grave = EntryOrFirst(Company().GraveUrn(), graveIndex, "GraveUrn");
    const auto& memorials = Company().MemorialsUrn();
    if (!grave || memorials.empty()) {
        Log::Warning(grave ? "[Builder] Urn memorials array is empty." : "[Builder] Urn graves array is empty.");
        return false;
    }

    const int socket = (*grave)->socketCompatibility;
    const auto fitting = std::ranges::find(memorials, socket, &MemorialDescription::memorialCompatibility);
    if (fitting == memorials.end()) {
        Log::Warning("[Builder] No urn memorial found for socket compatibility " + ToText(socket) + ".");
        return false;
    }
    if (rewrite) {
        MemorialType2 = static_cast<int>(fitting - memorials.begin());
        Log::Info(QString("[Builder] Initial urn memorial index set to %1. Socket compatibility: %2")
                      .arg(MemorialType2)
                      .arg(socket));
    }
    return true;
}

void Builder::ChangeMemorial(int index) {
    // Kept through a spell without a memorial, so that new lettora placements can still be made
    // with the last real record at hand.
    if (currentMemorialDescription) lastMemorialDescription = currentMemorialDescription;
    MemorialType2 = index;
    dummyPin = StaticMethods::FindFirstInactiveChildByTag(*_parent, Tags::kPinMemorial);
    if (index >= 0 && dummyPin) ChooseMemorial();
    // A new grave has no memorial that a negative index or a missing model could leave standing.
    if (memorialOveride || !dummyPin || !_memorial) RemoveMemorial();

    // Has to come before RefreshAdds, which builds adds from the pins and the availability found
    // here.
    RefreshAddsAvailability();
    if (Company().addsEnable) {
        RefreshAdds();
        Log::Info("Updating Adds");
    }
    if (Company().allowLettora) {
        CollectLettoraPins();
        // The remembered ids go onto the pins before the rebuild, which looks up each block by pin
        // id.
        RestoreOptionalTextPinIds();
        Log::Info("Lettora pins: " + ToText(Count(_lettoraPins)));
        RebuildLettora();
    }
    if (memorialNotAvailableInPicks) {
        Log::Info("Disabling Lettora");
        memorialUnavailableEvent();
    }
    updateLettoraGrid();
    memorialChangedEvent();
}

void Builder::ChooseMemorial() {
    const auto record = TrySetUrnMemorialIndex(false, GraveType2()) ? PickMemorialRecord() : nullptr;
    if (!record) {
        // Sends ChangeMemorial on to RemoveMemorial, which takes down the model still standing
        // from before.
        memorialOveride = true;
        StaticMethods::memorialActiveOnStart = false;
        return;
    }
    const auto& model =
        thisGraveUsesMemorialVariant && record->memorialVariant ? record->memorialVariant : record->Memorial;
    if (_memorial) _memorial->DestroyImmediate();
    currentMemorialDescription = record;
    PlaceMemorial(*record, model);
}

std::shared_ptr<MemorialDescription> Builder::PickMemorialRecord() {
    const bool urn = MemorialType == kUrnGrave;
    int& remembered = hasAlternative ? lastType2IndexAlternative : lastType2Index;
    if (urn && hasAlternative) Log::Info("has alternative");
    // Only the first urn pick after the flag was raised takes the remembered index. With 4
    // remembered, a call for 0 picks 4, and the next call for 0 picks 0. The flag is left alone
    // for other memorials.
    if (urn && std::exchange(graveInitialized, false)) MemorialType2 = remembered;

    const auto* record = EntryOrFirst(MemorialList(), MemorialType2, "the memorial list");
    if (!record) return nullptr;
    if (urn) remembered = MemorialType2;
    return *record;
}

void Builder::PlaceMemorial(const MemorialDescription& record, const TemplatePtr& model) {
    _memorial = Instantiate(model, *dummyPin);
    // ChangeMemorial finds _memorial empty after this and resets the state through RemoveMemorial.
    if (!_memorial) return Log::Error("[Builder] The memorial " + record.Label + " has no model.");
    isMemorialInScene = true;
    memorialOveride = memorialNotAvailableInPicks = false;
    pinsHaveOverride =
        record.pinsOverride || (record.pinsVariantOverride && _partHandler && _partHandler->usePinOverride);

    const bool bottomIsSwitched = record.bottomSwitch && _partHandler && !_partHandler->memorialBottoms.empty();
    // The switcher has to choose the plinth before SeatMemorial looks for the active one. A
    // memorial 0.9 wide with an offset of 0.1 asks for 1.0.
    if (bottomIsSwitched) _partHandler->MemorialBottomSwitcher(MeasureMemorialWidth() + record.memorialWidthOffset);
    SeatMemorial(bottomIsSwitched);
    MaterialChange();

    BoxCollider* size = FindTaggedBox(*_memorial, Tags::kMemorialSize);
    const bool snapsBack = record.snapToBack || (_partHandler && _partHandler->forceMemorialSnapToBack) ||
                           (_partHandlerExtended && _partHandlerExtended->forceMemorialSnapToBackExt);
    if (snapsBack && size) SnapMemorialToBack(*size);
    // AR takes the position stored by the other scene, so it overrides both the seat and the snap
    // to the back.
    if (IsArScene()) _memorial->SetLocalPosition(StaticMethods::tempMemorialPosition);
    StaticMethods::tempMemorialPosition = _memorial->LocalPosition();
    _memorial->SetLocalRotation(kNoRotation);

    memorialHaveAdds = record.canHaveAdds || haveAddsOverRide;
    if (!record.canHaveAdds) addsAvailable = realAdd[AddSlot::Left] = realAdd[AddSlot::Right] = false;
    // Cleared first, so that a model without a size box, or the AR scene, does not keep the
    // previous memorial's collider.
    sizeColliderMemorial = nullptr;
    if (size && sceneName != "AR") MeasureMemorial(*size);
    memorialPlacedEvent(true);
}

// The renderer's bounds come before the collider's. A result of 0 leaves the record's width offset
// alone to choose the plinth.
float Builder::MeasureMemorialWidth() const {
    const Object* part = _memorial->FindByTag(Tags::kMemorialSize, Search::IncludeInactive);
    if (!part) {
        Log::Warning("No object with tag 'MemorialSize' found under _memorial.");
        return 0;
    }
    if (const auto* renderer = part->Get<Renderer>()) return renderer->WorldBounds().Size().x;
    if (const auto* collider = part->Get<Collider>()) return collider->WorldBounds().Size().x;
    Log::Warning("MemorialSize object found, but no Renderer or Collider.");
    return 0;
}

void Builder::SeatMemorial(bool bottomIsSwitched) {
    // After a switch only the active plinth is the chosen one; otherwise a hidden plinth must be
    // found too, so that it can be shown again.
    memorialBottom =
        _parent->FindByTag(Tags::kMemorialBottom, bottomIsSwitched ? Search::ActiveOnly : Search::IncludeInactive);
    const auto* renderer = memorialBottom ? memorialBottom->Get<Renderer>() : nullptr;
    // This is how far the memorial sinks when its plinth is off. A plinth 0.1 high under a pin of
    // world scale 2 gives a local y of -0.05, which is 0.1 in the world.
    const float dummyPinOffsetY = renderer ? renderer->WorldBounds().Size().y : 0;
    if (bottomToggle) bottomToggle->SetInteractable(thisGraveAllowsBottomToggle && memorialBottom);

    bottomActive = IsArScene() ? StaticMethods::memorialBottomActiveOnStart : !bottomToggle || bottomToggle->IsOn();
    if (memorialBottom) memorialBottom->SetActive(bottomActive);
    // The height is measured in the world, and the grave may be scaled.
    _memorial->SetLocalPosition(bottomActive ? kZero : Vec3(0, -dummyPinOffsetY / dummyPin->LossyScale().y, 0));
    if (!_partHandler) return;

    for (Object* plinth : _partHandler->memorialBottoms) {
        // The plinth that the previous memorial chose by its width would otherwise stay inside this one.
        if (plinth && plinth != memorialBottom && plinth->tag == Tags::kMemorialBottom) plinth->SetActive(false);
    }
    // These objects go away with the bottom only if the memorial carries the marker component;
    // under any other memorial they are shown whatever the toggle says.
    const bool followBottom = _memorial->GetInChildren<MemorialDeactivatesBottomObjects>(Search::IncludeInactive);
    for (Object* object : _partHandler->objectsDeactivatedWithBottom) {
        if (object) object->SetActive(bottomActive || !followBottom);
    }
}

void Builder::SnapMemorialToBack(const BoxCollider& size) {
    Vec3 position = _memorial->Position();
    const auto hit = Physics::Raycast({position, -_memorial->Forward()}, 2, backSnapLayer);
    if (!hit) return Log::Warning("❌ No Back Snap Surface found behind the object.");
    const Bounds bounds = size.WorldBounds();
    // The bracket is the distance from the memorial's origin to its back face, the owner's forward
    // z choosing the end of the box. With the origin at 0, centre 0.1, extent 0.15 and forward 1
    // the back lies at -0.05, so a hit at -0.5 moves the origin to -0.45. Without a hit the
    // memorial keeps its seat.
    position.z = hit->point.z - (bounds.center.z - bounds.extents.z * Owner().Forward().z - position.z);
    _memorial->SetPosition(position);
    Log::Info("🔄 Snapped to Back Surface: " + hit->collider->Owner().name);
}

void Builder::MeasureMemorial(BoxCollider& size) {
    const Vec3 extent = size.WorldBounds().Size();
    Log::Info("Velkost Collideru pomnika: " + ToText(extent));
    // Just under the memorial's top, measured from the pin: a height of 1.2 puts the hint 1.15
    // above it.
    _mHintPosition = dummyPin->Position() + Vec3(-0.1f, extent.y - 0.05f, -0.05f);
    sizeColliderMemorial = size;
    mhintPositionEvent();
}

void Builder::RemoveMemorial() {
    if (_memorial) _memorial->DestroyImmediate();
    Log::Info("Ziaden konfigurovatelny pomnik v scene.");
    // Only a grave that has a memorial pin counts as lacking its memorial; ChangeMemorial raises
    // memorialUnavailableEvent on this flag.
    memorialNotAvailableInPicks = dummyPin != nullptr;
    isMemorialInScene = false;
    currentMemorialDescription = nullptr;
    sizeColliderMemorial = nullptr;
    bottomActive = RealBottomInScene();
    memorialHaveAdds = haveAddsOverRide || memorialOveride;
    if (bottomToggle) bottomToggle->SetInteractable(false);
    // Repainting also counts the parts of each layer again, now without the memorial's.
    MaterialChange();
    memorialPlacedEvent(false);
}

void Builder::RefreshAddsAvailability() {
    FindAddPins();
    const bool hasSidePin = addPins[AddSlot::Left] || addPins[AddSlot::Right];
    if (_addsManager) _addsManager->SetToggleActive(memorialHaveAdds && (hasSidePin || addPins[AddSlot::Center]));
    addsAvailable = (memorialHaveAdds || haveAddsOverRide) && hasSidePin;
}

void Builder::ClearMemorial() {
    // The model goes first, because a negative index skips ChooseMemorial and RemoveMemorial is
    // then reached through the empty _memorial.
    if (_memorial) _memorial->DestroyImmediate();
    ChangeMemorial(-1);
}

void Builder::SwitchMemorial(bool on) {
    // The pin is switched rather than the model, and before the frames are coloured, since only
    // active renderers are reached.
    if (dummyPin) dummyPin->SetActive(on);
    StaticMethods::memorialActiveOnStart = on;
    // The frames on a hidden memorial were not given their colour; shown again, they take it.
    const auto& lettora = _selectedCompany ? _selectedCompany->CurrentLettoraDescription() : nullptr;
    if (on && lettora && !lettora->AddMaterials.empty())
        ChangeMemorialAddMaterial(LettoraCache::memorialAddMaterialType);
}

void Builder::UpdateBottomActive() {
    // Building the same memorial again makes SeatMemorial read the bottom toggle anew.
    ChangeMemorial(MemorialType2);
    MaterialUpdate();
}

}  // namespace velmora
