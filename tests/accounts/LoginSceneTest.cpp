/*
 * Tests the login screen from two sides: the static text rules of LoginSceneController run on
 * tables, and the remaining tests drive the scene itself against a test server. A scene test
 * prepares the server or the company, opens the scene, types and clicks, then steps frames until
 * the attempt has settled or the scene has changed. It judges the result by the status line, the
 * buttons, the current VelmAuthSession and the requests the server saw. Scripted answers have to
 * be in place before the step that asks for them, and Restart shows what a session leaves behind
 * for the next start.
 */
#include "accounts/LoginSceneFixture.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

TEST(LoginRules, TakesOnlyAPlainMailAddress) {
    // The check does not trim: one blank before or after the address makes it invalid. A quoted
    // local part may hold a blank, and an address literal in brackets may stand for the domain,
    // but a display name or angle brackets around the address are refused.
    for (auto [text, valid] : {std::pair{"anna@example.com", true},
                               {"anna.novakova+graves@stone.example.sk", true},
                               {"jána@kameň.sk", true},
                               {"\"anna n\"@example.com", true},
                               {"anna@[192.0.2.1]", true},
                               {"Anna <anna@example.com>", false},
                               {"<anna@example.com>", false},
                               {" anna@example.com", false},
                               {"anna@example.com ", false},
                               {"anna", false},
                               {"anna@", false},
                               {"@example.com", false},
                               {"anna..n@example.com", false},
                               {"anna@example..com", false},
                               {"anna@exa mple.com", false},
                               {"   ", false},
                               {"", false}}) {
        EXPECT_EQ(LoginSceneController::IsValidEmail(QString::fromUtf8(text)), valid) << text;
    }
}

TEST(LoginRules, NamesTheAccountOutcomesOfARefusal) {
    // The rule reads the client's failure text, not a parsed answer, so the samples keep that
    // text's shape, with the JSON following Body=.
    const auto error = [](const QString& body) {
        return "Password login failed. HTTP=403 Error=Forbidden Body=" + body;
    };
    // The three values go in with one call to arg, which replaces all markers in a single pass, so
    // a value containing a marker would not be expanded again.
    const auto refusal = [&](const QString& code, const QString& status, const QString& note = {}) {
        return error(QString(R"({"code":"%1","verificationStatus":"%2","note":"%3"})").arg(code, status, note));
    };
    // Code and status are compared without outer blanks and without regard to case, so "
    // Verification_Required " with "PENDING " still means waiting. The status counts only under
    // verification_required: account_disabled with "pending" is reported as disabled. A status
    // that is unknown or empty gives the general "not approved yet", and a blank note drops the
    // colon and the second line.
    for (auto [text, message] : {
             std::pair{refusal("verification_required", "incomplete"),
                       QString("Please complete your Velmora profile before signing in.")},
             {refusal(" Verification_Required ", "PENDING "), "Your account is waiting for approval."},
             {refusal("verification_required", "rejected", "  "), "Your profile was returned for correction."},
             {refusal("verification_required", "rejected", "Add the registration number."),
              "Your profile was returned for correction:\nAdd the registration number."},
             {refusal("verification_required", "archived"), "Your account is not approved yet."},
             {refusal("verification_required", ""), "Your account is not approved yet."},
             {refusal("account_disabled", "pending"), "Your account has been disabled."},
             {refusal("INVALID_CREDENTIALS", ""), "Incorrect email or password."},
         }) {
        EXPECT_EQ(LoginSceneController::AccountOutcomeMessage(text), message) << text.toStdString();
    }
    // No account outcome is something other than an empty message: an unknown code, JSON without a
    // code, a body that is not JSON and an empty body all give nullopt.
    for (const QString& other : {refusal("rate_limited", ""), error("{}"), error("Bad gateway"),
                                 QString("Password login failed. HTTP=0 Error=Connection refused Body=")}) {
        EXPECT_EQ(LoginSceneController::AccountOutcomeMessage(other), std::nullopt) << other.toStdString();
    }
}

