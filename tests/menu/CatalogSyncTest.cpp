/*
 * Runs the bridge's catalog synchronisation against FakeContent, whose fields set what is stored,
 * what still has to be downloaded, how long requests take and which of them break. A test sets the
 * session's picks, runs Sync, and then reads the company's lists, the bridge's results and the
 * progress reports. Beside the lists, many tests compare the handles open in the content with
 * those that the bridge holds, since a run that fails or is replaced must give its own back.
 */
#include <gtest/gtest.h>

#include "menu/FakeContent.h"

namespace velmora {
namespace {

using Stage = VelmCompanyRuntimeBridge::CatalogSyncStage;

// The fixture stores eight products and records the progress of each run. The reports pile up over
// several runs, so a test that looks at one run alone clears them first.
class CatalogSyncTest : public BridgeTest {
protected:
    // Each asset is stored under its own label, so the slug of a pick both finds it and agrees
    // with it.
    CatalogSyncTest() {
        for (const auto& asset : {Grave("VLSG_Avon"), Grave("VLDG_Havel"), Memorial("VLME_Etna"),
                                  Memorial("VLME_Rila", true, true, false, false), Add("VLAD_Como", 3),
                                  Add("VLAD_Orta", 4), Material("VLMT_Black"), Material("VLMT_Red")})
            content->assets[LabelOf(asset)] = asset;
        Bridge().CatalogSyncProgressChanged.Subscribe(Bridge(),
                                                      [this](VelmCompanyRuntimeBridge::CatalogSyncProgressInfo info) {
                                                          stages.push_back(info.Stage);
                                                          last = info;
                                                      });
    }

    // One pick for each stored asset, eight in all, which is where the counts of 8 in the tests
    // come from.
    std::vector<BackendAccessClient::PickDto> FullPicks() {
        return {Pick("grave_single", "VLSG_Avon"),   Pick("grave_double", "VLDG_Havel", "Havel for two"),
                Pick("memorial", "VLME_Etna"),       Pick("memorial_double", "VLME_Rila"),
                Pick("add_side", "VLAD_Como"),       Pick("add_center", "VLAD_Orta"),
                Pick("material_main", "VLMT_Black"), Pick("material_main", "VLMT_Red")};
    }

    /// The stages in the order seen, each run of one stage as one entry.
    std::vector<Stage> DistinctStages() const {
        // Checking, Loading, Loading, Complete becomes Checking, Loading, Complete. Only
        // neighbours merge, so a stage that comes back later shows up a second time.
        std::vector<Stage> distinct;
        for (Stage stage : stages)
            if (distinct.empty() || distinct.back() != stage) distinct.push_back(stage);
        return distinct;
    }

    /// Every list's labels.
    QString Fingerprint() {
        // Commas part the labels and bars part the lists, so a product that moves to another list
        // changes the text too. Names and other fields do not count.
        const auto& lists = Company().AllLists();
        QStringList all;
        for (const auto& list : lists.graves) all << Labels(list).join(',');
        for (const auto& list : lists.memorials) all << Labels(list).join(',');
        for (const auto& list : lists.adds) all << Labels(list).join(',');
        for (const auto& list : lists.materials) all << Labels(list).join(',');
        return all.join('|');
    }

