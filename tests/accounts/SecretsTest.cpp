/*
 * Checks that passwords, tokens and one-time codes stay out of the log and, in the first test, out
 * of the data folder. Each test captures the log from its start, drives the clients through good
 * answers, refusals and malformed bodies, and searches the joined lines at the end; the first also
 * runs the providers and deep links. The first test collects secrets as they appear, because a
 * refresh or a new sign-in replaces the tokens the session holds.
 */
#include <QDirIterator>
#include <QFile>

#include "accounts/AccountsTest.h"
#include "accounts/AppleOAuthProvider.h"
#include "accounts/DesktopSignIn.h"
#include "accounts/VelmAccessRefresher.h"
#include "platform/device/NativeBridge.h"
#include "platform/device/SystemEvents.h"
#include "support/Browser.h"

namespace velmora {
namespace {

using SecretsTest = AccountsTest;

/// Every file below a folder, as text.
QByteArray Files(const QString& folder) {
    QByteArray all;
    // Hidden files are included because a plain listing would pass over dot files; a file that
    // cannot be opened adds nothing.
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) all += file.readAll();
    }
    return all;
}

TEST_F(SecretsTest, NeitherTheLogNorTheDataFolderHoldsATokenPasswordOrCode) {
    DesktopSignIn::Install(config);
    Browser browser(backend);
    // Has to exist before the first call that may log, since the search at the end sees only what
    // was captured.
    const FullLog logged;
    // The trimmed password is contained in the padded one, so searching for it finds either
    // spelling.
    QStringList secrets{kPassword.trimmed()};

    Object& providers = Root().AddChild("AuthProviders");
    providers.Add<GoogleCredentialManagerBridge>();
    auto& google = providers.Add<GoogleOAuthProvider>();
    google.backendConfig = config;
    providers.Add<MobileAuthCallbackReceiver>();
    auto& apple = providers.Add<AppleOAuthProvider>();
    apple.backendConfig = config;
    auto& client = AddClient<BackendAuthClient>();
    auto& access = AddClient<BackendAccessClient>();

    const QString wrong = Await(client.LoginWithEmail(kEmail, "wrong " + kPassword)).error;
    EXPECT_TRUE(wrong.contains("invalid_credentials")) << wrong.toStdString();
    secrets << "wrong " + kPassword.trimmed();
    const auto signedIn = Await(client.LoginWithEmail(kEmail, kPassword));
    ASSERT_TRUE(signedIn.record);
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    session.ConfigureBackend(config);
    session.SetAuth(&*signedIn.record);
    secrets << signedIn.record->accessToken << signedIn.record->refreshToken;
    // The refresh replaces both tokens. The pair from the sign-in is already in the list, and the
    // new pair joins it below.
    Await(session.RefreshTokensRoutine());
    ASSERT_TRUE(session.LastTokenRefreshSucceeded());
    secrets << session.AccessToken() << session.RefreshToken();

    // An answer that repeats what it was sent, as a careless backend's error page might.
    const QByteArray echo = R"({"code":"x","accessToken":")" + session.AccessToken().toUtf8() + R"(","password":")" +
                            kPassword.toUtf8() + "\"}";
    backend.Fail("/me/access", 500, echo);
    backend.Fail("/auth/login", 400, "You sent " + kPassword.toUtf8());
    // The errors must not be empty, which shows that the echoing answers really went through the
    // failure path that writes to the log.
    EXPECT_FALSE(Await(access.GetMyAccess(session.AccessToken())).error.isEmpty());
    EXPECT_FALSE(Await(client.LoginWithEmail(kEmail, kPassword)).error.isEmpty());
    // The JSON breaks off inside the token, so no parser can hand over a value to mask; the parse
    // error must not quote the fragment either.
    backend.Answer("/auth/google", 200, R"({"accessToken": "eyJunread)", "application/json");
    EXPECT_THAT(Await(client.LoginWithGoogle("some-google-token")).error.toStdString(),
                testing::StartsWith("Failed to parse AuthResponse"));
    secrets << "eyJunread";

    const SignInAnswer googleToken = Await(google.GetIdToken());
    const SignInAnswer appleCode = Await(apple.GetOneTimeCode());
    ASSERT_TRUE(googleToken.error.isEmpty() && appleCode.error.isEmpty());
    secrets << googleToken.value << appleCode.value;
    ASSERT_TRUE(Await(client.LoginWithAppleCode(appleCode.value)).record);
    // The broken answer scripted for this endpoint was used up by the earlier call, so this
    // sign-in yields real tokens.
    const auto appleAnswer = Await(client.LoginWithGoogle(googleToken.value));
    ASSERT_TRUE(appleAnswer.record);
    secrets << appleAnswer.record->accessToken << appleAnswer.record->refreshToken;

    // A link that is no address at all still carries its code into the log, if nothing stops it.
    std::optional<SignInAnswer> pending;
    // A plug-in that does nothing leaves the sign-in waiting, so the links below arrive while it
    // is pending.
    NativeBridge::Register(SignInPlugins::AppleClass, SignInPlugins::AppleOpenLogin, [](const QStringList&) {});
    // The pointers are parameters, not captures: a coroutine keeps its parameters in its frame,
    // while captures would die with the temporary lambda at the end of this statement.
    StartOnHost([](AppleOAuthProvider* apple, std::optional<SignInAnswer>* out) -> Routine {
        *out = co_await apple->GetOneTimeCode();
    }(&apple, &pending));
    SystemEvents::DeliverDeepLink("entitlements://au th?code=leaked-code-1234");
    // This link is well formed and carries an error beside the code, so masking may not depend on
    // the code being used.
    SystemEvents::DeliverDeepLink("entitlements://auth?error=x&code=leaked-code-5678");
    ASSERT_TRUE(RunUntil([&] { return pending.has_value(); }));
    secrets << "leaked-code-1234" << "leaked-code-5678";

    // With an empty log all the searches below would pass without proving anything.
    ASSERT_FALSE(logged.lines.isEmpty());
    const QString all = logged.lines.join('\n');
    for (const QString& secret : secrets) {
        // An empty text is contained in every other and a very short one may match by chance, so
        // each secret needs some length to be worth searching for.
        ASSERT_GE(secret.size(), 8);
        EXPECT_FALSE(all.contains(secret)) << secret.toStdString() << " in\n" << all.toStdString();
    }
    const QByteArray files = Files(data.path());
    for (const QString& secret : secrets) EXPECT_FALSE(files.contains(secret.toUtf8())) << secret.toStdString();
}

