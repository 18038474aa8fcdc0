#pragma once

#include <functional>

#include "accounts/GoogleOAuthProvider.h"
#include "platform/scene/Event.h"

namespace velmora {

/// Receives the app's deep links: the one that started it and every later one, and raises each once.
class MobileAuthCallbackReceiver : public Component {
public:
    /// The address of a deep link.
    Event<QString> DeepLinkReceived;

    /// A link that came while nobody listened. Nothing consumes it: every sign-in clears it when it begins.
    const QString& PendingUrl() const { return pendingUrl_; }
    void ClearPendingUrl() { pendingUrl_.clear(); }

    /// Takes a link as the platform hands it over; blank ones and the last one again are ignored.
    void Capture(const QString& url);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    QString pendingUrl_, lastUrl_;
};

/// Sign in with Apple through the browser: opens the backend's start page through the plug-in and waits for the
/// deep link that ends it with a one-time code, for the user to come back without one, or for the deadline.
class AppleOAuthProvider : public Component {
    Q_OBJECT

public:
    static constexpr float ReturnGraceSeconds = 1.5f;

    BackendConfigPtr backendConfig;
    /// The receiver on the same object when the scene sets none.
    Ref<MobileAuthCallbackReceiver> callbackReceiver;
    /// In real seconds.
    float timeoutSeconds = 300;

    /// One at a time.
    Task<SignInAnswer> GetOneTimeCode();
    bool IsPending() const { return pending_; }

    /// The plug-in could not open the page.
    Q_INVOKABLE void OnAppleOpenError(const QString& error);
    void OnDeepLinkReceived(const QString& url);

    /// The value of the first query parameter named exactly so, "+" read as a blank and percent-decoded; none when
    /// there is none.
    static std::optional<QString> QueryValue(const QString& query, const QString& key);
    /// The address for the log: every value that QueryValue would read for "code" masked, and other secrets too.
    static QString MaskedCallback(const QString& address);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPause(bool paused);
    void CompleteWithError(const QString& error);
    void Unsubscribe();

    bool leftApp_ = false, returnedWithoutCallback_ = false;
    double returnTime_ = 0;
    bool pending_ = false, completed_ = false;
    QString code_, error_;
};

/// A native Sign in with Apple exists only on iPhones; here it answers that at once. The login screen holds one and
/// never calls it.
class AppleNativeAuthProvider : public Component {
    Q_OBJECT

public:
    using Callback = std::function<void(const QString& idToken, const QString& error)>;

    void GetIdToken(Callback callback);

    Q_INVOKABLE void OnAppleNativeSuccess(const QString& idToken);
    Q_INVOKABLE void OnAppleNativeError(const QString& error);

private:
    void Complete(const QString& idToken, const QString& error);

    bool running_ = false;
    Callback callback_;
};

}  // namespace velmora
