/*
 * Checks that a reopened design gets the maps of its text blocks rendered anew on the way from the
 * 3D scene through the editor and back. Each test starts a Journey, lets Arm write the design's
 * placements, blocks and restore flags into shared state, then lets Follow load the 3D scene and
 * step frames until the flag is cleared. Arm has to come before Follow, because the flag it sets
 * is what Follow waits on. What Follow saw on the way is kept in the helper, and the tests compare
 * it with the catalog, the pins and the log.
 */
#include "builder/Builder.h"
#include "builder/LettoraPin.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "inscription/render/LettoraRenderManager.h"
#include "inscription/state/LettoraCache.h"
#include "platform/assets/Texture.h"
#include "saved_designs/VelmLettoraAutomaticRestoreRunner.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using Snapshot = LettoraSnapshotSystem;

/// A reopened design as the loader leaves it: the grave "Douro", which carries text pins "lettora-0" to "lettora-5"
/// of its own, with placements and snapshots for the given blocks and no rendered maps.
class Reopened {
public:
    explicit Reopened(Journey& journey) : journey_(journey) {}

    CompanyLettoraDescriptionSO& Catalog() { return *journey_.GetApp().SelectedCompany()->CurrentLettoraDescription(); }

    // Replaces the placements and blocks of an earlier call, so one Journey can serve several
    // rounds. It returns void because ASSERT_NE leaves the function with a plain return.
    void Arm(const QStringList& blocks) {
        const auto& graves = journey_.Company().GraveSingle();
        const auto douro = std::ranges::find_if(graves, [](const auto& grave) { return grave->Label == "VLSG_Douro"; });
        ASSERT_NE(douro, graves.end());
        Builder::GraveType = kSingleGrave;
        // The grave is selected by its position in GraveSingle, hence the distance from begin()
        // rather than an id.
        Builder::SetGraveType2(static_cast<int>(douro - graves.begin()));
        (*douro)->lettoraPlacements.clear();
        Catalog().RemoveAllBlocks();
        for (const QString& id : blocks) {
            (*douro)->lettoraPlacements.push_back({.pinId = id});
            auto& block = Catalog().SetActiveBlock(id);
            block.useGravePlacement = true;
            // Each block gets a text line and a date line. The id is part of the text, so no two
            // blocks carry the same inscription.
            block.snapshots = {Snapshot{.eFieldText = "Anna Nováková " + id, .eFontSize = 80},
                               Snapshot{.eSiblingIndex = 1,
                                        .eFieldType = Snapshot::FieldType::DateLine,
                                        .eDate1 = "1950",
                                        .eDate2 = "2024",
                                        .eFieldHeight = 40}};
        }
        Builder::firstRun = false;
        LettoraCache::restoreSavedDesignLettora = true;
        LettoraCache::returnToLettoraMode = false;
    }

    /// Enters the 3D scene and follows the texts through the editor until the 3D scene shows them again. The editor
    /// is handed to the hook when it opens.
    void Follow(const std::function<void()>& inEditor = {}) {
        Runtime::Get().LoadScene(journey_.Company().scene_3D);
        const auto started = std::chrono::steady_clock::now();
        // The limit is real time, not frames, so a restore that hangs ends in a test failure
        // instead of an endless loop.
        while (std::chrono::steady_clock::now() - started < std::chrono::seconds(60)) {
            journey_.Wait(kFrame);
            const QString scene = Runtime::Get().ActiveScene().Name();
            if (scene == journey_.Company().scene_Lettora) {
                // Only the first active block is recorded, which also makes the hook run at most
                // once per helper.
                if (opened.isEmpty() && Catalog().ActiveBlock()) {
                    opened = Catalog().ActiveBlock()->blockId;
                    if (inEditor) inEditor();
                }
                auto* runner = Runtime::Get().ActiveScene().Root().GetInChildren<VelmLettoraAutomaticRestoreRunner>();
                const QString shown = runner && runner->progressText ? runner->progressText->Text() : QString();
                // The text is polled every frame but stored only when it changes: "Lettora 1 / 2"
                // standing for many frames gives one entry.
                if (!shown.isEmpty() && (progress.isEmpty() || progress.back() != shown)) progress.append(shown);
            } else if (!LettoraCache::restoreSavedDesignLettora && Builder::Instance) {
                journey_.Wait(0.5f);
                return;
            }
        }
        ADD_FAILURE() << "the texts did not come back to the 3D scene";
    }

    /// The plane of a pin of the shown design carries the block's rendered maps.
    bool ShowsRendered(const QString& id) {
        // The first pin with the id decides. A design without such a pin counts as not showing the
        // block.
        for (LettoraPin* pin : Runtime::Get().ActiveScene().Root().GetAllInChildren<LettoraPin>()) {
            if (pin->pinId != id) continue;
            const auto block = Catalog().GetBlock(id);
            return block && block->FinalAlbedo && block->FinalNormal && pin->universalPlanePrefab &&
                   pin->universalPlanePrefab->IsActiveInHierarchy();
        }
        return false;
    }

