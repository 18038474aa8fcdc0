/*
 * Tests password sign-in and the life of its tokens against the local backend: who is let in, what
 * a refusal tells, and how tokens expire, are swapped and end with a sign-out. AdvanceClock moves
 * the backend's time, so lifetimes of minutes and of thirty days are tested without waiting. A
 * sign-in gives a pair of tokens; the access token goes with ordinary calls, and the refresh token
 * is swapped for a new pair. The last fixture also writes the request log to a file and searches
 * it and the data folder for secrets.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BackendTest.h"

namespace velmora {
namespace {

// Keeps the order in which the object holds its keys, so comparing the result checks the order of
// the fields as well as their names.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

using SigningIn = BackendTest;

TEST_F(SigningIn, LetsInTheRightPasswordOnly) {
    const QString id = Seed("ana@example.com", {.displayName = "Ana", .role = "customer"});

    // A wrong password and an address without an account get the same status and code, so the
    // answer does not tell which addresses are known.
    for (const auto& [email, password] : {std::pair{"ana@example.com", "wrong"},
                                          {"bob@example.com", "wrong"},
                                          {"ana@example.com", "a password, blanks and all"}}) {
        const auto reply = SignInReply(email, password);
        EXPECT_EQ(reply.status, 401) << email;
        EXPECT_EQ(reply.Json().value("code", ""), "invalid_credentials") << email;
    }

    // The e-mail is matched without regard to case or blanks around it; the password is taken as typed.
    const auto reply = SignInReply("  ANA@example.com ");
    ASSERT_EQ(reply.status, 200);
    const Json answer = reply.Json();
    EXPECT_EQ(KeysOf(answer),
              (std::vector<std::string>{"accessToken", "refreshToken", "expiresIn", "verificationStatus", "user"}));
    // In seconds, so fifteen minutes; the expiry tests below move the clock by 901 to land just
    // past it.
    EXPECT_EQ(answer["expiresIn"], 900);
    // The whole object is compared, so an additional field in the user would fail the test as a
    // missing one does.
    EXPECT_EQ(
        answer["user"],
        Json({{"id", id.toStdString()}, {"email", "ana@example.com"}, {"displayName", "Ana"}, {"role", "customer"}}));
    EXPECT_NE(answer["accessToken"], answer["refreshToken"]);
}

TEST_F(SigningIn, RefusedAccountsSayWhy) {
    struct Case {
        LocalBackend::User user;
        // The expected code, verificationStatus and note, in this order, as a JSON array of three
        // texts.
        Json error;
    };
    const std::vector<Case> cases = {
        {{.status = "disabled"}, {"account_disabled", "", ""}},
        {{.status = "verification_required", .verificationStatus = "pending"},
         {"verification_required", "pending", ""}},
        {{.status = "verification_required", .verificationStatus = "rejected", .note = "The photo is missing."},
         {"verification_required", "rejected", "The photo is missing."}},
    };
    // Each case needs an address of its own, because seeding the same one twice is refused:
    // refused0, refused1, refused2.
    int index = 0;
    for (const auto& [user, error] : cases) {
        const QString email = QString("refused%1@example.com").arg(index++);
        Seed(email, user);
        // Whoever has the wrong password learns nothing about the state of the account. Only the
        // right one gets the 403 with its reason.
        EXPECT_EQ(SignInReply(email, "wrong").Json()["code"], "invalid_credentials") << "the password comes first";
        const auto reply = SignInReply(email);
        EXPECT_EQ(reply.status, 403) << email.toStdString();
        const Json body = reply.Json();
        // Fields that do not apply have to come as empty texts; leaving them out would not match.
        EXPECT_EQ(Json({body["code"], body["verificationStatus"], body["note"]}), error);
    }
}

TEST_F(SigningIn, AnAccountDisabledMeanwhileIsRefusedAtOnce) {
    Seed("ana@example.com");
    const auto session = SignIn("ana@example.com");
    backend.SetUserStatus("ana@example.com", "disabled");
    // The token was issued while the account was active and is still within its time, so the
    // status must be looked up on each request and not taken from the sign-in.
    EXPECT_EQ(backend.Call("GET", "/me/access", {}, session.access).Json()["code"], "account_disabled");
    const auto refused = Post("/auth/refresh", {{"refreshToken", session.refresh.toStdString()}});
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.Json()["code"], "account_disabled");

    // Making the account active again does not revive the session whose refresh was refused; the
    // user has to sign in with the password once more.
    backend.SetUserStatus("ana@example.com", "active");
    EXPECT_EQ(Post("/auth/refresh", {{"refreshToken", session.refresh.toStdString()}}).status, 401)
        << "the refused refresh ended the sign-in";
    EXPECT_EQ(SignInReply("ana@example.com").status, 200);
}

TEST_F(SigningIn, AccessTokensExpireAndTheRefreshedOneWorks) {
    // The record handed over here is what /me/access answers for this user; two of its fields are
    // read back below.
    Seed("ana@example.com",
         {.access = {{"config", {{"data", "d"}, {"emails", {"a@example.com"}}, {"colorPalette", "#123456"}}},
                     {"picks", Json::array()},
                     {"customImageUrl", ""},
                     {"country", "CZ"},
                     {"language", "cz"}}});
    const auto session = SignIn("ana@example.com");

    const auto access = backend.Call("GET", "/me/access", {}, session.access);
    ASSERT_EQ(access.status, 200);
    EXPECT_EQ(access.Json()["language"], "cz");
    EXPECT_EQ(access.Json()["config"]["emails"], Json({"a@example.com"}));

    backend.AdvanceClock(901);
    const auto expired = backend.Call("GET", "/me/access", {}, session.access);
    EXPECT_EQ(expired.status, 401);
    // The code differs from the invalid_token of a made-up token, so a client can tell when a
    // refresh is worth trying.
    EXPECT_EQ(expired.Json()["code"], "token_expired");
    EXPECT_TRUE(expired.Header("WWW-Authenticate").startsWith("Bearer"));

    const auto refreshed = Post("/auth/refresh", {{"refreshToken", session.refresh.toStdString()}});
    ASSERT_EQ(refreshed.status, 200);
    // Unlike a sign-in, a refresh does not send the user again.
    EXPECT_EQ(KeysOf(refreshed.Json()),
              (std::vector<std::string>{"accessToken", "refreshToken", "expiresIn", "verificationStatus"}));
    // The backend's clock is still 901 seconds ahead, so only a token issued after the move can
    // pass.
    EXPECT_EQ(backend.Call("GET", "/me/access", {}, SessionOf(refreshed.Json()).access).status, 200);
}

TEST_F(SigningIn, ARefreshTokenServesOnceAndItsReuseEndsTheSession) {
    Seed("ana@example.com");
    const auto first = SignIn("ana@example.com");
    // This spends the first refresh token; from here on only the second pair belongs to the
    // session.
    const auto second = SessionOf(Post("/auth/refresh", {{"refreshToken", first.refresh.toStdString()}}).Json());
    EXPECT_NE(second.refresh, first.refresh);
    EXPECT_NE(second.access, first.access);

    // Someone replays the old token: it is refused, and the tokens that it was swapped for stop working too.
    const auto replay = Post("/auth/refresh", {{"refreshToken", first.refresh.toStdString()}});
    EXPECT_EQ(replay.status, 401);
    EXPECT_EQ(replay.Json()["code"], "invalid_refresh_token");
    // The second refresh token has not been used before, so its refusal can only come from the
    // replay of the first.
    EXPECT_EQ(Post("/auth/refresh", {{"refreshToken", second.refresh.toStdString()}}).status, 401);
    EXPECT_EQ(backend.Call("GET", "/me/access", {}, second.access).status, 401);

    // Another sign-in of the same user is a session of its own.
    const auto other = SignIn("ana@example.com");
    EXPECT_EQ(Post("/auth/refresh", {{"refreshToken", other.refresh.toStdString()}}).status, 200);
}

TEST_F(SigningIn, RefreshTokensExpire) {
    Seed("ana@example.com");
    const auto session = SignIn("ana@example.com");
    // One second past thirty days: 30 * 24 * 3600 + 1 = 2592001.
    backend.AdvanceClock(30 * 24 * 3600 + 1);
    const auto reply = Post("/auth/refresh", {{"refreshToken", session.refresh.toStdString()}});
    EXPECT_EQ(reply.status, 401);
    EXPECT_EQ(reply.Json()["code"], "refresh_token_expired");
}

TEST_F(SigningIn, SignOutEndsTheSessionEvenWithAnExpiredAccessToken) {
    Seed("ana@example.com");
    // Signed in before the loop and left alone in it, this session shows at the end that a
    // sign-out ends only its own. The 901 seconds do not reach the lifetime of its refresh token.
    const auto kept = SignIn("ana@example.com");
    for (const bool expired : {false, true}) {
        const auto session = SignIn("ana@example.com");
        if (expired) backend.AdvanceClock(901);
        // In the second round the access token sent along has expired, and the sign-out must still
        // go through; otherwise a client that was idle for a while could not end its session.
        const auto out = Post("/auth/logout", {{"refreshToken", session.refresh.toStdString()}}, session.access);
        EXPECT_EQ(out.status, 204) << expired;
        EXPECT_EQ(Post("/auth/refresh", {{"refreshToken", session.refresh.toStdString()}}).status, 401) << expired;
        EXPECT_EQ(backend.Call("GET", "/me/access", {}, session.access).status, 401) << expired;
    }
    EXPECT_EQ(Post("/auth/refresh", {{"refreshToken", kept.refresh.toStdString()}}).status, 200)
        << "another device stays signed in";
}

TEST_F(SigningIn, BadRequestsAreRefusedWithoutACrash) {
    // The bodies go from no JSON at all over a wrong top-level type and wrong field types to
    // missing and empty fields. All get 400, which keeps a malformed request apart from the 401 of
    // wrong credentials.
    for (const auto& [path, body] : {std::pair{"/auth/login", "not json"},
                                     {"/auth/login", "[1, 2]"},
                                     {"/auth/login", R"({"email": 5, "password": null})"},
                                     {"/auth/refresh", "{}"},
                                     {"/auth/logout", R"({"refreshToken": ""})"},
                                     {"/auth/google", R"({"idToken": ""})"}}) {
        const auto reply = backend.Call("POST", path, body);
        EXPECT_EQ(reply.status, 400) << path << ' ' << body;
        EXPECT_EQ(reply.Json()["code"], "invalid_request") << path << ' ' << body;
    }
    EXPECT_EQ(backend.Call("GET", "/me/access", {}, "made-up").Json()["code"], "invalid_token");
    EXPECT_EQ(backend.Call("GET", "/no/such/thing").status, 404);
}

/// Its request log goes to a file that the test reads.
struct LogFolder {
    // The folder and the log in it are removed when this object is destroyed.
    QTemporaryDir folder;
    QString Log() const { return folder.filePath("backend.log"); }
};

// The order of the bases matters. LogFolder is built first, so the folder exists when Log() is
// called for the settings of BackendTest, and it is destroyed last, after the backend that writes
// to it.
class Secrets : public LogFolder, public BackendTest {
protected:
    Secrets() : BackendTest({.logFile = Log()}) {}

    // Gives empty bytes for a file that cannot be opened, so the test also has to look for
    // something that must be there.
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(Secrets, NeitherTheDatabaseNorTheLogHoldsAPasswordOrToken) {
    Seed("ana@example.com");
    const auto session = SignIn("ana@example.com");
    const auto refreshed = SessionOf(Post("/auth/refresh", {{"refreshToken", session.refresh.toStdString()}}).Json());
    const QString code = backend.AppleCode("ana@example.com");
    const auto apple = SessionOf(Post("/auth/apple/exchange", {{"code", code.toStdString()}}).Json());
    // Signing out is part of the run so that the traces of an ended session are searched too.
    Post("/auth/logout", {{"refreshToken", refreshed.refresh.toStdString()}}, refreshed.access);
    // The password is searched without its outer blanks, since that text is found whether it was
    // stored with them or not.
    const QStringList secrets{kPassword.trimmed(), session.access, session.refresh, refreshed.access,
                              refreshed.refresh,   code,           apple.access,    apple.refresh};

    QByteArray stored;
    const QDir data(backend.DataFolder());
    // Takes every regular file in the folder, so whatever the database keeps beside its main file
    // is searched as well.
    for (const QString& name : data.entryList(QDir::Files)) stored += ReadAll(data.filePath(name));
    // This and the log line below prove that both were really read; on empty bytes the searches
    // for secrets would pass without meaning anything.
    EXPECT_TRUE(stored.contains("$argon2id$"));
    const QByteArray log = ReadAll(Log());
    EXPECT_TRUE(log.contains("POST /auth/login -> 200"));
    for (const QString& secret : secrets) {
        EXPECT_FALSE(stored.contains(secret.toUtf8())) << secret.toStdString();
        EXPECT_FALSE(log.contains(secret.toUtf8())) << secret.toStdString();
    }
}

}  // namespace
}  // namespace velmora
