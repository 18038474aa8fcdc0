/*
 * Builds a CompanyContent from company.json and the files it names. LoadCompany has a ListReader
 * turn the product lists into records, then fills in the settings, the fixed catalog and the
 * optional paving and inscription catalogs. The lists and the fixed catalog go through the same
 * shelves, so a product named in both is read once and stands once in the manifest. The models
 * come last, and only when the caller asks for them now.
 */
#include "catalog/CompanyLoader.h"

#include "catalog/ProductFiles.h"

namespace velmora {
namespace {

/// A list's record of a product. A record that is a part of its product, as an add's, which leaves out the
/// placement, takes that part. Braced, since clang-tidy's analyzer crashes on an aggregate that make_shared builds
/// with parentheses.
template <class Record, class Product>
std::shared_ptr<Record> RecordOf(const Product& product) {
    // A type counts as its own base here, so a material is simply copied. GraveDescription goes
    // the other way: it derives from the product, so it is built around a copy of it and starts
    // with no placements and variant index 0.
    if constexpr (std::is_base_of_v<Record, Product>)
        return std::make_shared<Record>(static_cast<const Record&>(product));
    else
        return std::make_shared<Record>(Record{product});
}

/// The products of one type, each file read once however many lists name it.
template <class Product>
class ProductShelf {
public:
    // Only a reference to the manifest's list is kept, so the manifest must outlive the shelf.
    explicit ProductShelf(Catalog<Product>& manifest) : manifest_(manifest) {}

    const Product& Get(const ContentReader& path) {
        // The first mention of a path creates an empty slot, reads the file and appends the
        // product to the manifest; later mentions find the slot filled. The manifest is therefore
        // in the order of first mention.
        auto& product = byPath_[path.As<QString>()];
        if (!product) product = manifest_.emplace_back(std::make_shared<Product>(path.Follow().As<Product>()));
        // The reference stays good while the manifest grows, because the vector moves only the
        // pointers and not the products.
        return *product;
    }

    /// A list gets records of its own, because the user's changes are kept in them.
    template <class Record>
    Catalog<Record> Records(const ContentReader& paths) {
        Catalog<Record> records;
        for (const ContentReader& path : paths.Items()) records.push_back(RecordOf<Record>(Get(path)));
        return records;
    }

private:
    Catalog<Product>& manifest_;
    std::map<QString, std::shared_ptr<Product>> byPath_;
};

// Holds one shelf per product type for the whole load. ReadLists and ReadFixed must be called on
// the same reader for their products to be shared.
class ListReader {
public:
    explicit ListReader(LocalCatalogManifestSO& manifest)
        : graves_(manifest.graves),
          memorials_(manifest.memorials),
          adds_(manifest.adds),
          materials_(manifest.materials) {}

    CompanyScriptableObject::Lists ReadLists(const ContentReader& file) {
        CompanyScriptableObject::Lists lists;
        // The position in this list is the index into lists.graves: single graves go to 0, double
        // ones to 1 and urn graves to 2.
        for (int kind = 0; const char* name : {"GraveSingle", "GraveDouble", "GraveUrn"}) {
            lists.graves[kind++] = graves_.Records<GraveDescription>(file[name]);
        }
        // One memorial file can serve several lists, each taking its own profile. A memorial named
        // under both Memorials and MemorialsUrn is read once but gives two records, one with the
        // settings of single and one with those of urn.
        lists.memorials = {Memorials(file["Memorials"], &MemorialDescriptionSO::single),
                           Memorials(file["MemorialsDouble"], &MemorialDescriptionSO::doubleGrave),
                           Memorials(file["MemorialsUrn"], &MemorialDescriptionSO::urn),
                           Memorials(file["MemorialsUrnAlternative"], &MemorialDescriptionSO::urnAlternative)};
        // The field name is put together from the slot's name, so renaming an entry of
        // kAddSlotNames also changes which field of company.json is read.
        for (AddSlot slot : kAddSlots)
            lists.adds[slot] = adds_.Records<AddDescription>(file["Adds" + kAddSlotNames[slot]]);
        for (MaterialLayer layer : kMaterialLayers) {
            lists.materials[layer] =
                materials_.Records<MaterialDescription>(file["Materials" + Layers::kPainted[layer].Name()]);
        }
        return lists;
    }