    QString opened;
    QStringList progress;

private:
    Journey& journey_;
};

TEST(LettoraRestore, RendersEveryTextBlockAgainBeforeTheDesignShows) {
    Journey journey("saved_designs", kTablet, "restore");
    journey.Wait(1);
    // The texts that stand in place of ornaments count as much as the others, also when they are the only ones.
    for (const QStringList& blocks : {QStringList{"lettora-4", "lettora-5"}, QStringList{"lettora-5", "lettora-1"}}) {
        SCOPED_TRACE(blocks.join(", ").toStdString());
        // A new helper for each round starts with empty records; the Journey is shared.
        Reopened design(journey);
        design.Arm(blocks);
        design.Follow();

        // The second round is armed as 5, 1 and must open with "lettora-1". Sorting as strings
        // matches pin order only while the numbers have one digit: "lettora-10" would come before
        // "lettora-2".
        QStringList ordered = blocks;
        ordered.sort();
        EXPECT_EQ(design.opened, ordered.front()) << "the editor opens with the first block in pin order";
        EXPECT_EQ(design.progress, (QStringList{"Preparing your inscriptions…", "Lettora 1 / 2", "Lettora 2 / 2",
                                                "Your inscriptions are ready"}));
        for (const QString& id : blocks) EXPECT_TRUE(design.ShowsRendered(id)) << id.toStdString();
        EXPECT_TRUE(LettoraPlacementManager::LastEditedPinId.isEmpty()) << "the 3D scene does not reopen the editor";
        EXPECT_FALSE(LettoraCache::returnToLettoraMode);
        EXPECT_EQ(Runtime::Get().ActiveScene().Name(), journey.Company().scene_3D);
    }
}

TEST(LettoraRestore, ARenderThatFailsLeavesTheTextWithoutMapsRatherThanWithThoseOfAnother) {
    Journey journey("saved_designs", kTablet, "restore_failed");
    journey.Wait(1);
    // What the editor rendered last, for another pin.
    LettoraCache::LastRender_Albedo = LettoraCache::LastRender_Normal =
        Texture::FromImage(QImage(4, 4, QImage::Format_ARGB32), {});
    Reopened design(journey);
    design.Arm({"lettora-1", "lettora-2"});
    // The hook runs once the editor has an active block, since the render manager is looked up in
    // the active scene. ASSERT_TRUE leaves only the lambda, not the test.
    design.Follow([] {
        auto* render = Runtime::Get().ActiveScene().Root().GetInChildren<LettoraRenderManager>();
        ASSERT_TRUE(render);
        render->renderCam.paint = [](QPainter&) { throw std::runtime_error("The GPU went away."); };
    });
    for (const QString id : {"lettora-1", "lettora-2"}) {
        const auto block = design.Catalog().GetBlock(id);
        ASSERT_TRUE(block) << id.toStdString();
        // Holds only if both maps are null, so a single leftover from LastRender_Albedo or
        // LastRender_Normal is enough to fail.
        EXPECT_FALSE(block->FinalAlbedo || block->FinalNormal) << id.toStdString();
        EXPECT_FALSE(block->snapshots.empty()) << "the text itself stays";
    }
    EXPECT_FALSE(LettoraCache::restoreSavedDesignLettora);
    EXPECT_EQ(Runtime::Get().ActiveScene().Name(), journey.Company().scene_3D);
    // removeIf returns how many lines it took out, so this expects the message exactly once and
    // clears it from the log. It names the first block only: the failure ends the whole run.
    EXPECT_EQ(journey.log.lines.removeIf([](const QString& line) {
        return line == "[VelmLettoraAutomaticRestoreRunner] Automatic restore cancelled: Rendering failed: lettora-1";
    }),
              1);
    journey.log.lines.removeIf([](const QString& line) { return line == "The GPU went away."; });
}

TEST(LettoraRestore, WithoutATextBlockTheDesignStaysAsItCame) {
    Journey journey("saved_designs", kTablet, "restore_nothing");
    journey.Wait(1);
    Reopened design(journey);
    design.Arm({});
    // Makes a block active after Arm has emptied the catalog, without the snapshots and placement
    // Arm would give it. An active block alone must not count as text to restore.
    design.Catalog().SetActiveBlock("lettora-0");
    design.Follow();
    EXPECT_TRUE(design.opened.isEmpty()) << "the editor is not opened";
    EXPECT_FALSE(LettoraCache::restoreSavedDesignLettora);
    EXPECT_EQ(journey.log.lines.removeIf([](const QString& line) {
        return line == "[VelmLettoraRestoreLauncher] Restore flag is active, but no text block was found.";
    }),
              1);
}

}  // namespace
}  // namespace velmora