using LoginScene = LoginSceneTest;

TEST_F(LoginScene, StandaloneGoesStraightOnInItsFirstFrameWithoutTheNetworkOrASession) {
    // Has to be set before the scene loads, because the checks right after loading already expect
    // the form to be hidden.
    content.selectedCompany->CurrentCompany().isStandalone = true;
    runtime.LoadSceneNow("Login");
    EXPECT_TRUE(runtime.ActiveScene().page.isEmpty()) << "there is nothing to show and nothing to wait for";
    EXPECT_FALSE(Exposed<Object>("form")->IsActiveInHierarchy()) << "nothing to sign in with is shown";
    // A single frame must be enough, so nothing on this route may wait for an answer.
    StepFrame();
    EXPECT_EQ(SceneName(), content.selectedCompany->CurrentCompany().scene_3D)
        << "while there is no menu, its place is the 3D scene's";
    EXPECT_FALSE(VelmAuthSession::Current()->IsAuthenticated());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LoginScene, StandaloneGoesToTheMenuOnceThereIsOne) {
    runtime.RegisterScene("Menu", [](Scene&) {});
    Open(true);
    // Waits for leaving Login rather than for reaching Menu, so a wrong destination fails below
    // with its name and not as a timeout.
    ASSERT_TRUE(StepUntil([this] { return SceneName() != "Login"; }, 5));
    EXPECT_EQ(SceneName(), "Menu");
}

TEST_F(LoginScene, WithoutAStoredSessionAsksToSignIn) {
    Open();
    EXPECT_EQ(Status(), "Please sign in.");
    EXPECT_TRUE(ButtonsUsable());
    EXPECT_TRUE(Exposed<InputField>("emailInput")->IsUsable());
    // The missing session is noticed locally; asking the server first would show up here.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LoginScene, SignsInByEmailAndGoesOnWithTheAccessRecordInTheSession) {
    Open();
    SignIn();
    const VelmAuthSession& session = *VelmAuthSession::Current();
    EXPECT_TRUE(session.IsFullyReady());
    EXPECT_EQ(session.UserEmail(), kEmail);
    EXPECT_EQ(session.UserDisplayName(), "Anna Nováková");
    // The same destination as on the standalone route without a menu.
    EXPECT_EQ(SceneName(), content.selectedCompany->CurrentCompany().scene_3D);
}

TEST_F(LoginScene, RefusesWhatIsNoMailAddressOrNoPasswordWithoutAskingTheBackend) {
    Open();
    // The cases fix the order of the checks. Three blanks are no valid address either, yet they
    // ask for an email, so emptiness is tested first and blanks count as empty. All cases use one
    // open form, so a refusal must also leave it ready for the next attempt.
    for (auto [email, password, message] :
         {std::tuple{"   ", kPassword, "Enter your email."},
          {"Anna Nováková <anna@example.com>", kPassword, "Please enter a valid email address."},
          {kEmail, "", "Enter your password."}}) {
        TypeCredentials(QString::fromUtf8(email), password);
        SignInButton("emailSignIn").click();
        EXPECT_EQ(Status(), message);
        EXPECT_TRUE(ButtonsUsable());
        EXPECT_TRUE(log.Has(QString("[Login] ") + message));
    }
    log.lines.clear();
    // The condition is never true, so this only lets frames pass; a request that starts late would
    // still be counted below.
    StepUntil([] { return false; }, 0.3f);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LoginScene, AWrongPasswordSaysSoAndLeavesTheFormUsable) {
    Open();
    TypeCredentials(kEmail, "marble and granite 7");
    SignInButton("emailSignIn").click();
    // Read before any frame has run: the click itself has to set the status and lock the buttons,
    // or a second tap could slip in before the next frame.
    EXPECT_EQ(Status(), "Signing in...");
    EXPECT_FALSE(ButtonsUsable());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Status(), "Incorrect email or password.");
    EXPECT_TRUE(ButtonsUsable());
    EXPECT_TRUE(Exposed<InputField>("passwordInput")->IsUsable());
    EXPECT_FALSE(VelmAuthSession::Current()->IsAuthenticated());
    // Searches all that was logged, and only for the beginning of the password, so a line that
    // lost its last characters is found too.
    EXPECT_TRUE(log.everything.filter("marble and granite").isEmpty()) << "the password is never logged";
    EXPECT_TRUE(log.Has("[Login] Incorrect email or password."));
    log.lines.clear();
}

