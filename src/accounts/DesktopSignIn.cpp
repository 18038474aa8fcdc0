/*
 * Carries out the plug-in calls for Google and Apple sign-in on a desktop through the system
 * browser. For Google, SignIn starts a loopback listener, remembers whom to answer and opens the
 * page; Answer then handles each request the browser makes until Finish closes the listener and
 * sends the result. Apple's login only opens a page and reports a failure to do so. One file-wide
 * object holds the Google state, so Install must run before a handler is called.
 */
#include "accounts/DesktopSignIn.h"

#include <QUrl>
#include <QUrlQuery>

#include "accounts/BackendRequest.h"
#include "accounts/LoopbackSignIn.h"
#include "platform/Log.h"
#include "platform/device/NativeBridge.h"
#include "platform/device/SystemEvents.h"

namespace velmora {
namespace {

constexpr auto kNoBrowser = "The system browser could not be opened.";

/// One Google sign-in at a time; a new one replaces one that still waits.
class GoogleStandIn : public QObject {
public:
    explicit GoogleStandIn(BackendConfigPtr config) : config_(std::move(config)) {}

    void SignIn(const QStringList& arguments) {
        // In order: the client ID, the receiver, its success method and its error method. Problems
        // found before the browser opens are thrown to the caller instead of being sent to the
        // error method.
        if (arguments.size() < 4) throw NativeBridge::CallError("signIn takes four arguments.");
        if (!config_ || config_->apiBaseUrl().isEmpty()) throw NativeBridge::CallError("The backend has no address.");
        abandoned_ = false;
        // The assignment destroys the previous listener before Listen asks for a port, so a fixed
        // port is not still held by a replaced sign-in. The caller of that sign-in gets no answer.
        listener_ = std::make_unique<LoopbackListener>();
        QString error;
        // A negative port becomes 0, which takes a free one.
        if (!listener_->Listen(static_cast<quint16>(std::max(0, config_->loopbackPort)), error))
            throw NativeBridge::CallError(("Failed to start local listener: " + error).toStdString());
        connect(listener_.get(), &LoopbackListener::RequestArrived, this, &GoogleStandIn::Answer);
        receiver_ = arguments[1];
        successMethod_ = arguments[2];
        errorMethod_ = arguments[3];
        // Fresh for each sign-in; it goes out with the page and is handed to ReadCallback when the
        // browser returns, which ties the answer to this attempt.
        state_ = ImplicitSignIn::RandomText(16);

        // Built only after Listen has succeeded, because with port 0 the redirect address is not
        // known earlier.
        QUrl page(BackendRequest::BuildUrl(config_->apiBaseUrl(), DesktopSignIn::GoogleStandInPage));
        page.setQuery(QUrlQuery{{"response_type", "id_token"},
                                {"client_id", arguments[0]},
                                {"redirect_uri", listener_->RedirectUri()},
                                {"scope", "openid email profile"},
                                {"nonce", ImplicitSignIn::RandomText(24)},
                                {"state", state_},
                                {"prompt", "select_account"}});
        // From here on a failure travels as a message, and Finish also closes the listener that
        // nobody would visit.
        if (!SystemEvents::OpenUrl(page)) Finish({{}, kNoBrowser});
    }

    /// The app stopped waiting. The listener stays until the next sign-in, so that the browser learns it.
    void Cancel() { abandoned_ = true; }

private:
    void Answer() {
        // One signal may stand for several waiting requests, so the loop takes them until none is
        // left. Finish ends it too, by closing the listener.
        while (listener_ && listener_->IsListening()) {
            const auto request = listener_->TakeRequest();
            if (!request) return;
            // Checked before the query is read, so a token that comes after the provider gave up
            // is never passed on.
            if (abandoned_) {
                LoopbackListener::Respond(*request, 200, ImplicitSignIn::AbandonedPage());
                continue;
            }
            // An implicit sign-in returns its answer in the URL fragment, which browsers do not
            // send to a server. The first request therefore arrives without it, and the listener
            // stays open for one whose query holds the answer.
            if (!ImplicitSignIn::HasAnswer(request->query)) {
                LoopbackListener::Respond(*request, 200, ImplicitSignIn::FragmentPage());
                continue;
            }
            const SignInAnswer answer = ImplicitSignIn::ReadCallback(request->query, state_);
            // The page is sent before Finish closes the listener.
            LoopbackListener::Respond(*request, 200, ImplicitSignIn::ResultPage(answer.error.isEmpty()));
            Finish(answer);
        }
    }

    void Finish(const SignInAnswer& answer) {
        // The listener stays until the next sign-in, so that the page of the answer still reaches the browser.
        if (listener_) listener_->Close();
        if (answer.error.isEmpty()) {
            NativeBridge::SendMessage(receiver_, successMethod_, answer.value);
        } else {
            Log::Warning("[DesktopSignIn] Google sign-in failed: " + answer.error);
            NativeBridge::SendMessage(receiver_, errorMethod_, answer.error);
        }
    }

    BackendConfigPtr config_;
    std::unique_ptr<LoopbackListener> listener_;
    bool abandoned_ = false;
    QString receiver_, successMethod_, errorMethod_, state_;
};

// The registered handlers look this up at each call instead of holding a pointer of their own.
std::unique_ptr<GoogleStandIn> google;

void OpenAppleLogin(const QStringList& arguments) {
    if (arguments.size() < 3) throw NativeBridge::CallError("openLogin takes three arguments.");
    // Success is not reported here; only a browser that fails to open produces a message.
    if (!SystemEvents::OpenUrl(QUrl(arguments[0]))) NativeBridge::SendMessage(arguments[1], arguments[2], kNoBrowser);
}

}  // namespace

void DesktopSignIn::Install(BackendConfigPtr config) {
    google = std::make_unique<GoogleStandIn>(std::move(config));
    NativeBridge::Register(SignInPlugins::GoogleClass, SignInPlugins::GoogleSignIn,
                           [](const QStringList& arguments) { google->SignIn(arguments); });
    NativeBridge::Register(SignInPlugins::GoogleClass, SignInPlugins::GoogleCancel,
                           [](const QStringList&) { google->Cancel(); });
    NativeBridge::Register(SignInPlugins::AppleClass, SignInPlugins::AppleOpenLogin, OpenAppleLogin);
}

void DesktopSignIn::Uninstall() {
    // The handlers go first, since they use the object that is destroyed last.
    NativeBridge::Register(SignInPlugins::GoogleClass, SignInPlugins::GoogleSignIn, nullptr);
    NativeBridge::Register(SignInPlugins::GoogleClass, SignInPlugins::GoogleCancel, nullptr);
    NativeBridge::Register(SignInPlugins::AppleClass, SignInPlugins::AppleOpenLogin, nullptr);
    google.reset();
}

}  // namespace velmora
