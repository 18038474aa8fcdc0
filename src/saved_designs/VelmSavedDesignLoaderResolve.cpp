/*
 * Turns the names in a saved document into indexes of the current company's lists. ResolveDocument
 * passes one ResolvedSavedDesign through a helper for each part, and each helper fills in its own
 * fields, logs its problems and answers whether its part matched. Paving depends on the grave
 * found before it, since the grave's model decides which paving list applies. A single failed part
 * discards the whole result.
 */
#include "builder/PartHandler.h"
#include "platform/Lists.h"
#include "platform/assets/ModelTemplate.h"
#include "saved_designs/SavedDesignKeys.h"
#include "saved_designs/VelmSavedDesignLoader.h"

namespace velmora {

namespace {

const QString kPrefix = "[VelmSavedDesignLoader] ";

void Error(const QString& line) { Log::Error(kPrefix + line); }
void Warning(const QString& line) { Log::Warning(kPrefix + line); }
void Info(const QString& line) { Log::Info(kPrefix + line); }

/// The first record whose Label matches the slug, both trimmed and without regard to case; -1 for none.
template <class Record>
int MatchSlug(const Catalog<Record>& list, const QString& slug) {
    const QString wanted = slug.trimmed();
    // Without this, a blank slug would match the first record with a blank Label.
    if (wanted.isEmpty()) return -1;
    for (int i = 0; i < Count(list); ++i) {
        // Null records are passed over but still count as positions, so the result indexes the
        // list as it stands. With the labels "Oak", null and "Rose", the slug " rose " gives 2. Of
        // two equal labels the first wins.
        if (list[i] && list[i]->Label.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

bool ResolveGrave(const CompanyScriptableObject& company, const std::optional<VelmGraveSaveData>& grave,
                  ResolvedSavedDesign& resolved) {
    if (!grave) {
        Error("Grave data is null.");
        return false;
    }
    const int kind = SavedDesignKeys::IndexOf(SavedDesignKeys::kGraveCategories, grave->category);
    if (kind < 0) Error("Unknown grave category: " + grave->category);
    // An unknown category skips the lookup, since there is no list to search, and ends in the same
    // failure as an unknown slug.
    const int index = kind < 0 ? -1 : MatchSlug(company.Graves(kind), grave->slug);
    if (index < 0) {
        Error("Missing grave slug " + grave->slug + " in category " + grave->category);
        return false;
    }
    const int variants = Count(company.Graves(kind)[index]->graveVariants);
    int variant = grave->variantIndex;
    // The count itself is a valid index, because 0 stands for the base model and the variants
    // start at 1. With two variants 0, 1 and 2 are kept, while 3 or -1 becomes 0. A wrong variant
    // is replaced with a warning and does not stop the load, unlike a wrong slug.
    if (variant < 0 || variant > variants) {
        Warning(QString("Grave variant index out of range: %1. Valid range is 0..%2. Using 0.")
                    .arg(ToText(variant), ToText(variants)));
        variant = 0;
    }
    resolved.graveType = kind;
    resolved.graveIndex = index;
    resolved.graveVariantIndex = variant;
    Info(QString("Grave RESOLVED: %1 -> graveType %2 / index %3 / %4")
             .arg(grave->slug, ToText(kind), ToText(index), grave->displayName));
    return true;
}

bool ResolveMemorial(const CompanyScriptableObject& company, const std::optional<VelmMemorialSaveData>& memorial,
                     ResolvedSavedDesign& resolved) {
    if (!memorial) {
        Error("Memorial data is null.");
        return false;
    }
    // Copied before the availability check, so that an unavailable memorial keeps its two flags as
    // well.
    resolved.memorialActive = memorial->active;
    resolved.memorialBottomActive = memorial->bottomActive;
    // An unavailable memorial counts as resolved: its type is taken from the document as it
    // stands, the index stays -1, and memorialAvailable tells later steps that there is no record
    // behind it.
    if (!memorial->available) {
        resolved.hasAlternative = resolved.memorialAvailable = false;
        resolved.memorialType = memorial->memorialType;
        resolved.memorialIndex = -1;
        Warning("Memorial is unavailable. Saved design will load without resolving the memorial. Slug=" +
                memorial->slug + " / active=" + ToText(memorial->active));
        return true;
    }
    // The alternative list applies only if the saved type is kUrnGrave and hasAlternative is set.
    // The kind is then fixed and the category is not looked up. With any other type the category
    // decides, even if hasAlternative is set.
    const bool alternative = memorial->memorialType == kUrnGrave && memorial->hasAlternative;
    const int kind =
        alternative ? kUrnGrave : SavedDesignKeys::IndexOf(SavedDesignKeys::kMemorialCategories, memorial->category);
    if (kind < 0) Error("Unknown memorial category: " + memorial->category);
    const int index = kind < 0 ? -1 : MatchSlug(company.MemorialsFor(kind, alternative), memorial->slug);
    if (index < 0) {
        Error("Missing memorial slug " + memorial->slug + " in category " + memorial->category +
              " / hasAlternative=" + ToText(memorial->hasAlternative));
        return false;
    }
    resolved.memorialType = kind;
    resolved.memorialIndex = index;
    resolved.hasAlternative = memorial->hasAlternative;
    resolved.memorialAvailable = true;
    Info(QString("Memorial RESOLVED: %1 -> memorialType %2 / index %3 / %4 / active=%5 / bottomActive=%6 / "
                 "hasAlternative=%7 / available=%8")
             .arg(memorial->slug, ToText(kind), ToText(index), memorial->displayName, ToText(memorial->active),
                  ToText(memorial->bottomActive), ToText(memorial->hasAlternative), ToText(true)));
    return true;
}

bool ResolveMaterials(const CompanyScriptableObject& company, const VelmSavedDesignDocument& document,
                      ResolvedSavedDesign& resolved) {
    if (document.materialsMissing) Warning("Materials array is null.");
    // A failed entry clears ok and the loop goes on, so later entries are checked and logged too.
    // Null entries and an empty list do not fail the design; layers that are not named keep -1.
    bool ok = true;
    for (size_t i = 0; i < document.materials.size(); ++i) {
        const VelmMaterialSaveData& entry = document.materials[i];
        if (entry.missing) {
            Warning("Material item " + ToText(static_cast<int>(i)) + " is null.");
            continue;
        }
        const int layer = SavedDesignKeys::IndexOf(SavedDesignKeys::kLayers, entry.layer);
        if (layer < 0) Error("Unknown material layer: " + entry.layer);
        const int index = layer < 0 ? -1 : MatchSlug(company.Materials(kMaterialLayers[layer]), entry.slug);
        if (index < 0) {
            Error("Missing material slug " + entry.slug + " in layer " + entry.layer);
            ok = false;
            continue;
        }
        // The position of the key in kLayers is turned into a layer by kMaterialLayers, and the
        // layer picks the field. If two entries name the same layer, the later one overwrites the
        // earlier.
        resolved.*ResolvedSavedDesign::kMaterialIndex[kMaterialLayers[layer]] = index;
        Info(QString("Material RESOLVED: %1 / %2 / index %3 / %4")
                 .arg(entry.layer, entry.slug, ToText(index), entry.displayName));
    }
    return ok;
}

bool ResolveAdds(const CompanyScriptableObject& company, const VelmSavedDesignDocument& document,
                 ResolvedSavedDesign& resolved) {
    if (document.addsMissing) Warning("Adds array is null.");
    bool ok = true;
    for (size_t i = 0; i < document.adds.size(); ++i) {
        const VelmAddSaveData& entry = document.adds[i];
        if (entry.missing) {
            Warning("Add item " + ToText(static_cast<int>(i)) + " is null.");
            continue;
        }
        // Slots follow the same scheme as the material layers: the key's position selects the slot
        // through kAddSlots, and the slot selects both the list to search and the field to write.
        const int slot = SavedDesignKeys::IndexOf(SavedDesignKeys::kSlots, entry.slot);
        if (slot < 0) Error("Unknown add slot: " + entry.slot);
        const int index = slot < 0 ? -1 : MatchSlug(company.Adds(kAddSlots[slot]), entry.slug);
        if (index < 0) {
            Error("Missing add slug " + entry.slug + " in slot " + entry.slot + " / category " + entry.category);
            ok = false;
            continue;
        }
        resolved.*ResolvedSavedDesign::kAddIndex[kAddSlots[slot]] = index;
        Info(QString("Add RESOLVED: %1 / %2 / index %3 / %4")
                 .arg(entry.slot, entry.slug, ToText(index), entry.displayName));
    }
    return ok;
}

/// The first entry whose slug matches, as MatchSlug does; -1 for none.
template <class Entry>
int MatchPavingSlug(const std::vector<Entry>& list, const QString& slug) {
    const QString wanted = slug.trimmed();
    // A blank slug stops the loop before its first pass, so the answer is -1.
    for (int i = 0; !wanted.isEmpty() && i < Count(list); ++i) {
        if (CompanyPavingDescriptionSO::SlugOf(list[i]).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

/// The paving list of the grave's model, as its variant's part handler names it; 0 for a model without one.
int PavingListOf(const GraveDescription& grave, int variant) {
    // The base model goes first, so that a variant index of 0 finds it and 1 finds the first entry
    // of graveVariants, the numbering that ResolveGrave accepts.
    std::vector<TemplatePtr> models{grave.Grave};
    models.insert(models.end(), grave.graveVariants.begin(), grave.graveVariants.end());
    std::erase(models, nullptr);
    const auto* model = EntryAt(models, variant);
    Object* root = model ? (*model)->Root() : nullptr;
    const auto* handler = root ? root->GetInChildren<PartHandlerExtended>(Search::IncludeInactive) : nullptr;
    // When the search through the children gives nothing, the root object itself is asked for the
    // handler.
    if (!handler && root && root->Get<PartHandlerExtended>()) handler = root->Get<PartHandlerExtended>();
    return handler ? handler->pavingIndex : 0;
}

bool ResolvePavingAndBench(const CompanyScriptableObject& company, const CompanyPavingDescriptionSO& catalog,
                           const VelmSavedDesignDocument& document, ResolvedSavedDesign& resolved) {
    bool ok = true;
    const auto* grave = EntryAt(company.Graves(resolved.graveType), resolved.graveIndex);
    // A blank paving slug is no error: list and index both stay -1.
    if (!document.pavingSlug.trimmed().isEmpty() && grave && *grave) {
        resolved.pavingList = PavingListOf(**grave, resolved.graveVariantIndex);
        const auto* list = EntryAt(catalog.pavings, resolved.pavingList);
        // The slug is sought in the model's own list alone. A paving that exists just in another
        // list counts as missing and fails the design.
        resolved.pavingIndex = list ? MatchPavingSlug(*list, document.pavingSlug) : -1;
        if (resolved.pavingIndex < 0) {
            Error("Missing paving slug " + document.pavingSlug + " in list " +
                  QString(EntryAt(CompanyPavingDescriptionSO::kListNames, resolved.pavingList)
                              ? CompanyPavingDescriptionSO::kListNames[resolved.pavingList]
                              : "?"));
            ok = false;
        }
    }
    // The bench has one list for all graves, so it is matched whether or not a paving was named or
    // found.
    if (!document.benchSlug.trimmed().isEmpty()) {
        resolved.benchIndex = MatchPavingSlug(catalog.Bench, document.benchSlug);
        if (resolved.benchIndex < 0) {
            Error("Missing bench slug " + document.benchSlug);
            ok = false;
        }
    }
    return ok;
}

}  // namespace

std::optional<ResolvedSavedDesign> VelmSavedDesignLoader::ResolveDocument(
    const VelmSavedDesignDocument* document) const {
    if (!document) {
        Error("Document is null.");
        return std::nullopt;
    }
    // The version must be equal; older and newer documents are refused alike before any part is
    // read.
    if (document->schemaVersion != VelmSavedDesignDocument::kSchemaVersion) {
        Error("Unsupported schemaVersion: " + ToText(document->schemaVersion));
        return std::nullopt;
    }
    if (!selectedCompany) {
        Error("SelectedCompany/CurrentCompany missing.");
        return std::nullopt;
    }
    const CompanyScriptableObject& company = selectedCompany->CurrentCompany();
    ResolvedSavedDesign resolved;
    // Every part runs, so that each problem of the document is logged.
    const bool grave = ResolveGrave(company, document->grave, resolved);
    const bool memorial = ResolveMemorial(company, document->memorial, resolved);
    const bool materials = ResolveMaterials(company, *document, resolved);
    const bool adds = ResolveAdds(company, *document, resolved);
    resolved.addsActive = document->addsActive;
    // Runs only after the grave was resolved, because it uses graveType and graveIndex, which are
    // still -1 otherwise. Skipping it makes paving false, but the result is refused for the grave
    // anyway.
    const bool paving =
        grave && ResolvePavingAndBench(company, selectedCompany->CurrentPavingDescription(), *document, resolved);
    // The fields filled in so far are dropped with the local object, so a caller gets either a
    // complete match or none.
    if (!(grave && memorial && materials && adds && paving)) return std::nullopt;
    return resolved;
}

}  // namespace velmora