TEST_F(LoginScene, APasswordThatSpellsAWordOfTheRefusalDoesNotGarbleIt) {
    server.SeedUser({.email = "paula@example.com",
                     .password = "pending",
                     .status = "verification_required",
                     .verificationStatus = "pending"});
    server.SeedUser({.email = "rita@example.com",
                     .password = "rejected",
                     .status = "verification_required",
                     .verificationStatus = "rejected",
                     .note = "Add the registration number."});
    Open();
    // Each password is also a word of the refusal it meets: "credentials" is part of
    // invalid_credentials, and the others are the verificationStatus itself. If the password were
    // masked in the failure text before the outcome is read, "pending" would no longer be
    // recognised and the person would see "Your account is not approved yet." instead of the
    // waiting message.
    for (const auto& [email, password, message] : {
             std::tuple{kEmail, "credentials", "Incorrect email or password."},
             {"paula@example.com", "pending", "Your account is waiting for approval."},
             {"rita@example.com", "rejected",
              "Your profile was returned for correction:\nAdd the registration number."},
         }) {
        TypeCredentials(email, password);
        SignInButton("emailSignIn").click();
        ASSERT_TRUE(Settled());
        EXPECT_EQ(Status(), message) << password;
    }
    log.lines.clear();
}

TEST_F(LoginScene, ASecondTapWhileSigningInSendsNothing) {
    // The delayed answer keeps the first sign-in running while the further taps arrive.
    server.Stall(BackendAuthClient::PasswordLoginEndpoint, 1);
    Open();
    TypeCredentials(kEmail, kPassword);
    SignInButton("emailSignIn").click();
    // Calls the handlers directly instead of click(), and the controller's own method after them,
    // so the guard has to sit in the controller and cannot rely on disabled buttons.
    for (const QString& key : {"emailSignIn", "googleSignIn", "appleSignIn"}) SignInButton(key).onClick();
    Login().OnClickEmailSignIn();
    ASSERT_TRUE(StepUntil([this] { return SceneName() != "Login"; }));
    EXPECT_EQ(RequestsTo(BackendAuthClient::PasswordLoginEndpoint), 1);
}

TEST_F(LoginScene, WithoutLoadingTheNextSceneEndsSignedInOnTheLoginScreen) {
    Open();
    // Changed after the scene has opened, so the controller must read the flag when the sign-in
    // ends and not keep an earlier copy.
    Login().loadSceneAfterLogin = false;
    TypeCredentials(kEmail, kPassword);
    SignInButton("emailSignIn").click();
    ASSERT_TRUE(Settled());
    // Lets time pass without a condition, so a scene change that comes late would be noticed.
    StepUntil([] { return false; }, 1);
    EXPECT_EQ(SceneName(), "Login");
    EXPECT_EQ(Status(), "Login complete.");
    EXPECT_TRUE(ButtonsUsable());
    EXPECT_TRUE(VelmAuthSession::Current()->IsFullyReady());
}

TEST_F(LoginScene, AnAccountThatIsNotApprovedShowsTheReviewersNote) {
    // The password is right, so the refusal comes from the state of the account. The note travels
    // in the body of the answer and ends up as the second line of the status.
    server.SeedUser({.email = "petra@example.com",
                     .password = kPassword,
                     .status = "verification_required",
                     .verificationStatus = "rejected",
                     .note = "Add the company's registration number."});
    Open();
    TypeCredentials("petra@example.com", kPassword);
    SignInButton("emailSignIn").click();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Status(), "Your profile was returned for correction:\nAdd the company's registration number.");
    log.lines.clear();
}

