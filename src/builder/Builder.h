#pragma once

#include "builder/LettoraPin.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/input/Orbit.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"

namespace velmora {

class AddsManager;
class PartHandler;
class PartHandlerExtended;

/// The design being configured, and its assembly from model templates.
///
/// The design is static and outlasts every scene; the rest of it is in StaticMethods. Each scene that shows it has
/// one Builder, which builds it on waking and then changes it part by part. The Builder's own object is not the
/// model but the point that the camera orbits.
class Builder : public Component {
public:
    /// Entry 0 of an add list is the placeholder, and this one is "none".
    static constexpr int kNoAdd = 1;
    enum AddsState : int { kAddsOff = 0, kAddsOnWithAdd = 1, kAddsOnWithoutAdd = 2 };

    static inline Ref<Builder> Instance;

    // The design: kinds (see GraveKind) and indexes into the company's lists.
    static inline int GraveType = kSingleGrave;
    static int GraveType2() { return _graveType2; }
    static void SetGraveType2(int index);
    static inline int MemorialType = kSingleGrave;
    static inline int MemorialType2 = 0;
    /// The urn grave takes its memorials from the alternative list.
    static inline bool hasAlternative = false;
    /// The memorials last used from the urn list and from the alternative urn list.
    static inline int lastType2Index = 0, lastType2IndexAlternative = 0;

    static inline PerLayer<int> materialTypes{};
    static inline int& MaterialMainType = materialTypes[MaterialLayer::Main];
    static inline int& MaterialSecondaryType = materialTypes[MaterialLayer::Secondary];
    static inline int& MaterialTertiaryType = materialTypes[MaterialLayer::Tertiary];
    static inline int& MaterialTertiary2Type = materialTypes[MaterialLayer::Tertiary2];
    static inline int& MaterialQuaternaryType = materialTypes[MaterialLayer::Quaternary];
    static inline int& MaterialQuinaryType = materialTypes[MaterialLayer::Quinary];
    static inline int& MaterialSenaryType = materialTypes[MaterialLayer::Senary];
    static inline int& MaterialSeptenaryType = materialTypes[MaterialLayer::Septenary];
    static inline int& MaterialSeptenary2Type = materialTypes[MaterialLayer::Septenary2];
    static inline int& MaterialOctonaryType = materialTypes[MaterialLayer::Octonary];

    static inline PerAddSlot<int> addTypes{};
    static inline int& AddLeftType = addTypes[AddSlot::Left];
    static inline int& AddRightType = addTypes[AddSlot::Right];
    static inline int& AddCenterType = addTypes[AddSlot::Center];
    /// The adds toggle, on its way to the next scene.
    static inline int lastAddsState = kAddsOff;

    /// The next Builder to wake starts from the company's defaults. Its start step clears the flag.
    static inline bool firstRun = false;
    static inline bool thisGraveAllowsBottomToggle = false;
    static inline std::shared_ptr<GraveDescription> currentGraveDescription, lastGraveDescription;
    static inline std::shared_ptr<MemorialDescription> currentMemorialDescription, lastMemorialDescription;

    static inline Event<> OnGraveType2Changed;
    static inline Event<> OnMaterialChanged;
    static void NotifyMaterialChanged() { OnMaterialChanged(); }

    // Set by the scene. Only the first two are needed.
    CompanyPtr _selectedCompany;
    /// The grave is made as its child.
    Ref<Object> _parent;
    Ref<AddsManager> _addsManager;
    Ref<Toggle> bottomToggle;
    Ref<Button> cycleButton;
    Ref<OrbitTouch> _orbitTouch;
    LayerMask backSnapLayer{Layers::kBackSnap};
    LayerMask bottomSnapLayer{Layers::kBottomSnap};
    /// The orbit's sensitivity runs from its maximum for the shortest grave to its minimum for the longest.
    float _minBounds = 0.9f, _maxBounds = 2.4f, _minSensitivity = 1, _maxSensitivity = 1.2f;

