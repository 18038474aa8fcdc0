/*
 * Assembles the grave from the company's lists and rebuilds it whenever the choice changes. Awake
 * settles the static design and calls Build, which makes the model, finds its part handlers,
 * measures it outside the AR scene and then sees to the memorial and the paving. ChangeGrave
 * removes the old model and goes through the same Build, and CycleVariants does so by way of
 * ChangeGrave. The chosen indexes are static, so the Builder of the next scene carries on with
 * them unless firstRun is set.
 */
#include "builder/Builder.h"

#include "builder/AddsManager.h"
#include "builder/PartHandler.h"
#include "common/StaticMethods.h"
#include "inscription/state/LettoraCache.h"
#include "platform/Lists.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/scene/Runtime.h"

namespace velmora {

// An object that has the tag but no box is passed over, and the search goes on.
BoxCollider* FindTaggedBox(Object& root, const QString& tag) {
    const Object* found = root.Find(
        Search::IncludeInactive, [&](const Object& object) { return object.tag == tag && object.Get<BoxCollider>(); });
    return found ? found->Get<BoxCollider>() : nullptr;
}

// The new index is stored before the event is raised, so SetIndexVariantAsCurrent already reads
// the new grave. Setting the same index again raises nothing.
void Builder::SetGraveType2(int index) {
    if (std::exchange(_graveType2, index) != index) OnGraveType2Changed();
}

void Builder::Awake() {
    if (cycleButton) cycleButton->Owner().SetActive(Company().memorialBottomSwitch);
    if (bottomToggle) bottomToggle->Owner().SetActive(Company().memorialBottomsEnable);
    // A duplicate leaves before it subscribes or builds, so it does not put a second grave into
    // the scene.
    if (Instance) {
        Log::Warning("Multiple Builder instances detected! Destroying duplicate.");
        SetEnabled(false);
        return Owner().Destroy();
    }
    Instance = this;
    OnGraveType2Changed.Subscribe(*this, &Builder::SetIndexVariantAsCurrent);

    // Start notes this position as the one that moveToPosition(0) returns to, so the urn grave's
    // raise has to be in place by then.
    Owner().SetLocalPosition(GraveType == kUrnGrave ? Vec3(0, 0.15f, 0) : kZero);
    sceneName = Runtime::Get().ActiveScene().Name();
    graveInitialized = true;
    if (firstRun) ResetToDefaults();

    Log::Info(sceneName);
    Build();
    if (dummyPin) dummyPin->SetActive(StaticMethods::memorialActiveOnStart);
    if (memorialBottom && StaticMethods::memorialActiveOnStart && bottomActive) memorialBottom->SetActive(true);
}

void Builder::Start() {
    Log::Info("Sokel aktivny pri starte:" + ToText(StaticMethods::memorialBottomActiveOnStart));
    if (bottomToggle) bottomToggle->SetOn(StaticMethods::memorialBottomActiveOnStart);
    _originalLocalPosition = Owner().LocalPosition();
    firstRun = false;
    SetIndexVariantAsCurrent();
}

void Builder::ResetToDefaults() {
    ResetStones();
    MaterialQuinaryType = Company().defaultBorderMaterial;
    MaterialSeptenary2Type = 0;
    addTypes = {};

    SetGraveType2(0);
    MemorialType2 = lastType2Index = lastType2IndexAlternative = 0;
    if (GraveType == kUrnGrave) {
        TrySetUrnMemorialIndex(true, GraveType2());
        lastType2Index = MemorialType2;
    }

    StaticMethods::UrnV1LastIndex = StaticMethods::UrnV2LastIndex = 0;
    StaticMethods::UrnV3LastIndex = StaticMethods::UrnV4LastIndex = 0;
    StaticMethods::PavingType2 = StaticMethods::BenchType = 0;
    StaticMethods::memorialActiveOnStart = StaticMethods::memorialBottomActiveOnStart = true;
    LettoraCache::ClearLettoraMaterialIndices();

    // The grave index was set to 0 above, so the first urn grave decides; an empty urn list means
    // no alternative.
    hasAlternative = !Company().GraveUrn().empty() && Company().GraveUrn().front()->isAlternative;
    for (const auto& graves : Company().AllLists().graves) {
        // The chosen variant is kept in the grave's shared record and not in the Builder, so it
        // has to be cleared record by record.
        for (const auto& grave : graves) grave->currentVariantIndex = 0;
    }
}

void Builder::Build() {
    InstantiateGrave();
    // Searched for after the grave is made, because both handlers are looked up below its parent.
    _partHandler = _parent->GetInChildren<PartHandler>();
    _partHandlerExtended = _parent->GetInChildren<PartHandlerExtended>();
    if (_grave && Company().octonaryActsAsMain) {
        for (Object* part : StaticMethods::FindAllChildrenByTag(*_grave, Tags::kLayerChange)) {
            // Changes the new instance and not its template, so it is repeated with each build.
            if (part->layer == Layers::kPainted[MaterialLayer::Octonary])
                part->layer = Layers::kPainted[MaterialLayer::Main];
        }
    }
    if (!IsArScene()) MeasureGrave();

    ChangeMemorial(MemorialType2);
    if (_partHandlerExtended) _partHandlerExtended->InstancePaving(StaticMethods::PavingType2);
    // Raised after the memorial and paving steps, and also when no grave could be made.
    buildEvent();
}

void Builder::InstantiateGrave() {
    gravePrefabs.clear();
    int index = GraveType2();
    const auto* record = EntryOrFirst(GraveList(), index, "the grave list");
    SetGraveType2(index);
    currentGraveDescription = record ? *record : nullptr;
    if (!record) return Log::Error("[Builder] The company has no grave of kind " + ToText(GraveType) + ".");

    GraveDescription& grave = **record;
    AddPrefabsToList(grave.Grave, grave.graveVariants);
    Log::Info("Pocet variantov v liste:" + ToText(Count(gravePrefabs)));
    haveAddsOverRide = grave.addsOverRide;
    thisGraveUsesMemorialVariant = grave.useMemorialVariant;
    thisGraveAllowsBottomToggle = grave.interactionToggle;
    if (cycleButton) cycleButton->SetInteractable(gravePrefabs.size() > 1);

    const auto* model = EntryOrFirst(gravePrefabs, grave.currentVariantIndex, "the variants of " + grave.Label);
    // Comes after the lookup above, so _currentVariantIndex takes the record's index as the lookup
    // left it.
    SetIndexVariantAsCurrent();
    _grave = model ? Instantiate(*model, *_parent) : nullptr;
    if (!_grave) return Log::Error("[Builder] The grave " + grave.Label + " has no model.");
    _grave->SetLocalPosition(kZero);
    _grave->SetRotation(kNoRotation);
    // A scale of zero counts as not set and becomes one. The squared length is compared, so the
    // limit is a length of 0.00001.
    _grave->SetLocalScale(glm::dot(grave.localScale, grave.localScale) < 1e-10f ? kOne : grave.localScale);
}

// The base model comes first and its variants follow. Empty entries are dropped, so a variant
// index counts only existing models: a base, an empty entry and one variant give the indexes 0 and
// 1.
void Builder::AddPrefabsToList(const TemplatePtr& grave, const std::vector<TemplatePtr>& variants) {
    gravePrefabs.push_back(grave);
    gravePrefabs.insert(gravePrefabs.end(), variants.begin(), variants.end());
    std::erase(gravePrefabs, nullptr);
}

void Builder::MeasureGrave() {
    BoxCollider* collider = _grave ? FindTaggedBox(*_grave, Tags::kGraveSize) : nullptr;
    if (!collider) return Log::Warning("❌ No GraveSize BoxCollider found under _grave.");

    const Bounds bounds = collider->WorldBounds();
    Log::Info("Velkost Collideru hrobu: " + ToText(bounds.Size()));
    // With the default limits, a length of 0.9 gives 1 and a sensitivity of 1.2, 1.65 gives 0.5
    // and 1.1, and 2.4 gives 0 and 1. Nothing is clamped: a length of 3 gives -0.4 and 0.92. Equal
    // limits would divide by zero, so they give 0.
    const float shortness = _minBounds == _maxBounds ? 0 : (bounds.Size().z - _maxBounds) / (_minBounds - _maxBounds);
    const float sensitivity = std::lerp(_minSensitivity, _maxSensitivity, shortness);
    Log::Info("Sensitivita: " + ToText(sensitivity));
    if (_orbitTouch) _orbitTouch->horizontalMultiplier = _orbitTouch->verticalMultiplier = sensitivity;

    _gHintPosition = {bounds.center.x, bounds.Size().y + 0.05f, bounds.center.z};
    sizeColliderGrave = collider;
    // Raised once the position and the collider are stored, so a listener can read both.
    ghintPositionEvent();
}

void Builder::ChangeGrave(int index) {
    // With an unchanged index, as from CycleVariants or OnButtonBuild, the last and the current
    // description end up as the same record.
    if (currentGraveDescription) lastGraveDescription = currentGraveDescription;
    SetGraveType2(index);
    // The old model has to be gone at once, or Build would still find its part handlers below the
    // parent.
    if (_grave) _grave->DestroyImmediate();
    graveInitialized = true;
    Build();
    // A memorial that the customer switched off stays off on the next grave, as its toggle still says.
    if (dummyPin) dummyPin->SetActive(StaticMethods::memorialActiveOnStart);
    Log::Info("Grave Reinstanced!!!");
}

void Builder::CycleVariants() {
    if (gravePrefabs.empty()) return;
    // Wraps at the end: with three models, index 2 goes to 3 % 3 = 0.
    _currentVariantIndex = (_currentVariantIndex + 1) % Count(gravePrefabs);
    Log::Info("Aktualny grave index:" + ToText(_currentVariantIndex));
    // Written to the record before the rebuild, because InstantiateGrave picks the model from
    // there and would otherwise make the old one again.
    currentGraveDescription->currentVariantIndex = _currentVariantIndex;
    ChangeGrave(GraveType2());
    cycleVariantsEvent();
    EventSystem::SetSelected(nullptr);
}

void Builder::SetIndexVariantAsCurrent() {
    // A grave index without an entry leaves the variant index as it was.
    if (const auto* grave = EntryAt(GraveList(), GraveType2())) _currentVariantIndex = (*grave)->currentVariantIndex;
}

void Builder::SwitchScene() {
    StaticMethods::memorialBottomActiveOnStart = bottomActive;
    // A toggle that is on counts as with an add only if the grave can take adds and at least one
    // slot shows a real one. AddsManager::Start switches its toggle on for both of the "on"
    // states.
    lastAddsState = !IsAddsToggleOn() ? kAddsOff : addsAvailable && HasRealAdd() ? kAddsOnWithAdd : kAddsOnWithoutAdd;
}

void Builder::moveToPosition(int position) {
    Object& self = Owner();
    Vec3 goal = _originalLocalPosition;
    if (position != 0) {
        // The centre of the memorial's measured box is preferred, with the pin as the fallback;
        // with neither, the orbit centre stays where it is.
        const BoxCollider* size = _memorial ? FindTaggedBox(*_memorial, Tags::kMemorialSize) : nullptr;
        if (!size && !dummyPin) return;
        const Vec3 world = size ? size->WorldBounds().center : dummyPin->Position();
        // The glide moves the local position, so the world point is first brought into the
        // parent's space.
        goal = self.Parent() ? self.Parent()->InverseTransformPoint(world) : world;
    }
    Tween::To(
        self, [&self] { return self.LocalPosition(); }, [&self](Vec3 value) { self.SetLocalPosition(value); }, goal,
        0.5f)
        .SetEase(Ease::InOutSine);
}

}  // namespace velmora
