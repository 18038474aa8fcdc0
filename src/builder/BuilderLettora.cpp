#include "builder/Builder.h"
#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "inscription/state/LettoraShaderProps.h"
#include "platform/Lists.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/render/Renderer.h"

namespace velmora {
namespace {

/// The plane's renderer, also of a pin that has not woken because its memorial is hidden.
Renderer* PlaneRenderer(const LettoraPin& pin) {
    if (Renderer* renderer = pin.UniversalPlaneRenderer()) return renderer;
    Object* plane = pin.universalPlanePrefab;
    return plane ? plane->Get<Renderer>() : nullptr;
}

}  // namespace

void Builder::CollectLettoraPins() {
    _lettoraPins.clear();
    if (!_parent) return;
    for (LettoraPin* pin : _parent->GetAllInChildren<LettoraPin>(Search::IncludeInactive))
        _lettoraPins.emplace_back(pin);
}

void Builder::RestoreOptionalTextPinIds() {
    for (LettoraPin* pin : _lettoraPins) {
        if (!pin) continue;
        const auto textId = LettoraCache::TryGetActiveOptionalTextId(pin->pinId);
        if (!textId) continue;
        pin->pinId = *textId;
        pin->ContentType = LettoraPin::PinContentType::Text;
        pin->defaultLocalScale = kOne;
    }
}

void Builder::RebuildLettora() {
    for (LettoraPin* pin : _lettoraPins) RebuildSinglePin(pin, true);
    if (LettoraPinHost* host = LettoraPinHost::Current) {
        host->ClampAllScales();
        host->SaveAllPlacementData();
    }
}

void Builder::RebuildSinglePin(LettoraPin* pin, bool global) {
    if (!pin) return;
    const auto& lettora = _selectedCompany->CurrentLettoraDescription();
    Object* plane = pin->universalPlanePrefab;
    if (global) {
        if (plane) plane->SetActive(false);
        pin->EnablePinPlaceholder(false);
        pin->EnableCollider(false);
    }

    const auto block = lettora ? lettora->GetBlock(pin->pinId) : nullptr;
    if (!block) return;
    if (!block->FinalAlbedo || !block->FinalNormal) {
        if (plane) plane->SetActive(false);
        return;
    }

    pin->EnablePinPlaceholder(false);
    if (plane) plane->SetActive(true);
    Renderer* renderer = PlaneRenderer(*pin);
    if (!renderer) return;
    auto material =
        pin->baseLettoraMaterial ? std::make_shared<Material>(*pin->baseLettoraMaterial) : std::make_shared<Material>();
    material->Set(LettoraShaderProps::MainTexID, block->FinalAlbedo);
    material->Set(LettoraShaderProps::NormalID, block->FinalNormal);
    renderer->SetSharedMaterial(std::move(material));
    ApplyPlacement(*pin);
    // A frame stands on the stone from the pose it was given, as it does when a scene starts with it; one whose
    // projector has not started yet is stood there once it does.
    SurfaceProjector* projector = pin->surfaceProjector;
    if (pin->ContentType == LettoraPin::PinContentType::PhotoFrame && projector && projector->HasStarted())
        projector->SnapToSurface();
}

void Builder::ColourAsChosen(LettoraPlacementData& placement) const {
    // The engraving colour chosen for the pin is the one that its list ticks and the mail names; a grave or memorial
    // takes it, rather than white, the colour of the part before, or one it kept from an earlier visit.
    const auto& lettora = _selectedCompany->CurrentLettoraDescription();
    const auto* record =
        lettora ? EntryAt(lettora->LettoraMaterials, LettoraCache::GetLettoraMaterialIndex(placement.pinId)) : nullptr;
    if (!record) return;
    placement.overlayColor = record->overlayColor;
    placement.metallic = record->metallic;
    placement.smoothness = record->smoothness;
}

void Builder::SizeAsChosen(const LettoraPin& pin, LettoraPlacementData& placement) const {
    const int slot = LettoraIds::PhotoframeSlot(pin.pinId);
    const auto& lettora = _selectedCompany->CurrentLettoraDescription();
    const auto* frame =
        lettora && slot >= 0 ? EntryAt(lettora->PhotoFrames, LettoraCache::actualPhotoframeIndex[slot]) : nullptr;
    if (!frame || !frame->useSnapScaling || frame->scaleLock || frame->actualRealWidth <= 0) return;
    const auto* step = EntryAt(frame->sizeSteps, LettoraCache::actualPhotoframeStepIndex[slot]);
    if (step) placement.localScale = pin.defaultLocalScale * (step->step / frame->actualRealWidth);
}

void Builder::ApplyPlacement(LettoraPin& pin) {
    Object* plane = pin.universalPlanePrefab;
    if (!plane) return;
    const float scaleFactor = pin.defaultLocalScale.x;
    LettoraPlacementData* placement = nullptr;
    const bool onGrave = !isMemorialInScene || pin.forceUseGraveToSavePosition;
    if (onGrave) {
        if (currentGraveDescription) {
            placement = &currentGraveDescription->GetOrCreateLettoraPlacement(pin.pinId, scaleFactor,
                                                                              lastGraveDescription.get());
        }
    } else if (currentMemorialDescription) {
        placement = &currentMemorialDescription->GetOrCreateLettoraPlacement(
            pin.pinId, pin.useVariantPlacementData, scaleFactor, lastMemorialDescription.get());
    }
    if (!placement) return Log::Warning("[Builder] No grave or memorial record holds the placement of " + pin.pinId);
    // What is ticked, drawn, stored and mailed is one colour: the one chosen for the pin, also where a grave or
    // memorial kept another from before it was changed.
    if (pin.ContentType != LettoraPin::PinContentType::PhotoFrame) ColourAsChosen(*placement);
    // A frame shows the size step chosen for its slot, which the mail names, also where a grave or memorial kept the
    // frame at another step from an earlier visit.
    if (pin.ContentType == LettoraPin::PinContentType::PhotoFrame) SizeAsChosen(pin, *placement);

    // A copy: the record's list may grow while the pin is set up.
    const LettoraPlacementData data = *placement;
    plane->SetLocalPosition(data.localPosition);
    plane->SetLocalEulerAngles(data.localRotation);
    plane->SetLocalScale(data.localScale);

    if (pin.ContentType != LettoraPin::PinContentType::PhotoFrame) {
        Renderer* renderer = PlaneRenderer(pin);
        const MaterialPtr material = renderer ? renderer->SharedMaterial() : nullptr;
        if (!material) return;
        material->Set(LettoraShaderProps::ColorID, data.overlayColor);
        material->Set(LettoraShaderProps::MetallicID, data.metallic);
        material->Set(LettoraShaderProps::SmoothnessID, data.smoothness);
        material->SetTextureOffset(LettoraShaderProps::MainTexID, data.texOffest);
        material->SetTextureOffset(LettoraShaderProps::NormalID, data.texOffest);
        return;
    }

    const auto& lettora = _selectedCompany->CurrentLettoraDescription();
    if (!lettora) return;
    if (Ref<Object>* frame = PhotoFrameInstance(pin.pinId)) {
        if (Object* previous = *frame) previous->DestroyImmediate();
        *frame = nullptr;
        const int slot = LettoraIds::PhotoframeSlot(pin.pinId);
        const int index = LettoraCache::actualPhotoframeIndex[slot];
        if (const auto* entry = EntryAt(lettora->PhotoFrames, index)) {
            if (entry->photoFrame) *frame = Instantiate(entry->photoFrame, *plane);
        } else {
            Log::Warning(QString("[Builder] Photo frame %1 of %2 is not in the catalog, which has %3.")
                             .arg(ToText(index), pin.pinId, ToText(Count(lettora->PhotoFrames))));
        }
    }
    if (lettora->AddMaterials.empty()) return Log::Info("No Photo Frame Material to change!!!");
    ChangeMemorialAddMaterial(LettoraCache::memorialAddMaterialType);
}

void Builder::ChangeMemorialAddMaterial(int index) {
    const auto& lettora = _selectedCompany->CurrentLettoraDescription();
    const auto* entry = lettora ? EntryAt(lettora->AddMaterials, index) : nullptr;
    if (!entry) {
        return Log::Warning(QString("[Builder] Memorial-add material %1 is not in the catalog, which has %2.")
                                .arg(ToText(index), ToText(lettora ? Count(lettora->AddMaterials) : 0)));
    }
    LettoraCache::memorialAddMaterialType = index;
    if (!_grave) return;
    for (Renderer* renderer : Renderer::Active()) {
        Object& part = renderer->Owner();
        if (part.layer == Layers::kNonary && part.IsWithin(*_grave)) renderer->SetSharedMaterial(entry->material);
    }
}

void Builder::DestroyPinObject(const QString& pinId) {
    Ref<Object>* frame = PhotoFrameInstance(pinId);
    if (!frame) return;
    if (Object* instance = *frame) instance->DestroyImmediate();
    *frame = nullptr;
}

Ref<Object>* Builder::PhotoFrameInstance(const QString& pinId) {
    switch (LettoraIds::PhotoframeSlot(pinId)) {
        case 0: return &_photoFrame0;
        case 1: return &_photoFrame1;
        case 2: return &_photoFrame2;
        default: return nullptr;
    }
}

}  // namespace velmora