    Event<> buildEvent, cycleVariantsEvent, addsUpdateEvent, updateLettoraGrid;
    Event<> ghintPositionEvent, mhintPositionEvent;
    /// The end of every memorial change, with or without a memorial.
    Event<> memorialChangedEvent;
    /// Whether a memorial change left a memorial on the grave.
    Event<bool> memorialPlacedEvent;
    /// The grave has a place for a memorial, but none can be shown.
    Event<> memorialUnavailableEvent;
    Event<> materialsUpdatedEvent, materialsResetEvent;

    // What stands in the scene.
    Ref<Object> _grave, _memorial;
    /// The memorial pin.
    Ref<Object> dummyPin;
    Ref<PartHandler> _partHandler;
    Ref<PartHandlerExtended> _partHandlerExtended;
    Ref<BoxCollider> sizeColliderGrave, sizeColliderMemorial;
    Vec3 _gHintPosition = kZero, _mHintPosition = kZero;
    /// How many renderers took each layer's material when it was last painted.
    PerLayer<int> materialCounts{};
    bool isMemorialInScene = false;
    bool memorialNotAvailableInPicks = false;
    /// The memorial's plinth is shown.
    bool bottomActive = false;
    bool addsAvailable = false;
    /// An add other than "none" is shown.
    PerAddSlot<bool> realAdd{};

    CompanyScriptableObject& Company() const { return _selectedCompany->CurrentCompany(); }
    const Catalog<GraveDescription>& GraveList() const { return Company().Graves(GraveType); }
    const Catalog<MemorialDescription>& MemorialList() const {
        return Company().MemorialsFor(MemorialType, hasAlternative);
    }

    void Build();
    void ChangeGrave(int index);
    void OnButtonBuild() { ChangeGrave(GraveType2()); }
    void CycleVariants();
    void SetIndexVariantAsCurrent();
    /// Notes the toggles for the next scene.
    void SwitchScene();
    /// Glides the orbit's centre to the memorial, or with 0 back to where it started.
    void moveToPosition(int position);

    /// A negative index leaves the memorial as it is.
    void ChangeMemorial(int index);
    /// Takes the memorial off the grave and keeps it off, as when none fits the socket; MemorialType2 becomes -1.
    void ClearMemorial();
    void SwitchMemorial(bool on);
    void UpdateBottomActive();
    bool RealBottomInScene() const { return _parent->FindByTag(Tags::kMemorialBottom) != nullptr; }
    /// Whether an urn grave can have a memorial at all: the urn list must hold one of exactly its class.
    bool TrySetUrnMemorialIndex(bool rewrite, int graveIndex);

    void PaintLayer(MaterialLayer layer, int index);
    void ChangeMaterialMain(int index) { PaintLayer(MaterialLayer::Main, index); }
    void ChangeMaterialSecondary(int index) { PaintLayer(MaterialLayer::Secondary, index); }
    void ChangeMaterialTertiary(int index) { PaintLayer(MaterialLayer::Tertiary, index); }
    void ChangeMaterialTertiary2(int index) { PaintLayer(MaterialLayer::Tertiary2, index); }
    void ChangeMaterialQuaternary(int index) { PaintLayer(MaterialLayer::Quaternary, index); }
    void ChangeMaterialQuinary(int index) { PaintLayer(MaterialLayer::Quinary, index); }
    void ChangeMaterialSenary(int index) { PaintLayer(MaterialLayer::Senary, index); }
    void ChangeMaterialSeptenary(int index) { PaintLayer(MaterialLayer::Septenary, index); }
    void ChangeMaterialSeptenary2(int index) { PaintLayer(MaterialLayer::Septenary2, index); }
    void ChangeMaterialOctonary(int index) { PaintLayer(MaterialLayer::Octonary, index); }
    /// Paints every layer.
    void MaterialChange();
    /// Paints every layer, and lets the screen offer those that have parts.
    void MaterialUpdate();
    /// Goes back to the company's stones, but for paving and metal, without painting.
    void ResetMaterials();

