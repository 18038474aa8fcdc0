/*
 * Fits the parts round a grave model that depend on the chosen materials and sizes: bottom piece,
 * plinth, paving, bench and the bottoms of the side adds. Both handlers get the builder and the
 * company in PartHandlerBase::Awake, and without a company no bottom piece, paving or bench is
 * laid. The choices themselves are static members of Builder and StaticMethods, so they outlive a
 * single model. A change removes the old instance, makes the new one, sets the model's height from
 * it and has the builder put the materials on again.
 */
#include "builder/PartHandler.h"

#include "common/StaticMethods.h"
#include "common/VelmRuntimeMode.h"
#include "platform/Lists.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Fields.h"

namespace velmora {
namespace {

// Measured in world space, so the part's scale counts. A part without a renderer has height 0 and
// raises nothing.
float HeightOf(const Object& part) {
    const auto* renderer = part.Get<Renderer>();
    return renderer ? renderer->WorldBounds().Size().y : 0;
}

// Expects the pieces from narrow to wide and hides all but the first that is strictly wider. For
// widths 0.6, 0.8 and 1.0 and a memorial of 0.8, the 1.0 piece is shown. If none is wider, all are
// hidden.
template <class Measure>
void ShowFirstWiderThan(float width, const std::vector<Ref<Object>>& pieces, Measure widthOf) {
    bool found = false;
    for (Object* piece : pieces) {
        if (!piece) continue;
        const std::optional<float> pieceWidth = widthOf(*piece);
        // An empty optional is not greater than a number, so a piece that cannot be measured is
        // hidden and the search goes on.
        const bool shown = !found && pieceWidth > width;
        piece->SetActive(shown);
        found = found || shown;
    }
}

}  // namespace

void PartHandlerBase::Describe(Fields& fields) {
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("addsBottom", addsBottom);
    fields("addsBottomPart", addsBottomPart);
    fields("leftBottomPin", leftBottomPin);
    fields("rightBottomPin", rightBottomPin);
}

void PartHandlerBase::Awake() {
    _builder = Builder::Instance;
    // A company already in the runtime context wins. Otherwise the builder's is put there, where
    // other components find it too.
    if (!VelmRuntimeContext::SelectedCompany && _builder)
        VelmRuntimeContext::SelectedCompany = _builder->_selectedCompany;
    if (!_selectedCompany) _selectedCompany = VelmRuntimeContext::SelectedCompany;
    if (!_selectedCompany) Log::Error("[PartHandler] Runtime SelectedCompany missing on " + Owner().name + ".");
}

bool PartHandlerBase::IsPavingTiled() const {
    // Both ends belong to the range: with 1 to 3, materials 0 and 4 are not tiled.
    return minValue <= Builder::MaterialQuinaryType && Builder::MaterialQuinaryType <= maxValue;
}

void PartHandlerBase::ReplaceAddBottoms() {
    if (!addsBottom) return;
    ReplaceAddBottom(instancedBottomAddL, leftBottomPin, AddSlot::Left);
    ReplaceAddBottom(instancedBottomAddR, rightBottomPin, AddSlot::Right);
}

void PartHandlerBase::ShowAddBottoms() {
    // Without a builder the bottoms are hidden.
    if (instancedBottomAddL) instancedBottomAddL->SetActive(_builder && _builder->IsAddShown(AddSlot::Left));
    if (instancedBottomAddR) instancedBottomAddR->SetActive(_builder && _builder->IsAddShown(AddSlot::Right));
}

// The old instance goes first, and a missing pin leaves the slot empty. Without a builder there is
// no toggle to ask, so the chosen add type alone decides whether the new part shows.
void PartHandlerBase::ReplaceAddBottom(Ref<Object>& instance, Object* pin, AddSlot slot) const {
    if (instance) instance->Destroy();
    instance = pin ? Instantiate(addsBottomPart, *pin) : nullptr;
    // A bottom part without its add, which the adds toggle hides, would stand there alone.
    const bool shown = _builder ? _builder->IsAddShown(slot) : Builder::addTypes[slot] != Builder::kNoAdd;
    if (instance) instance->SetActive(shown);
}

void PartHandler::Describe(Fields& fields) {
    PartHandlerBase::Describe(fields);
    fields("forceQuinary", forceQuinary);
    fields("usePinOverride", usePinOverride);
    fields("noHeightOffset", noHeightOffset);
    fields("forceMemorialSnapToBack", forceMemorialSnapToBack);
    fields("bottomParts", bottomParts);
    fields("bottomScale", bottomScale);
    fields("bottomOffsetZ", bottomOffsetZ);
    fields("memorialBottoms", memorialBottoms);
    fields("bottomVariants", bottomVariants);
    fields("lettoraPins", lettoraPins);
    fields("objectsDeactivatedWithBottom", objectsDeactivatedWithBottom);
}

void PartHandler::Awake() {
    PartHandlerBase::Awake();
    if (!_selectedCompany) return;
    const auto& company = _selectedCompany->CurrentCompany();
    // Working copies, which UseNarrowBottoms may replace while the template's own values stay.
    activeBottomScale = bottomScale;
    activeBottomOffsetZ = bottomOffsetZ;
    // Zero means that the company sets no limit. A model range of 1 to 3 with company values 0 and
    // 5 becomes 1 to 5.
    if (company.globalMinTilesIndex != 0) minValue = company.globalMinTilesIndex;
    if (company.globalMaxTilesIndex != 0) maxValue = company.globalMaxTilesIndex;
    for (Object* pin : lettoraPins) {
        if (pin) pin->SetActive(company.allowLettora);
    }
}

void PartHandler::Start() {
    if (!_selectedCompany) return;
    // The narrow pieces have to be in bottomParts before BottomChange lays one.
    if (_selectedCompany->CurrentCompany().useNarrowPaving && bottomParts.size() >= 2) UseNarrowBottoms();
    BottomChange();
}

void PartHandler::UseNarrowBottoms() {
    const auto* record = EntryAt(_selectedCompany->CurrentCompany().Graves(Builder::GraveType), Builder::GraveType2());
    if (!record) return Log::Error("PartHandler error: Out of Builder.index");
    const GraveDescription& grave = **record;
    // Two entries are copied, so both lists need at least two: Start has checked bottomParts, and
    // this checks the grave's.
    if (grave.bottomPrefab.size() < 2) return;
    std::copy_n(grave.bottomPrefab.begin(), 2, bottomParts.begin());
    activeBottomScale = grave.bottomScale;
    activeBottomOffsetZ = grave.bottomOffsetZ;
}

void PartHandler::BottomChange() {
    if (bottomParts.empty() || !_selectedCompany || !_builder) return;
    if (instancedBottom) instancedBottom->DestroyImmediate();
    // With a range of 1 to 3, material 2 takes entry 0 and material 5 takes entry 1. Material 0
    // gives index -1, which finds no piece.
    const auto* model = EntryAt(bottomParts, IsPavingTiled() ? 0 : Builder::MaterialQuinaryType > maxValue ? 1 : -1);
    instancedBottom = model ? Instantiate(*model, Owner()) : nullptr;
    Object* bottom = instancedBottom.Get();
    // With nothing underneath, the grave goes back to the ground.
    if (!bottom) return Owner().SetLocalPosition(kZero);

    bottom->SetLocalScale(activeBottomScale);
    bottom->SetLocalPosition(bottom->LocalPosition() + kForward * activeBottomOffsetZ);
    if (!noHeightOffset) {
        const auto* reference = bottom->GetInChildren<HeightReference>();
        // The height is read from world bounds, so the scale must be set before this. A
        // HeightReference inside the piece is measured instead of the whole: if it is 0.12 high,
        // the model rises by 0.12.
        Owner().SetLocalPosition(kUp * HeightOf(reference ? reference->Owner() : *bottom));
    }
    // The new piece comes fresh from its template, so the chosen materials have to be put on
    // again.
    _builder->ChangeMaterialQuinary(Builder::MaterialQuinaryType);
    _builder->ChangeMaterialMain(Builder::MaterialMainType);
}

void PartHandler::MemorialBottomSwitcher(float width) {
    ShowFirstWiderThan(width, bottomVariants, [](const Object& piece) {
        const auto* box = piece.Get<BoxCollider>();
        // A mirrored piece has a negative scale: size 0.4 at scale -1.5 is 0.6 wide, but without
        // the abs it would count as -0.6 and be passed over.
        return box ? std::optional(box->size.x * std::abs(piece.LossyScale().x)) : std::nullopt;
    });
    ShowFirstWiderThan(width, memorialBottoms, [](const Object& piece) {
        const auto* renderer = piece.Get<Renderer>();
        return renderer ? std::optional(renderer->WorldBounds().Size().x) : std::nullopt;
    });
}

void PartHandlerExtended::Describe(Fields& fields) {
    PartHandlerBase::Describe(fields);
    fields("pavingIndex", pavingIndex);
    fields("thisPrefabUsesLastIndex", thisPrefabUsesLastIndex);
    fields("forceMemorialSnapToBackExt", forceMemorialSnapToBackExt);
}

int* PartHandlerExtended::RememberedUrnPaving() const {
    static const std::array remembered{&StaticMethods::UrnV1LastIndex, &StaticMethods::UrnV2LastIndex,
                                       &StaticMethods::UrnV3LastIndex, &StaticMethods::UrnV4LastIndex};
    // The urn lists are 3 to 6, so pavingIndex 3 gives the first entry and 6 the last. Index 0
    // falls outside and gives null.
    const auto* entry = EntryAt(remembered, pavingIndex - CompanyPavingDescriptionSO::kFirstUrnList);
    return entry ? *entry : nullptr;
}

void PartHandlerExtended::InstancePaving(int index) {
    if (!_selectedCompany) return;
    // A reference to the shared choice, so the remembered index set below changes PavingType2 as
    // well.
    int& paving = StaticMethods::PavingType2 = index;
    Log::Info(ToText(paving));
    if (_paving) _paving->Destroy();

    const auto& list =
        *EntryOrFirst(_selectedCompany->CurrentPavingDescription().pavings, pavingIndex, "the paving lists");
    int* remembered = RememberedUrnPaving();
    // The flag is spent on the first call only. With 2 remembered, a first call with 0 lays paving
    // 2, and a later call with 0 lays paving 0.
    if (remembered && thisPrefabUsesLastIndex && std::exchange(preFabInitialized, false)) paving = *remembered;
    const auto* entry = EntryOrFirst(list, paving, CompanyPavingDescriptionSO::kListNames[pavingIndex]);
    if (remembered) *remembered = paving;

    _paving = entry ? Instantiate(IsPavingTiled() ? entry->tilingPrefab : entry->solidPrefab, Owner()) : nullptr;
    if (_paving) {
        _paving->SetLocalPosition(kZero);
        _paving->SetRotation(kNoRotation);
    }
    // Paving 0 does not raise the model, even if it holds a HeightReference.
    const auto* reference = _paving && paving != 0 ? _paving->GetInChildren<HeightReference>() : nullptr;
    Owner().SetLocalPosition(reference ? kUp * HeightOf(reference->Owner()) : kZero);
    // The bench stood on a pin of the old paving, so it is placed again on the new one.
    InstanceBench(StaticMethods::BenchType);
}

void PartHandlerExtended::InstanceBench(int index) {
    if (!_selectedCompany) return;
    StaticMethods::BenchType = index;
    const auto* entry =
        EntryOrFirst(_selectedCompany->CurrentPavingDescription().Bench, StaticMethods::BenchType, "Bench");
    if (_bench) _bench->Destroy();

    Object* benchPin = _paving ? StaticMethods::FindFirstChildByTag(*_paving, Tags::kPinBench) : nullptr;
    // Tells whether the paving has a place for a bench, which may be true while no bench is shown.
    benchInScene = benchPin != nullptr;
    if (benchPin) Log::Info(benchPin->name);
    _bench = benchPin && entry ? Instantiate(entry->bench, *benchPin) : nullptr;
    // Comes last, so that one update covers the bench and a paving that InstancePaving has just
    // laid.
    if (_builder) _builder->MaterialUpdate();
}

void PartHandlerExtended::AddsBottomChangeExtended() {
    // ReplaceAddBottoms tests addsBottom itself; the test here only spares the log line.
    if (addsBottom) Log::Info(ToText(Builder::AddLeftType) + ' ' + ToText(Builder::AddRightType));
    ReplaceAddBottoms();
}

}  // namespace velmora
