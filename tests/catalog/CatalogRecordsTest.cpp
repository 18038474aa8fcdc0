/*
 * Tests the rules that the catalog's in-memory records keep. A placement entry is found or created
 * per pin on a grave or memorial, and a new entry may take its look from a previous product. The
 * company tests start from a company with one record in each list, replace or clear the lists, and
 * compare their sizes by position. The inscription tests follow the store's active block, which a
 * pin id chooses and which later reads and writes go to. Default values are checked last. Each
 * test builds its own objects, so the tests may run in any order.
 */
#include "catalog/SelectedCompanyScriptableObject.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::IsEmpty;

/// A placement as the user left it on the previous grave or memorial.
LettoraPlacementData Moved(const QString& pinId, bool variant = false) {
    // The colour, metallic and smoothness differ from what a fresh entry starts with, and the
    // scale is uneven, so no single scale factor could produce it. A value taken over can
    // therefore be told from a default.
    return {.pinId = pinId,
            .useVariantPlacementData = variant,
            .localPosition = {0.1f, 0.2f, 0.3f},
            .localRotation = {0, 0, 15},
            .localScale = {2, 2, 1},
            .overlayColor = {0.8f, 0.7f, 0.2f, 1},
            .metallic = 0.9f,
            .smoothness = 0.3f,
            .texOffest = {0.25f, 0.5f}};
}

// The entry's position and rotation must be zero although those of `before` are not, which shows
// that the pose was left behind. The scale is not compared here, because it depends on the factor
// and on the reset switch; the callers check it themselves.
void ExpectColouredLike(const LettoraPlacementData& entry, const LettoraPlacementData& before) {
    EXPECT_EQ(entry.overlayColor, before.overlayColor);
    EXPECT_FLOAT_EQ(entry.metallic, before.metallic);
    EXPECT_FLOAT_EQ(entry.smoothness, before.smoothness);
    EXPECT_EQ(entry.texOffest, before.texOffest);
    EXPECT_THAT(entry.localPosition, IsAt(0, 0, 0));
    EXPECT_THAT(entry.localRotation, IsAt(0, 0, 0));
}

TEST(InscriptionPlacement, AskingTwiceForAPinOnAGraveGivesTheSameEntry) {
    GraveDescription grave;
    LettoraPlacementData& first = grave.GetOrCreateLettoraPlacement("lettora-0", 1.5f, nullptr);
    // The factor 3 is ignored because the entry already exists; the scale read below is still 1.5.
    LettoraPlacementData& again = grave.GetOrCreateLettoraPlacement("lettora-0", 3, nullptr);
    EXPECT_EQ(&first, &again);
    ASSERT_EQ(grave.lettoraPlacements.size(), 1u);

    // Nothing to take over: the plane starts flat at the pin, white, at the scale factor.
    EXPECT_THAT(first.localScale, IsAt(1.5f, 1.5f, 1.5f));
    EXPECT_THAT(first.localPosition, IsAt(0, 0, 0));
    EXPECT_EQ(first.overlayColor, kWhite);
    EXPECT_FLOAT_EQ(first.metallic, 0);
    EXPECT_FLOAT_EQ(first.smoothness, 0.5f);
    EXPECT_FALSE(grave.EnsureLettoraPlacement("Lettora-0")) << "pin ids are case-sensitive";
    EXPECT_TRUE(grave.EnsureLettoraPlacement("lettora-0"));
}

