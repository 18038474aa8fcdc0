/*
 * Runs the login screen: three interactive roads and an automatic resume at the start, written as
 * coroutines that share the busy flag, the status line and one VelmAuthSession. A click checks the
 * flag and the network, a provider or the input fields yield a credential, BackendAuthClient
 * trades it for tokens, and FinishSignIn and CompleteLoginRoutine store them and fetch the access
 * record. The tokens must be in the session before access is asked for, because that request reads
 * them from there. A road finishes through Fail or EndRoad, which give the screen back, or through
 * LoadMenu, which leaves it busy.
 */
#include "accounts/LoginSceneController.h"

#include "accounts/VelmAuthSession.h"
#include "common/UIAnimations.h"
#include "common/VelmRuntimeMode.h"
#include "platform/net/Redact.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

// Callers compare an outcome with this text to tell wrong credentials from other refusals, and
// only then log the backend's own error as well. AccountOutcomeMessage must therefore return this
// very text.
const QString kIncorrectCredentials = "Incorrect email or password.";

/// The characters of an unquoted part of a mail address besides letters and digits.
bool IsAtomCharacter(QChar character) {
    static const QString specials = "!#$%&'*+-/=?^_`{|}~";
    return character.isLetterOrNumber() || character.unicode() > 0x7f || specials.contains(character);
}

/// Atoms joined by single dots, as "first.last" or "example.com".
bool IsDotAtom(QStringView text) {
    // Empty text is refused here because all_of would accept it. The dots are checked by position:
    // "a..b", ".a" and "a." all fail.
    if (text.isEmpty() || text.startsWith('.') || text.endsWith('.') || text.contains(u"..")) return false;
    return std::ranges::all_of(text, [](QChar c) { return c == '.' || IsAtomCharacter(c); });
}

/// "quoted text", in which a backslash escapes the next character.
bool IsQuotedString(QStringView text) {
    if (text.size() < 2 || !text.startsWith('"') || !text.endsWith('"')) return false;
    for (qsizetype i = 1; i < text.size() - 1; ++i) {
        if (text[i] == '\\') {
            // Steps over the escaped character. If that is the closing quote, the text has no end:
            // in "a\" the backslash is at index 2 and the step reaches 3, the last index, so it is
            // refused.
            if (++i >= text.size() - 1) return false;
        } else if (text[i] == '"' || text[i] == '\r' || text[i] == '\n') {
            return false;
        }
    }
    return true;
}

/// [an address literal], such as [192.0.2.1].
bool IsDomainLiteral(QStringView text) {
    return text.size() > 2 && text.startsWith('[') && text.endsWith(']') &&
           std::ranges::none_of(text.mid(1, text.size() - 2),
                                [](QChar c) { return c == '[' || c == ']' || c == '\\' || c.isSpace(); });
}

}  // namespace

bool LoginSceneController::IsValidEmail(const QString& text) {
    if (text.trimmed().isEmpty()) return false;
    // Read as a bare address, local part "@" domain. A display name, angle brackets or blanks around the address do
    // not read as one, so they are refused, as anything that would not come back as the same text.
    const qsizetype at = text.lastIndexOf('@');
    // The last "@" divides, since a quoted local part may hold one itself: "a@b"@example.com has
    // the domain example.com. An index of -1 means there is no "@", 0 an empty local part, and the
    // last index an empty domain.
    if (at <= 0 || at == text.size() - 1) return false;
    const QStringView local = QStringView(text).left(at);
    const QStringView domain = QStringView(text).mid(at + 1);
    return (IsDotAtom(local) || IsQuotedString(local)) && (IsDotAtom(domain) || IsDomainLiteral(domain));
}

std::optional<QString> LoginSceneController::AccountOutcomeMessage(const QString& backendError) {
    return AccountOutcomeMessage(BackendAuthClient::TryParseAuthError(backendError));
}

// Code and status are compared trimmed and in lower case, so " Pending" matches "pending". None
// means that the error says nothing about the account itself, and the caller falls back on its own
// text.
std::optional<QString> LoginSceneController::AccountOutcomeMessage(const std::optional<AuthErrorResponse>& body) {
    if (!body) return std::nullopt;
    const QString code = body->code.trimmed().toLower();
    const QString status = body->verificationStatus.trimmed().toLower();
    if (code == "verification_required") {
        if (status == "incomplete") return "Please complete your Velmora profile before signing in.";
        if (status == "pending") return "Your account is waiting for approval.";
        if (status == "rejected") {
            if (body->note.trimmed().isEmpty()) return "Your profile was returned for correction.";
            return "Your profile was returned for correction:\n" + body->note;
        }
        // Reached for an empty status or one not listed above.
        return "Your account is not approved yet.";
    }
    if (code == "account_disabled") return "Your account has been disabled.";
    if (code == "invalid_credentials") return kIncorrectCredentials;
    return std::nullopt;
}

