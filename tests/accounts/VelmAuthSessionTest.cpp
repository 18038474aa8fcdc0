/*
 * Checks the one session object that holds tokens, user and access record for the whole process,
 * and what of it survives a restart. Setters take a last argument that decides whether the value
 * is also stored. Tests therefore imitate a restart by emptying the memory with false and calling
 * TryLoadCachedSession, which reads the stored values back. The renewal tests start
 * RefreshTokensRoutine from one or more callers and then read its outcome from the session, since
 * the routine itself hands nothing back.
 */
#include <QDirIterator>
#include <QFile>

#include "accounts/AccountsTest.h"

namespace velmora {
namespace {

using SessionTest = AccountsTest;

// Reads the raw file, past the Preferences class, to see what really lies on disk. A file that
// cannot be opened gives an empty array, in which no token would be found either, so a caller
// should also look for something that must be there.
QByteArray PreferencesText() {
    QFile file(Device::PreferencesFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(SessionTest, IsOneForTheWholeProcess) {
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    EXPECT_EQ(&VelmAuthSession::EnsureExists(), &session);
    EXPECT_EQ(VelmAuthSession::Current(), &session);
    // The session hangs under the kept objects and not under the scene, so a change of scene does
    // not take it away.
    EXPECT_EQ(session.Owner().Parent(), &runtime.Kept());

    // A Ref turns false once its target is destroyed. That makes it possible to ask after the
    // frame whether the second session has gone, which a plain reference could not tell.
    const Ref<VelmAuthSession> second = Root().AddChild("Later").Add<VelmAuthSession>();
    StepFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(VelmAuthSession::Current(), &session);
}

TEST_F(SessionTest, KeepsTokensSealedAndUserInThePreferences) {
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    session.SetTokens("access-3f9a2c", "refresh-77b1e0", true);
    session.SetUser("u1", kEmail, "Jana", "customer", true);
    const QByteArray stored = PreferencesText();
    EXPECT_FALSE(stored.contains("access-3f9a2c") || stored.contains("refresh-77b1e0")) << stored.toStdString();
    // The user is stored readable. Finding the address also proves that the file was read, which
    // gives the check for missing tokens its weight.
    EXPECT_TRUE(stored.contains("jana@example.com"));

    // As the next start finds them.
    session.SetTokens({}, {}, false);
    // With false, only the memory is emptied. The stored copies stay, and everything checked below
    // must have come from them.
    session.SetUser({}, {}, {}, {}, false);
    EXPECT_TRUE(session.TryLoadCachedSession());
    EXPECT_EQ(session.AccessToken(), "access-3f9a2c");
    EXPECT_EQ(session.RefreshToken(), "refresh-77b1e0");
    EXPECT_EQ(session.UserDisplayName(), "Jana");
}

TEST_F(SessionTest, ReadsATokenThatAnEarlierVersionStoredInTheClear) {
    // Only the refresh token is stored, and without the velm1: prefix. It is taken as it stands,
    // and it alone is enough to resume a session.
    Preferences::SetString(VelmAuthSession::RefreshTokenKey, "refresh-in-the-clear");
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    EXPECT_TRUE(session.TryLoadCachedSession());
    EXPECT_EQ(session.RefreshToken(), "refresh-in-the-clear");
}

TEST_F(SessionTest, CountsATokenThatCannotBeUnsealedAsNone) {
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    session.SetTokens("access-3f9a2c", "refresh-77b1e0", true);
    // Another key, as after the key store forgot the app's.
    QFile::remove(data.path() + "/token-key");
    // The sealed tokens stay in the preferences and only the key changes, so loading fails at
    // unsealing and not because nothing was stored.
    TokenProtection::Reset(false);
    EXPECT_FALSE(session.TryLoadCachedSession());
    // Both tokens were still in memory from SetTokens, so the failed load has emptied them and not
    // merely left them alone.
    EXPECT_EQ(session.AccessToken(), "");
    EXPECT_EQ(session.RefreshToken(), "");
    EXPECT_TRUE(log.Has("cannot be unsealed"));

    // The prefix marks a value as sealed. One that carries it but cannot be unsealed counts as no
    // token and is not passed on as a clear one.
    Preferences::SetString(VelmAuthSession::RefreshTokenKey, "velm1:not-sealed-at-all");
    EXPECT_FALSE(session.TryLoadCachedSession());
}

TEST_F(SessionTest, TakesAnAccessRecordWithoutConfigAndEachRecordsPicksAsNewList) {
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    BackendAccessClient::AccessResponse access;
    access.config = BackendAccessClient::UserConfigDto{"data/1", {"a@example.com"}, "#112233"};
    access.picks = {{.slug = "VLSG_Avon"}};
    session.SetAccess(&access);
    // Kept for comparing by identity: both records carry the same pick, so the later inequality
    // holds only if SetAccess made a new list.
    const auto firstPicks = session.GetPicks();
    EXPECT_EQ(session.ConfigEmails(), QStringList{"a@example.com"});

    access.config.reset();
    session.SetAccess(&access);
    EXPECT_TRUE(session.HasAccessLoaded());
    // Without a config the addresses are absent, which is not the same as an empty list, and those
    // of the previous record do not linger. The record still counts as loaded.
    EXPECT_FALSE(session.ConfigEmails());
    EXPECT_TRUE(session.ConfigColorPalette().isNull() && session.ConfigDataPath().isNull());
    EXPECT_NE(session.GetPicks(), firstPicks);
    EXPECT_EQ(session.GetPicks()->at(0).slug, "VLSG_Avon");

    session.SetAccess(nullptr);
    EXPECT_TRUE(log.Has("[VelmAuthSession] SetAccess called with null access response."));
}

TEST_F(SessionTest, ClearForgetsTheAccountButNotHowTheLastRefreshEnded) {
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    session.ConfigureBackend(config);
    // The backend did not issue this refresh token, so it answers the renewal with 401 and leaves
    // an error to look for after Clear.
    session.SetTokens("access", "refresh-unknown", true);
    session.SetUser("u1", kEmail, "Jana", "customer", true);
    Await(session.RefreshTokensRoutine());
    ASSERT_FALSE(session.LastTokenRefreshSucceeded());
    const QString error = session.LastTokenRefreshError();
    EXPECT_THAT(error.toStdString(), testing::StartsWith("Refresh failed. HTTP=401"));

    session.Clear();
    EXPECT_FALSE(session.IsAuthenticated() || session.HasUser() || session.HasAccessLoaded());
    // The outcome of the last renewal outlives Clear, so a caller can still read why it failed
    // once the account is gone.
    EXPECT_EQ(session.LastTokenRefreshError(), error);
    // Clear has emptied the stored values as well, or this load would bring the account back.
    EXPECT_FALSE(session.TryLoadCachedSession());
    for (const char* key : {VelmAuthSession::AccessTokenKey, VelmAuthSession::UserEmailKey})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(SessionTest, RefusesARefreshWithoutWhatItNeedsAtOnce) {
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    Await(session.RefreshTokensRoutine());
    // The configuration is checked before the token: both are missing here, and only the first is
    // reported. Once it is set, the next call gets as far as the token.
    EXPECT_EQ(session.LastTokenRefreshError(), "BackendConfig missing in session.");
    session.ConfigureBackend(config);
    Await(session.RefreshTokensRoutine());
    EXPECT_EQ(session.LastTokenRefreshError(), "Refresh token missing.");
    // Refusing early must not leave the flag set, as later callers would then wait for a renewal
    // that nobody is running.
    EXPECT_FALSE(session.IsTokenRefreshing());
    EXPECT_TRUE(Paths().isEmpty());
}

TEST_F(SessionTest, SendsOneRefreshForCallersOfTheSameFrameAndKeepsTheRotatedToken) {
    VelmAuthSession& session = SignedIn();
    const QString oldAccess = session.AccessToken(), oldRefresh = session.RefreshToken();
    backend.ForgetRequests();
    int ended = 0;
    for (int caller = 0; caller < 2; ++caller) {
        StartOnHost([](VelmAuthSession* session, int* ended) -> Routine {
            co_await session->RefreshTokensRoutine();
            ++*ended;
        }(&session, &ended));
    }
    // No frame has passed yet, so the flag is set while the routine starts. This is how the second
    // caller of the same frame finds the renewal under way and waits for its result.
    EXPECT_TRUE(session.IsTokenRefreshing());
    ASSERT_TRUE(RunUntil([&] { return ended == 2; }));
    EXPECT_EQ(Paths(), QStringList{"/auth/refresh"});
    EXPECT_TRUE(session.LastTokenRefreshSucceeded());
    EXPECT_NE(session.AccessToken(), oldAccess);
    EXPECT_NE(session.RefreshToken(), oldRefresh);

    // The backend has replaced the old token, so the new one must be in the preferences too.
    // Memory is emptied and loaded again to prove it.
    const QString rotated = session.RefreshToken();
    session.SetTokens({}, {}, false);
    session.TryLoadCachedSession();
    EXPECT_EQ(session.RefreshToken(), rotated);
}

TEST_F(SessionTest, KeepsTheSentRefreshTokenWhenTheAnswerHasNone) {
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    session.ConfigureBackend(config);
    session.SetTokens("old-access", "kept-refresh", true);
    backend.Answer("/auth/refresh", 200, R"({"accessToken": "new-access", "refreshToken": "", "expiresIn": 60})",
                   "application/json");
    Await(session.RefreshTokensRoutine());
    EXPECT_TRUE(session.LastTokenRefreshSucceeded());
    // An answer without a refresh token replaces the access token alone. The one that was sent
    // stays valid for the session, both in memory and in the preferences.
    EXPECT_EQ(session.AccessToken(), "new-access");
    EXPECT_EQ(session.RefreshToken(), "kept-refresh");
    session.SetTokens({}, {}, false);
    session.TryLoadCachedSession();
    EXPECT_EQ(session.RefreshToken(), "kept-refresh");
}

TEST_F(SessionTest, LeavesNoRefreshRunningWhenItsCallerGoes) {
    VelmAuthSession& session = SignedIn();
    backend.Stall("/auth/refresh", 1);
    Object& caller = Root().AddChild("Caller");
    // The routine runs on the caller's own host, so destroying the caller ends this routine while
    // the request is still stalled.
    caller.Add<RoutineHost>().StartRoutine(session.RefreshTokensRoutine());
    StepFrame();
    caller.Destroy();
    StepFrame();
    // The renewal belongs to the session and goes on without its caller. Were it dropped here, a
    // token that the backend had already rotated would be lost.
    EXPECT_TRUE(session.IsTokenRefreshing());
    ASSERT_TRUE(RunUntil([&] { return !session.IsTokenRefreshing(); }));
    EXPECT_TRUE(session.LastTokenRefreshSucceeded());
}

TEST_F(SessionTest, DumpsTheStateWithoutTheTokens) {
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    session.SetTokens("access-3f9a2c", "", false);
    session.SetUser("u1", kEmail, "Jana", "customer", false);
    const FullLog logged;
    session.Dump("Login complete");
    // value(0) gives an empty string if no line matched, so a missing dump fails the match below
    // and does not read past the list.
    const QString dump = logged.lines.filter("Login complete").value(0);
    // The expression has to match the whole line, so nothing may follow or come between the
    // fields. Tokens appear as True or False only, and a missing list as null, unlike empty text.
    // Just the instance number is left open.
    EXPECT_THAT(dump.toStdString(),
                testing::MatchesRegex("\\[VelmAuthSession\\] Login complete instance=[0-9]+ authenticated=True "
                                      "ready=True fullyReady=False accessToken=True refreshToken=False userId=u1 "
                                      "email=jana@example.com displayName=Jana role=customer hasAccessLoaded=False "
                                      "configDataPath= configEmails=null colorPalette= picks=null customImageUrl="));
}

}  // namespace
}  // namespace velmora
