/*
 * Takes the text blocks of a saved design through the editor one after another, so that each is
 * loaded, laid out, rendered and stored again, and then loads the 3D scene. Start launches Run as
 * a routine, which hands each block to RestoreBlock and ends in Finish or Abandon. The steps speak
 * to each other through shared state, namely the catalog's active block, the last edited pin and
 * LettoraCache, so blocks cannot be restored side by side. Objects of the scene may go during a
 * wait and are checked again after it.
 */
#include "saved_designs/VelmLettoraAutomaticRestoreRunner.h"

#include "builder/Builder.h"
#include "inscription/editor/LettoraSnapShotManager.h"
#include "inscription/editor/LettoraUIManager.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "inscription/render/LettoraRenderManager.h"
#include "inscription/state/LettoraCache.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

constexpr auto kPrefix = "[VelmLettoraAutomaticRestoreRunner] ";
constexpr float kBeforeReturn = 0.5f;

}  // namespace

// The order is that of RestoreBlockIds, and an id that the catalog lacks or whose block has no
// snapshots is left out.
QStringList VelmLettoraAutomaticRestoreRunner::BlocksToRestore(const CompanyLettoraDescriptionSO& catalog) {
    QStringList blocks;
    for (const QString& id : RestoreBlockIds) {
        const auto block = catalog.GetBlock(id);
        if (block && !block->snapshots.empty()) blocks.append(id);
    }
    return blocks;
}

void VelmLettoraAutomaticRestoreRunner::Start() {
    // Runs only when a restore was asked for through the cache, and a second call during a run
    // does nothing.
    if (!LettoraCache::restoreSavedDesignLettora || _isRunning) return;
    _isRunning = true;
    StartRoutine(Run());
}

void VelmLettoraAutomaticRestoreRunner::Debug(const QString& line) const {
    if (logDebug) Log::Info(kPrefix + line);
}

Routine VelmLettoraAutomaticRestoreRunner::Run() {
    ShowOverlay();
    ShowProgress(Lettora_Preparing_Text.Get());
    const auto catalog = selectedCompany ? selectedCompany->CurrentLettoraDescription() : nullptr;
    QString problem;
    if (!selectedCompany)
        problem = "SelectedCompany/CurrentCompany missing.";
    else if (!catalog)
        problem = "CurrentLettoraDescription missing.";
    else if (!snapshotManager)
        problem = "LettoraSnapShotManager missing.";
    else if (!renderManager)
        problem = "LettoraRenderManager missing.";
    // The checks above go from the company to what depends on it, so the log names the first thing
    // missing. Even then Abandon leads back to the 3D scene.
    if (!problem.isEmpty()) co_return co_await Abandon(problem);

    co_await NextFrame();
    // No block is loaded before the UI manager exists, as RestoreBlock has it lay out the loaded
    // fields.
    co_await Until([] { return LettoraUIManager::Instance() != nullptr; });

    const QStringList blocks = BlocksToRestore(*catalog);
    // Not a failure: the loop is skipped and Finish still clears the flags and returns.
    if (blocks.isEmpty()) Log::Warning(kPrefix + QString("No text blocks found for automatic restore."));
    for (int i = 0; i < blocks.size(); ++i) {
        ShowProgress(QString("Lettora %1 / %2").arg(i + 1).arg(blocks.size()));
        Debug("Restoring block: " + blocks[i]);
        problem = co_await RestoreBlock(catalog, blocks[i]);
        // The first block that fails ends the run; those after it are not tried.
        if (!problem.isEmpty()) co_return co_await Abandon(problem);
        co_await NextFrame();
    }
    co_await Finish();
}