TEST_F(SecretsTest, NoTokenReachesTheLogHoweverTheBodySpellsIt) {
    const FullLog logged;
    auto& client = AddClient<BackendAuthClient>();
    auto& access = AddClient<BackendAccessClient>();

    // A sign-in answer whose keys are spelled with escapes: the tokens are read as tokens, so they are masked too.
    backend.Answer("/auth/google", 200,
                   R"({"acc\u0065ssToken":"escaped-access-4821","refresh\u0054oken":"escaped-refresh-4821"})",
                   "application/json");
    const auto escaped = Await(client.LoginWithGoogle("google-id-token-4821"));
    ASSERT_TRUE(escaped.record) << escaped.error.toStdString();
    EXPECT_EQ(escaped.record->accessToken, "escaped-access-4821");

    // Refusals that carry secrets under other keys, as other types, or the held token under a harmless key, spelled
    // with an escape; each is logged at error level in the client's failure text.
    VelmAuthSession& session = SignedIn();
    const QString held = session.AccessToken();
    const QString spelled = QString("\\u%1").arg(held[0].unicode(), 4, 16, QChar('0')) + held.mid(1);
    backend.Fail("/me/access", 500,
                 QString(R"({"jwt":"jwt-value-4821","session":{"id":"session-value-4821"},"refreshToken":48214821,)"
                         R"("echo":"%1"})")
                     .arg(spelled)
                     .toUtf8());
    EXPECT_FALSE(Await(access.GetMyAccess(held)).error.isEmpty());
    backend.Fail("/auth/login", 400, R"({"code":"x","sessionToken":"session-token-4821"})");
    EXPECT_FALSE(Await(client.LoginWithEmail(kEmail, kPassword)).error.isEmpty());

    const QString all = logged.lines.join('\n');
    // Shows that the refusal was logged at all, without which the missing secrets would mean
    // nothing.
    ASSERT_TRUE(all.contains("Backend access failed. HTTP=500")) << all.toStdString();
    // The held token is searched for without its first character, because the body spells that one
    // as an escape and only the rest would appear unchanged.
    for (const QString& secret :
         {QString("escaped-access-4821"), QString("escaped-refresh-4821"), QString("jwt-value-4821"),
          QString("session-value-4821"), QString("48214821"), QString("session-token-4821"), held.mid(1)}) {
        EXPECT_FALSE(all.contains(secret)) << secret.toStdString() << " in\n" << all.toStdString();
    }
}

}  // namespace
}  // namespace velmora
