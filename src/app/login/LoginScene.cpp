#include "app/login/LoginScene.h"

#include "accounts/AppleOAuthProvider.h"
#include "accounts/LoginSceneController.h"
#include "accounts/PasswordVisibilityToggle.h"
#include "accounts/VelmSessionDebugView.h"
#include "app/Scenes.h"
#include "common/UIKeyboardNavigation.h"

namespace velmora {
namespace {

/// The looks of a sign-in button's face, which its colour changer sets by pointer state; the caption takes the
/// colour that reads best on the face.
struct ButtonLook {
    Color normal, hover, pressed, disabled;
};

Color Mix(Color from, Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share, 1};
}

/// The company's colour for the one main action.
ButtonLook MainLook(Color accent) {
    return {accent, Mix(accent, kWhite, 0.14f), Mix(accent, {0, 0, 0, 1}, 0.22f), {0.81f, 0.78f, 0.74f, 1}};
}

/// White, as the other panels' wells are warm.
constexpr ButtonLook kQuietLook{
    kWhite, {0.937f, 0.918f, 0.886f, 1}, {0.886f, 0.859f, 0.812f, 1}, {0.93f, 0.91f, 0.88f, 1}};

struct SignInButton {
    Button* button;
    ButtonTextColorChanger* changer;
};

SignInButton AddSignInButton(Scene& scene, Object& parent, const QString& key, const QString& caption,
                             const ButtonLook& look) {
    Object& object = scene.Expose(key, parent.AddChild(key));
    auto& button = object.Add<Button>();
    auto& face = object.Add<Image>(look.normal);
    object.Add<Label>().SetText(caption);
    auto& changer = object.Add<ButtonTextColorChanger>();
    changer.targetImage = face;
    changer.normalColor = look.normal;
    changer.hoverColor = look.hover;
    changer.pressedColor = look.pressed;
    changer.disabledColor = look.disabled;
    return {&button, &changer};
}

InputField& AddField(Scene& scene, Object& parent, const QString& key) {
    auto& field = scene.Expose(key, parent.AddChild(key).Add<InputField>());
    field.SetLineType(InputField::LineType::SingleLine);
    return field;
}

Button& AddPasswordToggle(Scene& scene, Object& parent, InputField& password) {
    Object& object = parent.AddChild("PasswordToggle");
    auto& button = scene.Expose("passwordToggle", object.Add<Button>());
    auto& toggle = object.Add<PasswordVisibilityToggle>();
    toggle.passwordField = password;
    toggle.checkmark = scene.Expose("passwordHiddenMark", object.AddChild("Checkmark"));
    return button;
}

/// The cover of the change to the next scene: hidden, and letting the pointer through, until a fade shows it.
Object& AddOverlay(Scene& scene) {
    Object& overlay = scene.Root().AddChild("Overlay");
    auto& fader = scene.Expose("overlay", overlay.Add<FaderGroup>());
    fader.SetAlpha(0);
    fader.SetBlocksRaycasts(false);
    fader.SetInteractable(false);
    overlay.SetActive(false);
    return overlay;
}

void AddSessionViews(Scene& scene) {
    Object& views = scene.Root().AddChild("SessionDebug");
    auto& view = views.Add<VelmSessionDebugView>();
    view.outputText = scene.Expose("debugOutput", views.AddChild("Output").Add<Label>());
    Object& buttons = views.AddChild("Buttons");
    view.debugButton = buttons;
    auto& refresh = scene.Expose("debugButton", buttons.AddChild("Session").Add<Button>());
    refresh.onClick.Subscribe(view, &VelmSessionDebugView::ShowDebugInfo);
    auto& picks = buttons.AddChild("Picks").Add<ShowDebugInfo>();
    scene.Expose("picksButton", picks.Owner().Add<Button>()).onClick.Subscribe(picks, &ShowDebugInfo::ShowDebug);
}

}  // namespace