void LoginSceneController::Awake() {
    if (!backendConfig) return;
    backendConfig->backendChannel = BackendConfig::StoredChannel(backendConfig->backendChannel);
    Log::Info("[Login] Backend channel: " + BackendConfig::ChannelName(backendConfig->backendChannel));
    Log::Info("[Login] API URL: " + backendConfig->apiBaseUrl());
}

void LoginSceneController::OnEnable() {
    BackendAuthClient::AccessError.Subscribe(*this, [this] {
        // A refused resume puts its own text in the status line, which this one would overwrite.
        if (!resumeSaysIt_) Show("Your session has expired. Please sign in again.");
    });
}

void LoginSceneController::OnDisable() { BackendAuthClient::AccessError.Unsubscribe(*this); }

void LoginSceneController::Start() { StartRoutine(StartupRoutine()); }

void LoginSceneController::OnClickSignIn() {
    // The flag is tested first, so that a click during a road cannot replace its status text
    // through CheckNetwork.
    if (busy_ || !CheckNetwork()) return;
    StartRoutine(GoogleRoutine());
}

void LoginSceneController::OnClickAppleSignIn() {
    if (busy_ || !CheckNetwork()) return;
    StartRoutine(AppleRoutine());
}

void LoginSceneController::OnClickEmailSignIn() {
    if (busy_ || !CheckNetwork()) return;
    // Blanks around the address are dropped, because IsValidEmail refuses them; the password is
    // taken as typed, since a blank may belong to it. A field the scene leaves out reads as empty.
    const QString email = emailInput ? emailInput->Text().trimmed() : QString();
    const QString password = passwordInput ? passwordInput->Text() : QString();
    if (email.isEmpty()) return Fail("Enter your email.");
    if (!IsValidEmail(email)) return Fail("Please enter a valid email address.");
    if (password.isEmpty()) return Fail("Enter your password.");
    StartRoutine(EmailRoutine(email, password));
}

Routine LoginSceneController::StartupRoutine() {
    if (busy_) co_return;
    // Standalone mode needs neither a session nor the network, so it is decided before
    // CheckNetwork.
    if (VelmRuntimeMode::IsStandalone()) {
        busy_ = true;
        SetButtons(false);
        SetFields(false);
        Show("Loading...");
        if (!backendConfig || backendConfig->sceneToLoad.trimmed().isEmpty())
            co_return Fail("Scene to load is missing.");
        Log::Info("[Login] Standalone mode. Loading scene: " + backendConfig->sceneToLoad);
        co_return LoadMenu();
    }
    if (!CheckNetwork()) co_return;

    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    if (!session.TryLoadCachedSession()) {
        Show("Please sign in.");
        SetButtons(true);
        SetFields(true);
        co_return;
    }
    // Only an empty field is filled, so text already typed is kept.
    if (emailInput && emailInput->Text().isEmpty() && !session.UserEmail().trimmed().isEmpty())
        emailInput->SetText(session.UserEmail(), Notify::No);

    busy_ = true;
    SetButtons(false);
    SetFields(false);
    Log::Info("Email interactable: " + ToText(emailInput && emailInput->IsInteractable()));
    Log::Info("Password interactable: " + ToText(passwordInput && passwordInput->IsInteractable()));
    Show("Resuming session...");

    // A missing client becomes an answer with an error, so that one failure branch serves both
    // cases.
    const auto refreshed = backendAuthClient
                               ? co_await backendAuthClient->Refresh(session.RefreshToken())
                               : BackendAnswer<BackendAuthClient::RefreshResponse>{{}, "BackendAuthClient missing."};
    if (!refreshed.error.isEmpty() || !refreshed.record) {
        // Taken back in a later step and not at once, because AccessError is raised only after
        // this code. The Ref is tested there, as the controller may be gone by then.
        resumeSaysIt_ = true;
        AfterThisStep([self = Ref<LoginSceneController>(this)] {
            if (self) self->resumeSaysIt_ = false;
        });
        session.Clear();
        if (!refreshed.error.isEmpty()) {
            if (const auto outcome = AccountOutcomeMessage(refreshed.refusal)) {
                if (*outcome == kIncorrectCredentials) Log::Error("[Login] " + refreshed.error);
                co_return Fail(*outcome);
            }
        }
        Show("Refresh Failed: Please sign in again.");
        co_return EndRoad();
    }

    session.SetTokens(refreshed.record->accessToken, refreshed.record->refreshToken, true);
    Show("Loading access...");
    const auto access = backendAccessClient
                            ? co_await backendAccessClient->GetMyAccess(session.AccessToken())
                            : BackendAnswer<BackendAccessClient::AccessResponse>{{}, "BackendAccessClient missing."};
    // The new tokens are already stored at this point, so a failure has to take them out again.
    if (!access.error.isEmpty() || !access.record) {
        session.Clear();
        Show("Session resume failed.");
        co_return EndRoad();
    }

    session.SetAccess(&*access.record);
    session.Dump("Auto login complete");
    Show("Session restored.");
    // A resume goes on whatever loadSceneAfterLogin says; only a missing config or scene name
    // keeps it here.
    if (!backendConfig || backendConfig->sceneToLoad.isEmpty()) co_return EndRoad();
    // The screen stays busy while it fades out, so that no second road starts on the way to the next scene.
    LoadMenu();
}