// Gives an empty string on success, otherwise the reason, which Run passes to Abandon.
Task<QString> VelmLettoraAutomaticRestoreRunner::RestoreBlock(SelectedCompanyScriptableObject::LettoraPtr catalog,
                                                              QString blockId) {
    // Loading and saving are called without a block, so the active block and the pin have to name
    // this one beforehand.
    catalog->SetActiveBlock(blockId);
    LettoraPlacementManager::LastEditedPinId = blockId;
    if (!snapshotManager || !renderManager) co_return "The editor went away during restore.";
    snapshotManager->OnButtonLoadSnapshot();

    // The fields measure themselves once they are laid out, which takes a frame.
    co_await NextFrame();
    if (LettoraFieldHost* editor = LettoraUIManager::Instance()) {
        editor->RefreshLayout();
        LettoraUIManager::InvokeFontRecalculate();
    }
    // Rendering waits until the refreshed layout and the recalculated fonts have had a frame to
    // take effect.
    co_await NextFrame();
    co_await EndOfFrame();

    // A failed render would leave the maps of the block before in the cache, and the store would give them to this one.
    LettoraCache::LastRender_Albedo = LettoraCache::LastRender_Normal = nullptr;
    if (!renderManager || !renderManager->ExecuteAll()) co_return "Rendering failed: " + blockId;
    co_await NextFrame();
    if (!snapshotManager) co_return "The editor went away during restore.";
    // Saving comes after the render, since it stores the maps that the render left in the cache.
    snapshotManager->OnButtonSaveSnapshot();

    const auto& block = catalog->ActiveBlock();
    if (!block) co_return "Active block disappeared during restore: " + blockId;
    Debug(QString("Block completed: %1 / snapshots=%2 / width=%3 / height=%4 / albedo=%5 / normal=%6")
              .arg(blockId)
              .arg(block->snapshots.size())
              .arg(block->totalFieldsWidth)
              .arg(block->totalFieldsHeight)
              .arg(ToText(block->FinalAlbedo != nullptr), ToText(block->FinalNormal != nullptr)));
    co_return QString();
}

Routine VelmLettoraAutomaticRestoreRunner::Finish() {
    Debug("All Lettora text blocks restored.");
    ShowProgress(Lettora_Restored_Text.Get());
    // Cleared before the return, so the flags are down even when ReturnTo3D finds no scene to
    // load.
    ClearFlags();
    co_await ReturnTo3D();
}

Routine VelmLettoraAutomaticRestoreRunner::Abandon(QString reason) {
    Log::Error(kPrefix + QString("Automatic restore cancelled: ") + reason);
    ClearFlags();
    co_await ReturnTo3D();
}

void VelmLettoraAutomaticRestoreRunner::ClearFlags() {
    LettoraCache::returnToLettoraMode = false;
    // Left set, this would make the next Start restore everything again.
    LettoraCache::restoreSavedDesignLettora = false;
    LettoraPlacementManager::LastEditedPinId.clear();
    Builder::firstRun = false;
}

Routine VelmLettoraAutomaticRestoreRunner::ReturnTo3D() {
    const QString scene = selectedCompany ? selectedCompany->CurrentCompany().scene_3D : QString();
    // Without a scene name the current scene stays, and only the log tells why.
    if (scene.isEmpty()) {
        Log::Error(kPrefix + QString("scene_3D is empty."));
        co_return;
    }
    // Leaves the last progress text on view for half a second before the scene changes.
    co_await Seconds(kBeforeReturn);
    Runtime::Get().LoadScene(scene);
}

void VelmLettoraAutomaticRestoreRunner::ShowOverlay() {
    if (!overlayObject) return;
    overlayObject->SetActive(true);
    if (auto* fader = overlayObject->Get<FaderGroup>()) {
        // A fade still running would go on changing the alpha after it is set here, so it is
        // stopped first.
        Tween::KillAll(*fader);
        fader->SetAlpha(1);
        // Keeps taps off what lies beneath while the blocks are restored.
        fader->SetBlocksRaycasts(true);
        fader->SetInteractable(true);
    }
}

void VelmLettoraAutomaticRestoreRunner::ShowProgress(const QString& text) {
    // The text is optional: without it the restore runs on and shows no progress.
    if (!progressText) return;
    progressText->Owner().SetActive(true);
    progressText->SetText(text);
}

}  // namespace velmora
