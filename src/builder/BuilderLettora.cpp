// Stand-in for the builder's pin operations until they are written: a pin shows its block's maps, or nothing.
#include "builder/Builder.h"
#include "builder/LettoraPin.h"
#include "inscription/state/LettoraCache.h"

namespace velmora {

void Builder::RebuildLettoraForCurrentPin(LettoraPin* target) {
    if (!target) return;
    LettoraPin& pin = *target;
    Object* plane = pin.universalPlanePrefab;
    const auto& lettora = _selectedCompany->CurrentLettoraDescription();
    const auto block = lettora ? lettora->GetBlock(pin.pinId) : nullptr;
    if (!plane || !block) return;
    if (!block->FinalAlbedo || !block->FinalNormal) return plane->SetActive(false);
    if (pin.uiPlaceholder) pin.uiPlaceholder->SetActive(false);
    plane->SetActive(true);
    if (Renderer* renderer = plane->Get<Renderer>()) {
        auto material = std::make_shared<Material>(pin.baseLettoraMaterial ? *pin.baseLettoraMaterial : Material());
        material->Set("_MainTex", block->FinalAlbedo);
        material->Set("_NormalTex", block->FinalNormal);
        renderer->SetSharedMaterial(material);
    }
}

void Builder::ChangeMemorialAddMaterial(int index) { LettoraCache::memorialAddMaterialType = index; }

void Builder::DestroyPinObject(const QString&) {}

}  // namespace velmora