Routine LoginSceneController::GoogleRoutine() {
    BeginRoad(changerGoogle, "Google login...");
    if (!googleOAuthProvider) co_return Fail("GoogleOAuthProvider is missing.");
    const SignInAnswer google = co_await googleOAuthProvider->GetIdToken();
    // Error and value are tested separately, since an answer may hold neither; an empty token is
    // not sent to the backend.
    if (!google.error.isEmpty()) co_return Fail("Google error: " + google.error);
    if (google.value.isEmpty()) co_return Fail("Google login did not return an ID token.");

    Show("Backend login...");
    if (!backendAuthClient) co_return Fail("Backend error: BackendAuthClient missing.");
    co_await FinishSignIn(co_await backendAuthClient->LoginWithGoogle(google.value),
                          "Backend returned an empty auth response.");
}

Routine LoginSceneController::AppleRoutine() {
    BeginRoad(changerApple, "Apple login...");
    if (!appleOAuthProvider) co_return Fail("AppleOAuthProvider is missing.");
    const SignInAnswer apple = co_await appleOAuthProvider->GetOneTimeCode();
    if (!apple.error.isEmpty()) co_return Fail("Apple error: " + apple.error);
    if (apple.value.isEmpty()) co_return Fail("Apple login did not return a one-time code.");

    Show("Backend login...");
    if (!backendAuthClient) co_return Fail("Backend error: BackendAuthClient missing.");
    co_await FinishSignIn(co_await backendAuthClient->LoginWithAppleCode(apple.value),
                          "Backend returned an empty Apple auth response.");
}

// Both texts are taken by value: the coroutine can outlive the caller's locals, and references to
// them would dangle after a wait.
Routine LoginSceneController::EmailRoutine(QString email, QString password) {
    BeginRoad(changerEmail, "Signing in...");
    if (!backendAuthClient) co_return Fail("Backend error: BackendAuthClient missing.");
    // Kept until FinishSignIn has returned, because Fail masks this text in what it logs. Clearing
    // it earlier would let a backend error that repeats the password into the log.
    typedPassword_ = password;
    auto answer = co_await backendAuthClient->LoginWithEmail(email, password);
    co_await FinishSignIn(std::move(answer), "Backend returned an empty auth response.");
    typedPassword_.clear();
}

Routine LoginSceneController::FinishSignIn(BackendAnswer<BackendAuthClient::AuthResponse> answer,
                                           QString emptyMessage) {
    // Three failures are ruled out in order: an account outcome, any other error, and a missing
    // record. Only then is the record dereferenced.
    if (!answer.error.isEmpty()) {
        // The outcome comes from the body as it came; the error text has what was typed masked already.
        if (const auto outcome = AccountOutcomeMessage(answer.refusal)) {
            if (*outcome == kIncorrectCredentials) Log::Error("[Login] " + answer.error);
            co_return Fail(*outcome);
        }
        co_return Fail("Backend error: " + answer.error);
    }
    if (!answer.record) co_return Fail(emptyMessage);
    co_await CompleteLoginRoutine(std::move(*answer.record));
}

