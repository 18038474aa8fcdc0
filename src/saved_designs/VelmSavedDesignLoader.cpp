/*
 * Runs the load of a saved design as one coroutine: check the session and references, fetch the
 * detail, resolve it, check what else could fail, then write the state and change the scene. The
 * steps before the first write end in LoadFailed or ResolveFailed and leave the design untouched.
 * A guard object holds the loading flag for the length of the coroutine, and LoadSavedDesignById
 * refuses further loads while it is set.
 */
#include "saved_designs/VelmSavedDesignLoader.h"

#include "builder/Builder.h"
#include "configurator/ConfiguratorManager.h"
#include "platform/Lists.h"
#include "platform/scene/Runtime.h"
#include "saved_designs/RenewedRequest.h"
#include "saved_designs/SavedDesignKeys.h"

namespace velmora {

using R = ResolvedSavedDesign;
// Looked up by layer, so the order must follow the layer values that index PerLayer. Since the
// fields are all ints, swapping two entries would still compile but send a material's index to the
// wrong layer.
const PerLayer<int R::*> R::kMaterialIndex{
    &R::materialMainIndex,       &R::materialSecondaryIndex, &R::materialTertiaryIndex, &R::materialTertiary2Index,
    &R::materialQuaternaryIndex, &R::materialQuinaryIndex,   &R::materialSenaryIndex,   &R::materialSeptenaryIndex,
    &R::materialSeptenary2Index, &R::materialOctonaryIndex};
const PerAddSlot<int R::*> R::kAddIndex{&R::addLeftIndex, &R::addRightIndex, &R::addCenterIndex};

namespace {

const QString kPrefix = "[VelmSavedDesignLoader] ";

void Error(const QString& line) { Log::Error(kPrefix + line); }
void Info(const QString& line) { Log::Info(kPrefix + line); }

/// Clears the loading flag when the load ends, unless the load went on into the next scene.
struct LoadingFlag {
    explicit LoadingFlag(bool& flag) : flag(flag) { flag = true; }
    // A copy's destructor would clear the flag while the load still runs.
    LoadingFlag(const LoadingFlag&) = delete;
    ~LoadingFlag() {
        if (!kept) flag = false;
    }
    // Refers to the component's own member, so the component has to outlive the guard.
    bool& flag;
    bool kept = false;
};

}  // namespace

void VelmSavedDesignLoader::Debug(const QString& line) const {
    if (logDebug) Info(line);
}

void VelmSavedDesignLoader::LoadSavedDesignById(QString savedGraveId) {
    if (_isLoadingSavedDesign) return;
    if (savedGraveId.isEmpty()) {
        Error("savedGraveId is empty.");
        LoadFailed();
        return;
    }
    // The routine takes the id by value, so its copy lasts across the suspensions.
    StartRoutine(LoadRoutine(std::move(savedGraveId)));
}

Routine VelmSavedDesignLoader::LoadRoutine(QString savedGraveId) {
    LoadingFlag loading(_isLoadingSavedDesign);
    const VelmAuthSession* session = VelmAuthSession::Current();
    QString problem;
    if (!session || session->AccessToken().isEmpty()) {
        problem = "Missing VelmAuthSession/access token.";
    } else if (!backendAccessClient) {
        problem = "BackendAccessClient missing.";
    } else if (!selectedCompany) {
        problem = "SelectedCompany/CurrentCompany missing.";
    }
    if (!problem.isEmpty()) {
        Error(problem);
        // The event is raised before the guard is destroyed, so IsLoading() is still true at that
        // moment.
        co_return LoadFailed();
    }

    const std::optional<VelmSavedGraveDetailDto> detail = co_await FetchDetail(savedGraveId);
    // FetchDetail refuses a detail without its design; the check stays here, where the design is read.
    if (!detail || !detail->design) co_return LoadFailed();
    Debug("Loaded saved grave detail: " + detail->name + " / " + detail->id);
    // Refers into detail, which lives until the routine ends.
    const VelmSavedDesignDocument& document = *detail->design;

    const std::optional<ResolvedSavedDesign> resolved = ResolveDocument(&document);
    if (!resolved) {
        Error("Saved design resolve FAILED. Load stopped.");
        co_return ResolveFailed();
    }
    Debug("Saved design resolve OK.");
    // Everything that could still fail is checked here, so that a load that fails writes nothing.
    if (!CanRestoreLettora(document, *resolved)) {
        Error("Lettora restore FAILED. Load stopped.");
        co_return LoadFailed();
    }
    const QString scene = selectedCompany->CurrentCompany().scene_3D;
    if (scene.isEmpty() || !Runtime::Get().HasScene(scene)) {
        Error(scene.isEmpty() ? "scene_3D is empty." : "scene_3D is no known scene: " + scene);
        co_return LoadFailed();
    }

    // With applyToBuilderAfterResolve off only this write is left out; the inscriptions, the
    // restore flags and the scene change still follow.
    if (applyToBuilderAfterResolve) WriteDesignState(*resolved);
    RestoreLettora(document, *resolved);
    ArmAutomaticRestore(document);
    Builder::firstRun = false;
    Debug("Loading 3D scene: " + scene);
    // The menu and this loader go with the scene change; until then a second load is refused.
    loading.kept = true;
    Runtime::Get().LoadScene(scene);
}

Task<std::optional<VelmSavedGraveDetailDto>> VelmSavedDesignLoader::FetchDetail(QString savedGraveId) {
    // The request is passed as a callable because it may be sent twice, the second time with the
    // renewed token. The id is captured by value for the same reason.
    auto answer = co_await SendRenewingOnce<BackendAnswer<VelmSavedGraveDetailDto>>(
        backendAccessClient,
        [savedGraveId](const BackendAccessClient& client, QString token) {
            return client.GetSavedGraveDetail(std::move(token), savedGraveId);
        },
        {.prefix = kPrefix,
         .expired = "Access token expired. Refreshing authentication...",
         .refreshFailed = "Detail load failed. Token refresh failed: ",
         .refreshed = "Authentication refreshed. Retrying detail request...",
         .unanswered = "Detail request ended without callback.",
         .retryUnanswered = "Detail retry ended without callback."});
    if (!answer) co_return std::nullopt;
    if (!answer->error.isEmpty()) {
        Error("Detail load failed: " + answer->error);
        co_return std::nullopt;
    }
    if (!answer->record) {
        Error("Detail is null.");
        co_return std::nullopt;
    }
    if (!answer->record->design) {
        Error("Detail design is null.");
        co_return std::nullopt;
    }
    // Moved explicitly, because a member of a local is not moved by itself on return and the whole
    // document would be copied.
    co_return std::move(answer->record);
}

}  // namespace velmora
