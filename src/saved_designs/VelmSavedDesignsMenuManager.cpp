/*
 * Drives the saved-designs panel: it lists the designs as rows, opens one through the loader and
 * deletes one after a question. Rows call back into the manager, which starts a routine for each
 * list, load or delete, guarded by a busy flag of its own. Messages, the delete question and the
 * loading state share one overlay, so whatever hides a message also uncovers the panel. Deletes
 * end in a new list rather than in removing a single row, and gateway failures of both requests
 * meet in one delayed refresh.
 */
#include "saved_designs/VelmSavedDesignsMenuManager.h"

#include "accounts/VelmAuthSession.h"
#include "common/StaticMethods.h"
#include "common/UIAnimations.h"
#include "saved_designs/RenewedRequest.h"
#include "saved_designs/SavedDesignMessages.h"
#include "saved_designs/VelmSavedDesignManager.h"

namespace velmora {
namespace {

constexpr auto kPrefix = "[VelmSavedDesignsMenuManager] ";

void Error(const QString& line) { Log::Error(kPrefix + line); }
void Warning(const QString& line) { Log::Warning(kPrefix + line); }

}  // namespace

void VelmSavedDesignsMenuManager::Debug(const QString& line) const {
    if (logDebug) Log::Info(kPrefix + line);
}

BackendConfigPtr VelmSavedDesignsMenuManager::BackendConfiguration() const {
    return backendAccessClient ? backendAccessClient->backendConfig : nullptr;
}

void VelmSavedDesignsMenuManager::Awake() {
    // The template only serves as the source of copies; ShowRows activates each copy it makes.
    if (itemTemplate) itemTemplate->Owner().SetActive(false);
    ShowConfirmButtons(false);
    if (deleteConfirmButton)
        deleteConfirmButton->onClick.Subscribe(*this, &VelmSavedDesignsMenuManager::ConfirmDeleteSavedDesign);
    if (deleteCancelButton)
        deleteCancelButton->onClick.Subscribe(*this, &VelmSavedDesignsMenuManager::CancelDeleteSavedDesign);
    ShowBackButton(false);
    Set3DotMenuInteractable(true);
}

void VelmSavedDesignsMenuManager::OnEnable() {
    if (!savedDesignLoader) return;
    // The loader reports a failure by event, not by a return value, and both events end in
    // TakeBackLoad with a different message. The subscriptions last only while the component is
    // enabled.
    savedDesignLoader->ResolveFailed.Subscribe(*this, [this] { StartRoutine(TakeBackLoad(MissingPickKey)); });
    savedDesignLoader->LoadFailed.Subscribe(*this, [this] { StartRoutine(TakeBackLoad(UnavailableKey)); });
}

void VelmSavedDesignsMenuManager::OnDisable() {
    if (!savedDesignLoader) return;
    savedDesignLoader->ResolveFailed.Unsubscribe(*this);
    savedDesignLoader->LoadFailed.Unsubscribe(*this);
}

void VelmSavedDesignsMenuManager::Start() {
    Panel().SetActive(false);
    if (panelOverlay) panelOverlay->SetActive(false);
    if (StaticMethods::openSavedDesigns) {
        // The static flag is a request for one opening. It is cleared before Open, so that a later
        // Start does not open the panel again.
        StaticMethods::openSavedDesigns = false;
        Open();
    }
}

void VelmSavedDesignsMenuManager::OnDestroy() {
    for (Button* button : {deleteConfirmButton.Get(), deleteCancelButton.Get()}) {
        if (button) button->onClick.Unsubscribe(*this);
    }
}

// The panel.

void VelmSavedDesignsMenuManager::Open() {
    Panel().SetActive(true);
    if (logoutButton) logoutButton->SetActive(false);
    OpenLoadPanel();
    TintToggle(true);
    Refresh();
}

void VelmSavedDesignsMenuManager::Close() {
    Panel().SetActive(false);
    if (logoutButton) logoutButton->SetActive(true);
    TintToggle(false);
}

void VelmSavedDesignsMenuManager::Toggle() {
    if (IsOpen())
        Close();
    else
        Open();
    EventSystem::SetSelected(nullptr);
}

// The object's own active state is the only record of whether the panel is open; there is no flag
// to keep in step.
bool VelmSavedDesignsMenuManager::IsOpen() const { return Panel().IsActiveSelf(); }

void VelmSavedDesignsMenuManager::TintToggle(bool open) {
    const auto* theme = themeManager.Get();
    if (!theme) return;
    StaticMethods::SetButtonSpriteColor(dotMenuToggle, open ? theme->selectedColor : theme->normalColor);
}

void VelmSavedDesignsMenuManager::Set3DotMenuInteractable(bool interactable) {
    if (dotMenuToggle) dotMenuToggle->SetInteractable(interactable);
}

// The list.

void VelmSavedDesignsMenuManager::Refresh() {
    // The flag is held by the scope in ListRoutine, so a refresh asked for during a running list
    // is dropped, not queued.
    if (!_isRefreshing) StartRoutine(ListRoutine());
}

Routine VelmSavedDesignsMenuManager::ListRoutine() {
    // Every co_return below releases the flag, including the gateway path. The retry started there
    // runs as a routine of its own, so its later Refresh does not find the flag still held by this
    // one.
    const BusyScope refreshing(_isRefreshing);
    // The old rows go before the request is sent, so a list that fails leaves the panel without
    // rows.
    ClearRows();
    HideMessage();

    const Ref<VelmAuthSession> session = VelmAuthSession::Current();
    if (!session || session->AccessToken().isEmpty()) {
        Error("Missing VelmAuthSession/access token.");
        co_return FailList();
    }
    // The first missing reference ends the list. Its text is shown directly, without a lookup in
    // the messages table.
    for (auto [missing, problem] : {std::pair{!backendAccessClient, "BackendAccessClient missing."},
                                    {!contentRoot, "ContentRoot missing."},
                                    {!itemTemplate, "ItemTemplate missing."}}) {
        if (!missing) continue;
        Error(problem);
        ShowText(problem);
        co_return;
    }

    const auto renewed = co_await SendRenewingOnce<BackendAnswer<VelmSavedGraveListResponse>>(
        backendAccessClient,
        [](const BackendAccessClient& client, QString token) { return client.GetSavedGraves(std::move(token)); },
        {.prefix = kPrefix,
         .expired = "Access token expired. Refreshing authentication...",
         .refreshFailed = "Refresh failed. Token refresh failed: ",
         .refreshed = "Authentication refreshed. Retrying saved designs request...",
         .unanswered = "List request ended without callback.",
         .retryUnanswered = "List retry ended without callback."});
    // No value means that the request gave no answer to work with, as after a failed token
    // refresh.
    if (!renewed) co_return FailList();
    const auto& answer = *renewed;
    // Tested before the general error below, which would otherwise end a 502 in the failure
    // message instead of a retry.
    if (VelmSavedDesignManager::IsGatewayFailure(answer.error)) {
        Warning("Backend returned 502. Scheduling a fresh menu refresh...");
        StartRoutine(RetryAfterGateway());
        co_return;
    }
    if (!answer.error.isEmpty()) {
        Error("Refresh failed: " + answer.error);
        co_return FailList();
    }
    // An answer without a record counts as an empty list: no rows and no message.
    ShowRows(answer.record ? answer.record->items : std::vector<VelmSavedGraveSummaryDto>());
    Debug("Loaded saved designs: " + QString::number(_spawnedItems.size()));
}

Routine VelmSavedDesignsMenuManager::RetryAfterGateway() {
    co_await RealSeconds(kGatewayRetrySeconds);
    // A list would take away the question of a delete or the cover of a design that opens.
    co_await Until([this] { return _pendingDeleteSavedGraveId.isEmpty() && !_isLoadingDesign; });
    // Asked after both waits, since the panel may have been closed during either. If the new list
    // meets a 502 too, it starts this routine again, so the rounds go on every two seconds or more
    // while the panel stays open.
    if (IsOpen()) Refresh();
}

void VelmSavedDesignsMenuManager::FailList() {
    ShowMessage(UnavailableKey);
    ShowBackButton(true);
}

void VelmSavedDesignsMenuManager::ClearRows() {
    for (auto row = _spawnedItems.rbegin(); row != _spawnedItems.rend(); ++row) {
        // A row may already be gone by other means, so each reference is tested before use.
        if (*row) (*row)->Owner().Destroy();
    }
    _spawnedItems.clear();
}

void VelmSavedDesignsMenuManager::ShowRows(const std::vector<VelmSavedGraveSummaryDto>& summaries) {
    for (const VelmSavedGraveSummaryDto& summary : summaries) {
        if (!contentRoot || !itemTemplate) return;
        Object& row = contentRoot->Instantiate(itemTemplate->Owner());
        row.SetActive(true);
        auto* item = row.Get<VelmSavedDesignMenuItem>();
        if (!item) continue;
        item->Bind(summary, this);
        _spawnedItems.emplace_back(item);
    }
}

// Opening a design.

void VelmSavedDesignsMenuManager::LoadSavedDesign(const QString& savedGraveId) {
    if (_isLoadingDesign) return;
    if (!savedDesignLoader) return Error("SavedDesignLoader missing.");
    if (savedGraveId.isEmpty()) return Error("Saved grave id missing.");
    // The handle is kept so that TakeBackLoad can stop the routine when the loader fails.
    _loadRoutine = StartRoutine(LoadRoutine(savedGraveId));
}

void VelmSavedDesignsMenuManager::SetLoadingDesign(bool loading) {
    // The exchange returns the old value, so the signal goes out only on a real change: false to
    // false emits nothing.
    if (std::exchange(_isLoadingDesign, loading) != loading) Q_EMIT loadingDesignChanged();
}

Routine VelmSavedDesignsMenuManager::LoadRoutine(QString savedGraveId) {
    SetLoadingDesign(true);
    ShowBackButton(false);
    ShowMessage(LoadingKey);
    // The loader is called once the panel is covered; it then leaves the menu, or says why it could not.
    Image* cover = panelOverlay ? panelOverlay->Get<Image>() : nullptr;
    // With a cover this runs from the fade's end, outside the routine, when the manager may be
    // gone. It therefore holds its own reference and tests it, and carries its own copy of the id.
    const auto load = [self = Ref(this), savedGraveId] {
        if (self && self->savedDesignLoader) self->savedDesignLoader->LoadSavedDesignById(savedGraveId);
    };
    if (cover) UIAnimations::Fade(cover, kLoadFadeSeconds, 1, load);
    co_await NextFrame();
    Debug("Load saved design: " + savedGraveId);
    // Without an image there is no fade to call the loader, so it is called here, one frame after
    // the loading message was set. With one, the call comes after the one-second fade; exactly one
    // of the two paths runs.
    if (!cover) load();
}

Routine VelmSavedDesignsMenuManager::TakeBackLoad(QString key) {
    _loadRoutine.Stop();
    // Cleared before the wait, so another design can be chosen while the message still stands.
    SetLoadingDesign(false);
    ShowBackButton(false);
    ShowMessage(key);
    if (panelOverlay) panelOverlay->SetActive(true);
    co_await RealSeconds(kLoadFailedSeconds);
    HideMessage();
    if (Image* cover = panelOverlay ? panelOverlay->Get<Image>() : nullptr) {
        // The tweens are stopped before the alpha is set, since a running fade would write over
        // it. At zero the next load can fade in from clear again.
        Tween::KillAll(*cover);
        cover->SetAlpha(0);
    }
}

// Deleting a design.

void VelmSavedDesignsMenuManager::SetButtonActiveState(Button* binButton) {
    StaticMethods::SetButtonColor(binButton, activeColor, activeColor);
    // Remembered so that CancelDeleteSavedDesign can give this button its colour back.
    lastBinButton = binButton;
}

void VelmSavedDesignsMenuManager::RequestDeleteSavedDesign(const QString& savedGraveId) {
    // Nothing is sent yet: the id only waits for the answer to the question. While it is set,
    // RetryAfterGateway holds its list back. A further request before the answer replaces the id.
    if (_isDeletingDesign || savedGraveId.isEmpty()) return;
    _pendingDeleteSavedGraveId = savedGraveId;
    ShowMessage(DeleteConfirmKey);
    ShowConfirmButtons(true);
    ShowBackButton(false);
    Set3DotMenuInteractable(false);
    RequestDelete();
}

void VelmSavedDesignsMenuManager::ConfirmDeleteSavedDesign() {
    if (_pendingDeleteSavedGraveId.isEmpty()) return;
    // Taking the id out empties the pending field at once, so a second click on confirm returns
    // above and starts no second delete.
    const QString savedGraveId = std::exchange(_pendingDeleteSavedGraveId, {});
    ShowConfirmButtons(false);
    // The question is taken down before the delete starts; the other way round, this could hide a
    // message that the delete itself shows.
    HideMessage();
    StartDelete(savedGraveId);
    Set3DotMenuInteractable(true);
    CancelOrConfirmDelete();
}

void VelmSavedDesignsMenuManager::CancelDeleteSavedDesign() {
    // Clearing the id also lets a waiting gateway retry go on.
    _pendingDeleteSavedGraveId.clear();
    ShowConfirmButtons(false);
    HideMessage();
    Set3DotMenuInteractable(true);
    CancelOrConfirmDelete();
    StaticMethods::ResetButtonColor(lastBinButton, activeColor);
}

void VelmSavedDesignsMenuManager::StartDelete(const QString& savedGraveId) {
    if (_isDeletingDesign) return;
    if (savedGraveId.isEmpty()) return Error("Saved grave id missing.");
    StartRoutine(DeleteRoutine(savedGraveId));
}

Routine VelmSavedDesignsMenuManager::DeleteRoutine(QString savedGraveId) {
    // Held until the routine ends on any path; meanwhile RequestDeleteSavedDesign and StartDelete
    // ignore further deletes.
    const BusyScope deleting(_isDeletingDesign);
    const Ref<VelmAuthSession> session = VelmAuthSession::Current();
    if (!session || session->AccessToken().isEmpty()) {
        Error("Missing VelmAuthSession/access token.");
        co_return ShowMessage(UnavailableKey);
    }
    if (!backendAccessClient) co_return Error("BackendAccessClient missing.");

    const auto renewed = co_await SendRenewingOnce<BackendOutcome>(
        backendAccessClient,
        [savedGraveId](const BackendAccessClient& client, QString token) {
            return client.DeleteSavedGrave(std::move(token), savedGraveId);
        },
        {.prefix = kPrefix,
         .expired = "Access token expired during delete. Refreshing authentication...",
         .refreshFailed = "Delete token refresh failed: ",
         .unanswered = "Delete request ended without callback.",
         .retryUnanswered = "Delete retry ended without callback."});
    if (!renewed) co_return ShowMessage(UnavailableKey);
    const BackendOutcome& outcome = *renewed;
    if (VelmSavedDesignManager::IsGatewayFailure(outcome.error)) {
        // The design may be gone all the same; the list tells.
        Warning("Delete returned 502. Refreshing saved designs list instead of retrying delete.");
        StartRoutine(RetryAfterGateway());
        co_return;
    }
    // Both signs must agree: an outcome marked ok that still carries an error text is treated as a
    // failure.
    if (outcome.ok && outcome.error.isEmpty()) {
        Debug("Saved design deleted: " + savedGraveId);
        co_return Refresh();
    }
    Error("Delete failed: " + outcome.error);
    ShowMessage(UnavailableKey);
}

// Controls and messages.

void VelmSavedDesignsMenuManager::ShowConfirmButtons(bool shown) {
    for (Button* button : {deleteConfirmButton.Get(), deleteCancelButton.Get()}) {
        if (button) button->Owner().SetActive(shown);
    }
}

void VelmSavedDesignsMenuManager::ShowBackButton(bool shown) {
    if (backToLoginButton) backToLoginButton->Owner().SetActive(shown);
}

void VelmSavedDesignsMenuManager::ShowMessage(const QString& key) {
    // A blank key shows nothing and leaves the overlay as it is.
    if (!key.trimmed().isEmpty()) ShowText(SavedDesignMessages::Text(key, kPrefix));
}

void VelmSavedDesignsMenuManager::ShowText(const QString& text) {
    // The overlay comes up even when there is no label, so the panel is covered either way.
    if (panelOverlay) panelOverlay->SetActive(true);
    if (!messageText) return;
    messageText->Owner().SetActive(true);
    messageText->SetText(text);
}

void VelmSavedDesignsMenuManager::HideMessage() {
    // This takes the cover off a loading design as well, which is why a delayed list waits until
    // no load is running.
    if (panelOverlay) panelOverlay->SetActive(false);
    if (messageText) messageText->Owner().SetActive(false);
}

}  // namespace velmora
