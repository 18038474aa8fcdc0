/*
 * Runs a browser sign-in as one coroutine that is fed by events. The receiver turns platform links
 * into its own event; while GetOneTimeCode waits, the provider listens to that event, to pause
 * changes and to the plug-in's error call. These handlers only record what happened in the
 * provider's fields, and the wait polls those fields until the attempt is completed, cancelled or
 * out of time. A guard in the coroutine resets the shared state on the way out, so the next
 * attempt can begin. The native provider answers through a callback and shares no state with this
 * path.
 */
#include "accounts/AppleOAuthProvider.h"

#include <QUrl>

#include "accounts/BackendRequest.h"
#include "platform/Log.h"
#include "platform/device/NativeBridge.h"
#include "platform/device/SystemEvents.h"
#include "platform/net/Redact.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Object.h"

namespace velmora {

// The launch link goes through Capture like later ones, so if the platform reports it again as the
// next event, it is dropped as a repeat.
void MobileAuthCallbackReceiver::Awake() {
    SystemEvents::DeepLinkReceived().Subscribe(*this, [this](const QString& url) { Capture(url); });
    Capture(SystemEvents::LaunchUrl());
}

void MobileAuthCallbackReceiver::OnDestroy() { SystemEvents::DeepLinkReceived().Unsubscribe(*this); }

void MobileAuthCallbackReceiver::Capture(const QString& url) {
    // lastUrl_ is not touched by ClearPendingUrl: a link that was just taken stays known, and its
    // repeat does not reach a sign-in that starts later.
    if (url.trimmed().isEmpty() || url == lastUrl_) return;
    lastUrl_ = url;
    Log::Info("[MobileAuthCallback] Received URL: " + AppleOAuthProvider::MaskedCallback(url));
    if (DeepLinkReceived.IsHeard()) {
        DeepLinkReceived(url);
    } else {
        // There is room for one link; a later unheard one replaces it.
        pendingUrl_ = url;
    }
}

void AppleOAuthProvider::Awake() {
    // A receiver set by the scene wins. GetOneTimeCode repeats this lookup in case none was found
    // here.
    if (!callbackReceiver) callbackReceiver = Owner().Get<MobileAuthCallbackReceiver>();
    SystemEvents::PauseChanged().Subscribe(*this, &AppleOAuthProvider::OnPause);
}

void AppleOAuthProvider::OnDestroy() {
    SystemEvents::PauseChanged().Unsubscribe(*this);
    Unsubscribe();
}

void AppleOAuthProvider::Unsubscribe() {
    if (callbackReceiver) callbackReceiver->DeepLinkReceived.Unsubscribe(*this);
}

Task<SignInAnswer> AppleOAuthProvider::GetOneTimeCode() {
    QString refused;
    if (!callbackReceiver) callbackReceiver = Owner().Get<MobileAuthCallbackReceiver>();
    if (pending_) {
        refused = "Apple sign-in is already running.";
    } else if (!backendConfig) {
        refused = "BackendConfig is missing.";
    } else if (backendConfig->apiBaseUrl().trimmed().isEmpty()) {
        refused = "API base URL is missing.";
    } else if (backendConfig->appleStartEndpoint.trimmed().isEmpty()) {
        refused = "Apple start endpoint is missing.";
    } else if (!callbackReceiver) {
        refused = "MobileAuthCallbackReceiver is missing.";
    }
    // Refusals leave before the guard below exists. Otherwise a second call would, on its way out,
    // reset the state of the attempt that is still running.
    if (!refused.isEmpty()) co_return SignInAnswer{{}, refused};

    pending_ = true;
    completed_ = leftApp_ = returnedWithoutCallback_ = false;
    code_.clear();
    error_.clear();
    returnTime_ = 0;
    callbackReceiver->ClearPendingUrl();
    // Listening starts before the page is opened, so a quick callback is not missed.
    callbackReceiver->DeepLinkReceived.Subscribe(*this, [this](const QString& url) { OnDeepLinkReceived(url); });
    // Whatever ends the wait, a provider that lives is idle again afterwards.
    const Ref<AppleOAuthProvider> self(this);
    // The destructor runs on every way out of the coroutine, also when it is destroyed while
    // suspended. It tests its reference because the component may be gone by then.
    struct End {
        Ref<AppleOAuthProvider> provider;
        ~End() {
            if (!provider) return;
            provider->Unsubscribe();
            provider->pending_ = provider->completed_ = false;
            provider->code_.clear();
            provider->error_.clear();
        }
    } end{self};

    const QString startPage = BackendRequest::BuildUrl(backendConfig->apiBaseUrl(), backendConfig->appleStartEndpoint);
    try {
        // The plug-in is given the object's name and the method's name for reporting a failure. An
        // exception takes the same path: it sets completed_, so the wait below ends at its first
        // check.
        NativeBridge::CallStatic(SignInPlugins::AppleClass, SignInPlugins::AppleOpenLogin,
                                 {startPage, Owner().name, "OnAppleOpenError"});
    } catch (const std::exception& failure) {
        CompleteWithError("Failed to open Apple sign-in: " + QString::fromUtf8(failure.what()));
    }

    // With the default of 300 seconds, an attempt that gets here at 100 times out at the first
    // check from 400 on.
    const double deadline = Time().realTime + timeoutSeconds;
    co_await Until([self, deadline] {
        if (!self || self->completed_) return true;
        const double now = Time().realTime;
        // After a return at 200 without a link, the attempt fails from 201.5 on; the grace leaves
        // room for a link that arrives after the app resumes. This test comes before the deadline,
        // so its text wins when both times have passed.
        if (self->returnedWithoutCallback_ && now >= self->returnTime_ + ReturnGraceSeconds) {
            self->CompleteWithError("Apple sign-in was cancelled or did not return a callback.");
        } else if (now >= deadline) {
            self->CompleteWithError("Apple sign-in timed out.");
        }
        return self->completed_;
    });
    if (!self) co_return SignInAnswer{{}, "AppleOAuthProvider is missing."};
    // The answer is built before the locals are destroyed, so it reads code_ and error_ before the
    // guard clears them.
    co_return SignInAnswer{self->code_, self->error_};
}

void AppleOAuthProvider::OnPause(bool paused) {
    // Pauses outside an attempt, or after its end, do not count. Within one, leaving again
    // withdraws an earlier return, so the grace starts anew with the next one, and a resume
    // without a pause before it is ignored.
    if (!pending_ || completed_) return;
    if (paused) {
        leftApp_ = true;
        returnedWithoutCallback_ = false;
    } else if (leftApp_) {
        returnedWithoutCallback_ = true;
        returnTime_ = Time().realTime;
    }
}

void AppleOAuthProvider::OnAppleOpenError(const QString& error) {
    CompleteWithError(error.trimmed().isEmpty() ? "Failed to open Apple sign-in." : error);
}

void AppleOAuthProvider::CompleteWithError(const QString& error) {
    Log::Error("[AppleOAuth] " + Redacted(error));
    // A failed attempt carries no code, even if one had been stored before.
    code_.clear();
    error_ = error;
    completed_ = true;
}

void AppleOAuthProvider::OnDeepLinkReceived(const QString& address) {
    if (!pending_ || address.trimmed().isEmpty() || !backendConfig) return;
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // A text without a scheme, such as "callback?code=1", is relative and is turned away here. The
    // attempt goes on waiting.
    if (!url.isValid() || url.isRelative()) {
        // The parser's message goes on to quote the address, code and all.
        Log::Warning("[AppleOAuth] Invalid callback URL: " + Redacted(url.isValid()
                                                                          ? QString("the address is not absolute")
                                                                          : url.errorString().section(';', 0, 0)));
        return;
    }
    // QUrl gives the scheme without its colon, so a configured "myapp:" is cut to "myapp" before
    // the two are compared.
    QString scheme = backendConfig->mobileAuthCallbackScheme.trimmed();
    while (scheme.endsWith(':')) scheme.chop(1);
    // Links meant for other parts of the app arrive here too; they leave the attempt untouched.
    if (url.scheme().compare(scheme, Qt::CaseInsensitive) != 0 ||
        url.host().compare(backendConfig->mobileAuthCallbackHost.trimmed(), Qt::CaseInsensitive) != 0) {
        return;
    }
    // The query stays encoded until it has been split. Decoded first, a "%26" inside a value would
    // become "&" and cut the value in two.
    const QString query = url.query(QUrl::FullyEncoded);
    const auto code = QueryValue(query, "code");
    const auto error = QueryValue(query, "error");
    const QString description = QueryValue(query, "error_description").value_or(QString());
    // An error outranks a code when both are present. "error=denied&error_description=Not+now"
    // becomes "denied: Not now".
    if (error) {
        CompleteWithError(*error + (description.isEmpty() ? QString() : ": " + description));
    } else if (code) {
        Log::Info("[AppleOAuth] Received mobile one-time code.");
        code_ = *code;
        error_.clear();
        completed_ = true;
    } else {
        CompleteWithError("Apple callback did not contain a code.");
    }
}

namespace {

// The plus signs go first, so that an encoded one survives: "a+b%2Bc" becomes "a b+c".
QString Decoded(QString part) { return QUrl::fromPercentEncoding(part.replace('+', ' ').toUtf8()); }

/// The key of a piece of a query, decoded.
QString KeyOf(const QString& piece) {
    const qsizetype equals = piece.indexOf('=');
    return Decoded(equals < 0 ? piece : piece.left(equals));
}

}  // namespace

std::optional<QString> AppleOAuthProvider::QueryValue(const QString& query, const QString& key) {
    const QString text = query.startsWith('?') ? query.mid(1) : query;
    for (const QString& piece : text.split('&')) {
        if (KeyOf(piece) != key) continue;
        const qsizetype equals = piece.indexOf('=');
        // A key without "=" gives an empty value, which differs from the nullopt of a missing key.
        // Only the first "=" separates, so "code=a=b" gives "a=b".
        return equals < 0 ? QString() : Decoded(piece.mid(equals + 1));
    }
    return std::nullopt;
}

QString AppleOAuthProvider::MaskedCallback(const QString& address) {
    // The query is cut into pieces as QueryValue cuts it, so that the mask covers all that it would read.
    const qsizetype question = address.indexOf('?');
    if (question < 0) return Redacted(address);
    const qsizetype fragment = address.indexOf('#', question);
    const qsizetype end = fragment < 0 ? address.size() : fragment;
    QStringList pieces = address.mid(question + 1, end - question - 1).split('&');
    for (QString& piece : pieces) {
        // The key is compared decoded, so "c%6Fde=abc" is masked as well.
        if (KeyOf(piece) == "code")
            piece = piece.left(piece.indexOf('=') < 0 ? piece.size() : piece.indexOf('=')) + '=' + kRedacted;
    }
    return Redacted(address.left(question + 1) + pieces.join('&') + address.mid(end));
}

void AppleNativeAuthProvider::GetIdToken(Callback callback) {
    // The callback runs before this call returns, with an empty token and the reason.
    if (callback) {
        callback({}, running_ ? "Apple native login is already running."
                              : "Native Sign in with Apple is available only on iOS.");
    }
}

void AppleNativeAuthProvider::OnAppleNativeSuccess(const QString& idToken) {
    if (idToken.isEmpty()) {
        Complete({}, "Apple identity token is empty.");
        return;
    }
    Log::Info("[AppleNativeAuth] Native Apple login succeeded.");
    Complete(idToken, {});
}

void AppleNativeAuthProvider::OnAppleNativeError(const QString& error) {
    const QString text = error.isEmpty() ? "Native Apple login failed." : error;
    Log::Warning("[AppleNativeAuth] " + text);
    Complete({}, text);
}

void AppleNativeAuthProvider::Complete(const QString& idToken, const QString& error) {
    running_ = false;
    // The callback is taken out of its field before it runs, so a second result finds none and
    // each callback is called at most once.
    if (const Callback callback = std::exchange(callback_, nullptr)) callback(idToken, error);
}

}  // namespace velmora
