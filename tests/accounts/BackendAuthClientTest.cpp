/*
 * Exercises BackendAuthClient against the local backend through sign-in, refresh and logout, and
 * checks its helpers for error text, addresses and configuration without a server. Sign-in calls
 * run on a client object and use its backendConfig, while refresh and logout are static and take
 * the configuration as an argument. Tokens from one call feed the next, so the order of calls
 * within a test matters. Failures arrive as text, and a refresh that the backend refuses also
 * raises the static AccessError event.
 */
#include "accounts/AccountsTest.h"

namespace velmora {
namespace {

using AuthClientTest = AccountsTest;

TEST_F(AuthClientTest, SignsInWithTheRightPasswordOnly) {
    auto& client = AddClient<BackendAuthClient>();
    const auto wrong = Await(client.LoginWithEmail(kEmail, "wrong password"));
    EXPECT_FALSE(wrong.record);
    EXPECT_THAT(
        wrong.error.toStdString(),
        testing::MatchesRegex("Password login failed\\. HTTP=401 Error=HTTP/1\\.1 401 Unauthorized Body=\\{.*"));
    // The code is parsed out of the same text that was matched above, so the "Body=" part of the
    // message is a format that the client and this parser share.
    const auto outcome = BackendAuthClient::TryParseAuthError(wrong.error);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, "invalid_credentials");

