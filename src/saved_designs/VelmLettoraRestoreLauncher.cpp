/*
 * Takes a design whose restore flag is set on to the scene named by scene_Lettora. Start launches
 * one coroutine, which waits for the builder, asks the runner's BlocksToRestore which blocks have
 * snapshots, makes the first of them active and loads that scene. Where the company, its
 * description, the blocks or the scene name are missing, the coroutine ends through Cancel, which
 * lowers both flags.
 */
#include "saved_designs/VelmLettoraRestoreLauncher.h"

#include "builder/Builder.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "inscription/state/LettoraCache.h"
#include "platform/scene/Runtime.h"
#include "saved_designs/VelmLettoraAutomaticRestoreRunner.h"

namespace velmora {
namespace {

constexpr auto kPrefix = "[VelmLettoraRestoreLauncher] ";

}  // namespace

void VelmLettoraRestoreLauncher::Start() {
    if (!LettoraCache::restoreSavedDesignLettora || _launchStarted) return;
    _launchStarted = true;
    StartRoutine(Launch());
}

Routine VelmLettoraRestoreLauncher::Launch() {
    co_await Until([] { return Builder::Instance.Get() != nullptr; });
    co_await NextFrame();

    if (!selectedCompany) {
        Log::Error(QString(kPrefix) + "SelectedCompany/CurrentCompany missing.");
        co_return Cancel();
    }
    const auto& catalog = selectedCompany->CurrentLettoraDescription();
    if (!catalog) {
        Log::Error(QString(kPrefix) + "CurrentLettoraDescription missing.");
        co_return Cancel();
    }
    const QStringList blocks = VelmLettoraAutomaticRestoreRunner::BlocksToRestore(*catalog);
    if (blocks.isEmpty()) {
        Log::Warning(QString(kPrefix) + "Restore flag is active, but no text block was found.");
        co_return Cancel();
    }
    // Checked before the block becomes the edited one, which a 3D scene would drop for want of rendered maps.
    const QString editor = selectedCompany->CurrentCompany().scene_Lettora;
    if (editor.isEmpty()) {
        Log::Error(QString(kPrefix) + "scene_Lettora is empty.");
        co_return Cancel();
    }
    const QString& first = blocks.front();
    // The catalog's active block and LastEditedPinId are set to the same id before the scene is
    // loaded, so both name one block.
    catalog->SetActiveBlock(first);
    LettoraPlacementManager::LastEditedPinId = first;
    // Unlike this flag, restoreSavedDesignLettora stays set here: the runner acts only while it is
    // set and clears it itself.
    LettoraCache::returnToLettoraMode = false;
    if (logDebug) Log::Info(QString(kPrefix) + "Starting automatic restore with block: " + first);
    if (Builder::Instance) Builder::Instance->SwitchScene();
    Runtime::Get().LoadScene(editor);
}

void VelmLettoraRestoreLauncher::Cancel() {
    LettoraCache::returnToLettoraMode = false;
    LettoraCache::restoreSavedDesignLettora = false;
}

}  // namespace velmora
