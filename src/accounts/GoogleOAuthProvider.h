#pragma once

#include <functional>

#include "accounts/BackendConfig.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace velmora {

class MobileAuthCallbackReceiver;

/// The maker's native sign-in plug-ins, called through NativeBridge. On a desktop, DesktopSignIn stands in for them.
namespace SignInPlugins {
inline constexpr auto GoogleClass = "com.velmora.auth.VelmGoogleAuth";
/// Web client id, receiving object, success method, error method; answers one of the two methods.
inline constexpr auto GoogleSignIn = "signIn";
/// No arguments: the sign-in that runs is no longer waited for. Only the desktop's stand-in has it; the plug-in of a
/// phone ends its sign-in sheet on its own.
inline constexpr auto GoogleCancel = "cancelSignIn";
inline constexpr auto AppleClass = "com.velmora.auth.VelmAppleAuth";
/// Start page, receiving object, error method; opens the page, and answers only when it cannot.
inline constexpr auto AppleOpenLogin = "openLogin";
}  // namespace SignInPlugins

/// What a sign-in provider answers: a token or code and no error, or no value and the error.
struct SignInAnswer {
    QString value;
    QString error;
};

/// Calls the Google plug-in and receives its answer as a message to its own object, whose name the scene gives.
class GoogleCredentialManagerBridge : public Component {
    Q_OBJECT

public:
    using Callback = std::function<void(const QString& idToken, const QString& error)>;

    /// Starts the plug-in's sign-in, or answers at once with an error. One at a time.
    void GetIdToken(const QString& webClientId, Callback callback);
    /// Forgets a pending sign-in whose caller gave up; a late answer then changes nothing.
    void Cancel();
    bool IsPending() const { return pending_; }

    Q_INVOKABLE void OnGoogleIdToken(const QString& idToken);
    Q_INVOKABLE void OnGoogleSignInError(const QString& error);

private:
    void Complete(const QString& idToken, const QString& error);

    Callback callback_;
    bool pending_ = false;
};

/// The Google sign-in that the login screen waits on: a Google ID token from the plug-in, which the backend then
/// exchanges for its own tokens.
class GoogleOAuthProvider : public Component {
public:
    BackendConfigPtr backendConfig;
    /// The bridge on the same object when the scene sets none.
    Ref<GoogleCredentialManagerBridge> credentialManagerBridge;
    /// Kept for the scene's wiring; the plug-in's road needs no deep link.
    Ref<MobileAuthCallbackReceiver> callbackReceiver;
    /// How long the plug-in may take to answer before the sign-in is given up; the desktop's browser gets as long.
    float timeoutSeconds = 60;

    Task<SignInAnswer> GetIdToken();

protected:
    void Awake() override;
};

}  // namespace velmora
