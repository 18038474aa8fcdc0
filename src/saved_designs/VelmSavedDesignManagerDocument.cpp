/*
 * Reads the design in the scene out of the static builder state, the scene's Builder, the catalog
 * and the Lettora cache, and turns it into a document. BuildDocument gathers the parts through
 * small readers that give an empty result for what they cannot find, so a missing record drops one
 * part and not the document. BuildLettora starts from the placements: their pins decide which
 * ornaments, photo frames and text blocks are written. Records are stored with label and name, and
 * the Lettora entries also with the index by which they are restored. BuildOptionalName makes the
 * design's display name from the same grave and memorial lookups.
 */
#include "builder/Builder.h"
#include "builder/PartHandler.h"
#include "common/StaticMethods.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "platform/Lists.h"
#include "platform/locale/Localization.h"
#include "saved_designs/SavedDesignKeys.h"
#include "saved_designs/SavedDesignText.h"
#include "saved_designs/VelmSavedDesignManager.h"

namespace velmora {
namespace {

const QString kPrefix = "[VelmSavedDesignManager] ";
using Lettora = CompanyLettoraDescriptionSO;

void Warning(const QString& line) { Log::Warning(kPrefix + line); }

/// The entry at the index, or null; also for a list entry that is null.
template <class Record>
Record* RecordAt(const Catalog<Record>& list, int index) {
    // EntryAt points at the list's smart pointer and not at the record, hence the second step. The
    // raw pointer returned is only borrowed; the catalog keeps the ownership.
    const auto* entry = EntryAt(list, index);
    return entry ? entry->get() : nullptr;
}

/// The text of a key of the table "Lettora"; the key itself when the table lacks it, empty for a blank key.
QString LettoraName(const QString& key) {
    return key.trimmed().isEmpty() ? QString() : Localization::LookupOr("Lettora", key, key);
}

/// The design's memorial record and its category, from the kind, the index and the alternative urn list.
std::pair<MemorialDescription*, QString> CurrentMemorial(const CompanyScriptableObject& company) {
    const int kind = Builder::MemorialType;
    // The kind is used as an index into kMemorialCategories below, so a value outside the known
    // kinds has to end here.
    if (kind < kSingleGrave || kind > kUrnGrave) return {nullptr, {}};
    const bool alternative = kind == kUrnGrave && Builder::hasAlternative;
    // Memorials of the alternative urn list are saved under the category of single graves,
    // although the kind written to the document remains the urn grave.
    const QString& category = SavedDesignKeys::kMemorialCategories[alternative ? kSingleGrave : kind];
    // The record can be null while the category is set, for instance when the index is past the
    // end of the list; callers go by the record.
    return {RecordAt(company.MemorialsFor(kind, alternative), Builder::MemorialType2), category};
}

// GraveType chooses the list and GraveType2 the entry in it. A result that is not null also proves
// that the kind is in range, which GraveData needs for its category lookup.
GraveDescription* CurrentGrave(const CompanyScriptableObject& company) {
    const int kind = Builder::GraveType;
    if (kind < kSingleGrave || kind > kUrnGrave) return nullptr;
    return RecordAt(company.Graves(kind), Builder::GraveType2());
}

std::optional<VelmGraveSaveData> GraveData(const CompanyScriptableObject& company) {
    const GraveDescription* grave = CurrentGrave(company);
    if (!grave) {
        Warning("Grave not found from Builder state.");
        return std::nullopt;
    }
    // The variant comes from the catalog record, where WriteDesignState puts it when a design is
    // opened.
    return VelmGraveSaveData{Builder::GraveType, SavedDesignKeys::kGraveCategories[Builder::GraveType], grave->Label,
                             grave->Name, grave->currentVariantIndex};
}

std::optional<VelmMemorialSaveData> MemorialData(const CompanyScriptableObject& company, const Builder* builder) {
    const auto [memorial, category] = CurrentMemorial(company);
    if (!memorial) {
        Warning("Memorial not found from Builder state.");
        return std::nullopt;
    }
    // Without a Builder the memorial counts as not in the scene, yet its record is still saved.
    const bool inScene = builder && builder->isMemorialInScene;
    const bool active = StaticMethods::memorialActiveOnStart;
    // Only a memorial that stands in the scene gives its name. One named "Arch" that is switched
    // off is saved as "Arch – inactive"; the label stays unchanged, so the suffix does not disturb
    // a lookup by label.
    QString name = inScene ? memorial->Name : QString();
    if (!active) name += QString::fromUtf8(" – inactive");
    // With a Builder the scene itself is asked, provided that it has a parent; without one the
    // start flag has to do.
    const bool bottom =
        builder ? builder->_parent && builder->RealBottomInScene() : StaticMethods::memorialBottomActiveOnStart;
    return VelmMemorialSaveData{Builder::MemorialType,
                                category,
                                memorial->Label,
                                name,
                                inScene,
                                active,
                                bottom,
                                Builder::MemorialType == kUrnGrave && Builder::hasAlternative};
}

/// Whether the layer is to be seen on the model, by the rules of each layer.
bool LayerUsed(MaterialLayer layer, const Builder& builder) {
    const int count = builder.materialCounts[layer];
    // False only when a memorial is in the scene and switched off. With no memorial in the scene
    // the flag has no say, and the layer's count alone decides.
    const bool memorialShown = StaticMethods::memorialActiveOnStart || !builder.isMemorialInScene;
    switch (layer) {
        case MaterialLayer::Tertiary:
        case MaterialLayer::Tertiary2: return memorialShown && count > 0;
        case MaterialLayer::Quinary:
        // These two layers are judged by the chosen entry and not by a count: entry 0 stands for
        // unused.
        case MaterialLayer::Senary: return Builder::materialTypes[layer] != 0;
        case MaterialLayer::Septenary:
        // A count above zero is not enough for these layers; a real add must be present as well.
        case MaterialLayer::Septenary2: return builder.HasRealAdd() && count > 0;
        default: return count > 0;
    }
}

// Only two layers have a category of their own. The others share the main one, so it takes the
// layer name saved beside it to tell them apart.
QString MaterialCategory(MaterialLayer layer) {
    if (layer == MaterialLayer::Quinary) return "material_quinary";
    if (layer == MaterialLayer::Septenary2) return "material_septenary2";
    return "material_main";
}

std::vector<VelmMaterialSaveData> MaterialData(const CompanyScriptableObject& company, const Builder& builder) {
    std::vector<VelmMaterialSaveData> materials;
    for (MaterialLayer layer : kMaterialLayers) {
        const MaterialDescription* record = RecordAt(company.Materials(layer), Builder::materialTypes[layer]);
        // A layer whose index finds no record, or whose record has a blank label, is left out. One
        // that is merely not visible is still saved, with its used flag false.
        if (!record || record->Label.trimmed().isEmpty()) continue;
        materials.push_back({SavedDesignKeys::kLayers[layer], MaterialCategory(layer), record->Label, record->Name,
                             LayerUsed(layer, builder)});
    }
    return materials;
}

std::vector<VelmAddSaveData> AddData(const CompanyScriptableObject& company, const Builder& builder) {
    std::vector<VelmAddSaveData> adds;
    for (AddSlot slot : kAddSlots) {
        // Slots without a real add are left out entirely. On restoring, WriteDesignState reads
        // such a gap as "no add" and resets the slot.
        if (!builder.realAdd[slot]) continue;
        const AddDescription* record = RecordAt(company.Adds(slot), Builder::addTypes[slot]);
        if (!record || record->Label.trimmed().isEmpty()) continue;
        adds.push_back(
            {SavedDesignKeys::kSlots[slot], SavedDesignKeys::kAddCategories[slot], record->Label, record->Name});
    }
    return adds;
}

std::vector<VelmLettoraPlacementSaveData> PlacementData() {
    std::vector<VelmLettoraPlacementSaveData> placements;
    const auto add = [&](const PlacementList* owner, const QString& target) {
        // Either description may be missing, for instance the memorial's; its side then simply
        // adds nothing.
        if (!owner) return;
        for (const LettoraPlacementData& p : owner->lettoraPlacements) {
            if (p.pinId.trimmed().isEmpty()) continue;
            // The fields are handed over by position, so their order must match
            // VelmLettoraPlacementSaveData.
            placements.push_back({target, p.pinId, p.useVariantPlacementData, p.localPosition, p.localRotation,
                                  p.localScale, p.overlayColor, p.metallic, p.smoothness, p.texOffest});
        }
    };
    // The grave's placements come before the memorial's, and BuildLettora keeps this order in the
    // lists it derives. The target names are the ones that IsTarget compares with on restoring.
    add(Builder::currentGraveDescription.get(), SavedDesignKeys::kGraveTarget);
    add(Builder::currentMemorialDescription.get(), SavedDesignKeys::kMemorialTarget);
    return placements;
}

/// The engraving material of a pin: its index, and the slug and name of the catalog's record there.
struct EngravingMaterial {
    int index = -1;
    QString slug, name;
};

EngravingMaterial MaterialOf(const Lettora* catalog, const QString& pinId) {
    // The index is kept even if the catalog has no record for it; slug and name then stay empty.
    EngravingMaterial material{LettoraCache::GetLettoraMaterialIndex(pinId), {}, {}};
    const auto* record = catalog ? EntryAt(catalog->LettoraMaterials, material.index) : nullptr;
    if (record) {
        material.slug = record->Label;
        material.name = LettoraName(record->localizationKey);
    }
    return material;
}

VelmOrnamentSaveData OrnamentData(const Lettora* catalog, const QString& pinId) {
    // The pin must have an ornament slot, because the slot is used as an array index without a
    // test. BuildLettora calls this only for pins whose slot is 0 or higher.
    const int index = LettoraCache::actualOrnamentIndex[LettoraIds::OrnamentSlot(pinId)];
    // Without a catalog or a matching entry the index is still saved, and label and name are left
    // empty.
    const auto* ornament = catalog ? EntryAt(catalog->LettoraOrnaments, index) : nullptr;
    const EngravingMaterial material = MaterialOf(catalog, pinId);
    return {pinId,
            index,
            "lettora_ornament",
            ornament ? ornament->Label : QString(),
            ornament ? ornament->fieldName : QString(),
            material.index,
            "lettora_material",
            material.slug,
            material.name};
}

QString FrameMaterialName(const Lettora* catalog, const Lettora::PhotoFrameDescription* frame) {
    if (!catalog || !frame) return {};
    // A frame with a fixed material is named after it; only the others follow the add material,
    // which is one setting shared by all frames.
    if (!frame->fixedMaterialLocalizationKey.trimmed().isEmpty())
        return LettoraName(frame->fixedMaterialLocalizationKey);
    const auto* material = EntryAt(catalog->AddMaterials, LettoraCache::memorialAddMaterialType);
    return material ? LettoraName(material->localizationKey) : QString();
}

VelmPhotoframeSaveData PhotoframeData(const Lettora* catalog, const QString& pinId) {
    // As with ornaments, the caller must have made sure that the pin has a slot, since both arrays
    // below are read with it.
    const int slot = LettoraIds::PhotoframeSlot(pinId);
    const int index = LettoraCache::actualPhotoframeIndex[slot];
    const int step = LettoraCache::actualPhotoframeStepIndex[slot];
    const auto* frame = catalog ? EntryAt(catalog->PhotoFrames, index) : nullptr;
    // A frame without a size at this step gives an empty size label; the step number itself is
    // saved all the same.
    const auto* size = frame ? EntryAt(frame->sizeSteps, step) : nullptr;
    return {pinId,
            index,
            step,
            "lettora_photoframe",
            frame ? frame->Label : QString(),
            frame ? frame->fieldName : QString(),
            size ? size->label : QString(),
            FrameMaterialName(catalog, frame)};
}

std::optional<VelmLettoraTextBlockSaveData> TextBlockData(const Lettora& catalog, const QString& pinId) {
    const Lettora::BlockPtr block = catalog.GetBlock(pinId);
    if (!block) {
        Warning("Placement exists, but Lettora block is missing: " + pinId);
        return std::nullopt;
    }
    // A block without snapshots has no text to render again, so it is left out; its placement
    // stays in the document.
    if (block->snapshots.empty()) {
        Warning("Lettora block has no snapshots: " + block->blockId);
        return std::nullopt;
    }
    int fontIndex = -1;
    // A null savedFont ends the loop before its first pass and leaves -1. Fonts are compared by
    // asset and the first match wins: if entries 1 and 2 share the asset, 1 is saved.
    for (int i = 0; block->savedFont && i < Count(catalog.LettoraFonts); ++i) {
        if (catalog.LettoraFonts[i].fontAsset == block->savedFont) {
            fontIndex = i;
            break;
        }
    }
    const auto* font = EntryAt(catalog.LettoraFonts, fontIndex);
    const EngravingMaterial material = MaterialOf(&catalog, block->blockId);
    // The text is stored twice: in the form made by SavedDesignText::Block, and as the snapshots
    // from which RestoreLettora rebuilds the block.
    return VelmLettoraTextBlockSaveData{block->blockId,
                                        fontIndex,
                                        "lettora_font",
                                        font ? font->Label : QString(),
                                        font ? font->fontName : QString(),
                                        SavedDesignText::Block(block->snapshots),
                                        material.index,
                                        "lettora_material",
                                        material.slug,
                                        material.name,
                                        block->snapshots};
}

/// The paving and the bench of a grave that has a place for them; both empty for one that has none.
std::pair<QString, QString> PavingAndBench(const CompanyPavingDescriptionSO& catalog, const Builder& builder) {
    const PartHandlerExtended* handler = builder._partHandlerExtended;
    if (!handler) return {};
    // The grave's part handler chooses the list and PavingType2 the entry in it, so the same
    // PavingType2 can mean another paving on another grave.
    const auto* list = EntryAt(catalog.pavings, handler->pavingIndex);
    const auto* paving = list ? EntryAt(*list, StaticMethods::PavingType2) : nullptr;
    const auto* bench = EntryAt(catalog.Bench, StaticMethods::BenchType);
    return {paving ? CompanyPavingDescriptionSO::SlugOf(*paving) : QString(),
            bench ? CompanyPavingDescriptionSO::SlugOf(*bench) : QString()};
}

}  // namespace

// Returns none only without a company. Other gaps leave their part of the document empty, so the
// caller has to decide whether the result is complete enough to be saved.
std::optional<VelmSavedDesignDocument> VelmSavedDesignManager::BuildDocument() const {
    if (!selectedCompany) {
        Warning("selectedCompany or CurrentCompany missing.");
        return std::nullopt;
    }
    const CompanyScriptableObject& company = selectedCompany->CurrentCompany();
    const Builder* builder = Builder::Instance.Get();
    VelmSavedDesignDocument document;
    document.appVersion = company.AppVersion;
    // This stamp also serves as the document's mark: after a gateway failure NewestSavedIs looks
    // for exactly this text.
    document.savedUtc = VelmSavedDesignDocument::FormatSavedUtc(QDateTime::currentDateTimeUtc());
    document.grave = GraveData(company);
    document.memorial = MemorialData(company, builder);
    // Materials, adds and their switch depend on the scene's Builder; without one they keep the
    // document's defaults.
    if (builder) {
        document.materials = MaterialData(company, *builder);
        document.adds = AddData(company, *builder);
        document.addsActive = builder->IsAddsToggleOn();
    }
    document.lettora = BuildLettora();
    if (builder)
        std::tie(document.pavingSlug, document.benchSlug) =
            PavingAndBench(selectedCompany->CurrentPavingDescription(), *builder);
    // The document is returned all the same; SaveRoutine is what refuses to upload one without a
    // grave.
    if (!document.grave) Warning("Save document has no grave.");
    return document;
}

std::optional<VelmLettoraSaveData> VelmSavedDesignManager::BuildLettora() const {
    if (!Builder::Instance) {
        Warning("Builder.Instance missing. Lettora data will not be saved.");
        return std::nullopt;
    }
    // Must run before PlacementData reads the lists, or what it stores would be missing from the
    // document.
    if (LettoraPlacementManager::Instance) LettoraPlacementManager::Instance->SaveAllPlacementData();
    VelmLettoraSaveData lettora;
    lettora.placements = PlacementData();
    // Without placements there is no Lettora part at all, and CanRestoreLettora accepts such a
    // document without further tests.
    if (lettora.placements.empty()) return std::nullopt;

    const Lettora* catalog = selectedCompany ? selectedCompany->CurrentLettoraDescription().get() : nullptr;
    for (const VelmLettoraPlacementSaveData& placement : lettora.placements) {
        const QString& pin = placement.pinId;
        // The three tests are independent, so a pin is entered in every list whose slots it
        // belongs to.
        if (LettoraIds::OrnamentSlot(pin) >= 0) lettora.ornaments.push_back(OrnamentData(catalog, pin));
        if (LettoraIds::PhotoframeSlot(pin) >= 0) lettora.photoframes.push_back(PhotoframeData(catalog, pin));
        if (!LettoraIds::AllSupportedTextSlots.contains(pin) || !catalog) continue;
        if (auto block = TextBlockData(*catalog, pin)) lettora.textBlocks.push_back(std::move(*block));
        // The total is summed from the stored blocks and not from the saved entries: blocks of 12
        // and 30 characters give 42.
        if (const auto stored = catalog->GetBlock(pin))
            lettora.engravingCharacterCount += stored->engravingCharacterCount;
    }
    lettora.memorialAddMaterialType = LettoraCache::memorialAddMaterialType;
    return lettora;
}

QString VelmSavedDesignManager::BuildOptionalName() const {
    if (!selectedCompany) return {};
    const CompanyScriptableObject& company = selectedCompany->CurrentCompany();
    const GraveDescription* grave = CurrentGrave(company);
    const QString graveName = grave ? grave->Name : QString();
    QString memorialName;
    const Builder* builder = Builder::Instance.Get();
    // A memorial that is switched off is not named here, whereas MemorialData still saves it with
    // a suffix.
    if (builder && builder->isMemorialInScene && StaticMethods::memorialActiveOnStart) {
        if (const MemorialDescription* memorial = CurrentMemorial(company).first) memorialName = memorial->Name;
    }
    // Blank names count as missing, so no dash is left without a name beside it. "Oak" and "Arch"
    // give "Oak – Arch"; with a blank memorial name the result is "Oak".
    const bool hasGrave = !graveName.trimmed().isEmpty(), hasMemorial = !memorialName.trimmed().isEmpty();
    if (hasGrave && hasMemorial) return graveName + QString::fromUtf8(" – ") + memorialName;
    return hasGrave ? graveName : hasMemorial ? memorialName : QString();
}

}  // namespace velmora
