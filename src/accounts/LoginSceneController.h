#pragma once

#include <optional>

#include "accounts/AppleOAuthProvider.h"
#include "accounts/BackendAccessClient.h"
#include "accounts/BackendAuthClient.h"
#include "accounts/GoogleOAuthProvider.h"
#include "common/ButtonTextColorChanger.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace velmora {

/// The login scene, the app's first: it goes straight on in standalone mode, resumes a stored session, or lets the
/// user sign in with Google, with Apple or with e-mail and password. Every road ends with the tokens and the user in
/// the session, the access record loaded into it, and the next scene (`sceneToLoad`) loaded behind a fade.
///
/// One road runs at a time; the buttons are refused meanwhile. All its texts are fixed English texts in one status
/// line. A failed sign-in or resume clears the session, so nothing half signed in survives.
class LoginSceneController : public Component {
public:
    Ref<GoogleOAuthProvider> googleOAuthProvider;
    Ref<BackendAuthClient> backendAuthClient;
    Ref<BackendAccessClient> backendAccessClient;
    Ref<AppleOAuthProvider> appleOAuthProvider;
    /// Referenced, never used: a native Apple sign-in exists only on iPhones.
    Ref<AppleNativeAuthProvider> appleNativeAuthProvider;
    Ref<Label> statusText;
    Ref<Button> signInButton, appleSignInButton, emailSignInButton;
    Ref<ButtonTextColorChanger> changerGoogle, changerApple, changerEmail;
    Ref<InputField> emailInput, passwordInput;
    /// Faded in before the scene changes.
    Ref<Object> panelOverlay;
    BackendConfigPtr backendConfig;
    /// Whether an interactive sign-in goes on to the next scene.
    bool loadSceneAfterLogin = false;
    /// Loaded in place of `sceneToLoad` while the app has no scene of that name.
    QString sceneToLoadStandIn;

    void OnClickSignIn();
    void OnClickAppleSignIn();
    void OnClickEmailSignIn();

    bool IsBusy() const { return busy_; }

    /// A plain mail address, "name@example.com": no display name, no angle brackets, nothing around it.
    static bool IsValidEmail(const QString& text);
    /// The message for an account that the backend refused for what it is (not approved, disabled, wrong password),
    /// read from the error body of a backend error text; none for any other failure.
    static std::optional<QString> AccountOutcomeMessage(const QString& backendError);
    /// The same for the refusal of an answer, read from its body as it came.
    static std::optional<QString> AccountOutcomeMessage(const std::optional<AuthErrorResponse>& refusal);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Routine StartupRoutine();
    Routine GoogleRoutine();
    Routine AppleRoutine();
    Routine EmailRoutine(QString email, QString password);
    /// The end of every interactive sign-in.
    Routine CompleteLoginRoutine(BackendAuthClient::AuthResponse auth);
    /// What Google, Apple and e-mail do with the backend's answer; the empty text names a missing record.
    Routine FinishSignIn(BackendAnswer<BackendAuthClient::AuthResponse> answer, QString emptyMessage);

    void Fail(const QString& message);
    void Show(const QString& text);
    bool CheckNetwork();
    void SetButtons(bool enabled, ButtonTextColorChanger* pressed = nullptr);
    void SetFields(bool enabled);
    void ResetLooks();
    /// Starts a road: busy, the buttons and fields disabled, the pressed button keeping its look.
    void BeginRoad(ButtonTextColorChanger* pressed, const QString& text);
    /// Ends a road that stays on this screen.
    void EndRoad();
    void LoadMenu();

    bool busy_ = false;
    /// From a refused resume until AccessError, which the refusal raises after it: the resume says what happened.
    bool resumeSaysIt_ = false;
    /// What the e-mail road sends, so that no message repeats it.
    QString typedPassword_;
};

}  // namespace velmora
