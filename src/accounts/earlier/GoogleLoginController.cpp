/*
 * Runs the browser sign-in and the resuming of a session, both of which end in LoadAccess. A click
 * starts SignIn, which listens on the loopback address, opens the browser, waits in AwaitCallback
 * for the ID token and exchanges it at the backend for tokens. Resume does the exchange with a
 * refresh token instead. The session is looked up again after each wait for the backend, because
 * it may have gone meanwhile.
 */
#include "accounts/earlier/GoogleLoginController.h"

#include <QUrlQuery>

#include "accounts/LoopbackSignIn.h"
#include "accounts/earlier/AuthSession.h"
#include "platform/Log.h"
#include "platform/device/SystemEvents.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Object.h"
#include "platform/scene/Runtime.h"

namespace velmora {

void GoogleLoginController::Awake() {
    if (!AuthSession::Current) Runtime::Get().ActiveScene().Root().AddChild("AuthSession").Add<AuthSession>();
}

void GoogleLoginController::Start() {
    if (AuthSession::Current && !AuthSession::Current->RefreshToken().isEmpty()) StartRoutine(Resume());
}

void GoogleLoginController::Show(const QString& text) {
    if (statusText) statusText->SetText(text);
}

// Ends a sign-in attempt: besides reporting, it makes the button usable again, which
// OnClickGoogleSignIn had switched off.
void GoogleLoginController::Fail(const QString& message) {
    Log::Error(message);
    Show(message);
    if (signInButton) signInButton->SetInteractable(true);
}

Routine GoogleLoginController::Resume() {
    Show("Resuming session…");
    const auto refreshed = co_await ApiClient::Refresh(backendConfig ? backendConfig->apiBaseUrl() : QString(),
                                                       AuthSession::Current->RefreshToken());
    AuthSession* session = AuthSession::Current;
    if (!session) co_return;
    // A refused refresh drops the tokens and blanks the status, so the user sees the plain sign-in
    // screen and no error.
    if (!refreshed.error.isEmpty() || !refreshed.record) {
        session->Clear();
        Show({});
        co_return;
    }
    session->SetTokens(refreshed.record->accessToken, refreshed.record->refreshToken);
    // The empty prefix selects the quiet form of failure in LoadAccess.
    co_await LoadAccess(refreshed.record->accessToken, {});
}

// The prefix also chooses how a failure is reported. With "Failed to load access: " the prefix and
// error go through Fail; with an empty one only a short status appears and the button is left
// alone.
Task<void> GoogleLoginController::LoadAccess(QString accessToken, QString failurePrefix) {
    const auto access =
        co_await ApiClient::GetMyAccess(backendConfig ? backendConfig->apiBaseUrl() : QString(), accessToken);
    if (!access.error.isEmpty()) {
        if (failurePrefix.isEmpty()) {
            Show("Session resume failed.");
        } else {
            Fail(failurePrefix + access.error);
        }
        co_return;
    }
    // The pointer is valid just for this call; StoreAccess copies what it keeps.
    if (AuthSession* session = AuthSession::Current) session->StoreAccess(access.record ? &*access.record : nullptr);
}

void GoogleLoginController::OnClickGoogleSignIn() {
    if (!backendConfig || backendConfig->googleWebClientId.isEmpty()) {
        Show("BackendConfig or Google client ID missing.");
        return;
    }
    // Switched off before the routine starts, so a second click cannot begin another sign-in
    // beside this one.
    if (signInButton) signInButton->SetInteractable(false);
    Show("Opening Google sign-in…");
    StartRoutine(SignIn());
}

Routine GoogleLoginController::SignIn() {
    const QString state = ImplicitSignIn::RandomText(16);
    const QString nonce = ImplicitSignIn::RandomText(24);
    LoopbackListener listener;
    QString problem;
    // The listener must be up before the browser opens, and its redirect address is needed for the
    // request. A negative port becomes 0; cast directly, -1 would turn into 65535.
    if (!listener.Listen(static_cast<quint16>(std::max(0, backendConfig->loopbackPort)), problem)) {
        Fail("Failed to start local listener: " + problem);
        co_return;
    }
    QUrl request(authorizationEndpoint);
    // With response type id_token, Google returns the token in the address's fragment, which a
    // browser does not send to a server. AwaitCallback deals with that.
    request.setQuery(QUrlQuery{{"response_type", "id_token"},
                               {"client_id", backendConfig->googleWebClientId},
                               {"redirect_uri", listener.RedirectUri()},
                               {"scope", "openid email profile"},
                               {"nonce", nonce},
                               {"state", state},
                               {"prompt", "select_account"}});
    SystemEvents::OpenUrl(request);
    const auto [idToken, error] = co_await AwaitCallback(listener, state);
    // Closed before the error is examined, so that listening ends on success and failure alike.
    listener.Close();
    if (!error.isEmpty()) {
        Fail(error);
        co_return;
    }

    Show("Signing in…");
    const auto signedIn = co_await ApiClient::LoginWithGoogle(backendConfig->apiBaseUrl(), idToken);
    if (!signedIn.error.isEmpty() || !signedIn.record) {
        Fail("Backend rejected sign-in: " +
             (signedIn.error.isEmpty() ? QString("the answer holds no sign-in.") : signedIn.error));
        co_return;
    }
    // The backend has accepted the sign-in; without a session to keep it in, it would be lost without a word.
    AuthSession* session = AuthSession::Current;
    if (!session) {
        Fail("Signed in, but there is no session to keep the sign-in in.");
        co_return;
    }
    const auto& answer = *signedIn.record;
    session->SetTokens(answer.accessToken, answer.refreshToken);
    // The user is optional in the answer; the tokens are stored without one.
    if (answer.user) session->SetUser(answer.user->id, answer.user->email, answer.user->displayName, answer.user->role);
    Show("Loading access…");
    co_await LoadAccess(answer.accessToken, "Failed to load access: ");
    if (!backendConfig->sceneToLoad.isEmpty()) {
        Runtime::Get().LoadScene(backendConfig->sceneToLoad);
    } else {
        Log::Info("No scene to load");
    }
}

Task<std::pair<QString, QString>> GoogleLoginController::AwaitCallback(LoopbackListener& listener, QString state) {
    // One deadline covers all requests: started at 50 seconds, the wait ends at 170, and a request
    // at 160 without an answer leaves 10 more.
    const double deadline = Time().realTime + CallbackWaitSeconds;
    while (true) {
        std::optional<LoopbackListener::Request> request;
        // The request is tried before the clock, so one that is already waiting at the deadline is
        // still taken.
        co_await Until([&] { return (request = listener.TakeRequest()) || Time().realTime >= deadline; });
        if (!request) co_return std::pair<QString, QString>{{}, "Sign-in timed out."};
        // A request without an answer in its query gets the fragment page, and the loop waits for
        // the next one.
        if (!ImplicitSignIn::HasAnswer(request->query)) {
            LoopbackListener::Respond(*request, 200, ImplicitSignIn::FragmentPage());
            continue;
        }
        const SignInAnswer answer = ImplicitSignIn::ReadCallback(request->query, state);
        // The browser gets its page before this returns, because SignIn then closes the listener.
        // A failed sign-in is also answered with 200; the page itself differs.
        LoopbackListener::Respond(*request, 200, ImplicitSignIn::ResultPage(answer.error.isEmpty()));
        co_return std::pair<QString, QString>{answer.value, answer.error};
    }
}

}  // namespace velmora
