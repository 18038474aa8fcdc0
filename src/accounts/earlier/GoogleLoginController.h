#pragma once

#include "accounts/BackendConfig.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace velmora {

class AuthSession;
class LoopbackListener;

/// The earlier Google sign-in screen: an implicit sign-in in the system browser whose answer comes back to a
/// listener on the loopback address, then the backend's sign-in and the access record. It keeps the answers in the
/// current AuthSession, which never exists, so an accepted sign-in ends with a failure that says so.
class GoogleLoginController : public Component {
public:
    static constexpr float CallbackWaitSeconds = 120;

    BackendConfigPtr backendConfig;
    Ref<Label> statusText;
    Ref<Button> signInButton;
    /// Google's OAuth 2.0 authorization endpoint.
    QString authorizationEndpoint = "https://accounts.google.com/o/oauth2/v2/auth";

    void OnClickGoogleSignIn();

protected:
    void Awake() override;
    void Start() override;

private:
    Routine Resume();
    Routine SignIn();
    /// The ID token of the browser's redirect, or the error.
    Task<std::pair<QString, QString>> AwaitCallback(LoopbackListener& listener, QString state);
    Task<void> LoadAccess(QString accessToken, QString failurePrefix);
    void Show(const QString& text);
    void Fail(const QString& message);
};

}  // namespace velmora
