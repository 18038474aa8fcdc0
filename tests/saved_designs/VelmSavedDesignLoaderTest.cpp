/*
 * Takes saved designs through the loader and checks what ends up in the static state of Builder,
 * StaticMethods and LettoraCache. The fixture signs in, shows a design and turns it into a
 * document; a test changes that document, then either stores it on the test backend and opens it
 * with Load, or hands it straight to ResolveDocument. Resolving turns slugs into catalog indexes
 * and WriteDesignState copies those into the statics, so the two steps can be looked at apart. The
 * statics outlive a loader, which is why tests fill them with other values first.
 */
#include "builder/PartHandler.h"
#include "common/StaticMethods.h"
#include "configurator/ConfiguratorManager.h"
#include "inscription/state/LettoraCache.h"
#include "platform/assets/ModelTemplate.h"
#include "saved_designs/SavedDesignsTest.h"
#include "support/Designs.h"

namespace velmora {
namespace {

class LoadTest : public SavedDesignsTest {
protected:
    // The order matters: BuildDocument reads the Builder state that ShowDesign sets up, and its
    // result is dereferenced unchecked, so a design has to be showing by then.
    LoadTest() {
        session = &SignedIn();
        ShowDesign();
        document = *Saver().BuildDocument();
    }

    /// Lets a load run until it has left the scene or raised one of its events.
    void Load(const QString& id) {
        VelmSavedDesignLoader& loader = AddLoader();
        // Both handlers count into the fixture and not into the loader, so the totals are still
        // there once the loader is destroyed.
        loader.ResolveFailed.Subscribe(loader, [this] { ++resolveFailures; });
        loader.LoadFailed.Subscribe(loader, [this] { ++loadFailures; });
        // The loader goes with the menu when the 3D scene comes.
        const Ref<VelmSavedDesignLoader> alive(&loader);
        // Taken before the load starts, because an empty id raises its event inside the call
        // below. Failures of earlier loads are part of this number and so do not end the wait.
        const int failures = resolveFailures + loadFailures;
        loader.LoadSavedDesignById(id);
        // A timeout leaves this helper but not the calling test, so callers check the failure
        // counters themselves.
        ASSERT_TRUE(RunUntil([&] { return !alive || resolveFailures + loadFailures > failures; }));
        // The loader reference dangles from here on. The extra frame lets the new scene run once
        // before the test reads it.
        if (!alive) StepFrame();
    }

    /// The inscription of a text block on the grave, with one line.
    void Engrave(const QString& pin, const QString& text) {
        // The pin serves as block id and as placement pin, which ties the text to its place on the
        // grave. Font 1 and material 2 are the values that the reopening test looks up again.
        VelmLettoraTextBlockSaveData block;
        block.blockId = pin;
        block.fontIndex = 1;
        block.materialIndex = 2;
        block.snapshots.emplace_back().eFieldText = text;
        lettora().placements.push_back({.target = "Grave", .pinId = pin, .localScale = kOne});
        lettora().textBlocks.push_back(block);
    }

    // Creates the inscription record on first use. The reference holds until document.lettora is
    // reset or replaced.
    VelmLettoraSaveData& lettora() { return document.lettora ? *document.lettora : document.lettora.emplace(); }