    void ChangeAdd(AddSlot slot, int index);
    void ChangeLeftAdd(int index) { ChangeAdd(AddSlot::Left, index); }
    void ChangeRightAdd(int index) { ChangeAdd(AddSlot::Right, index); }
    void ChangeCenterAdd(int index) { ChangeAdd(AddSlot::Center, index); }
    void RefreshAdds();
    void FindAddPins();
    void ChangeBottomAdds();
    bool IsAddsToggleOn() const;
    /// The add of a side shows: it is not "none", and the adds are switched on (in the AR room, they were on the 3D
    /// screen). Its bottom part follows it.
    bool IsAddShown(AddSlot slot) const;
    bool HasRealAdd() const { return std::ranges::count(realAdd, true) > 0; }
    /// An add other than "none" stands on a pin, shown or hidden by the adds toggle.
    bool HasPlacedAdd() const;

    // The inscription pins of the grave and the memorial.
    std::vector<Ref<LettoraPin>> _lettoraPins;
    /// The frames of the pins "photoframe-0" to "photoframe-2".
    Ref<Object> _photoFrame0, _photoFrame1, _photoFrame2;

    /// Every pin under the grave, hidden ones too, in the order of the hierarchy.
    void CollectLettoraPins();
    /// Ornament slots that were switched to their text take the text's id again.
    void RestoreOptionalTextPinIds();
    /// Shows every collected pin's content from the block store, then lets the engraving mode clamp and save.
    void RebuildLettora();
    void RebuildLettoraForCurrentPin(LettoraPin* pin) { RebuildSinglePin(pin, false); }
    /// With global, a pin whose block has nothing to show is hidden with its placeholder and collider.
    void RebuildSinglePin(LettoraPin* pin, bool global);
    /// Puts the pin's plane where its placement on the grave or the memorial says, and colours it.
    void ApplyPlacement(LettoraPin& pin);
    /// A placement takes the engraving colour chosen for its pin.
    void ColourAsChosen(LettoraPlacementData& placement) const;
    /// A new placement of a photo frame takes the size step chosen for its slot.
    void SizeAsChosen(const LettoraPin& pin, LettoraPlacementData& placement) const;
    /// Gives every part on the photo frames' layer under the grave that entry of the memorial-add materials.
    void ChangeMemorialAddMaterial(int index);
    /// Takes away the frame of a photo-frame pin; other ids do nothing.
    void DestroyPinObject(const QString& pinId);

protected:
    void Awake() override;
    void Start() override;

private:
    void ResetToDefaults();
    void ResetStones();
    bool IsArScene() const { return sceneName == Company().scene_AR; }
    void InstantiateGrave();
    void AddPrefabsToList(const TemplatePtr& grave, const std::vector<TemplatePtr>& variants);
    void MeasureGrave();

    void ChooseMemorial();
    std::shared_ptr<MemorialDescription> PickMemorialRecord();
    void PlaceMemorial(const MemorialDescription& record, const TemplatePtr& model);
    float MeasureMemorialWidth() const;
    void SeatMemorial(bool bottomIsSwitched);
    void SnapMemorialToBack(const BoxCollider& size);
    void MeasureMemorial(BoxCollider& size);
    void RemoveMemorial();
    void RefreshAddsAvailability();

    void ChangeSideAdd(AddSlot slot);
    void ReplaceCenterAdd();
    Object* InstantiateAdd(AddSlot slot);
    Vec3 AddOffset(AddSlot slot) const;
    void SeatSideAdd(AddSlot slot, Object& add);
    void NoteAddShown(AddSlot slot, bool shown);
    void PaintAdds();

    static inline int _graveType2 = 0;

    QString sceneName;
    Vec3 _originalLocalPosition = kZero;
    std::vector<TemplatePtr> gravePrefabs;
    int _currentVariantIndex = 0;
    /// The grave is new, so the next urn memorial is the remembered one.
    bool graveInitialized = false;
    bool thisGraveUsesMemorialVariant = false;
    bool haveAddsOverRide = false;

    Ref<Object> memorialBottom;
    /// No memorial is available; stays set until one is placed again.
    bool memorialOveride = false;
    bool memorialHaveAdds = false;
    bool pinsHaveOverride = false;
    PerAddSlot<Ref<Object>> addPins, addInstances;

    Ref<Object>* PhotoFrameInstance(const QString& pinId);
};

/// The first box collider with the tag at or below an object, active or not.
BoxCollider* FindTaggedBox(Object& root, const QString& tag);

}  // namespace velmora