Routine LoginSceneController::CompleteLoginRoutine(BackendAuthClient::AuthResponse auth) {
    // An answer without a user yields empty fields, which affects only the log lines below; the
    // session gets the answer as it came.
    const BackendAuthClient::UserDto user = auth.user.value_or(BackendAuthClient::UserDto{});
    Log::Info("[Login] AccessToken exists: " + ToText(!auth.accessToken.isEmpty()));
    Log::Info("[Login] RefreshToken exists: " + ToText(!auth.refreshToken.isEmpty()));
    Log::Info("[Login] User email: " + user.email);
    Log::Info("[Login] User displayName: " + user.displayName);
    Log::Info("[Login] User role: " + user.role);

    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    session.SetAuth(&auth);
    Show("Loading access...");
    const auto access = backendAccessClient
                            ? co_await backendAccessClient->GetMyAccess(session.AccessToken())
                            : BackendAnswer<BackendAccessClient::AccessResponse>{{}, "BackendAccessClient missing."};
    if (!access.error.isEmpty()) {
        session.Clear();
        co_return Fail("Access error: " + access.error);
    }
    if (!access.record) {
        session.Clear();
        co_return Fail("Backend returned an empty access response.");
    }

    session.SetAccess(&*access.record);
    session.Dump("Login complete");
    Show("Login complete.");
    // Without the flag or a scene name the user stays signed in on this screen, with the buttons
    // usable again.
    if (!loadSceneAfterLogin || !backendConfig || backendConfig->sceneToLoad.isEmpty()) co_return EndRoad();
    LoadMenu();
}

// Serves roads and the input checks before them alike. The log gets the message with the typed
// password masked, while the status line gets it unchanged.
void LoginSceneController::Fail(const QString& message) {
    // A reviewer's note is shown as it came, and logged like everything else.
    Log::Error("[Login] " + Redacted(message, {typedPassword_}));
    Show(message);
    busy_ = false;
    SetButtons(true);
    SetFields(true);
    ResetLooks();
}

void LoginSceneController::Show(const QString& text) {
    if (statusText) statusText->SetText(text);
}

// Leaves the busy flag and the buttons as they are, since it runs before a road begins.
bool LoginSceneController::CheckNetwork() {
    if (Http::IsNetworkReachable()) return true;
    Show("No internet connection.");
    ResetLooks();
    return false;
}

// The pressed changer matters only when disabling: SetButtons(false, changerApple) hands true to
// Apple's changer and false to the other two, while SetButtons(true) hands false to all three.
void LoginSceneController::SetButtons(bool enabled, ButtonTextColorChanger* pressed) {
    for (Button* button : {signInButton.Get(), appleSignInButton.Get(), emailSignInButton.Get()}) {
        if (button) button->SetInteractable(enabled);
    }
    for (ButtonTextColorChanger* changer : {changerGoogle.Get(), changerApple.Get(), changerEmail.Get()}) {
        if (changer) changer->RefreshState(!enabled && changer == pressed);
    }
}

// The selection is dropped on enabling too, so a road that ends leaves no field with the keyboard.
void LoginSceneController::SetFields(bool enabled) {
    for (InputField* field : {emailInput.Get(), passwordInput.Get()}) {
        if (field) field->SetInteractable(enabled);
    }
    // A field that cannot be typed in gives up the keyboard, which closes on a phone.
    EventSystem::SetSelected(nullptr);
}

void LoginSceneController::ResetLooks() {
    for (ButtonTextColorChanger* changer : {changerGoogle.Get(), changerApple.Get(), changerEmail.Get()}) {
        if (changer) changer->ResetToNormal();
    }
}

void LoginSceneController::BeginRoad(ButtonTextColorChanger* pressed, const QString& text) {
    busy_ = true;
    SetButtons(false, pressed);
    SetFields(false);
    Show(text);
}

void LoginSceneController::EndRoad() {
    busy_ = false;
    SetButtons(true);
    SetFields(true);
}

void LoginSceneController::LoadMenu() {
    const QString wanted = backendConfig ? backendConfig->sceneToLoad : QString();
    const QString scene = Runtime::Get().HasScene(wanted) || sceneToLoadStandIn.isEmpty() ? wanted : sceneToLoadStandIn;
    // The name is captured by value, so the callback does not depend on this method's locals.
    UIAnimations::FadeOverlay(panelOverlay, true, false, 0.5f, [scene] { Runtime::Get().LoadScene(scene); });
}

}  // namespace velmora