TEST(InscriptionPlacement, ANewGraveTakesSizeAndColourButNotThePoseOfThePreviousOne) {
    GraveDescription previous, next, unrelated;
    previous.lettoraPlacements = {Moved("ornament-1"), Moved("lettora-0")};
    // The factor 1 alone would give (1, 1, 1). The expected (2, 2, 1) shows that the scale of the
    // previous grave's entry takes precedence over the factor.
    const auto& entry = next.GetOrCreateLettoraPlacement("lettora-0", 1, &previous);
    EXPECT_THAT(entry.localScale, IsAt(2, 2, 1));
    ExpectColouredLike(entry, previous.lettoraPlacements[1]);

    // A previous grave without that pin leaves the defaults.
    const auto& fresh = unrelated.GetOrCreateLettoraPlacement("photoframe-2", 0.5f, &previous);
    EXPECT_THAT(fresh.localScale, IsAt(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(fresh.overlayColor, kWhite);
}

TEST(InscriptionPlacement, RemovingAPinFromAGraveRemovesItsFirstEntryOnly) {
    GraveDescription grave;
    // Despite its name the call makes nothing: it only reports whether the pin has an entry.
    EXPECT_FALSE(grave.EnsureLettoraPlacement("lettora-0"));
    EXPECT_THAT(grave.lettoraPlacements, IsEmpty()) << "asking creates nothing";

    // The pin is entered twice, and the variant flag serves as a mark on the second entry. After
    // the removal the list must read lettora-1, then the flagged lettora-0, so the first match
    // went and the order of the rest was kept.
    grave.lettoraPlacements = {Moved("lettora-0"), Moved("lettora-1"), Moved("lettora-0", true)};
    grave.RemoveLettoraPlacement("lettora-0");
    ASSERT_EQ(grave.lettoraPlacements.size(), 2u);
    EXPECT_EQ(grave.lettoraPlacements[0].pinId, "lettora-1");
    EXPECT_TRUE(grave.lettoraPlacements[1].useVariantPlacementData);

    grave.RemoveAllPlacementData();
    EXPECT_THAT(grave.lettoraPlacements, IsEmpty());
}

TEST(InscriptionPlacement, AMemorialKeepsThePinOfItsVariantApartAndRemovesBoth) {
    MemorialDescription memorial;
    auto& plain = memorial.GetOrCreateLettoraPlacement("lettora-0", false, 1, nullptr);
    // On a memorial the pin id and the variant flag together identify an entry, so the same pin
    // with the other flag gets an entry of its own.
    auto& variant = memorial.GetOrCreateLettoraPlacement("lettora-0", true, 1, nullptr);
    EXPECT_NE(&plain, &variant);
    EXPECT_TRUE(variant.useVariantPlacementData);
    // The pair of pin and flag exists by now, so the factor 2 is not applied and the size stays 2.
    EXPECT_EQ(&memorial.GetOrCreateLettoraPlacement("lettora-0", true, 2, nullptr), &variant);
    EXPECT_EQ(memorial.lettoraPlacements.size(), 2u);
    EXPECT_TRUE(memorial.EnsureLettoraPlacement("lettora-0", true));
    EXPECT_FALSE(memorial.EnsureLettoraPlacement("lettora-1", false));

    memorial.lettoraPlacements.push_back(Moved("ornament-1"));
    // Removal goes by the pin id alone, unlike the lookup. Of the three entries both lettora-0
    // ones go, whatever their flag, and the ornament stays.
    memorial.RemoveLettoraPlacement("lettora-0");
    ASSERT_EQ(memorial.lettoraPlacements.size(), 1u);
    EXPECT_EQ(memorial.lettoraPlacements[0].pinId, "ornament-1");
}

TEST(InscriptionPlacement, AMemorialThatResetsTheScaleStillTakesTheColourOfThePreviousOne) {
    MemorialDescription previous;
    // Only the variant's entry: the memorial looks for the pin whatever its flag.
    previous.lettoraPlacements = {Moved("lettora-0", true)};
    // Without the reset the scale comes from the previous entry, (2, 2, 1). With it the factor is
    // used instead, (1.25, 1.25, 1.25). The colour is taken over in both rounds.
    for (const bool reset : {false, true}) {
        MemorialDescription next;
        next.resetLettoraScale = reset;
        const auto& entry = next.GetOrCreateLettoraPlacement("lettora-0", false, 1.25f, &previous);
        // The flag comes from the argument. The previous entry has it set, so copying that entry
        // whole would fail here.
        EXPECT_FALSE(entry.useVariantPlacementData);
        if (reset) {
            EXPECT_THAT(entry.localScale, IsAt(1.25f, 1.25f, 1.25f));
        } else {
            EXPECT_THAT(entry.localScale, IsAt(2, 2, 1));
        }
        ExpectColouredLike(entry, previous.lettoraPlacements[0]);
    }
}

/// A company with one record in each of the twenty lists.
CompanyScriptableObject FullCompany() {
    CompanyScriptableObject::Lists lists;
    // The record is made inside the loop, so no two lists share one. The clearing tests rely on
    // this when they look at each list's own record.
    for (auto& list : lists.graves) list = {std::make_shared<GraveDescription>()};
    for (auto& list : lists.memorials) list = {std::make_shared<MemorialDescription>()};
    for (auto& list : lists.adds) list = {std::make_shared<AddDescription>()};
    for (auto& list : lists.materials) list = {std::make_shared<MaterialDescription>()};
    CompanyScriptableObject company(std::move(lists));
    // The name is needed because the log line for a refused clearing ends with it.
    company.name = "Velmora Stoneworks";
    return company;
}

/// The sizes of the twenty lists, in the order of the asset.
std::vector<size_t> ListSizes(const CompanyScriptableObject& company) {
    std::vector<size_t> sizes;
    // The expected vectors in the tests below depend on this order: graves, memorials, adds, then
    // materials.
    const auto& lists = company.AllLists();
    for (const auto& list : lists.graves) sizes.push_back(list.size());
    for (const auto& list : lists.memorials) sizes.push_back(list.size());
    for (const auto& list : lists.adds) sizes.push_back(list.size());
    for (const auto& list : lists.materials) sizes.push_back(list.size());
    return sizes;
}

TEST(CompanyCatalog, ANewCompanyIsStandaloneWithEveryOtherSwitchOff) {
    const CompanyScriptableObject company;
    EXPECT_TRUE(company.isStandalone);
    // The braces form a list of a single element type, so a field that is not a bool does not
    // compile here.
    for (const bool on :
         {company.allowBackendRuntimeOverwrite, company.clearBeforeBackendRuntimeFill, company.thisIsAdminApp,
          company.showDebugSettings, company.nameRequired, company.phoneRequired, company.addsEnable,
          company.memorialsEnable, company.memorialBottomsEnable, company.memorialBottomSwitch,
          company.resetMaterialsEverytime, company.PavingTypeSelection, company.useNarrowPaving, company.syncSenary,
          company.octonaryActsAsMain, company.allowLettora, company.resetOrnamentScaleOnSelect,
          company.resetOrnamentPositionOnSelect, company.resetOrnamentRotationOnSelect}) {
        EXPECT_FALSE(on);
    }
    for (const int index : {company.defaultMaterial, company.defaultMemorialMaterial, company.defaultBorderMaterial,
                            company.globalMinTilesIndex, company.globalMaxTilesIndex}) {
        EXPECT_EQ(index, 0);
    }
    EXPECT_EQ(ListSizes(company), std::vector<size_t>(20, 0));
}

TEST(CompanyCatalog, TheBackendFillsTheListsOnlyWhereTheCompanyAllowsIt) {
    const std::vector<size_t> full(20, 1);
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        LogCapture log;
        CompanyScriptableObject company = FullCompany();
        company.allowBackendRuntimeOverwrite = allowed;
        // Both questions are answered by the one switch: turning it on or off changes the two
        // together.
        EXPECT_EQ(company.AllowBackendRuntimeOverwrite(), allowed);
        EXPECT_EQ(company.CanBackendFillRuntime(), allowed);

        const auto grave = std::make_shared<GraveDescription>();
        // The same grave is passed twice on purpose. Duplicates are kept, so the list has size 2
        // when the call is allowed.
        company.SetRuntimeGraves({Catalog<GraveDescription>{grave, grave}, {}, {}});
        // An empty argument is still a replacement: the records that FullCompany put into the
        // memorial lists are gone afterwards.
        company.SetRuntimeMemorials({});
        // No right list is an empty one.
        company.SetRuntimeAdds({Catalog<AddDescription>{}, {}, {std::make_shared<AddDescription>()}});
        // Layers that are not assigned stay empty, and passing them on empties the company's lists
        // for those layers too.
        PerLayer<Catalog<MaterialDescription>> materials;
        materials[MaterialLayer::Quinary] = {std::make_shared<MaterialDescription>()};
        company.SetRuntimeMaterials(materials);

        if (allowed) {
            // The setters replace and do not append, so the first list has 2 records and not 3.
            // Index 9 is the third adds list, after seven grave and memorial lists and two adds
            // lists. Index 15 is the Quinary materials.
            EXPECT_EQ(ListSizes(company),
                      (std::vector<size_t>{2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
            // The list holds the very record that was passed in, not a copy of it.
            EXPECT_EQ(company.GraveSingle()[1], grave);
        } else {
            // When refused, no setter may have changed its lists, so each still has its one
            // record.
            EXPECT_EQ(ListSizes(company), full);
        }
        EXPECT_THAT(log.lines, IsEmpty()) << "the setters are silent";
    }
}

TEST(CompanyCatalog, ClearingForTheBackendEmptiesEveryListOnlyWhenBothSwitchesAreOn) {
    // The first element spells out std::tuple because the type of the list is deduced from it; the
    // other braces are converted to that type.
    for (const auto& [allowed, clear, emptied] :
         {std::tuple{false, true, false}, {true, false, false}, {true, true, true}}) {
        SCOPED_TRACE(testing::Message() << allowed << clear);
        LogCapture log;
        CompanyScriptableObject company = FullCompany();
        company.allowBackendRuntimeOverwrite = allowed;
        company.clearBeforeBackendRuntimeFill = clear;
        EXPECT_EQ(company.ClearBeforeBackendRuntimeFill(), clear);
        // The call checks the switches itself, so callers need not ask first. It clears with both
        // switches on and otherwise leaves the lists as they are.
        company.ClearBackendRuntimeCatalogs();
        EXPECT_EQ(ListSizes(company), std::vector<size_t>(20, emptied ? 0 : 1));
        // The log depends on the permission alone. With overwriting allowed but clearing switched
        // off, nothing is emptied and nothing is logged.
        if (allowed) {
            EXPECT_THAT(log.lines, IsEmpty());
        } else {
            EXPECT_EQ(log.lines.size(), 1);
            EXPECT_TRUE(
                log.Has("[CompanyScriptableObject] Backend runtime overwrite is not allowed on: Velmora Stoneworks"));
        }
    }
}

TEST(CompanyCatalog, ClearingPlacementsEmptiesThoseOfEveryGraveOrEveryMemorial) {
    CompanyScriptableObject company = FullCompany();
    // Index 0 is valid because FullCompany gives each list one record. The lists hold pointers, so
    // the change reaches the company's own records.
    for (const auto& list : company.AllLists().graves) list[0]->lettoraPlacements = {Moved("lettora-0")};
    for (const auto& list : company.AllLists().memorials) list[0]->lettoraPlacements = {Moved("lettora-0")};

    company.ClearAllGravePlacementData();
    for (const auto& list : company.AllLists().graves) EXPECT_THAT(list[0]->lettoraPlacements, IsEmpty());
    // The memorials must still have their entry here; otherwise the second call below would prove
    // nothing.
    for (const auto& list : company.AllLists().memorials) EXPECT_EQ(list[0]->lettoraPlacements.size(), 1u);

    company.ClearAllMemorialPlacementData();
    for (const auto& list : company.AllLists().memorials) EXPECT_THAT(list[0]->lettoraPlacements, IsEmpty());
}

TEST(CompanyCatalog, TheInscriptionCatalogLoadedAtRunTimeComesFirst) {
    const auto own = std::make_shared<CompanyLettoraDescriptionSO>();
    const auto runtime = std::make_shared<CompanyLettoraDescriptionSO>();

    // Built without an inscription catalog of its own, the selection has none to offer until one
    // is set at run time.
    SelectedCompanyScriptableObject none{CompanyScriptableObject()};
    EXPECT_EQ(none.CurrentLettoraDescription(), nullptr);
    EXPECT_FALSE(none.HasSerializedLettoraDescription());
    none.SetRuntimeLettoraDescription(runtime);
    EXPECT_EQ(none.CurrentLettoraDescription(), runtime);

    SelectedCompanyScriptableObject selected(CompanyScriptableObject(), {}, own);
    EXPECT_TRUE(selected.HasSerializedLettoraDescription());
    EXPECT_EQ(selected.CurrentLettoraDescription(), own);
    selected.SetRuntimeLettoraDescription(runtime);
    EXPECT_EQ(selected.CurrentLettoraDescription(), runtime);
    // A null takes the runtime catalog back, and the catalog given at construction, which was
    // hidden but not lost, counts again.
    selected.SetRuntimeLettoraDescription(nullptr);
    EXPECT_EQ(selected.CurrentLettoraDescription(), own);
}

TEST(InscriptionBlocks, ReadingTheMapsWithNoPinChosenMakesTheDefaultBlock) {
    CompanyLettoraDescriptionSO store;
    EXPECT_EQ(store.ActiveBlock(), nullptr);
    // The map itself is null since none was set, but the read leaves a block behind. ActiveBlock
    // on the line before only asks and creates none.
    EXPECT_EQ(store.FinalAlbedo(), nullptr);
    ASSERT_NE(store.ActiveBlock(), nullptr);
    EXPECT_EQ(store.ActiveBlock()->blockId, "lettora-default");
    EXPECT_EQ(store.BlockCount(), 1);

    // The returned list is the active block's own, so the snapshot added here is found again
    // through GetBlock below.
    store.LettoraSnapshots().emplace_back();
    store.FinalNormal();
    EXPECT_EQ(store.BlockCount(), 1) << "later reads use the same block";
    EXPECT_EQ(store.GetBlock("lettora-default")->snapshots.size(), 1u);
}

TEST(InscriptionBlocks, EachPinHasOneBlock) {
    CompanyLettoraDescriptionSO store;
    LettoraBlock& first = store.SetActiveBlock("lettora-0");
    // The count marks this block. Reading 12 back at the end shows that choosing the pin again
    // returned to the block and did not reset it.
    first.engravingCharacterCount = 12;
    store.SetActiveBlock("ornament-1");
    // The address is compared after a second block was added, so adding blocks must not move the
    // existing ones.
    EXPECT_EQ(&store.SetActiveBlock("lettora-0"), &first);
    EXPECT_EQ(store.BlockCount(), 2);
    EXPECT_EQ(store.EnsureActiveBlock().engravingCharacterCount, 12);

    EXPECT_EQ(store.GetBlock("photoframe-2"), nullptr);
    EXPECT_EQ(store.GetBlock("Lettora-0"), nullptr) << "block ids are case-sensitive";
    EXPECT_EQ(store.BlockCount(), 2) << "asking creates nothing";
    EXPECT_EQ(store.ActiveBlock().get(), &first) << "nor changes the active block";
}

TEST(InscriptionBlocks, ARemovedBlockStaysActiveUntilAnotherIsChosen) {
    CompanyLettoraDescriptionSO store;
    store.SetActiveBlock("ornament-1");
    store.SetActiveBlock("lettora-0");
    // The block leaves the list, and GetBlock no longer finds it, but the store still holds it as
    // the active one. Code that reads the active block can go on after the removal.
    store.RemoveBlock("lettora-0");
    EXPECT_EQ(store.BlockCount(), 1);
    ASSERT_NE(store.ActiveBlock(), nullptr);
    EXPECT_EQ(store.ActiveBlock()->blockId, "lettora-0");
    EXPECT_EQ(store.GetBlock("lettora-0"), nullptr);

    // No block has this id, so the count stays at 1. The active block is no longer in the list by
    // now, and after this call it is let go.
    store.RemoveBlock("photoframe-2");
    EXPECT_EQ(store.ActiveBlock(), nullptr);
    EXPECT_EQ(store.BlockCount(), 1);

    store.RemoveAllBlocks();
    EXPECT_EQ(store.BlockCount(), 0);
    EXPECT_EQ(store.ActiveBlock(), nullptr);
}

TEST(CatalogRecords, NewRecordsStartWithTheirStatedValues) {
    const LettoraSnapshotSystem snapshot;
    EXPECT_TRUE(snapshot.eBirthDateEnabled && snapshot.eDeathDateEnabled && snapshot.eDateSymbolsEnabled);
    EXPECT_FALSE(snapshot.eHasDateLineVisibility);
    EXPECT_EQ(snapshot.eFieldType, LettoraSnapshotSystem::FieldType::Name);

    const CompanyLettoraDescriptionSO::LettoraMaterialDescription engraving;
    EXPECT_EQ(engraving.overlayColor, kWhite);
    // This differs from a placement entry, whose metallic starts at 0.
    EXPECT_FLOAT_EQ(engraving.metallic, 0.5f);
    EXPECT_FLOAT_EQ(engraving.smoothness, 0.5f);

    const CompanyLettoraDescriptionSO::PhotoFrameDescription frame;
    EXPECT_FLOAT_EQ(frame.actualRealWidth, 10);
    EXPECT_FLOAT_EQ(frame.actualRealHeight, 14);
    EXPECT_FLOAT_EQ(frame.textureWidth, 2048);
    EXPECT_FLOAT_EQ(frame.textureHeight, 2048);
    const CompanyLettoraDescriptionSO::LettoraOrnamentDescription ornament;
    EXPECT_FLOAT_EQ(ornament.textureWidth, 2048);

    const CompanyLettoraDescriptionSO catalog;
    EXPECT_TRUE(catalog.snapLettoraFieldInUpdate);
    EXPECT_FALSE(catalog.useMoveModeAsSelectMode);

    // The record's own part, cut off on purpose: its defaults are those of the description.
    for (const GraveDescriptionSO& grave :
         {GraveDescriptionSO(),
          static_cast<GraveDescriptionSO>(GraveDescription())}) {  // NOLINT(cppcoreguidelines-slicing)
        // The second object was first built as a full GraveDescription. If the derived record's
        // constructor changed one of these base values, that round would fail.
        EXPECT_TRUE(grave.interactionToggle);
        EXPECT_THAT(grave.localScale, IsAt(1, 1, 1));
        EXPECT_THAT(grave.bottomScale, IsAt(1, 1, 1));
        EXPECT_THAT(grave.tags, IsEmpty());
    }
    EXPECT_EQ(GraveDescription().currentVariantIndex, 0);
    EXPECT_FALSE(MemorialDescriptionSO().urn.enabled);
}

}  // namespace
}  // namespace velmora