    // The e-mail goes without its blanks, the password with them.
    const auto right = Await(client.LoginWithEmail("  " + kEmail + " ", kPassword));
    // kPassword itself starts and ends with a blank, and the account was seeded with it that way.
    // Trimming the password would turn this sign-in into a 401.
    ASSERT_TRUE(right.record) << right.error.toStdString();
    EXPECT_TRUE(right.error.isEmpty());
    EXPECT_FALSE(right.record->accessToken.isEmpty());
    EXPECT_FALSE(right.record->refreshToken.isEmpty());
    ASSERT_TRUE(right.record->user);
    EXPECT_EQ(right.record->user->id, userId);
    EXPECT_EQ(right.record->user->displayName, "Jana Nováková");
}

TEST_F(AuthClientTest, AnswersAMissingInputAtOnceWithoutARequest) {
    auto& client = AddClient<BackendAuthClient>();
    const auto noBase = std::make_shared<BackendConfig>();
    noBase->developmentBaseUrl.clear();
    // A copy, because config is shared with the fixture and the later cases still need its
    // exchange endpoint.
    const auto noExchange = std::make_shared<BackendConfig>(*config);
    noExchange->appleExchangeEndpoint.clear();
    // The request is kept as a function so that it is made only after the loop has put the case's
    // configuration on the client. A task created inside the table would be made before that.
    struct Case {
        BackendConfigPtr config;
        std::function<Task<BackendAnswer<BackendAuthClient::AuthResponse>>()> request;
        QString error;
    };
    // Some cases lack two things at once and so fix the order of the checks. An empty Google token
    // with no base address reports the address, and an empty Apple code with no exchange endpoint
    // reports the endpoint.
    for (const Case& sample : std::vector<Case>{
             {nullptr, [&] { return client.LoginWithEmail(kEmail, kPassword); }, "BackendConfig missing."},
             {noBase, [&] { return client.LoginWithGoogle({}); }, "API base URL missing."},
             {config, [&] { return client.LoginWithEmail("  ", kPassword); }, "Email missing."},
             {config, [&] { return client.LoginWithEmail(kEmail, {}); }, "Password missing."},
             {config, [&] { return client.LoginWithGoogle({}); }, "Google idToken missing."},
             {noExchange, [&] { return client.LoginWithAppleCode({}); }, "Apple exchange endpoint missing."},
             {config, [&] { return client.LoginWithAppleCode({}); }, "Apple one-time code missing."},
             {config, [&] { return client.LoginWithApple({}); }, "Apple idToken missing."},
         }) {
        client.backendConfig = sample.config;
        const auto answer = Await(sample.request());
        EXPECT_EQ(answer.error, sample.error);
        EXPECT_FALSE(answer.record);
    }
    EXPECT_EQ(Await(BackendAuthClient::RefreshWithConfig(config, {})).error, "Refresh token missing.");
    EXPECT_EQ(Await(BackendAuthClient::LogoutWithConfig(nullptr, "a", "r")), "BackendConfig missing.");
    EXPECT_EQ(Await(BackendAuthClient::LogoutWithConfig(config, "a", {})), "Refresh token missing.");
    EXPECT_EQ(Await(BackendAuthClient::LogoutWithConfig(config, {}, "r")), "Access token missing.");
    // This test never signs in, so the record must be empty without forgetting anything first.
    EXPECT_TRUE(Paths().isEmpty());
}

TEST_F(AuthClientTest, SignsInThroughGoogleAndAppleWithWhatTheirPagesGave) {
    auto& client = AddClient<BackendAuthClient>();
    // The fixture seeds no account for this address, so a first sign-in through Google works
    // without one.
    const auto google = Await(client.LoginWithGoogle(backend.GoogleIdToken("g@example.com", "Gustav")));
    ASSERT_TRUE(google.record) << google.error.toStdString();
    EXPECT_EQ(google.record->user->email, "g@example.com");
    const auto apple = Await(client.LoginWithAppleCode(backend.AppleCode(kEmail)));
    ASSERT_TRUE(apple.record) << apple.error.toStdString();
    // The Apple code carries the seeded account's e-mail, and the sign-in leads to that same user
    // instead of a second one.
    EXPECT_EQ(apple.record->user->id, userId);
    const auto native = Await(client.LoginWithApple(backend.AppleIdentityToken(kEmail)));
    EXPECT_TRUE(native.record) << native.error.toStdString();
    // A code is spent once.
    const QString code = backend.AppleCode(kEmail);
    EXPECT_TRUE(Await(client.LoginWithAppleCode(code)).record);
    EXPECT_THAT(Await(client.LoginWithAppleCode(code)).error.toStdString(),
                testing::StartsWith("Apple backend auth failed. HTTP=401"));
}

TEST_F(AuthClientTest, TellsAnswersThatHoldNoSignInApart) {
    auto& client = AddClient<BackendAuthClient>();
    // The status is 200 in all three cases, so only the body can reveal the failure. An empty body
    // counts as a null response, an object with an empty token as a response without a sign-in,
    // and "<html>" fails at its first byte.
    for (const auto& [body, error] :
         {std::pair{"", "AuthResponse is null."},
          {R"({"accessToken": "", "user": null})", "AuthResponse accessToken is empty."},
          {"<html>", "Failed to parse AuthResponse: the text is not valid JSON at byte 1"}}) {
        backend.Answer("/auth/google", 200, body, "application/json");
        EXPECT_EQ(Await(client.LoginWithGoogle("token")).error, error) << body;
    }
}

TEST_F(AuthClientTest, RenewsWithARotatingRefreshTokenAndRevokesIt) {
    const auto signedIn = SignIn();
    const auto first = Await(BackendAuthClient::RefreshWithConfig(config, signedIn.refreshToken));
    ASSERT_TRUE(first.record) << first.error.toStdString();
    EXPECT_NE(first.record->refreshToken, signedIn.refreshToken);
    EXPECT_NE(first.record->accessToken, signedIn.accessToken);
    EXPECT_GT(first.record->expiresIn, 0);

    // Logout returns an error text, empty on success. It gets the renewed pair, and the refresh
    // token handed over here is the one refused below.
    EXPECT_EQ(Await(BackendAuthClient::LogoutWithConfig(config, first.record->accessToken, first.record->refreshToken)),
              "");
    EXPECT_THAT(Await(BackendAuthClient::RefreshWithConfig(config, first.record->refreshToken)).error.toStdString(),
                testing::StartsWith("Refresh failed. HTTP=401"));
}

TEST_F(AuthClientTest, RaisesAccessErrorOnlyForARefreshThatTheBackendRefused) {
    Entity listener;
    int raised = 0;
    BackendAuthClient::AccessError.Subscribe(listener, [&] { ++raised; });
    backend.Fail("/auth/refresh", 500, "{}");
    const auto refused = Await(BackendAuthClient::RefreshWithConfig(config, "refresh"));
    EXPECT_THAT(refused.error.toStdString(), testing::StartsWith("Refresh failed. HTTP=500 Error="));
    EXPECT_EQ(raised, 1);

    // A 200 without an access token is an unusable answer, not a refusal, even though it brings a
    // refresh token. Neither this nor the missing token below may raise the event, so the count
    // stays at 1.
    backend.Answer("/auth/refresh", 200, R"({"accessToken": "", "refreshToken": "r2"})", "application/json");
    EXPECT_EQ(Await(BackendAuthClient::RefreshWithConfig(config, "refresh")).error, "RefreshResponse invalid.");
    EXPECT_EQ(Await(BackendAuthClient::RefreshWithConfig(config, {})).error, "Refresh token missing.");
    EXPECT_EQ(raised, 1);
}

TEST_F(AuthClientTest, RaisesAccessErrorOnceTheCallerHasTheAnswer) {
    Entity listener;
    QStringList order;
    BackendAuthClient::AccessError.Subscribe(listener, [&] { order << "AccessError"; });
    backend.Fail("/auth/refresh", 500, "{}");
    // The configuration and the list are parameters, not captures, because a coroutine's
    // parameters are kept in its frame, while captures live in the lambda object, which is gone
    // after this statement. The list goes by pointer, so the entries land in the test's own list.
    StartOnHost([](BackendConfigPtr config, QStringList* order) -> Routine {
        const auto answer = co_await BackendAuthClient::RefreshWithConfig(config, "refresh");
        *order << "answer " + answer.error.left(24);
    }(config, &order));
    // The event follows the answer, so the test waits for both entries. Stopping at the answer
    // could miss the event.
    ASSERT_TRUE(RunUntil([&] { return order.size() == 2; }));
    // The answer was cut to 24 characters, exactly the length of "Refresh failed. HTTP=500", which
    // leaves out the rest of the error.
    EXPECT_EQ(order, (QStringList{"answer Refresh failed. HTTP=500", "AccessError"}));

    // The session's refresh, too, has told its outcome by then.
    VelmAuthSession& session = SignedIn();
    QString seen;
    // The handler reads the session's error at the moment of the event. If the event came before
    // the session had stored its outcome, seen would lack the text expected below.
    BackendAuthClient::AccessError.Subscribe(listener, [&] { seen = session.LastTokenRefreshError(); });
    backend.Fail("/auth/refresh", 500, "{}");
    Await(session.RefreshTokensRoutine());
    EXPECT_THAT(seen.toStdString(), testing::StartsWith("Refresh failed. HTTP=500"));
}

// The body may follow "Body=" in either case shown or be the whole text, but it has to be JSON
// from its start: an object after "<html>" is not picked up. A code keeps its surrounding blanks,
// while one made of blanks alone counts as none.
TEST(TryParseAuthError, ReadsTheCodeOfAJsonBodyOnly) {
    for (const auto& [error, code] : {
             std::pair{R"(Backend auth failed. HTTP=403 Error=x Body={"code":"account_disabled"})", "account_disabled"},
             {R"( body={"code":" verification_required ","verificationStatus":"pending"} )", " verification_required "},
             {R"({"code":"invalid_credentials"})", "invalid_credentials"},
             {"Refresh failed. HTTP=0 Error=Connection refused Body=", ""},
             {R"(Backend auth failed. HTTP=500 Error=x Body=<html>{"code":"x"})", ""},
             {R"(HTTP=401 Body={"code":"  "})", ""},
             {"   ", ""},
         }) {
        const auto parsed = BackendAuthClient::TryParseAuthError(error);
        // No outcome is compared as an empty string, so the empty expectations in the table stand
        // for a text without a usable code.
        EXPECT_EQ(parsed ? parsed->code : QString(), code) << error;
    }
}

TEST(BuildUrl, JoinsWithExactlyOneSlash) {
    for (const auto& [base, path] :
         {std::pair{"http://host/", "/auth/login"}, {"http://host", "auth/login"}, {"http://host//", "//auth/login"}}) {
        EXPECT_EQ(BackendRequest::BuildUrl(base, path), "http://host/auth/login") << base << path;
    }
}

TEST(BackendConfig, SelectsTheDevelopmentAddressForAnyChannelButProduction) {
    BackendConfig config;
    config.developmentBaseUrl = "http://dev";
    config.productionBaseUrl = "https://prod";
    // The value 7 matches neither channel and is cast in on purpose: an unknown setting falls back
    // to the development address, never to production.
    for (const auto& [channel, url] : {std::pair{0, "http://dev"}, {1, "https://prod"}, {7, "http://dev"}}) {
        config.backendChannel = static_cast<BackendConfig::BackendChannel>(channel);
        EXPECT_EQ(config.apiBaseUrl(), url) << channel;
    }
    // The loop leaves the channel at 7, so the development address is the base that heads the
    // list. Origins drop the path and spell out the default port, 80 for http and 443 for https,
    // and an entry that is no address is skipped.
    config.tokenOrigins = {"https://cdn.example.com/pictures", "not an address"};
    EXPECT_EQ(config.TokenOrigins(), (QStringList{"http://dev:80", "https://cdn.example.com:443"}));
}

}  // namespace
}  // namespace velmora