    // The values are matched to the members of RuntimeFixedCatalogSO by position, so the order
    // here must follow the declaration there.
    RuntimeFixedCatalogSO ReadFixed(const ContentReader& fixed) {
        return {FixedAdds(fixed["addsLeft"]),
                FixedAdds(fixed["addsRight"]),
                FixedAdds(fixed["addsCenter"]),
                FixedMaterials(fixed["materialsQuinary"]),
                FixedMaterials(fixed["materialsSenary"]),
                FixedMaterials(fixed["materialsSeptenary2"])};
    }

private:
    // The pointer to member picks which of the product's four profiles becomes the record's
    // settings.
    Catalog<MemorialDescription> Memorials(const ContentReader& paths,
                                           MemorialDescriptionSO::MemorialProfile MemorialDescriptionSO::* profile) {
        Catalog<MemorialDescription> records;
        for (const ContentReader& path : paths.Items()) {
            const auto& product = memorials_.Get(path);
            // Being listed is not enough: a memorial in MemorialsUrn, for example, must also have
            // urn.enabled set. The failure is raised on the list's entry, not on the memorial's
            // file.
            if (!(product.*profile).enabled) path.Fail("the memorial's profile for this list is not enabled");
            // The casts keep only the parts a record needs: the models without the four profiles,
            // and the chosen settings without their enabled flag. The placement list is left out
            // of the braces and so starts empty.
            records.push_back(std::make_shared<MemorialDescription>(MemorialDescription{
                static_cast<const MemorialModels&>(product), static_cast<const MemorialSettings&>(product.*profile)}));
        }
        return records;
    }

    std::vector<RuntimeFixedCatalogSO::FixedAddEntry> FixedAdds(const ContentReader& paths) {
        std::vector<RuntimeFixedCatalogSO::FixedAddEntry> entries;
        for (const ContentReader& path : paths.Items()) {
            const auto& add = adds_.Get(path);
            // Only the label, name and sprite are copied as the entry's base; the add's model
            // becomes DefaultPrefab, and its placement flags are dropped, since the list it stands
            // in already gives the side.
            entries.push_back({static_cast<const CatalogEntry&>(add), add.Add});
        }
        return entries;
    }

    std::vector<RuntimeFixedCatalogSO::FixedMaterialEntry> FixedMaterials(const ContentReader& paths) {
        std::vector<RuntimeFixedCatalogSO::FixedMaterialEntry> entries;
        for (const ContentReader& path : paths.Items()) entries.push_back(materials_.Get(path));
        return entries;
    }