    std::vector<Stage> stages;
    VelmCompanyRuntimeBridge::CatalogSyncProgressInfo last;
};

TEST_F(CatalogSyncTest, PicksBecomeTheCompanysListsBehindAProgressThatEndsComplete) {
    // Products that are not in the cache yet, without which the run would report no Downloading
    // stage.
    content->missing = {{"VLSG_Avon", 3000}, {"VLME_Etna", 1000}};
    SetPicks(FullPicks());
    Sync();

    EXPECT_TRUE(Bridge().LastCatalogApplySucceeded());
    EXPECT_FALSE(Bridge().LastCatalogApplyPartial());
    EXPECT_EQ(Bridge().LastCatalogRequestedCount(), 8);
    EXPECT_EQ(Bridge().LastCatalogLoadedCount(), 8);
    const auto& company = Company();
    EXPECT_EQ(Labels(company.GraveSingle()), QStringList{"VLSG_Avon"});
    EXPECT_EQ(company.GraveDouble().front()->Name, "Havel for two");
    EXPECT_EQ(Labels(company.Memorials()), QStringList{"VLME_Etna"});
    // One pick can fill several lists: Etna, picked as a plain memorial, also serves here and as
    // the alternative for urns. The memorial picked as a double comes first, although Etna stands
    // earlier among the picks.
    EXPECT_EQ(Labels(company.MemorialsDouble()), (QStringList{"VLME_Rila", "VLME_Etna"}));
    EXPECT_EQ(Labels(company.MemorialsUrnAlternative()), QStringList{"VLME_Etna"});
    EXPECT_TRUE(company.MemorialsUrn().empty());
    EXPECT_EQ(Labels(company.AddsLeft()), QStringList{"VLAD_Como"});
    EXPECT_EQ(Labels(company.AddsRight()), QStringList{"VLAD_Como"});
    EXPECT_EQ(Labels(company.AddsCenter()), QStringList{"VLAD_Orta"});
    EXPECT_EQ(Labels(company.MaterialsMain()), (QStringList{"VLMT_Black", "VLMT_Red"}));
    EXPECT_NE(company.MaterialsMain().front(), company.MaterialsSecondary().front()) << "each list has its own records";
    EXPECT_TRUE(company.MaterialsSeptenary2().empty());

    EXPECT_EQ(DistinctStages(),
              (std::vector{Stage::Checking, Stage::Downloading, Stage::Loading, Stage::Preparing, Stage::Complete}));
    EXPECT_EQ(last.Completed, 8);
    EXPECT_EQ(last.Total, 8);
    // The handles go by product and not by list entry: the side add stands in two lists and is
    // held once.
    EXPECT_EQ(HeldHandles(), 8);
    EXPECT_EQ(content->live, HeldHandles());
}

TEST_F(CatalogSyncTest, ASecondSyncWithEverythingCachedDownloadsNothingAndKeepsNoOldHandle) {
    content->missing = {{"VLSG_Avon", 3000}};
    SetPicks(FullPicks());
    Sync();
    stages.clear();
    Sync();
    EXPECT_TRUE(Bridge().LastCatalogApplySucceeded());
    EXPECT_EQ(std::ranges::count(stages, Stage::Downloading), 0);
    // Two runs loaded eight products each, so the handles of the first run must have been
    // released.
    EXPECT_EQ(content->live, 8);
}

TEST_F(CatalogSyncTest, PicksThatCannotBeUsedAreLeftOutAndMakeTheCatalogPartial) {
    // The asset is found under its address, but its own label names another product, and so the
    // pick fails.
    content->assets["VLSG_Mislabelled"] = Grave("VLSG_Other");
    // Blanks are taken out of a slug, inside it as well, so the first pick means VLSG_Avon. The
    // second asks for that same grave as a memorial, and nothing is stored for the third.
    SetPicks({Pick("grave_single", " VLSG_Av on "), Pick("memorial", "VLSG_Avon"), Pick("grave_single", "VLSG_Gone"),
              Pick("grave_single", "VLSG_Mislabelled"), Pick("material_main", "VLMT_Black"),
              Pick("grave_single", "VLSG_Avon"), Pick("material_main", "VLMT_Red", "")});
    Sync();

    EXPECT_TRUE(Bridge().LastCatalogApplySucceeded());
    EXPECT_TRUE(Bridge().LastCatalogApplyPartial());
    EXPECT_EQ(Bridge().LastCatalogFailedSlugs(), (QStringList{"VLSG_Avon", "VLSG_Gone", "VLSG_Mislabelled"}));
    // The grave loaded for the first pick stays; the later pick of its slug comes after the slug failed as a memorial.
    EXPECT_EQ(Labels(Company().GraveSingle()), QStringList{"VLSG_Avon"});
    EXPECT_TRUE(Company().Memorials().empty());
    EXPECT_EQ(last.Stage, Stage::Complete);
    EXPECT_TRUE(last.Partial);
    EXPECT_EQ(content->live, HeldHandles());
}

TEST_F(CatalogSyncTest, WhenNothingLoadsTheLastValidCatalogStays) {
    SetPicks(FullPicks());
    Sync();
    const auto graves = Company().GraveSingle();

    SetPicks({Pick("grave_single", ""), Pick("memorial", " "), Pick("unknown", "VLSG_Avon")});
    Sync();
    EXPECT_FALSE(Bridge().LastCatalogApplySucceeded());
    EXPECT_EQ(Bridge().LastCatalogRequestedCount(), 2);
    EXPECT_EQ(Bridge().LastCatalogFailedSlugs(), (QStringList{"<empty:grave_single>", "<empty:memorial>"}));
    EXPECT_EQ(Company().GraveSingle(), graves);
    EXPECT_EQ(last.Stage, Stage::Failed);
    // The failed run leaves the handles of the old catalog open, as its lists still use them.
    EXPECT_EQ(content->live, 8);
}

TEST_F(CatalogSyncTest, PicksOfNoKnownCategoryLeaveOnlyTheFixedEntries) {
    RuntimeFixedCatalogSO::FixedAddEntry placeholder;
    placeholder.Label = "VLAD_Placeholder";
    fixed->addsLeft = {placeholder};
    // With no pick of a known category nothing is requested and so nothing can fail: the commit
    // goes through and empties the lists but for the fixed entries. That differs from requested
    // picks that all fail, where the old catalog stays.
    SetPicks({Pick("bench", "VLBE_One")});
    Sync();
    EXPECT_TRUE(Bridge().LastCatalogApplySucceeded());
    EXPECT_FALSE(Bridge().LastCatalogApplyPartial());
    EXPECT_EQ(Labels(Company().AddsLeft()), QStringList{"VLAD_Placeholder"});
    EXPECT_TRUE(Company().GraveSingle().empty());
}

TEST_F(CatalogSyncTest, AChangeOfTheSessionDuringTheLoadCommitsNothing) {
    // Setting picks that are equal to the present ones counts as a change as well.
    const std::vector<std::function<void()>> changes{
        [this] { SetPicks(FullPicks()); },
        [] { VelmRuntimeMode::SetStandalone(true); },
        [this] { Company().allowBackendRuntimeOverwrite = false; },
    };
    for (size_t change = 0; change < changes.size(); ++change) {
        // Each round first undoes the change of the round before, or the run would be stopped by
        // that one.
        SetPicks(FullPicks());
        Company().allowBackendRuntimeOverwrite = true;
        VelmRuntimeMode::SetStandalone(false);
        content->delay = 30;
        bool done = false;
        // The bridge and the flag are parameters and not captures: the lambda is a temporary that
        // is gone when the statement ends, while the coroutine runs on and keeps its parameters in
        // its own frame.
        Bridge().StartRoutine([](VelmCompanyRuntimeBridge& bridge, bool& finished) -> Routine {
            co_await bridge.ApplyRuntimeCatalogsFromSessionRoutine(false);
            finished = true;
        }(Bridge(), done));
        // Lets the run get under way, with the delay keeping its loads open, so that the change
        // falls in the middle of it.
        Advance(0.1f);
        changes[change]();
        ASSERT_TRUE(StepUntil([&] { return done; }));
        EXPECT_FALSE(Bridge().LastCatalogApplySucceeded()) << change;
        EXPECT_TRUE(Company().GraveSingle().empty()) << change;
        EXPECT_EQ(last.Stage, Stage::Failed) << change;
        EXPECT_EQ(content->live, 0) << change;
    }
}

TEST_F(CatalogSyncTest, ASecondCallerWaitsForTheRunningSyncAndSharesItsResults) {
    SetPicks(FullPicks());
    int finished = 0;
    // Both callers start before a frame is stepped. Two separate runs would load 16 addresses and
    // report Complete twice.
    for (int caller = 0; caller < 2; ++caller) {
        Bridge().StartRoutine([](VelmCompanyRuntimeBridge& bridge, int& count) -> Routine {
            co_await bridge.ApplyRuntimeCatalogsFromSessionRoutine(false);
            EXPECT_TRUE(bridge.LastCatalogApplySucceeded());
            ++count;
        }(Bridge(), finished));
    }
    ASSERT_TRUE(StepUntil([&] { return finished == 2; }));
    EXPECT_EQ(content->loadedAddresses.size(), 8) << "one run loaded each product once";
    EXPECT_EQ(std::ranges::count(stages, Stage::Complete), 1);
}

TEST_F(CatalogSyncTest, LoadsGoInBatchesOfTheClampedSize) {
    content->delay = 3;
    SetPicks(FullPicks());
    QLoggingCategory::setFilterRules("velmora.info=true");
    // For eight products, a setting of 0 is raised to 1 and gives eight batches, 3 gives batches
    // of 3, 3 and 2, and 100 takes them all in one.
    for (auto [setting, batches] : {std::pair{0, 8}, {3, 3}, {100, 1}}) {
        Bridge().catalogLoadBatchSize = setting;
        Bridge().profileCatalogSync = true;
        log.everything.clear();
        Sync();
        // The batch count is read from the log, which is why info messages are switched on for
        // this test. The blank after the number keeps "Batches=1" from matching "Batches=10".
        EXPECT_TRUE(log.everything.filter(QString("Batches=%1 ").arg(batches)).size() == 1)
            << setting << ' ' << log.everything.filter("LOAD DONE").join('\n').toStdString();
    }
    QLoggingCategory::setFilterRules("velmora.info=false");
}

TEST_F(CatalogSyncTest, AListenerThatThrowsDoesNotStopTheSync) {
    Bridge().CatalogSyncProgressChanged.Subscribe(Bridge(), [](VelmCompanyRuntimeBridge::CatalogSyncProgressInfo) {
        throw std::runtime_error("listener broke");
    });
    SetPicks(FullPicks());
    Sync();
    EXPECT_TRUE(Bridge().LastCatalogApplySucceeded());
    EXPECT_TRUE(log.Has("listener broke"));
}

// Whichever request of a synchronisation breaks, the company holds a whole catalog: the old one, or the new one
// marked partial. No handle outlives what it keeps, and the next Sync brings the whole new catalog.
TEST_F(CatalogSyncTest, BreakingAnyRequestKeepsAWholeCatalogAndTheNextSyncSucceeds) {
    const auto oldPicks = std::vector{Pick("grave_single", "VLSG_Avon"), Pick("material_main", "VLMT_Black")};
    const auto newPicks = FullPicks();
    content->missing = {{"VLDG_Havel", 500}};
    SetPicks(newPicks);
    Sync(true);
    // An unbroken run tells how many requests there are, and the loops below break each of them in
    // turn.
    const int requests = content->started;
    ASSERT_GE(requests, 10) << "check, size, download and eight loads";
    const QString whole = Fingerprint();

    // The whole series runs twice: with requests that fail, then with requests that throw.
    for (bool refuse : {false, true}) {
        for (int broken = 1; broken <= requests; ++broken) {
            // Each round starts from an emptied company and loads the old catalog without a fault,
            // so that there is something whole to fall back on.
            VelmCompanyRuntimeBridge::ClearBackendCatalogRuntime(&Company());
            content->breaks = nullptr;
            SetPicks(oldPicks);
            Sync(true);
            ASSERT_TRUE(Bridge().LastCatalogApplySucceeded());
            const QString old = Fingerprint();

            // Set anew in each round, since a download fills the cache and the next run would have
            // one request fewer to break.
            content->missing = {{"VLDG_Havel", 500}};
            content->throwOnBreak = refuse;
            const int first = content->started;
            // Requests are numbered across all runs, so the number is taken from where this run
            // starts: with 20 started before and broken at 3, request 23 breaks. The function
            // refers to variables of this round and must be cleared before the round ends.
            content->breaks = [&](int number, FakeContent::Kind) { return number - first == broken; };
            SetPicks(newPicks);
            Sync(true);
            if (Bridge().LastCatalogApplySucceeded()) {
                // Both sides are true or both are false: a run may get over the broken request
                // with the whole catalog, but then it must not call itself partial.
                EXPECT_EQ(Fingerprint() != whole, Bridge().LastCatalogApplyPartial())
                    << "a commit lacks a product exactly when it is partial; request " << broken;
            } else {
                EXPECT_EQ(Fingerprint(), old) << broken;
            }
            EXPECT_EQ(content->live, HeldHandles()) << "request " << broken << (refuse ? " refused" : " failed");

            // The picks are still the new ones, so a plain repeat has to be enough to recover.
            content->breaks = nullptr;
            Sync(true);
            EXPECT_TRUE(Bridge().LastCatalogApplySucceeded()) << broken;
            EXPECT_FALSE(Bridge().LastCatalogApplyPartial()) << broken;
            EXPECT_EQ(Fingerprint(), whole) << broken;
            EXPECT_EQ(content->live, HeldHandles()) << broken;
        }
    }
}

TEST_F(CatalogSyncTest, ClearingTheRuntimeCatalogReleasesItsHandles) {
    SetPicks(FullPicks());
    Sync();
    VelmCompanyRuntimeBridge::ClearBackendCatalogRuntime(&Company());
    EXPECT_TRUE(Company().GraveSingle().empty());
    EXPECT_EQ(content->live, 0);
}

TEST_F(CatalogSyncTest, LeavingTheSceneDuringASyncReleasesItsLoads) {
    content->delay = 30;
    SetPicks(FullPicks());
    // Started without waiting for its end, as the scene has to go while the loads are still open.
    Bridge().StartRoutine(Bridge().ApplyRuntimeCatalogsFromSessionRoutine(false));
    Advance(0.1f);
    runtime.RegisterScene("Elsewhere", [](Scene&) {});
    runtime.LoadSceneNow("Elsewhere");
    StepFrame();
    // Nobody is left to finish the run, so its loads must be released as the scene goes, and
    // nothing may have reached the company.
    EXPECT_EQ(content->live, 0);
    EXPECT_TRUE(Company().GraveSingle().empty());
}

}  // namespace
}  // namespace velmora