    VelmAuthSession* session = nullptr;
    VelmSavedDesignDocument document;
    // Running totals over all loads of one test; they are not reset between loads, so expected
    // values add up.
    int resolveFailures = 0, loadFailures = 0;
};

/// The paving and the bench that the scene's grave shows, as entries of their lists; -1 for none.
std::pair<int, int> ShownPavingAndBench(const CompanyPavingDescriptionSO& catalog) {
    // Reads the objects in the scene and not the stored indexes, so an index that was restored
    // without its model being built would show up as a difference.
    const PartHandlerExtended* handler = Builder::Instance->_partHandlerExtended;
    if (!handler || !handler->ShownPaving()) return {-1, -1};
    const auto& list = catalog.pavings.at(handler->pavingIndex);
    // An object counts as a catalog entry when it bears the name of the model's root. A missing
    // object, model or root is no match.
    const auto shown = [](const Object* object, const TemplatePtr& model) {
        return object && model && model->Root() && object->name == model->Root()->name;
    };
    int paving = -1, bench = -1;
    // Searched from the end, so of two pavings that share a model the higher index wins: with the
    // same prefab at 1 and 3 the answer is 3. The benches below are searched from the front, where
    // the lower index wins.
    for (int i = Count(list) - 1; i >= 0 && paving < 0; --i) {
        if (shown(handler->ShownPaving(), list[i].tilingPrefab) || shown(handler->ShownPaving(), list[i].solidPrefab))
            paving = i;
    }
    for (int i = 0; i < Count(catalog.Bench) && bench < 0; ++i) {
        if (shown(handler->ShownBench(), catalog.Bench[i].bench)) bench = i;
    }
    return {paving, bench};
}

// A design reopened on a fresh start stands on the paving and beside the bench that it was saved with, for every
// kind of grave, the urn's remembered paving included.
TEST_F(LoadTest, ThePavingAndTheBenchComeBackOnAFreshStart) {
    const CompanyPavingDescriptionSO& catalog = content.selectedCompany->CurrentPavingDescription();
    for (int kind : {kSingleGrave, kDoubleGrave, kUrnGrave}) {
        EnterDesign(Company(), kind);
        PartHandlerExtended* handler = Builder::Instance->_partHandlerExtended;
        ASSERT_TRUE(handler) << kind;
        // The widest paving is the one with room for a bench.
        const int paving = Count(catalog.pavings.at(handler->pavingIndex)) - 1;
        // Chosen before InstancePaving, since the bench is expected in the scene one frame after
        // that call.
        StaticMethods::BenchType = Count(catalog.Bench) - 1;
        handler->InstancePaving(paving);
        StepFrame();
        const auto saved = ShownPavingAndBench(catalog);
        // Makes sure that the last paving and the last bench really stand in the scene. Without
        // this, a pair of -1 saved and -1 reloaded would pass as a successful round trip.
        ASSERT_EQ(saved, std::pair(paving, StaticMethods::BenchType)) << kind;
        const QString id = Store(*Saver().BuildDocument(), session->AccessToken());

        // A new start knows nothing of it.
        StaticMethods::PavingType2 = StaticMethods::BenchType = 0;
        // These hold the paving remembered for the urn variants. Left alone, they could bring the
        // right paving back without the document having any part in it.
        StaticMethods::UrnV1LastIndex = StaticMethods::UrnV2LastIndex = StaticMethods::UrnV3LastIndex =
            StaticMethods::UrnV4LastIndex = 0;
        Load(id);
        ASSERT_EQ(resolveFailures + loadFailures, 0) << kind;
        Advance(1);
        EXPECT_EQ(ShownPavingAndBench(catalog), saved) << kind;
    }
}

// A document from before the paving was stored opens as it did: the paving shown before stays.
TEST_F(LoadTest, ADocumentWithoutPavingKeepsThePavingShown) {
    document.pavingSlug.clear();
    document.benchSlug.clear();
    const QString id = Store(document, session->AccessToken());
    // Set after the document is stored and different from the 0 of a fresh start, so the 1
    // expected below can come from nowhere but this line.
    StaticMethods::PavingType2 = 1;
    Load(id);
    EXPECT_EQ(resolveFailures + loadFailures, 0);
    EXPECT_EQ(StaticMethods::PavingType2, 1);

    VelmSavedDesignLoader& loader = AddLoader();
    // An empty slug leaves the choice alone, but a slug that names nothing in the catalog refuses
    // the whole document.
    document.benchSlug = "a bench that left the catalog";
    EXPECT_FALSE(loader.ResolveDocument(&document));
}

TEST_F(LoadTest, ANullMaterialOrAddInTheDocumentIsPassedOverWithAWarning) {
    VelmSavedDesignLoader& loader = AddLoader();
    ASSERT_FALSE(document.materials.empty());
    // The nulls go in through JSON, because the typed lists hold records and have no way to
    // express a null entry.
    Json json = ToJson(document);
    // Put at the front so that each real material moves up one place. The main material must still
    // resolve to the same index, which the comparison with the untouched document below checks.
    json["materials"].insert(json["materials"].begin(), nullptr);
    json["adds"].push_back(nullptr);
    const auto read = ParseRecord<VelmSavedDesignDocument>(QByteArray::fromStdString(json.dump()));
    ASSERT_TRUE(read.record);
    LogCapture log;
    const auto resolved = loader.ResolveDocument(&*read.record);
    ASSERT_TRUE(resolved);
    EXPECT_TRUE(log.Has("Material item 0 is null.")) << log.lines.join('\n').toStdString();
    // The null was appended, so its index equals the old count: with two adds saved, it is item 2.
    EXPECT_TRUE(log.Has(QString("Add item %1 is null.").arg(document.adds.size())));
    EXPECT_EQ(resolved->materialMainIndex, loader.ResolveDocument(&document)->materialMainIndex);

    // No list where one belongs resolves as an empty one, and says so.
    json.erase("materials");
    // One list is left out and the other is an explicit null, so both ways of having no list are
    // covered.
    json["adds"] = nullptr;
    const auto bare = ParseRecord<VelmSavedDesignDocument>(QByteArray::fromStdString(json.dump()));
    ASSERT_TRUE(bare.record);
    EXPECT_TRUE(loader.ResolveDocument(&*bare.record));
    EXPECT_TRUE(log.Has("Materials array is null.") && log.Has("Adds array is null."));
}

TEST_F(LoadTest, MatchesSlugsWithoutCaseOrBlanksAndCategoriesExactly) {
    VelmSavedDesignLoader& loader = AddLoader();
    ASSERT_TRUE(document.grave && document.memorial);
    // Noted before any case runs; each document that resolves has to point at this grave again.
    const int graveIndex = Builder::GraveType2();
    const int variants = Count(Builder::currentGraveDescription->graveVariants);
    struct Case {
        const char* what;
        std::function<void(VelmSavedDesignDocument&)> change;
        bool resolves;
    };
    // Slugs forgive case and outer blanks, while categories and layers do not: "Main" is refused
    // although "main" is a known layer. A single entry that cannot be found refuses the whole
    // document.
    const std::vector<Case> cases{
        {"as saved", [](auto&) {}, true},
        {"a slug in other case with blanks", [](auto& d) { d.grave->slug = "  " + d.grave->slug.toLower() + " "; },
         true},
        {"a grave category in other case", [](auto& d) { d.grave->category = "Grave_Single"; }, false},
        {"schema 2", [](auto& d) { d.schemaVersion = 2; }, false},
        {"no grave", [](auto& d) { d.grave.reset(); }, false},
        {"a material that left the catalog", [](auto& d) { d.materials.back().slug = "gone"; }, false},
        {"an unknown layer", [](auto& d) { d.materials.front().layer = "Main"; }, false},
        {"an add that left the catalog", [](auto& d) { d.adds.push_back({"left", "add_side", "gone", ""}); }, false},
        {"the last variant", [&](auto& d) { d.grave->variantIndex = variants; }, true},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one change does not leak into the next.
        VelmSavedDesignDocument changed = document;
        c.change(changed);
        const auto resolved = loader.ResolveDocument(&changed);
        EXPECT_EQ(resolved.has_value(), c.resolves) << c.what;
        if (resolved) EXPECT_EQ(resolved->graveIndex, graveIndex) << c.what;
    }
    // Index 0 is the base and the variants count from 1. With three variants, 3 is the last one
    // and 4 falls back to 0 instead of refusing the document.
    document.grave->variantIndex = variants + 1;
    EXPECT_EQ(loader.ResolveDocument(&document)->graveVariantIndex, 0) << "One past the last variant is the base.";
}

TEST_F(LoadTest, AnUnavailableMemorialTakesTheGraveKindAndAnAbsentAddTheNoAddEntry) {
    VelmSavedDesignLoader& loader = AddLoader();
    // A default record has available set to false, so this memorial is marked active yet cannot be
    // had.
    document.memorial = VelmMemorialSaveData{};
    document.memorial->active = true;
    // The label of entry 3 is stored and index 3 is expected back. Left and center get no entry at
    // all.
    document.adds = {{"right", "add_side", Company().AddsRight()[3]->Label, ""}};
    // Leftovers of a design shown before. They differ from the expected results, so the checks
    // fail if WriteDesignState skips one of them.
    Builder::MemorialType = kUrnGrave;
    Builder::MemorialType2 = 4;
    Builder::AddLeftType = Builder::AddCenterType = 3;
    const auto resolved = loader.ResolveDocument(&document);
    ASSERT_TRUE(resolved);
    loader.WriteDesignState(*resolved);
    EXPECT_EQ(Builder::MemorialType, Builder::GraveType);
    EXPECT_EQ(Builder::MemorialType2, 0);
    EXPECT_EQ(Builder::AddRightType, 3);
    EXPECT_EQ(Builder::AddLeftType, Builder::kNoAdd) << "The vase of the design shown before stays behind.";
    EXPECT_EQ(Builder::AddCenterType, Builder::kNoAdd);
}

TEST_F(LoadTest, AnUrnMemorialOfTheAlternativeListIsFoundThereAndRemembered) {
    VelmSavedDesignLoader& loader = AddLoader();
    const auto& alternative = Company().MemorialsUrnAlternative();
    // The test uses entry 1, since entry 0 could not be told from an index that was never written.
    ASSERT_GE(Count(alternative), 2);
    document.memorial = VelmMemorialSaveData{kUrnGrave, "memorial", alternative[1]->Label, "", true, true, true, true};
    const auto resolved = loader.ResolveDocument(&document);
    ASSERT_TRUE(resolved);
    loader.WriteDesignState(*resolved);
    EXPECT_EQ(Builder::MemorialType, kUrnGrave);
    EXPECT_EQ(Builder::MemorialType2, 1);
    // Index 1 counts within the alternative list, so it means the right memorial only together
    // with this flag.
    EXPECT_TRUE(Builder::hasAlternative);
    EXPECT_EQ(Builder::lastType2IndexAlternative, 1);
}

TEST_F(LoadTest, OpensAStoredDesignWithItsInscriptionsAndArmsTheirRendering) {
    Engrave("lettora-1", "Anna");
    Engrave("lettora-5", "1940 – 2020");
    // Engrave writes the target as "Grave" and this placement as "grave"; the load takes both.
    lettora().placements.push_back({.target = "grave", .pinId = "photoframe-0"});
    lettora().photoframes.push_back({.pinId = "photoframe-0", .photoframeIndex = 0, .stepIndex = 7});
    lettora().ornaments.push_back({.pinId = "ornament-2", .ornamentIndex = 3, .materialIndex = 1});
    // Preconditions for the step check below: with three sizes the valid steps are 0 to 2, so the
    // stored 7 is brought down to 2.
    ASSERT_TRUE(Catalog().PhotoFrames[0].useSnapScaling);
    ASSERT_EQ(Catalog().PhotoFrames[0].sizeSteps.size(), 3u);
    const QString id = Store(document, session->AccessToken());
    // Stands for a block of the design shown before. The document was built earlier and does not
    // contain it, so the load has to remove it.
    Catalog().SetActiveBlock("lettora-0").snapshots.emplace_back();
    LettoraCache::returnToLettoraMode = true;

    Load(id);
    ASSERT_EQ(resolveFailures + loadFailures, 0);
    EXPECT_EQ(Catalog().GetBlock("lettora-0"), nullptr) << "The blocks of the design shown before are gone.";
    ASSERT_TRUE(Catalog().GetBlock("lettora-1"));
    EXPECT_EQ(Catalog().GetBlock("lettora-1")->snapshots.front().eFieldText, "Anna");
    EXPECT_EQ(Catalog().GetBlock("lettora-1")->savedFont, Catalog().LettoraFonts[1].fontAsset);
    EXPECT_TRUE(LettoraCache::IsOptionalTextActive("ornament-1")) << "lettora-5 stands in for ornament-1.";
    EXPECT_EQ(LettoraCache::actualPhotoframeStepIndex[0], 2);
    EXPECT_EQ(LettoraCache::actualOrnamentIndex[2], 3);
    EXPECT_EQ(Catalog().GetBlock("ornament-2")->FinalAlbedo, Catalog().LettoraOrnaments[3].albedoTexture);
    // The ornament keeps its own material 1, while the text block has the 2 that Engrave gave it.
    EXPECT_EQ(LettoraCache::GetLettoraMaterialIndex("ornament-2"), 1);
    EXPECT_EQ(LettoraCache::GetLettoraMaterialIndex("lettora-5"), 2);
    // The load leaves this flag set for the inscriptions to be rendered, and clears
    // returnToLettoraMode, which was set above.
    EXPECT_TRUE(LettoraCache::restoreSavedDesignLettora);
    EXPECT_FALSE(LettoraCache::returnToLettoraMode);
    EXPECT_FALSE(Builder::firstRun);
    EXPECT_EQ(ConfiguratorManager::listMaterialsMenuCount, 2);
    ASSERT_TRUE(Builder::Instance);
    EXPECT_EQ(Builder::currentGraveDescription->Label, document.grave->slug);
    EXPECT_TRUE(Builder::currentGraveDescription->FindPlacement("lettora-5"));
}

TEST_F(LoadTest, ALoadThatFailsChangesNothing) {
    Engrave("lettora-0", "Anna");
    lettora().ornaments.push_back({.pinId = "ornament-0", .ornamentIndex = 999});
    // A stone other than the one expected afterwards, so that a load which wrote its materials
    // before failing would be noticed.
    document.materials.front().slug = Company().MaterialsMain().back()->Label;
    const QString badInscription = Store(document, session->AccessToken());
    // Added to the same document, so the second one carries the bad ornament too. It still counts
    // as a resolve failure, because the adds are resolved before the inscription is applied.
    document.adds.push_back({"center", "add_center", "gone", ""});
    const QString badAdd = Store(document, session->AccessToken());

    // This block and the placement below belong to the design on show. Both must survive, so a
    // load may not clear them before it knows that the new inscription is valid.
    Catalog().SetActiveBlock("lettora-3").snapshots.emplace_back().eFieldText = "kept";
    Builder::currentGraveDescription->lettoraPlacements.push_back({.pinId = "lettora-3"});
    const int mainStone = Builder::MaterialMainType;
    const int graveIndex = Builder::GraveType2();
    // A successful load sets this to false; finding it still true shows that the load stopped
    // before that point.
    Builder::firstRun = true;
    for (const QString& id : {badInscription, badAdd}) {
        Load(id);
        EXPECT_EQ(Builder::MaterialMainType, mainStone);
        EXPECT_EQ(Builder::GraveType2(), graveIndex);
        EXPECT_TRUE(Builder::firstRun);
        ASSERT_TRUE(Catalog().GetBlock("lettora-3"));
        EXPECT_EQ(Catalog().GetBlock("lettora-3")->snapshots.front().eFieldText, "kept");
        EXPECT_TRUE(Builder::currentGraveDescription->FindPlacement("lettora-3"));
        EXPECT_FALSE(LettoraCache::restoreSavedDesignLettora);
    }
    EXPECT_EQ(loadFailures, 1) << "The inscription fails the load";
    EXPECT_EQ(resolveFailures, 1) << "and the add fails to resolve.";
    EXPECT_TRUE(log.Has("Invalid ornament index: ornament-0 / 999"));
    EXPECT_TRUE(log.Has("Missing add slug gone in slot center / category add_center"));
}

TEST_F(LoadTest, RenewsAnExpiredTokenOnceAndTakesAGatewayFailureAsAFailure) {
    const QString id = Store(document, session->AccessToken());
    const QString detail = QString(BackendAccessClient::SavedGravesEndpoint) + "/" + id;
    // Moves the backend's clock so that it no longer accepts the session's token. The session
    // learns of this from the refused request.
    backend.AdvanceClock(601);
    backend.ForgetRequests();
    Load(id);
    EXPECT_EQ(resolveFailures + loadFailures, 0);
    // The refused request, the renewal and the repeat, in that order.
    EXPECT_EQ(Paths(), (QStringList{detail, "/auth/refresh", detail}));

    backend.Fail(detail, 502, "Bad Gateway");
    backend.ForgetRequests();
    Load(id);
    EXPECT_EQ(loadFailures, 1);
    // A 502 leads to neither a renewal nor a second try.
    EXPECT_EQ(Paths(), QStringList{detail});

    backend.Fail(detail, 401, R"({"code":"invalid_token"})");
    // The renewal is refused as well, so the load ends as one failure instead of asking again.
    backend.Fail("/auth/refresh", 401, R"({"code":"invalid_refresh_token"})");
    Load(id);
    EXPECT_EQ(loadFailures, 2);
    Load("");
    EXPECT_EQ(loadFailures, 3) << "An empty id fails at once.";
}

}  // namespace
}  // namespace velmora