void CreateLoginScene(Scene& scene, const CompanyPtr& company, const BackendConfigPtr& backend) {
    const CompanyScriptableObject& settings = company->CurrentCompany();
    scene.page = "LoginPage.qml";
    AddSceneBasics(scene, company);

    // The sign-in client's waking makes the session and hands it the configuration for later token refreshes.
    Object& clients = scene.Root().AddChild("Backend");
    auto& auth = clients.Add<BackendAuthClient>();
    auth.backendConfig = backend;
    auto& access = clients.Add<BackendAccessClient>();
    access.backendConfig = backend;

    // The plug-ins answer with messages to these objects, by their names.
    Object& googleObject = scene.Root().AddChild("GoogleSignIn");
    googleObject.Add<GoogleCredentialManagerBridge>();
    auto& google = googleObject.Add<GoogleOAuthProvider>();
    google.backendConfig = backend;
    Object& appleObject = scene.Root().AddChild("AppleSignIn");
    auto& receiver = appleObject.Add<MobileAuthCallbackReceiver>();
    auto& apple = appleObject.Add<AppleOAuthProvider>();
    apple.backendConfig = backend;
    apple.callbackReceiver = receiver;
    google.callbackReceiver = receiver;
    auto& appleNative = appleObject.Add<AppleNativeAuthProvider>();

    scene.Expose("logo", scene.Root().AddChild("Logo").Add<Image>()).SetSprite(settings.Logo);
    scene.Expose("companyName", scene.Root().AddChild("CompanyName").Add<Label>()).SetText(settings.name);

    // Standalone, the screen goes straight on and shows only the cover of the change; the run mode that its waking
    // copies is the company's.
    Object& form = scene.Expose("form", scene.Root().AddChild("Form"));
    form.SetActive(!settings.isStandalone);
    InputField& email = AddField(scene, form, "emailInput");
    InputField& password = AddField(scene, form, "passwordInput");
    password.SetPassword(true);
    Button& eye = AddPasswordToggle(scene, form, password);
    const SignInButton emailButton =
        AddSignInButton(scene, form, "emailSignIn", "Sign in", MainLook(settings.ColorMain));
    const SignInButton googleButton = AddSignInButton(scene, form, "googleSignIn", "Continue with Google", kQuietLook);
    const SignInButton appleButton = AddSignInButton(scene, form, "appleSignIn", "Continue with Apple", kQuietLook);
    Label& status = scene.Expose("statusText", form.AddChild("Status").Add<Label>());

    // In the order in which they stand, the eye after the password it shows; Enter in a field signs in by e-mail.
    auto& keyboard = form.Add<UIKeyboardNavigation>();
    keyboard.tabTargets = {&email, &password, &eye, emailButton.button, googleButton.button, appleButton.button};
    keyboard.enterButton = emailButton.button;

    auto& login = scene.Root().AddChild("LoginSceneController").Add<LoginSceneController>();
    login.googleOAuthProvider = google;
    login.backendAuthClient = auth;
    login.backendAccessClient = access;
    login.appleOAuthProvider = apple;
    login.appleNativeAuthProvider = appleNative;
    login.statusText = status;
    login.signInButton = googleButton.button;
    login.appleSignInButton = appleButton.button;
    login.emailSignInButton = emailButton.button;
    login.changerGoogle = googleButton.changer;
    login.changerApple = appleButton.changer;
    login.changerEmail = emailButton.changer;
    login.emailInput = email;
    login.passwordInput = password;
    login.panelOverlay = AddOverlay(scene);
    login.backendConfig = backend;
    login.loadSceneAfterLogin = true;
    // A company without a menu scene goes where the menu's category buttons would lead.
    login.sceneToLoadStandIn = settings.scene_3D;
    googleButton.button->onClick.Subscribe(login, &LoginSceneController::OnClickSignIn);
    appleButton.button->onClick.Subscribe(login, &LoginSceneController::OnClickAppleSignIn);
    emailButton.button->onClick.Subscribe(login, &LoginSceneController::OnClickEmailSignIn);

    AddSessionViews(scene);
}

}  // namespace velmora
