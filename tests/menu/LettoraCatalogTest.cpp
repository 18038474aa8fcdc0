/*
 * Checks how the bridge loads, reloads and releases the inscription catalog at the address
 * Lettora_Runtime, and that the two content probes leave the company's lists alone. The fixture
 * offers an empty catalog on the FakeContent and records the stages that the bridge reports. Tests
 * then read the course of a load from `stages` and its leftover handles from `content->live`.
 */
#include <gtest/gtest.h>

#include "menu/FakeContent.h"
#include "menu/RemoteContentSmokeTest.h"
#include "platform/assets/ModelTemplate.h"

namespace velmora {
namespace {

using Stage = VelmCompanyRuntimeBridge::CatalogSyncStage;

class LettoraCatalogTest : public BridgeTest {
protected:
    LettoraCatalogTest() {
        content->assets["Lettora_Runtime"] = std::make_shared<CompanyLettoraDescriptionSO>();
        // The base constructor has already loaded the scene, so the bridge exists; a test that
        // loaded the scene again would have to subscribe anew.
        Bridge().CatalogSyncProgressChanged.Subscribe(
            Bridge(), [this](VelmCompanyRuntimeBridge::CatalogSyncProgressInfo info) { stages.push_back(info.Stage); });
    }
    std::vector<Stage> stages;
};

TEST_F(LettoraCatalogTest, TheLoadedCatalogBecomesTheCompanysOwnCopyOnceForEachCompany) {
    // Bytes still missing make the bridge download before it loads, which is what brings the
    // LettoraDownloading stage.
    content->missing["Lettora_Runtime"] = 4096;
    LoadLettora(false);
    EXPECT_TRUE(Bridge().LastLettoraLoadSucceeded());
    const auto active = holder->CurrentLettoraDescription();
    ASSERT_NE(active, nullptr);
    EXPECT_NE(active, AssetAs<CompanyLettoraDescriptionSO>(content->assets["Lettora_Runtime"])) << "a copy";
    EXPECT_TRUE(VelmCompanyRuntimeBridge::HasLoadedLettoraFor(holder.get()));
    EXPECT_EQ(stages.front(), Stage::LettoraChecking);
    EXPECT_EQ(std::ranges::count(stages, Stage::LettoraDownloading) > 0, true);
    EXPECT_EQ(stages.back(), Stage::LettoraComplete);

    stages.clear();
    LoadLettora(false);
    EXPECT_TRUE(Bridge().LastLettoraLoadSucceeded());
    EXPECT_TRUE(stages.empty()) << "nothing to do, nothing reported";
    // Of all the handles that the first load took, only one stays held, and the second call added
    // none.
    EXPECT_EQ(content->live, 1);
}

TEST_F(LettoraCatalogTest, AFailedReloadKeepsTheCatalogThatWasActive) {
    LoadLettora(false);
    const auto active = holder->CurrentLettoraDescription();
    // Marks the old copy with a block, so that a block count of 0 after the reload proves that the
    // catalog was replaced.
    active->SetActiveBlock("lettora-0");

    // Only the load breaks. As `throwOnBreak` is false, the operation starts normally and fails
    // when it is done, so the bridge meets the failure halfway through its routine.
    content->breaks = [](int, FakeContent::Kind kind) { return kind == FakeContent::Kind::Load; };
    stages.clear();
    LoadLettora(true);
    EXPECT_FALSE(Bridge().LastLettoraLoadSucceeded());
    EXPECT_EQ(stages.back(), Stage::LettoraFailed);
    EXPECT_EQ(holder->CurrentLettoraDescription(), active);
    EXPECT_TRUE(VelmCompanyRuntimeBridge::HasLoadedLettoraFor(holder.get()));
    // The failed load's handle has been given back, while the one behind the active catalog is
    // still held.
    EXPECT_EQ(content->live, 1);

    // Sync reloads it: the blocks stored in the old copy go with it.
    content->breaks = nullptr;
    LoadLettora(true);
    EXPECT_TRUE(Bridge().LastLettoraLoadSucceeded());
    EXPECT_NE(holder->CurrentLettoraDescription(), active);
    EXPECT_EQ(holder->CurrentLettoraDescription()->BlockCount(), 0);
    // A count of 2 here would mean that the replaced catalog's handle was never released.
    EXPECT_EQ(content->live, 1);
}

TEST_F(LettoraCatalogTest, ReleasingEverythingForgetsTheActiveCatalog) {
    LoadLettora(false);
    VelmCompanyRuntimeBridge::ReleaseAllRemoteHandles();
    EXPECT_EQ(holder->CurrentLettoraDescription(), nullptr);
    EXPECT_FALSE(VelmCompanyRuntimeBridge::HasLoadedLettoraFor(holder.get()));
    EXPECT_EQ(content->live, 0);
}

TEST_F(LettoraCatalogTest, StandaloneNeedsNoLoadWhenTheCompanyHasItsOwnCatalog) {
    VelmRuntimeMode::SetStandalone(true);
    EXPECT_FALSE(VelmCompanyRuntimeBridge::HasLoadedLettoraFor(holder.get()));
    // The third argument is the company's own catalog. The fixture's `holder` was made without
    // one, so the same question is answered with false for it.
    const SelectedCompanyScriptableObject withOwn(CompanyScriptableObject{}, CompanyPavingDescriptionSO{},
                                                  std::make_shared<CompanyLettoraDescriptionSO>());
    EXPECT_TRUE(VelmCompanyRuntimeBridge::HasLoadedLettoraFor(&withOwn));
}

TEST_F(LettoraCatalogTest, TheProbeLoadsEachPickOnceAndKeepsNothing) {
    content->assets["VLSG_Avon"] = Grave("VLSG_Avon");
    // The first two picks differ only in case and count as one, which makes 3 requests. VLSG_Avon
    // loads as a grave and succeeds; VLSG_Avon2 is a grave picked as a material, and VLME_Gone has
    // no asset, which makes 2 failures.
    SetPicks({Pick("grave_single", "VLSG_Avon"), Pick("grave_single", "vlsg_avon"), Pick("material_main", "VLSG_Avon2"),
              Pick("memorial", "VLME_Gone")});
    content->assets["VLSG_Avon2"] = Grave("VLSG_Avon2");
    bool done = false;
    Bridge().StartRoutine([](VelmCompanyRuntimeBridge& bridge, bool& finished) -> Routine {
        co_await bridge.TestRemoteContentFromPicksRoutine();
        finished = true;
    }(Bridge(), done));
    ASSERT_TRUE(StepUntil([&] { return done; }));
    const auto counts = Bridge().LastProbeCounts();
    EXPECT_EQ(counts.requested, 3);
    EXPECT_EQ(counts.successful, 1);
    EXPECT_EQ(counts.failed, 2);
    EXPECT_TRUE(log.Has("WRONG TYPE VLSG_Avon2: expected MaterialDescriptionSO, received GraveDescriptionSO"));
    // The handle of the successful load is given back as well, since the probe commits nothing to
    // the company.
    EXPECT_EQ(content->live, 0);
    EXPECT_TRUE(Company().GraveSingle().empty());
}

TEST_F(LettoraCatalogTest, TheSmokeProbePlacesAGravesModelAndNothingForAMaterial) {
    auto grave = std::make_shared<GraveDescriptionSO>(*AssetAs<GraveDescriptionSO>(Grave("VLSG_Avon")));
    auto model = std::make_unique<Object>();
    model->name = "Avon";
    grave->Grave = std::make_shared<ModelTemplate>(std::move(model));
    content->assets["VLSG_Avon"] = grave;
    content->assets["Granite"] = Material("Granite");
    for (const auto& [address, placed] : {std::pair{QString("VLSG_Avon"), true}, {QString("Granite"), false}}) {
        Object& probeObject = Root().AddChild("Probe " + address);
        auto& probe = probeObject.Add<RemoteContentSmokeTest>();
        probe.testAddress = address;
        ASSERT_TRUE(StepUntil([&] { return probe.IsFinished(); })) << address.toStdString();
        EXPECT_EQ(probe.Placed() != nullptr, placed) << address.toStdString();
        // The model is placed as a child of the probe's own object; a material has no model, so
        // its probe finishes without a child.
        EXPECT_EQ(probeObject.ChildCount(), placed ? 1 : 0) << address.toStdString();
    }
    EXPECT_TRUE(Company().GraveSingle().empty()) << "the catalog stays as it is";
}

}  // namespace
}  // namespace velmora
