/*
 * Turns the backend's picks into a company's runtime lists of graves, memorials, adds and
 * materials by matching each pick's normalised slug against the asset labels in the local
 * manifest. ApplyRuntimeCatalogs clears the company, builds the lists with the helpers above it
 * and stores them. ApplyRuntimeCatalogsFromSession checks its preconditions and then maps onto the
 * selected company; the remote sync maps onto a staged copy and transfers it with
 * CommitRuntimeCatalogs. The mapping reads localCatalog and runtimeFixedCatalog when it is called,
 * so both must be set beforehand. PickFilter works apart from this and asks the session's picks
 * directly whether one named item is owned.
 */
#include "common/VelmRuntimeMode.h"
#include "menu/VelmCompanyRuntimeBridge.h"

namespace velmora {
namespace {

using Pick = BackendAccessClient::PickDto;
using Picks = VelmAuthSession::Picks;

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

/// Keys compared ignoring case.
struct CaseInsensitiveSet {
    // Holds lowercased keys, since both methods fold the case; a mixed-case key put in directly
    // would not be found by Contains.
    std::set<QString> keys;
    bool Contains(const QString& key) const { return keys.contains(key.toLower()); }
    /// False when the key was there already.
    bool Insert(const QString& key) { return keys.insert(key.toLower()).second; }
};

// The keys are lowercased normalised labels, so the map's ordinary comparison is enough as long as
// lookups go through Find.
template <class Asset>
using DescriptionLookup = std::map<QString, std::shared_ptr<Asset>>;

/// Normalised label to asset, keys compared ignoring case; on a duplicate key the first asset stays.
template <class Asset>
DescriptionLookup<Asset> BuildDescriptionLookup(const Catalog<Asset>& assets) {
    DescriptionLookup<Asset> lookup;
    for (const auto& asset : assets) {
        // A blank label would normalise to an empty key, which no usable pick can ask for.
        if (!asset || IsBlank(asset->Label)) continue;
        // try_emplace leaves an existing key alone: of the labels "VLSG_Oak" and "vlsg_ oak", both
        // stored as "vlsg_oak", the one earlier in the manifest is kept.
        lookup.try_emplace(VelmCompanyRuntimeBridge::NormalizeSlug(asset->Label).toLower(), asset);
    }
    return lookup;
}

// Expects a slug that is already normalised and folds only its case. Null means that no label
// matches, and callers then skip the pick.
template <class Asset>
std::shared_ptr<Asset> Find(const DescriptionLookup<Asset>& lookup, const QString& slug) {
    const auto found = lookup.find(slug.toLower());
    return found == lookup.end() ? nullptr : found->second;
}

// A blank display name leaves the asset's own Name in place. Callers pass the copy made for the
// list, so the rename does not reach the manifest's asset.
void ApplyDisplayName(CatalogEntry& entry, const QString& displayName) {
    if (!IsBlank(displayName)) entry.Name = displayName;
}

// Follows the order of the picks. No set of seen slugs is kept here, so picks that share a slug
// give an entry each. Without a manifest the list is empty.
Catalog<GraveDescription> GraveList(const LocalCatalogManifestSO* manifest, const Picks& picks, const QString& category,
                                    const QString& prefix) {
    Catalog<GraveDescription> list;
    if (!manifest) return list;
    const auto lookup = BuildDescriptionLookup(manifest->graves);
    for (const Pick& pick : picks) {
        if (!VelmCompanyRuntimeBridge::IsUsablePick(&pick, category)) continue;
        const auto asset = Find(lookup, VelmCompanyRuntimeBridge::NormalizeSlug(pick.slug));
        // The prefix is tested on the asset's label, not on the pick's category: a pick filed as a
        // single grave whose asset label starts with "VLDG_" is dropped from the single list.
        if (!asset || IsBlank(asset->Label) || !asset->Label.startsWith(prefix, Qt::CaseInsensitive)) continue;
        // Braced, since clang-tidy's analyzer crashes on an aggregate that make_shared builds with parentheses.
        auto& grave = *list.emplace_back(std::make_shared<GraveDescription>(GraveDescription{*asset}));
        ApplyDisplayName(grave, pick.displayName);
    }
    return list;
}

using Profile = MemorialDescriptionSO::MemorialProfile MemorialDescriptionSO::*;

// Walks all picks once for each category in the order given, so picks of the first category lead
// the list and claim their slug before a later category can. The profile pointer chooses which of
// the asset's profiles decides whether it is listed and with which settings.
Catalog<MemorialDescription> MemorialList(const LocalCatalogManifestSO* manifest, const Picks& picks,
                                          std::initializer_list<const char*> categories, Profile profile) {
    Catalog<MemorialDescription> list;
    if (!manifest) return list;
    const auto lookup = BuildDescriptionLookup(manifest->memorials);
    CaseInsensitiveSet used;
    for (const char* category : categories) {
        for (const Pick& pick : picks) {
            if (!VelmCompanyRuntimeBridge::IsUsablePick(&pick, category)) continue;
            const QString slug = VelmCompanyRuntimeBridge::NormalizeSlug(pick.slug);
            if (used.Contains(slug)) continue;
            const auto asset = Find(lookup, slug);
            // One memorial can be enabled for single graves and disabled for urns, so the same
            // pick may appear in one list and be missing from another.
            if (!asset || !((*asset).*profile).enabled) continue;
            used.Insert(slug);
            auto& memorial = *list.emplace_back(std::make_shared<MemorialDescription>(
                MemorialDescription{*asset, static_cast<const MemorialSettings&>((*asset).*profile)}));
            ApplyDisplayName(memorial, pick.displayName);
        }
    }
    return list;
}

// Fixed entries come first and are listed even without picks or a manifest; picked adds follow in
// pick order. The placement is a bit mask, so a side pick goes to the left list, the right list or
// both, depending on the bits its asset has set.
Catalog<AddDescription> AddList(const LocalCatalogManifestSO* manifest, const Picks& picks, const QString& category,
                                int placement, const std::vector<RuntimeFixedCatalogSO::FixedAddEntry>& fixed) {
    Catalog<AddDescription> list;
    CaseInsensitiveSet fixedLabels;
    for (const auto& entry : fixed) {
        auto& add = *list.emplace_back(std::make_shared<AddDescription>());
        // Only the CatalogEntry part is copied and the prefab goes to Add; the other fields of the
        // new description keep their defaults.
        static_cast<CatalogEntry&>(add) = static_cast<const CatalogEntry&>(entry);
        add.Add = entry.DefaultPrefab;
        // Remembered so that a pick of the same product does not list it a second time; the fixed
        // entry wins.
        if (!IsBlank(entry.Label)) fixedLabels.Insert(VelmCompanyRuntimeBridge::NormalizeSlug(entry.Label));
    }
    if (picks.empty() || !manifest) return list;
    const auto lookup = BuildDescriptionLookup(manifest->adds);
    CaseInsensitiveSet seen;
    for (const Pick& pick : picks) {
        if (!VelmCompanyRuntimeBridge::IsUsablePick(&pick, category)) continue;
        const QString slug = VelmCompanyRuntimeBridge::NormalizeSlug(pick.slug);
        // Insert records the slug and reports a repeat in one step, so the first pick of a slug
        // supplies the display name and later ones are skipped.
        if (fixedLabels.Contains(slug) || !seen.Insert(slug)) continue;
        const auto asset = Find(lookup, slug);
        if (!asset || !(asset->placement & placement)) continue;
        auto& add = *list.emplace_back(std::make_shared<AddDescription>(static_cast<const AddDescription&>(*asset)));
        ApplyDisplayName(add, pick.displayName);
    }
    return list;
}

// Pairs a manifest material with the name its pick asks for, so the choice is made once and the
// lists of several layers can be built from it. SelectMaterials never stores a null source, and
// MaterialList relies on that.
struct SelectedMaterial {
    std::shared_ptr<MaterialDescriptionSO> source;
    /// Empty when the material comes from the whole manifest.
    QString displayName;
};

// Without an active material pick the whole manifest is offered; a single active one switches to
// picked materials only. That test does not look at the slug, so an active pick with a blank or
// unknown slug also ends the fallback and can leave the selection empty.
std::vector<SelectedMaterial> SelectMaterials(const LocalCatalogManifestSO* manifest, const Picks& picks) {
    std::vector<SelectedMaterial> selection;
    if (!manifest) return selection;
    if (!VelmCompanyRuntimeBridge::HasActivePickCategory(picks, VelmCompanyRuntimeBridge::CatMaterial)) {
        for (const auto& material : manifest->materials) {
            if (material) selection.push_back({material, {}});
        }
        return selection;
    }
    const auto lookup = BuildDescriptionLookup(manifest->materials);
    CaseInsensitiveSet seen;
    for (const Pick& pick : picks) {
        if (!VelmCompanyRuntimeBridge::IsUsablePick(&pick, VelmCompanyRuntimeBridge::CatMaterial)) continue;
        const QString slug = VelmCompanyRuntimeBridge::NormalizeSlug(pick.slug);
        if (!seen.Insert(slug)) continue;
        if (const auto asset = Find(lookup, slug)) selection.push_back({asset, pick.displayName});
    }
    return selection;
}

// Fixed entries lead, followed by the selected materials whose label is not among them. Each call
// makes new copies, so the layers share no MaterialDescription and a rename in one does not show
// in another.
Catalog<MaterialDescription> MaterialList(const std::vector<SelectedMaterial>& selection,
                                          const std::vector<RuntimeFixedCatalogSO::FixedMaterialEntry>& fixed = {}) {
    Catalog<MaterialDescription> list;
    CaseInsensitiveSet fixedLabels;
    for (const auto& entry : fixed) {
        auto& material = *list.emplace_back(std::make_shared<MaterialDescription>(entry));
        // Fixed entries are listed without tags and internal metadata, whatever their
        // configuration carries; materials from the manifest keep theirs.
        material.tags.clear();
        material.internalMeta.reset();
        if (!IsBlank(entry.Label)) fixedLabels.Insert(VelmCompanyRuntimeBridge::NormalizeSlug(entry.Label));
    }
    for (const auto& selected : selection) {
        // A blank label normalises to an empty slug, which is never put in fixedLabels, so a
        // material without a label passes.
        if (fixedLabels.Contains(VelmCompanyRuntimeBridge::NormalizeSlug(selected.source->Label))) continue;
        auto& material = *list.emplace_back(std::make_shared<MaterialDescription>(*selected.source));
        ApplyDisplayName(material, selected.displayName);
    }
    return list;
}

}  // namespace

// Trims whitespace at both ends and removes the spaces inside, keeping the case: " VLSG_ Oak 1 "
// becomes "VLSG_Oak1". Slugs and labels both go through it, so either may be written with spaces;
// folding the case is left to the caller. Blank input gives an empty string.
QString VelmCompanyRuntimeBridge::NormalizeSlug(const QString& slug) {
    if (IsBlank(slug)) return {};
    return slug.trimmed().remove(' ');
}

// The category is trimmed and lowercased before the lookup, so the constants used as keys have to
// be lower case to be found. An unknown category gives nullopt, and the sync then passes over the
// pick.
std::optional<DescriptionType> VelmCompanyRuntimeBridge::GetRemoteDescriptionType(const QString& category) {
    static const std::map<QString, DescriptionType> types{{CatGraveSingle, DescriptionType::Grave},
                                                          {CatGraveDouble, DescriptionType::Grave},
                                                          {CatGraveUrn, DescriptionType::Grave},
                                                          {CatMemorialSingle, DescriptionType::Memorial},
                                                          {CatMemorialDouble, DescriptionType::Memorial},
                                                          {CatMemorialUrn, DescriptionType::Memorial},
                                                          {CatAddSide, DescriptionType::Add},
                                                          {CatAddCenter, DescriptionType::Add},
                                                          {CatMaterial, DescriptionType::Material}};
    const auto found = types.find(category.trimmed().toLower());
    if (found == types.end()) return std::nullopt;
    return found->second;
}

// A null pick is unusable. The category has to match in full apart from case, and a slug that is
// not blank guarantees a non-empty key after NormalizeSlug.
bool VelmCompanyRuntimeBridge::IsUsablePick(const BackendAccessClient::PickDto* pick, const QString& category) {
    return pick && pick->active && pick->category.compare(category, Qt::CaseInsensitive) == 0 && !IsBlank(pick->slug);
}

// Looser than IsUsablePick: the slug is not examined, since the question is only whether the
// category is in use.
bool VelmCompanyRuntimeBridge::HasActivePickCategory(const Picks& picks, const QString& category) {
    return std::any_of(picks.begin(), picks.end(), [&](const Pick& pick) {
        return pick.active && pick.category.compare(category, Qt::CaseInsensitive) == 0;
    });
}

// Replaces the runtime lists outright. With no manifest, the company ends up with just the fixed
// adds and fixed materials. A company that forbids overwriting is left untouched and the caller
// gets no result to tell, so callers that need to know check the flag first.
void VelmCompanyRuntimeBridge::ApplyRuntimeCatalogs(CompanyScriptableObject* company, const Picks& picks) {
    if (!company) return;
    if (!company->allowBackendRuntimeOverwrite) {
        Log::Warning("[VelmCompanyRuntimeBridge] Runtime overwrite not allowed: " + company->name);
        return;
    }
    company->ClearBackendRuntimeCatalogs();
    const LocalCatalogManifestSO* manifest = localCatalog.get();
    // An empty catalog for calls without a configured one, so the code below needs no null checks.
    static const RuntimeFixedCatalogSO noFixedEntries;
    const RuntimeFixedCatalogSO& fixed = runtimeFixedCatalog ? *runtimeFixedCatalog : noFixedEntries;

    company->SetRuntimeGraves({GraveList(manifest, picks, CatGraveSingle, "VLSG_"),
                               GraveList(manifest, picks, CatGraveDouble, "VLDG_"),
                               GraveList(manifest, picks, CatGraveUrn, "VLUG_")});
    // Double graves take the double memorials first and then single ones whose doubleGrave profile
    // is enabled; the urn alternative draws on single picks too. One single pick can thus land in
    // three lists, each time with another profile's settings.
    company->SetRuntimeMemorials(
        {MemorialList(manifest, picks, {CatMemorialSingle}, &MemorialDescriptionSO::single),
         MemorialList(manifest, picks, {CatMemorialDouble, CatMemorialSingle}, &MemorialDescriptionSO::doubleGrave),
         MemorialList(manifest, picks, {CatMemorialUrn}, &MemorialDescriptionSO::urn),
         MemorialList(manifest, picks, {CatMemorialSingle}, &MemorialDescriptionSO::urnAlternative)});
    // Left and right read the same side picks; the asset's placement bits and the separate fixed
    // entries tell them apart.
    company->SetRuntimeAdds({AddList(manifest, picks, CatAddSide, AddPlacement::Left, fixed.addsLeft),
                             AddList(manifest, picks, CatAddSide, AddPlacement::Right, fixed.addsRight),
                             AddList(manifest, picks, CatAddCenter, AddPlacement::Center, fixed.addsCenter)});

    const auto selection = SelectMaterials(manifest, picks);
    PerLayer<Catalog<MaterialDescription>> materials;
    // The layers get the plain selection first, then three are assigned anew: Quinary and Senary
    // with their fixed entries in front, Septenary2 with an empty selection, so picks have no
    // effect on it.
    for (MaterialLayer layer : kMaterialLayers) materials[layer] = MaterialList(selection);
    materials[MaterialLayer::Quinary] = MaterialList(selection, fixed.materialsQuinary);
    materials[MaterialLayer::Senary] = MaterialList(selection, fixed.materialsSenary);
    materials[MaterialLayer::Septenary2] = MaterialList({}, fixed.materialsSeptenary2);
    company->SetRuntimeMaterials(std::move(materials));

    if (logDebug) {
        Log::Info(QString("[VelmCompanyRuntimeBridge] Runtime catalogs applied to %1 | Selected materials: %2")
                      .arg(company->name, ToText(Count(selection))));
    }
}

// Transfers the four finished groups of lists and no other setting. The overwrite flag is not
// tested here; the sync tests it in ContextUnchanged just before committing.
void VelmCompanyRuntimeBridge::CommitRuntimeCatalogs(CompanyScriptableObject& target,
                                                     const CompanyScriptableObject& source) {
    const auto& lists = source.AllLists();
    target.SetRuntimeGraves(lists.graves);
    target.SetRuntimeMemorials(lists.memorials);
    target.SetRuntimeAdds(lists.adds);
    target.SetRuntimeMaterials(lists.materials);
}

// Loads nothing itself: it succeeds when a manifest is already assigned.
bool VelmCompanyRuntimeBridge::LoadLocalCatalog() {
    if (localCatalog) return true;
    Log::Error("[VelmCompanyRuntimeBridge] Local manifest unavailable outside Editor.");
    return false;
}

// The path that needs no waiting. True also covers standalone mode, where nothing is written;
// false means that the company's lists were not touched, since every check comes before the
// mapping. Remote content is refused because its loads have to wait across frames.
bool VelmCompanyRuntimeBridge::ApplyRuntimeCatalogsFromSession() {
    if (!_selectedCompany) {
        Log::Warning("[VelmCompanyRuntimeBridge] SelectedCompany missing.");
        return false;
    }
    if (VelmRuntimeMode::IsStandalone()) {
        if (logDebug) Log::Info("[VelmCompanyRuntimeBridge] Standalone mode. Runtime catalogs not overwritten.");
        return true;
    }
    if (catalogSource == CatalogSourceMode::RemoteContent) {
        Log::Warning("[CatalogRemote] Use ApplyRuntimeCatalogsFromSessionRoutine for asynchronous loading.");
        return false;
    }
    Log::Info("[VelmCompanyRuntimeBridge] Starting LocalCatalog load...");
    const bool loaded = LoadLocalCatalog();
    Log::Info(QString("[VelmCompanyRuntimeBridge] LocalCatalog loaded=%1, asset=%2")
                  .arg(ToText(loaded), localCatalog ? "LocalCatalogManifestSO" : "NULL"));
    if (!loaded) return false;

    CompanyScriptableObject& company = _selectedCompany->CurrentCompany();
    const VelmAuthSession* session = VelmAuthSession::Current();
    if (!company.allowBackendRuntimeOverwrite) {
        Log::Warning("[VelmCompanyRuntimeBridge] Runtime company missing or overwrite forbidden.");
        return false;
    }
    if (!runtimeFixedCatalog) {
        Log::Warning("[VelmCompanyRuntimeBridge] Runtime Fixed Catalog missing.");
        return false;
    }
    if (!session || !session->HasAccessLoaded()) {
        Log::Warning("[VelmCompanyRuntimeBridge] Session/access not ready.");
        return false;
    }
    // Set after the last check, so a refused call leaves the earlier selection in the context.
    VelmRuntimeContext::SelectedCompany = _selectedCompany;
    // Missing picks count as an empty list and the lists are still written: fixed entries stay
    // and, with no material pick, all materials of the manifest are offered.
    ApplyRuntimeCatalogs(&company, session->GetPicks() ? *session->GetPicks() : Picks{});
    // Handles kept by an earlier remote sync are released only now that the lists built from their
    // assets have been replaced.
    if (const auto kept = RuntimeHandles.extract(&company)) {
        auto handles = kept.mapped();
        ReleaseHandles(handles);
    }
    return true;
}

// Goes further than NormalizeSlug: line break tags and every kind of whitespace disappear, so a
// name broken over two lines on a label still equals its slug written in one piece.
QString PickFilter::Normalize(const QString& value) {
    if (value.isEmpty()) return {};
    QString text = value;
    text.replace("<br>", " ").replace("<BR>", " ");
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

// Standalone mode owns everything; otherwise the answer is false until the session has picks.
// _displayName is written on a match alone, so after a miss or in standalone mode it still holds
// the earlier value.
bool PickFilter::IsOwnedActive(const QString& category, const QString& name) {
    if (VelmRuntimeMode::IsStandalone()) return true;
    const VelmAuthSession* session = VelmAuthSession::Current();
    const auto& picks = session ? session->GetPicks() : VelmAuthSession::PicksPtr{};
    // The exchange sets the flag while reading it, so the session state is logged by the first
    // call that gets here and not by those after it.
    if (!std::exchange(_dbgLogged, true)) {
        Log::Info(QString("[PickFilter] category=%1 name=%2 session=%3 fullyReady=%4 picks=%5 instance=%6")
                      .arg(category, name, ToText(session != nullptr), ToText(session && session->IsFullyReady()),
                           picks ? ToText(Count(*picks)) : QString("null"),
                           session ? ToText(session->InstanceId()) : QString("-")));
    }
    if (!picks) return false;
    const QString wanted = Normalize(name);
    for (const Pick& pick : *picks) {
        if (!pick.active || pick.category.compare(category, Qt::CaseInsensitive) != 0 || IsBlank(pick.slug)) continue;
        if (Normalize(pick.slug).compare(wanted, Qt::CaseInsensitive) != 0) continue;
        _displayName = pick.displayName;
        return true;
    }
    return false;
}

}  // namespace velmora