    ProductShelf<GraveDescriptionSO> graves_;
    ProductShelf<MemorialDescriptionSO> memorials_;
    ProductShelf<AddDescriptionSO> adds_;
    ProductShelf<MaterialDescriptionSO> materials_;
};

// Works on a company that already has its lists. Of these fields, scene_3D alone is asked for
// through Required.
void ReadSettings(const ContentReader& file, CompanyScriptableObject& company) {
    VELMORA_READ(file, company, name);
    VELMORA_READ(file, company, allowBackendRuntimeOverwrite);
    VELMORA_READ(file, company, clearBeforeBackendRuntimeFill);
    VELMORA_READ(file, company, thisIsAdminApp);
    VELMORA_READ(file, company, isStandalone);
    VELMORA_READ(file, company, showDebugSettings);
    VELMORA_READ(file, company, DefaultColor);
    VELMORA_READ(file, company, DefaultEmail);
    VELMORA_READ(file, company, ColorSprite);
    VELMORA_READ(file, company, ColorNormal);
    VELMORA_READ(file, company, ColorMain);
    VELMORA_READ(file, company, ColorSecondary);
    VELMORA_READ(file, company, AppVersion);
    VELMORA_READ(file, company, Logo);
    VELMORA_READ(file, company, menuItem_1_Normal);
    VELMORA_READ(file, company, menuItem_2_Normal);
    VELMORA_READ(file, company, menuItem_3_Normal);
    VELMORA_READ(file, company, menuItem_1_Hover);
    VELMORA_READ(file, company, menuItem_2_Hover);
    VELMORA_READ(file, company, menuItem_3_Hover);
    VELMORA_READ(file, company, Email);
    VELMORA_READ(file, company, HiddenEmail);
    VELMORA_READ(file, company, EmailSubject);
    VELMORA_READ(file, company, EmailBody);
    VELMORA_READ(file, company, nameRequired);
    VELMORA_READ(file, company, phoneRequired);
    VELMORA_READ(file, company, HttpPostUrl);
    VELMORA_READ(file, company, HttpPostAuthorization);
    VELMORA_READ(file, company, mailRelayUrl);
    VELMORA_READ(file, company, addsEnable);
    VELMORA_READ(file, company, memorialsEnable);
    VELMORA_READ(file, company, memorialBottomsEnable);
    VELMORA_READ(file, company, memorialBottomSwitch);
    VELMORA_READ_INDEX(file, company, defaultMaterial);
    VELMORA_READ_INDEX(file, company, defaultMemorialMaterial);
    VELMORA_READ_INDEX(file, company, defaultBorderMaterial);
    VELMORA_READ(file, company, resetMaterialsEverytime);
    VELMORA_READ(file, company, PavingTypeSelection);
    VELMORA_READ(file, company, useNarrowPaving);
    VELMORA_READ_INDEX(file, company, globalMinTilesIndex);
    VELMORA_READ_INDEX(file, company, globalMaxTilesIndex);
    VELMORA_READ(file, company, syncSenary);
    VELMORA_READ(file, company, octonaryActsAsMain);
    VELMORA_READ(file, company, allowLettora);
    VELMORA_READ(file, company, resetOrnamentScaleOnSelect);
    VELMORA_READ(file, company, resetOrnamentPositionOnSelect);
    VELMORA_READ(file, company, resetOrnamentRotationOnSelect);
    VELMORA_READ(file, company, loginScene);
    VELMORA_READ(file, company, menuScene);
    // The scene that the app opens.
    company.scene_3D = file.Required("scene_3D").As<QString>();
    VELMORA_READ(file, company, scene_AR);
    VELMORA_READ(file, company, scene_Lettora);
    VELMORA_READ(file, company, lang);
    VELMORA_READ(file, company, WebsiteUrl);
}

template <class Asset>
std::shared_ptr<Asset> ReadOptionalFile(const ContentReader& path) {
    // A path that is not given yields null, and the caller decides what that means.
    return path.Exists() ? std::make_shared<Asset>(path.Follow().As<Asset>()) : nullptr;
}

}  // namespace

CompanyContent LoadCompany(AssetLibrary& folder, ModelReading models) {
    const ContentReader file = folder.ReadJson("company.json");
    CompanyContent content;
    // This needs the folder to be owned by a shared_ptr already; otherwise shared_from_this
    // throws. Holding it in the content keeps it alive for models that are read later.
    content.folder = folder.shared_from_this();
    // The reader's shelves append straight into content.manifest, so content has to be declared
    // first and stay in place until the last list is read.
    ListReader lists(content.manifest);
    CompanyScriptableObject company(lists.ReadLists(file));
    ReadSettings(file, company);
    // Read after the company's lists, so products that only the fixed catalog names come behind
    // the others of their type in the manifest.
    content.fixedCatalog = lists.ReadFixed(file["fixedCatalog"]);

    // Without a paving catalog the company gets an empty description, while a missing inscription
    // catalog is passed on as null.
    const auto paving = ReadOptionalFile<CompanyPavingDescriptionSO>(file["pavingCatalog"]);
    content.selectedCompany = std::make_shared<SelectedCompanyScriptableObject>(
        std::move(company), paving ? *paving : CompanyPavingDescriptionSO(),
        ReadOptionalFile<CompanyLettoraDescriptionSO>(file["lettoraCatalog"]));
    // With WhenUsed this step is skipped, and the caller can still run it later through
    // content.folder.
    if (models == ModelReading::Now) folder.LoadTemplates();
    return content;
}

}  // namespace velmora
