/*
 * Fetches the signed-in account's access record from the backend and stores it in the session,
 * either as a routine that other code awaits or at the press of a button. Both paths note the
 * session's generation before they ask and store the answer only while it still holds, so a
 * sign-out during the wait wins. The awaited routine goes further on an error that reads as a 401:
 * it has the session renew its tokens and asks once more. Its guard is one static flag for all
 * refreshers, while each button has a flag of its own, so the two kinds do not wait for each
 * other.
 */
#include "accounts/VelmAccessRefresher.h"

#include "accounts/VelmAuthSession.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"

namespace velmora {

// Judges by the error's text alone. "http 401 from server" matches the second pattern, while
// "status 401" matches none and is reported as an ordinary failure, without a token renewal.
bool VelmAccessRefresher::IsUnauthorized(const QString& error) {
    return !error.isEmpty() &&
           (error.contains("HTTP=401", Qt::CaseInsensitive) || error.contains("HTTP 401", Qt::CaseInsensitive) ||
            error.contains("401 Unauthorized", Qt::CaseInsensitive));
}

void VelmAccessRefresher::Awake() {
    if (!backendAccessClient) backendAccessClient = Owner().Get<BackendAccessClient>();
}

void VelmAccessRefresher::Show(const QString& text) {
    if (statusText) statusText->SetText(text);
}

Routine VelmAccessRefresher::RefreshAccessRoutine() {
    if (refreshing) {
        co_await Until([] { return !refreshing; });
        co_return;
    }
    lastRefreshSucceeded_ = false;
    const Ref<VelmAuthSession> session = VelmAuthSession::Current();
    if (!session || !session->IsAuthenticated()) {
        Show("Not signed in.");
        co_return;
    }
    const Ref<BackendAccessClient> client = backendAccessClient;
    if (!client) {
        Show("BackendAccessClient missing.");
        co_return;
    }
    // Cleared however the refresh ends, also when its scene does.
    const BusyScope busy(refreshing);
    // Each wait below may outlast this component, the session or the client, so they are tested
    // again before they are used.
    const Ref<VelmAccessRefresher> self(this);
    // A sign-out while the record is on its way is final: what was asked for before it is not stored.
    const int generation = session->Generation();
    Show("Refreshing access...");
    auto answer = co_await client->GetMyAccess(session->AccessToken());

    if (IsUnauthorized(answer.error) && session) {
        Log::Warning("[VelmAccessRefresher] Access token expired. Refreshing authentication...");
        if (self) self->Show("Refreshing session...");
        co_await session->RefreshTokensRoutine();
        if (!session || !session->IsStill(generation) || !session->LastTokenRefreshSucceeded()) {
            Log::Error("[VelmAccessRefresher] Token refresh failed: " +
                       (session ? session->LastTokenRefreshError() : QString()));
            if (self) self->Show("Session refresh failed.");
            co_return;
        }
        Log::Info("[VelmAccessRefresher] Authentication refreshed. Retrying access request...");
        if (!client) co_return;
        // The token is read again because the renewal replaced it; the renewal itself leaves the
        // generation as it was. A second 401 is not renewed again and ends as "Refresh failed".
        answer = co_await client->GetMyAccess(session->AccessToken());
    }
    if (!self) co_return;
    if (!session || !session->IsStill(generation)) {
        self->Show("Not signed in.");
        co_return;
    }
    if (answer.error.isEmpty() && answer.record) {
        session->SetAccess(&*answer.record);
        session->Dump("Access refreshed");
        self->lastRefreshSucceeded_ = true;
        self->Show("Access updated.");
    } else if (answer.error.isEmpty()) {
        self->Show("Access response is empty.");
    } else {
        self->Show("Refresh failed: " + answer.error);
    }
}

void VelmAccessRefreshButton::Awake() {
    if (!backendAccessClient) backendAccessClient = Owner().Get<BackendAccessClient>();
}

void VelmAccessRefreshButton::Start() {
    if (refreshButton) refreshButton->onClick.Subscribe(*this, &VelmAccessRefreshButton::OnRefresh);
    Show({});
}

void VelmAccessRefreshButton::OnDestroy() {
    if (refreshButton) refreshButton->onClick.Unsubscribe(*this);
}

void VelmAccessRefreshButton::Show(const QString& text) {
    if (statusText) statusText->SetText(text);
}

void VelmAccessRefreshButton::OnRefresh() {
    if (!busy_) StartRoutine(Refresh());
}

Routine VelmAccessRefreshButton::Refresh() {
    VelmAuthSession* session = VelmAuthSession::Current();
    if (!session || !session->IsAuthenticated()) {
        Show("Not signed in.");
        co_return;
    }
    if (!backendAccessClient) {
        Show("BackendAccessClient missing.");
        co_return;
    }
    const BusyScope busy(busy_);
    // The early returns come before this line, so each outcome of the request leads to the line at
    // the end that enables the button again.
    if (refreshButton) refreshButton->SetInteractable(false);
    Show("Refreshing access...");
    const int generation = session->Generation();
    const auto answer = co_await backendAccessClient->GetMyAccess(session->AccessToken());
    // The session is looked up anew, as the plain pointer from before the wait may no longer be
    // valid.
    VelmAuthSession* now = VelmAuthSession::Current();
    if (!now || !now->IsStill(generation)) {
        Show("Not signed in.");
    } else if (answer.error.isEmpty()) {
        now->SetAccess(answer.record ? &*answer.record : nullptr);
        now->Dump("Manual access refresh");
        Show("Access updated.");
    } else {
        Show("Refresh failed: " + answer.error);
    }
    if (refreshButton) refreshButton->SetInteractable(true);
}

}  // namespace velmora
