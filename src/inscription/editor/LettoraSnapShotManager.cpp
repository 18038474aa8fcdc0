/*
 * Links the catalog's active block, the field templates and the live column of fields. Loading
 * picks the font, turns the block's records into objects, then has the UI manager rebuild from the
 * column, recalculate the fonts and refresh the layout. Saving goes the other way and also copies
 * the last rendered maps from the cache into the block. Both log an error and change no field or
 * record when no block is active.
 */
#include "inscription/editor/LettoraSnapShotManager.h"

#include "inscription/editor/LettoraFieldTemplates.h"
#include "inscription/editor/LettoraUIManager.h"
#include "inscription/state/LettoraCache.h"
#include "platform/Log.h"

namespace velmora {

CompanyLettoraDescriptionSO* LettoraSnapShotManager::Catalog() const {
    return _selectedCompany ? _selectedCompany->CurrentLettoraDescription().get() : nullptr;
}

// Built on first use and then kept, so a catalog selected later does not change them. The editor's
// own set comes first and each catalog description replaces just its own entry, so a catalog with
// one of the three leaves the other two as the editor made them.
const LettoraFieldTemplates& LettoraSnapShotManager::Templates() {
    if (templates_) return *templates_;
    templates_ = MakeLettoraFieldTemplates();
    if (const auto* catalog = Catalog()) {
        for (auto [made, description] : {std::pair{&templates_->name, catalog->TMPField_Prefab.get()},
                                         {&templates_->dateLine, catalog->DateLineField_Prefab.get()},
                                         {&templates_->spacer, catalog->VerticalSpacer_Prefab.get()}}) {
            if (description) *made = MakeLettoraField(*description);
        }
    }
    return *templates_;
}

void LettoraSnapShotManager::Awake() {
    for (Object* button : {buttonLoad.Get(), buttonSave.Get()}) {
        if (button) button->SetActive(createDefaultBlockIfMissing);
    }
    OnButtonLoadSnapshot();
}

void LettoraSnapShotManager::OnButtonLoadSnapshot() {
    CompanyLettoraDescriptionSO* catalog = Catalog();
    if (catalog && createDefaultBlockIfMissing) catalog->SetActiveBlock(CompanyLettoraDescriptionSO::kDefaultBlockId);
    if (!catalog || !catalog->ActiveBlock()) {
        Log::Error("OnButtonLoadSnapshot: No active LettoraBlock set.");
        return;
    }
    if (!snapshotParent) return;
    const LettoraBlock& block = *catalog->ActiveBlock();
    LettoraUIManager* host = LettoraUIManager::Current();
    if (host) {
        // Set before LoadLayout, so that the font is already in place when the fields are created.
        host->currentFont = block.savedFont                  ? block.savedFont
                            : LettoraCache::lastUsedFont     ? LettoraCache::lastUsedFont
                            : !catalog->LettoraFonts.empty() ? catalog->LettoraFonts.front().fontAsset
                                                             : nullptr;
    }
    LoadLayout(*snapshotParent, block, Templates());
    if (!host) return;
    host->UpdateFontHighlight();
    host->RebuildFromLayout(*snapshotParent);
    RecalculateWhenReady();
    host->RefreshLayout();
}

// Recalculates at once when the UI is ready, else on the ready event. The handler unsubscribes
// before it recalculates, so a later event does not run it again. The unsubscribe in the ready
// branch drops a subscription that an earlier load may have left waiting.
void LettoraSnapShotManager::RecalculateWhenReady() {
    if (LettoraUIManager::IsUIReady) {
        LettoraUIManager::UIReady.Unsubscribe(*this);
        LettoraUIManager::InvokeFontRecalculate();
        return;
    }
    LettoraUIManager::UIReady.Subscribe(*this, [this] {
        LettoraUIManager::UIReady.Unsubscribe(*this);
        LettoraUIManager::InvokeFontRecalculate();
    });
}

void LettoraSnapShotManager::SaveSnapShot() {
    CompanyLettoraDescriptionSO* catalog = Catalog();
    if (catalog && !catalog->ActiveBlock() && createDefaultBlockIfMissing) {
        Log::Warning("SaveSnapShot: Creating default LettoraBlock (dev mode).");
        catalog->SetActiveBlock(CompanyLettoraDescriptionSO::kDefaultBlockId);
    }
    if (!catalog || !catalog->ActiveBlock()) {
        Log::Error("SaveSnapShot: No active LettoraBlock set.");
        return;
    }
    if (!snapshotParent) return;
    LettoraBlock& block = *catalog->ActiveBlock();
    const auto* host = LettoraUIManager::Instance();
    SaveLayout(*snapshotParent, block, host ? host->CurrentFont() : nullptr);
    // SaveLayout has just measured this width, so it must run first. The width decides, not the
    // number of records: a column that takes up no width loses its maps. The cache is cleared as
    // well, so that the next save does not copy an older render.
    if (block.totalFieldsWidth > 0) {
        block.FinalAlbedo = LettoraCache::LastRender_Albedo;
        block.FinalNormal = LettoraCache::LastRender_Normal;
    } else {
        LettoraCache::LastRender_Albedo = LettoraCache::LastRender_Normal = nullptr;
        block.FinalAlbedo = block.FinalNormal = nullptr;
    }
}

}  // namespace velmora
