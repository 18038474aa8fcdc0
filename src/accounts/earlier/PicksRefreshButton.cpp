/*
 * A click starts Refresh, which fetches the access record, stores it in the current session and
 * reports each stage in the status label.
 */
#include "accounts/earlier/PicksRefreshButton.h"

#include "accounts/earlier/AuthSession.h"

namespace velmora {

void PicksRefreshButton::Start() {
    Show({});
    if (refreshButton) refreshButton->onClick.Subscribe(*this, &PicksRefreshButton::OnRefresh);
}

void PicksRefreshButton::OnDestroy() {
    if (refreshButton) refreshButton->onClick.Unsubscribe(*this);
}

void PicksRefreshButton::Show(const QString& text) {
    if (statusText) statusText->SetText(text);
}

void PicksRefreshButton::OnRefresh() { StartRoutine(Refresh()); }

Routine PicksRefreshButton::Refresh() {
    AuthSession* session = AuthSession::Current;
    // Both checks come before the button is switched off, so their early returns leave it usable.
    if (!session || session->AccessToken().isEmpty()) {
        Show("Not signed in.");
        co_return;
    }
    if (!config || config->apiBaseUrl().isEmpty()) {
        Show("BackendConfig missing.");
        co_return;
    }
    if (refreshButton) refreshButton->SetInteractable(false);
    Show("Refreshing…");
    const auto access = co_await ApiClient::GetMyAccess(config->apiBaseUrl(), session->AccessToken());
    if (access.error.isEmpty()) {
        // The session is looked up again, as it may have gone during the request. On failure
        // nothing is stored and the earlier picks stay.
        if (AuthSession* now = AuthSession::Current) now->StoreAccess(access.record ? &*access.record : nullptr);
        Show("Updated.");
    } else {
        Show("Refresh failed: " + access.error);
    }
    // Reached after success and failure alike, so the user can try again.
    if (refreshButton) refreshButton->SetInteractable(true);
}

}  // namespace velmora