TEST_F(LoginScene, AnAccessRecordThatCannotBeLoadedLeavesNobodySignedIn) {
    // The login request itself succeeds and only the access request after it fails, so tokens have
    // already been issued when the error arrives.
    server.Fail(BackendAccessClient::MyAccessEndpoint, 500, R"({"code":"broken"})");
    Open();
    TypeCredentials(kEmail, kPassword);
    SignInButton("emailSignIn").click();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Status().startsWith("Access error: Backend access failed. HTTP=500")) << Status().toStdString();
    EXPECT_FALSE(VelmAuthSession::Current()->IsAuthenticated());
    // Checks the stored session as well as the live one: had the tokens been kept, this start
    // would say "Resuming session..." instead.
    Restart();
    EXPECT_EQ(Status(), "Please sign in.");
    log.lines.clear();
}

TEST_F(LoginScene, TheNextStartResumesTheSession) {
    Open();
    SignIn();
    // Kept as a copy, because the resume replaces the token in the session.
    const QString firstRefreshToken = VelmAuthSession::Current()->RefreshToken();
    // From here on the counts cover the resume alone, without the requests of the sign-in above.
    server.ForgetRequests();

    Restart();
    EXPECT_EQ(Status(), "Resuming session...");
    EXPECT_EQ(Exposed<InputField>("emailInput")->Text(), kEmail) << "the stored address is filled in";
    EXPECT_FALSE(ButtonsUsable());
    ASSERT_TRUE(StepUntil([this] { return SceneName() != "Login"; }));
    EXPECT_EQ(RequestsTo(BackendAuthClient::RefreshEndpoint), 1);
    EXPECT_EQ(RequestsTo(BackendAccessClient::MyAccessEndpoint), 1);
    EXPECT_TRUE(VelmAuthSession::Current()->IsFullyReady());
    EXPECT_NE(VelmAuthSession::Current()->RefreshToken(), firstRefreshToken) << "the refresh token rotates";
}

TEST_F(LoginScene, ADisabledAccountIsNotResumed) {
    Open();
    SignIn();
    // Scripted after the sign-in, so only the resume meets the refusal.
    server.Fail(BackendAuthClient::RefreshEndpoint, 403, Refusal("account_disabled"));
    Restart();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Status(), "Your account has been disabled.");
    EXPECT_TRUE(ButtonsUsable());
    EXPECT_FALSE(VelmAuthSession::Current()->IsAuthenticated());
    Restart();
    EXPECT_EQ(Status(), "Please sign in.") << "the stored session is gone";
    log.lines.clear();
}

TEST_F(LoginScene, ARefusedRefreshAsksToSignInAgain) {
    Open();
    SignIn();
    // This code has no account message, unlike account_disabled, so the status falls back to the
    // general request to sign in again.
    server.Fail(BackendAuthClient::RefreshEndpoint, 401, Refusal("invalid_token"));
    Restart();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Status(), "Refresh Failed: Please sign in again.");
    EXPECT_TRUE(ButtonsUsable());
    log.lines.clear();
}

TEST_F(LoginScene, AResumeAnsweredWithoutARefreshTokenAsksToSignInAtTheStartAfter) {
    Open();
    SignIn();
    const QString accessToken = VelmAuthSession::Current()->AccessToken();
    // The answer repeats the access token that is still good, so this start can load the access
    // record and go on. The empty refresh token must replace the old one; the following start then
    // has nothing to renew with and asks to sign in without trying.
    server.Answer(BackendAuthClient::RefreshEndpoint, 200,
                  QString(R"({"accessToken":"%1","refreshToken":"","expiresIn":900})").arg(accessToken).toUtf8(),
                  "application/json");
    Restart();
    ASSERT_TRUE(StepUntil([this] { return SceneName() != "Login"; }));
    EXPECT_TRUE(VelmAuthSession::Current()->RefreshToken().isEmpty());
    Restart();
    EXPECT_EQ(Status(), "Please sign in.");
}

}  // namespace
}  // namespace velmora
