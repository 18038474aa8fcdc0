/*
 * Carries the account's deletion from the request through the confirmation to the backend call. A
 * request raises the overlay, which keeps the panel from closing; cancelling lowers it, and
 * confirming starts a coroutine that deletes the account. While _isDeletingAccount is set, the
 * three public steps do nothing. Success ends in the login scene, a failure returns to the
 * confirmation.
 */
#include "accounts/VelmAuthSession.h"
#include "menu/SettingsManager.h"
#include "platform/scene/Runtime.h"

namespace velmora {

void SettingsManager::RequestDeleteAccount() {
    if (_isDeletingAccount) return;
    if (panelOverlay) panelOverlay->SetActive(true);
    ShowConfirmButtons(false);
    ShowMessage(DeleteAccountConfirmKey);
    ShowConfirmButtons(true);
    SetSettingsButtonInteractable(false);
    TintButton(deleteAccountButton, true);
    RequestDeleteAccountEvent();
}

void SettingsManager::CancelDeleteAccount() {
    if (_isDeletingAccount) return;
    ShowConfirmButtons(false);
    if (panelOverlay) panelOverlay->SetActive(false);
    SetSettingsButtonInteractable(true);
    TintButton(deleteAccountButton, false);
    ConfirmOrCancelDeleteEvent();
}

// The overlay stays up, so although the settings button works again, Close() still refuses while
// the deletion runs.
void SettingsManager::ConfirmDeleteAccount() {
    if (_isDeletingAccount) return;
    ShowConfirmButtons(false);
    StartRoutine(DeleteAccountRoutine());
    SetSettingsButtonInteractable(true);
    ConfirmOrCancelDeleteEvent();
    TintButton(deleteAccountButton, false);
}

Routine SettingsManager::DeleteAccountRoutine() {
    // Cleared again in ShowDeleteError(); after a success it stays set until the login scene
    // replaces this one.
    _isDeletingAccount = true;
    VelmAuthSession* session = VelmAuthSession::Current();
    QString problem;
    if (!session || session->AccessToken().isEmpty()) {
        problem = "[SettingsManager] Missing VelmAuthSession/access token.";
    } else if (!backendAccessClient) {
        problem = "[SettingsManager] BackendAccessClient missing.";
    } else if (loginSceneName.isEmpty()) {
        problem = "[SettingsManager] Login scene name is missing.";
    }
    if (!problem.isEmpty()) {
        Log::Error(problem);
        co_await ShowDeleteError();
        co_return;
    }

    BackendOutcome outcome = co_await backendAccessClient->DeleteAccount(session->AccessToken());
    // An expired token gets one refresh and one more attempt. A second refusal falls through to
    // the general failure below.
    if (VelmAccessRefresher::IsUnauthorized(outcome.error)) {
        Log::Warning("[SettingsManager] Access token expired during account delete. Refreshing authentication...");
        co_await session->RefreshTokensRoutine();
        if (!session->LastTokenRefreshSucceeded()) {
            Log::Error("[SettingsManager] Token refresh failed: " + session->LastTokenRefreshError());
            co_await ShowDeleteError();
            co_return;
        }
        // The token is read from the session again, since the refresh may have replaced it.
        outcome = co_await backendAccessClient->DeleteAccount(session->AccessToken());
    }

    // Success needs both the ok flag and an empty error text.
    if (!outcome.ok || !outcome.error.isEmpty()) {
        Log::Error("[SettingsManager] Delete account failed: " + outcome.error);
        co_await ShowDeleteError();
        co_return;
    }
    Log::Info("[SettingsManager] Account deleted successfully.");
    session->Clear();
    ShowConfirmButtons(false);
    ShowMessage(DeleteAccountSuccessKey);
    co_await RealSeconds(deleteMessageSeconds);
    Runtime::Get().LoadScene(loginSceneName);
}

// The user may retry or cancel afterwards.
Routine SettingsManager::ShowDeleteError() {
    ShowMessage(DeleteAccountErrorKey);
    co_await RealSeconds(deleteMessageSeconds);
    ShowMessage(DeleteAccountConfirmKey);
    // Cleared before the buttons return, as a press would otherwise be ignored.
    _isDeletingAccount = false;
    ShowConfirmButtons(true);
}

}  // namespace velmora
