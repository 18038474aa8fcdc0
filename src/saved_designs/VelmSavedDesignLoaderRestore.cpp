/*
 * Puts a saved design back into the static builder state, the company's catalog records and the
 * Lettora cache. CanRestoreLettora goes through the document's Lettora part first and refuses what
 * cannot be resolved, writing nothing itself; the restoring methods then skip or replace entries
 * that do not fit. Both halves of the restore look up grave and memorial through the same helpers
 * and the same resolved indices, so they reach the same catalog records. RestoreLettora clears the
 * old state before it fills in placements, pictures, text blocks and material indices, in that
 * order. ArmAutomaticRestore finally sets the flag that tells whether texts are waiting to be
 * rendered.
 */
#include "builder/Builder.h"
#include "common/StaticMethods.h"
#include "configurator/ConfiguratorManager.h"
#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "platform/Lists.h"
#include "saved_designs/SavedDesignKeys.h"
#include "saved_designs/VelmSavedDesignLoader.h"

namespace velmora {
namespace {

const QString kPrefix = "[VelmSavedDesignLoader] ";

void Error(const QString& line) { Log::Error(kPrefix + line); }
void Warning(const QString& line) { Log::Warning(kPrefix + line); }
void Info(const QString& line) { Log::Info(kPrefix + line); }

using Lettora = CompanyLettoraDescriptionSO;

// An index that does not fit the list gives a null record, which callers have to test. The pointer
// returned shares the catalog's own record, so a variant index or a placement written through it
// changes the catalog and not a copy.
std::shared_ptr<GraveDescription> GraveRecord(const CompanyScriptableObject& company,
                                              const ResolvedSavedDesign& resolved) {
    const auto* record = EntryAt(company.Graves(resolved.graveType), resolved.graveIndex);
    return record ? *record : nullptr;
}

/// None when the memorial is not available.
std::shared_ptr<MemorialDescription> MemorialRecord(const CompanyScriptableObject& company,
                                                    const ResolvedSavedDesign& resolved) {
    if (!resolved.memorialAvailable) return nullptr;
    // The alternative list is asked for only with urn graves; with any other type a set
    // hasAlternative is ignored.
    const bool alternative = resolved.memorialType == kUrnGrave && resolved.hasAlternative;
    const auto* record = EntryAt(company.MemorialsFor(resolved.memorialType, alternative), resolved.memorialIndex);
    return record ? *record : nullptr;
}

// Case is ignored but spaces are not: a target with a trailing blank matches neither name, and
// CanRestoreLettora then refuses the document.
bool IsTarget(const QString& target, const QString& name) { return target.compare(name, Qt::CaseInsensitive) == 0; }

/// An ornament's or a photo frame's picture in the pin's block, which then has no text.
void ShowPicture(Lettora& catalog, const QString& pinId, const Lettora::LettoraOrnamentDescription& picture) {
    LettoraBlock& block = catalog.SetActiveBlock(pinId);
    // Emptying snapshots and font keeps an earlier text of the same pin from staying in the block
    // beside the picture.
    block.snapshots.clear();
    block.savedFont = nullptr;
    block.FinalAlbedo = picture.albedoTexture;
    block.FinalNormal = picture.normalTexture;
    block.totalFieldsHeight = picture.textureHeight;
    block.totalFieldsWidth = picture.textureWidth;
    block.contentOffsetX = 0;
}

int PhotoframeStep(const Lettora::PhotoFrameDescription& frame, int saved) {
    // A frame without snap scaling has step 0 whatever was saved. The test for an empty list must
    // also come before the clamp, whose upper bound would otherwise be -1, below its lower bound
    // of 0, which std::clamp does not allow.
    if (!frame.useSnapScaling || frame.sizeSteps.empty()) return 0;
    // With four steps, a saved 7 becomes 3 and a saved -1 becomes 0.
    return std::clamp(saved, 0, Count(frame.sizeSteps) - 1);
}

/// An urn model may take the paving last used with its list in place of the one given, so that is set too.
void WritePavingAndBench(const ResolvedSavedDesign& resolved) {
    // A negative index means that the paving was not resolved; the present choice then stays. The
    // bench below follows the same rule.
    if (resolved.pavingIndex >= 0) {
        StaticMethods::PavingType2 = resolved.pavingIndex;
        // The array holds the addresses of the static variables, not their values, so building it
        // once is enough and the write below reaches the live variable. Its order must follow the
        // order of the urn lists.
        static const std::array remembered{&StaticMethods::UrnV1LastIndex, &StaticMethods::UrnV2LastIndex,
                                           &StaticMethods::UrnV3LastIndex, &StaticMethods::UrnV4LastIndex};
        // A list number equal to kFirstUrnList gives entry 0, UrnV1LastIndex, and kFirstUrnList +
        // 3 gives UrnV4LastIndex. Any other list falls outside the array, so EntryAt returns null
        // and nothing is remembered.
        if (const auto* last = EntryAt(remembered, resolved.pavingList - CompanyPavingDescriptionSO::kFirstUrnList))
            **last = resolved.pavingIndex;
    }
    if (resolved.benchIndex >= 0) StaticMethods::BenchType = resolved.benchIndex;
}

}  // namespace

// Stops at the first problem, logs it and returns false. Text blocks, frame steps and material
// indices are not tested here: RestoreLettora replaces a font index that does not fit with the
// first font, and PhotoframeStep clamps the step.
bool VelmSavedDesignLoader::CanRestoreLettora(const VelmSavedDesignDocument& document,
                                              const ResolvedSavedDesign& resolved) const {
    if (!document.lettora) return true;
    const VelmLettoraSaveData& lettora = *document.lettora;
    // The pointer is null both without a company and without a catalog, so the one test below
    // covers both, and selectedCompany can be used after it.
    const auto& catalog = selectedCompany ? selectedCompany->CurrentLettoraDescription() : nullptr;
    if (!catalog) {
        Error("CurrentLettoraDescription missing.");
        return false;
    }
    const CompanyScriptableObject& company = selectedCompany->CurrentCompany();
    if (!GraveRecord(company, resolved)) {
        Error("Resolved grave description missing.");
        return false;
    }
    // An unavailable memorial is no reason to refuse: RestoreLettora leaves its placements out.
    // Only a memorial that is said to be available must have a record.
    if (resolved.memorialAvailable && !MemorialRecord(company, resolved)) {
        Error("Resolved memorial description missing.");
        return false;
    }
    for (const VelmLettoraPlacementSaveData& entry : lettora.placements) {
        // An entry with a blank pin is passed over in all three lists, so it cannot make the whole
        // document fail.
        if (entry.pinId.trimmed().isEmpty()) continue;
        if (!IsTarget(entry.target, SavedDesignKeys::kGraveTarget) &&
            !IsTarget(entry.target, SavedDesignKeys::kMemorialTarget)) {
            Error("Unknown Lettora placement target: " + entry.target);
            return false;
        }
    }
    for (const VelmOrnamentSaveData& entry : lettora.ornaments) {
        if (entry.pinId.trimmed().isEmpty()) continue;
        // The index is tested against the catalog of the current company: with five ornaments, 0
        // to 4 pass and 5 is refused.
        if (!EntryAt(catalog->LettoraOrnaments, entry.ornamentIndex)) {
            Error("Invalid ornament index: " + entry.pinId + " / " + ToText(entry.ornamentIndex));
            return false;
        }
        // The slot later serves as an index into LettoraCache::actualOrnamentIndex, so a negative
        // one must not get through.
        if (LettoraIds::OrnamentSlot(entry.pinId) < 0) {
            Error("Unknown ornament pinId: " + entry.pinId);
            return false;
        }
    }
    for (const VelmPhotoframeSaveData& entry : lettora.photoframes) {
        if (entry.pinId.trimmed().isEmpty()) continue;
        if (!EntryAt(catalog->PhotoFrames, entry.photoframeIndex)) {
            Error("Invalid photoframe index: " + entry.pinId + " / " + ToText(entry.photoframeIndex));
            return false;
        }
        if (LettoraIds::PhotoframeSlot(entry.pinId) < 0) {
            Error("Unknown photoframe pinId: " + entry.pinId);
            return false;
        }
    }
    return true;
}

// Writes static state and catalog records only. A material, paving or bench that was not resolved
// keeps its present value, whereas an unresolved add is reset.
void VelmSavedDesignLoader::WriteDesignState(const ResolvedSavedDesign& resolved) const {
    if (!selectedCompany) return;
    const CompanyScriptableObject& company = selectedCompany->CurrentCompany();
    Builder::GraveType = resolved.graveType;
    Builder::SetGraveType2(resolved.graveIndex);
    ConfiguratorManager::listMaterialsMenuCount = 2;
    // The variant is kept in the catalog's grave record and not in Builder. GraveData reads it
    // from there when the design is saved again.
    if (const auto grave = GraveRecord(company, resolved)) grave->currentVariantIndex = resolved.graveVariantIndex;

    StaticMethods::memorialActiveOnStart = resolved.memorialActive;
    StaticMethods::memorialBottomActiveOnStart = resolved.memorialBottomActive;
    if (resolved.memorialAvailable) {
        Builder::MemorialType = resolved.memorialType;
        Builder::MemorialType2 = resolved.memorialIndex;
        Builder::hasAlternative = resolved.hasAlternative;
        // The two urn lists each remember their own last index. With hasAlternative set and
        // memorial index 3, lastType2IndexAlternative becomes 3 and lastType2Index keeps its
        // value.
        if (resolved.memorialType == kUrnGrave)
            (resolved.hasAlternative ? Builder::lastType2IndexAlternative : Builder::lastType2Index) =
                resolved.memorialIndex;
    } else {
        // Without a memorial the state names entry 0 of the grave's own kind, and both remembered
        // urn indices return to 0, so the memorial choice of the design shown before does not
        // carry over.
        Builder::MemorialType = resolved.graveType;
        Builder::MemorialType2 = 0;
        Builder::hasAlternative = false;
        Builder::lastType2Index = Builder::lastType2IndexAlternative = 0;
    }

    for (MaterialLayer layer : kMaterialLayers) {
        // kMaterialIndex gives a pointer to the member of ResolvedSavedDesign that belongs to the
        // layer, so one loop serves all layers.
        const int index = resolved.*ResolvedSavedDesign::kMaterialIndex[layer];
        if (index >= 0) Builder::materialTypes[layer] = index;
    }
    // A document names only the adds that stood on the grave, so every other slot had the entry "none"; keeping the
    // index of the design shown before would bring that design's vase along.
    for (AddSlot slot : kAddSlots) {
        // A resolved index is taken as it is. An unresolved one becomes kNoAdd if the company's
        // list is long enough to have that entry, otherwise 0, so that the slot does not point
        // past the end of its list.
        const int index = resolved.*ResolvedSavedDesign::kAddIndex[slot];
        Builder::addTypes[slot] = index >= 0                                    ? index
                                  : Count(company.Adds(slot)) > Builder::kNoAdd ? Builder::kNoAdd
                                                                                : 0;
    }
    Builder::lastAddsState = resolved.addsActive ? Builder::kAddsOnWithAdd : Builder::kAddsOff;
    WritePavingAndBench(resolved);

    // The first arg call fills nine markers; the tenth value goes through a second call for the
    // one marker left.
    Info(QString("Builder restored:\nGraveType=%1 GraveType2=%2\nMemorialType=%3 MemorialType2=%4\n"
                 "MaterialMainType=%5 MaterialSecondaryType=%6 MaterialQuinaryType=%7\n"
                 "AddLeftType=%8 AddRightType=%9 AddCenterType=%10")
             .arg(ToText(Builder::GraveType), ToText(Builder::GraveType2()), ToText(Builder::MemorialType),
                  ToText(Builder::MemorialType2), ToText(Builder::MaterialMainType),
                  ToText(Builder::MaterialSecondaryType), ToText(Builder::MaterialQuinaryType),
                  ToText(Builder::AddLeftType), ToText(Builder::AddRightType))
             .arg(ToText(Builder::AddCenterType)));
}

void VelmSavedDesignLoader::RestoreLettora(const VelmSavedDesignDocument& document,
                                           const ResolvedSavedDesign& resolved) const {
    if (!selectedCompany) return;
    CompanyScriptableObject& company = selectedCompany->CurrentCompany();
    const auto& catalog = selectedCompany->CurrentLettoraDescription();
    // Placements live in catalog records that outlast a design, and the loop below only appends.
    // Without this clearing, the placements of earlier designs would stay and those of a design
    // opened twice would double.
    company.ClearAllGravePlacementData();
    company.ClearAllMemorialPlacementData();
    if (catalog) catalog->RemoveAllBlocks();
    LettoraCache::ClearOptionalTextPins();
    LettoraCache::ResetSlotIndices();
    LettoraCache::ClearLettoraMaterialIndices();
    // This return comes after the clearing, so opening a design without Lettora data also removes
    // the inscription shown before.
    if (!document.lettora) {
        Debug("Saved design contains no Lettora data.");
        return;
    }
    const VelmLettoraSaveData& lettora = *document.lettora;
    if (!catalog) return;

    const int addMaterial = lettora.memorialAddMaterialType;
    // With three materials, a saved 5 becomes 0 and is logged. An empty list gives 0 as well, but
    // without a warning.
    LettoraCache::memorialAddMaterialType = EntryAt(catalog->AddMaterials, addMaterial) ? addMaterial : 0;
    if (!EntryAt(catalog->AddMaterials, addMaterial) && !catalog->AddMaterials.empty())
        Warning("Memorial add material index out of range: " + ToText(addMaterial) + ". Using 0.");

    const auto grave = GraveRecord(company, resolved);
    const auto memorial = MemorialRecord(company, resolved);
    for (const VelmLettoraPlacementSaveData& entry : lettora.placements) {
        if (entry.pinId.trimmed().isEmpty()) continue;
        const bool onGrave = IsTarget(entry.target, SavedDesignKeys::kGraveTarget);
        // The cast gives both branches the common base type. The memorial pointer is null when the
        // saved memorial is unavailable, and its placements are then skipped one by one.
        PlacementList* owner = onGrave ? static_cast<PlacementList*>(grave.get()) : memorial.get();
        if (!owner) {
            Debug("Skipping memorial placement because the saved memorial is unavailable: " + entry.pinId);
            continue;
        }
        // The values are handed over by position, so their order must match the placement record;
        // neighbours such as metallic and smoothness could be swapped unnoticed.
        owner->lettoraPlacements.push_back({entry.pinId, entry.useVariantPlacementData, entry.localPosition,
                                            entry.localRotation, entry.localScale, entry.overlayColor, entry.metallic,
                                            entry.smoothness, entry.texOffset});
        Debug("Placement restored: " + entry.target + " / " + entry.pinId +
              " / variant=" + ToText(entry.useVariantPlacementData));
    }

    for (const VelmOrnamentSaveData& entry : lettora.ornaments) {
        const int slot = LettoraIds::OrnamentSlot(entry.pinId);
        const auto* ornament = EntryAt(catalog->LettoraOrnaments, entry.ornamentIndex);
        // Entries that CanRestoreLettora passes over or refuses are skipped here, before the slot
        // is used as an array index.
        if (slot < 0 || !ornament) continue;
        LettoraCache::actualOrnamentIndex[slot] = entry.ornamentIndex;
        ShowPicture(*catalog, entry.pinId, *ornament);
        Debug("Ornament restored: " + entry.pinId + " / index=" + ToText(entry.ornamentIndex));
    }
    for (const VelmPhotoframeSaveData& entry : lettora.photoframes) {
        const int slot = LettoraIds::PhotoframeSlot(entry.pinId);
        const auto* frame = EntryAt(catalog->PhotoFrames, entry.photoframeIndex);
        if (slot < 0 || !frame) continue;
        // The cache receives the clamped step and not the saved one, so PhotoframeData later reads
        // a step that was fitted to this frame.
        const int step = PhotoframeStep(*frame, entry.stepIndex);
        LettoraCache::actualPhotoframeIndex[slot] = entry.photoframeIndex;
        LettoraCache::actualPhotoframeStepIndex[slot] = step;
        ShowPicture(*catalog, entry.pinId, *frame);
        Debug("Photoframe restored: " + entry.pinId + " / index=" + ToText(entry.photoframeIndex) +
              " / step=" + ToText(step));
    }

    for (const VelmLettoraTextBlockSaveData& entry : lettora.textBlocks) {
        if (entry.blockId.trimmed().isEmpty()) continue;
        LettoraBlock& block = catalog->SetActiveBlock(entry.blockId);
        block.snapshots = entry.snapshots;
        // All optional pins were cleared above; a slot is switched on again only if its block has
        // snapshots. The cache knows it by the pin that GetOrnamentPinId returns, not by the
        // block's own id.
        if (!block.snapshots.empty() && LettoraIds::IsOptionalTextSlot(entry.blockId))
            LettoraCache::SetOptionalTextActive(LettoraIds::GetOrnamentPinId(entry.blockId), true);
        block.savedFont = nullptr;
        // TextBlockData saves -1 when a block's font is not in the catalog; such an index ends at
        // the first font. If the catalog has no fonts at all, savedFont stays null.
        if (const auto* font = EntryAt(catalog->LettoraFonts, entry.fontIndex)) {
            block.savedFont = font->fontAsset;
        } else if (!catalog->LettoraFonts.empty()) {
            Warning("Invalid Lettora font index: " + ToText(entry.fontIndex) + ". Using first font.");
            block.savedFont = catalog->LettoraFonts.front().fontAsset;
        }
        // The maps are rendered again from the snapshots.
        block.FinalAlbedo = block.FinalNormal = nullptr;
        block.totalFieldsHeight = block.totalFieldsWidth = block.contentOffsetX = 0;
        Debug("Text block restored: " + entry.blockId + " / font=" + ToText(entry.fontIndex) +
              " / snapshots=" + ToText(Count(entry.snapshots)));
    }

    // Material indices must be written after ClearLettoraMaterialIndices above, or they would be
    // lost again. Photo frames have no loop here because their entries carry no material index.
    for (const VelmOrnamentSaveData& entry : lettora.ornaments) {
        if (!entry.pinId.isEmpty()) LettoraCache::SetLettoraMaterialIndex(entry.pinId, entry.materialIndex);
    }
    for (const VelmLettoraTextBlockSaveData& entry : lettora.textBlocks) {
        if (!entry.blockId.isEmpty()) LettoraCache::SetLettoraMaterialIndex(entry.blockId, entry.materialIndex);
    }
    Debug("Lettora data restored into runtime descriptions.");
}

// One text block with an id and snapshots is enough. Ornaments and photo frames do not count, as
// ShowPicture has already given their blocks finished textures.
bool VelmSavedDesignLoader::ArmAutomaticRestore(const VelmSavedDesignDocument& document) const {
    bool needed = false;
    if (document.lettora) {
        for (const VelmLettoraTextBlockSaveData& entry : document.lettora->textBlocks)
            needed = needed || (!entry.blockId.trimmed().isEmpty() && !entry.snapshots.empty());
    }
    // Written in both cases, so a flag left set by the design opened before is taken back.
    // returnToLettoraMode, in contrast, is changed only when a restore is needed.
    LettoraCache::restoreSavedDesignLettora = needed;
    if (needed) LettoraCache::returnToLettoraMode = false;
    Debug("Automatic Lettora restore: " + ToText(needed));
    return needed;
}

}  // namespace velmora
