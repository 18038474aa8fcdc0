/*
 * Paints the grave layer by layer: PaintLayer gives the chosen material to the active renderers of
 * one object layer within the grave, and MaterialChange repeats this for each material layer.
 * MaterialUpdate also tells the listeners. ResetStones only puts the indices back to the company's
 * defaults and paints nothing itself.
 */
#include "builder/Builder.h"
#include "builder/PartHandler.h"
#include "builder/TextureHelpers.h"
#include "platform/Lists.h"

namespace velmora {

void Builder::PaintLayer(MaterialLayer layer, int index) {
    const Layer target = Layers::kPainted[layer];
    materialTypes[layer] = index;
    const auto* entry = EntryOrFirst(Company().Materials(layer), materialTypes[layer], "Materials" + target.Name());
    if (!entry) return;

    // A reference into materialCounts, so the layer's count starts afresh with each paint.
    int& count = materialCounts[layer] = 0;
    // Parts that are hidden now are passed over and need another paint once they show.
    for (Renderer* renderer : Renderer::Active()) {
        Object& part = renderer->Owner();
        if (part.layer != target || !_grave || !part.IsWithin(*_grave)) continue;
        renderer->SetSharedMaterial((*entry)->Material);
        ++count;
        if (auto* maps = layer == MaterialLayer::Septenary2 ? part.Get<RuntimeMaterialMapOverride>() : nullptr) {
            Log::Info("Add Left obsahuje material override>" + part.name);
            maps->ApplySpecialMaterial();
        }
    }
    if (layer == MaterialLayer::Quinary) {
        const auto* handler = _grave ? _grave->Get<PartHandler>() : nullptr;
        if (!handler) Log::Info("No PartHandler, using PartHandlerExtended or none");
        // Keeps the count above zero for a grave that forces this layer: with no quinary part in
        // the scene it becomes 1.
        if (handler && handler->forceQuinary) ++count;
    }
    NotifyMaterialChanged();
}

void Builder::MaterialChange() {
    for (MaterialLayer layer : kMaterialLayers) PaintLayer(layer, materialTypes[layer]);
}

void Builder::MaterialUpdate() {
    MaterialChange();
    materialsUpdatedEvent();
}

void Builder::ResetStones() {
    const auto& company = Company();
    MaterialMainType = MaterialSecondaryType = MaterialQuaternaryType = company.defaultMaterial;
    MaterialSeptenaryType = MaterialOctonaryType = company.defaultMaterial;
    MaterialTertiaryType = MaterialTertiary2Type = company.defaultMemorialMaterial;
    MaterialSenaryType = company.syncSenary ? company.defaultMaterial : company.defaultBorderMaterial;
}

void Builder::ResetMaterials() {
    ResetStones();
    materialsResetEvent();
    EventSystem::SetSelected(nullptr);
}

}  // namespace velmora
