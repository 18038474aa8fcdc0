/*
 * Drives the refresh of a signed-in user's access record against a test backend and checks which
 * requests go out, in what order, and what the label then says. A refresh asks for the record. An
 * expired token is renewed through the shared VelmAuthSession and the record is asked for once
 * more, while other failures end the refresh. The refreshing flag is static, so the tests also
 * check that it turns a second refresh away and is clear again afterwards. The last test swaps in
 * a real HTTP server that can hold a renewal open while the user signs out.
 */
#include <atomic>
#include <thread>

#include <httplib.h>

#include "accounts/AccountsTest.h"
#include "accounts/VelmAccessRefresher.h"
#include "accounts/VelmLogoutButton.h"

namespace velmora {
namespace {

class RefresherTest : public AccountsTest {
protected:
    // Tokens live for 60, so the tests that advance the backend's clock by 61 let a token expire
    // just after it was issued.
    RefresherTest() : AccountsTest({.accessTtl = 60}) {}

    // The client, the refresher and its label share one new object, so destroying the refresher's
    // owner takes all three away. Two calls give two independent refreshers, which only the static
    // flag connects.
    VelmAccessRefresher& AddRefresher() {
        Object& object = Root().AddChild("Refresher");
        object.Add<BackendAccessClient>().backendConfig = config;
        auto& refresher = object.Add<VelmAccessRefresher>();
        refresher.statusText = object.Add<Label>();
        return refresher;
    }

    static QString Status(const VelmAccessRefresher& refresher) { return refresher.statusText->Text(); }
};

TEST_F(RefresherTest, SaysSoWithoutASignedInSession) {
    VelmAccessRefresher& refresher = AddRefresher();
    Await(refresher.RefreshAccessRoutine());
    EXPECT_EQ(Status(refresher), "Not signed in.");
    EXPECT_FALSE(refresher.LastRefreshSucceeded());
    EXPECT_TRUE(Paths().isEmpty());
}

TEST_F(RefresherTest, RenewsAnExpiredTokenOnceAndAsksAgain) {
    VelmAuthSession& session = SignedIn();
    VelmAccessRefresher& refresher = AddRefresher();
    backend.AdvanceClock(61);
    // Signing in has made requests of its own. They are dropped here so that Paths() lists just
    // those of the refresh.
    backend.ForgetRequests();
    Await(refresher.RefreshAccessRoutine());
    EXPECT_EQ(Paths(), (QStringList{"/me/access", "/auth/refresh", "/me/access"}));
    EXPECT_EQ(Status(refresher), "Access updated.");
    EXPECT_TRUE(refresher.LastRefreshSucceeded());
    EXPECT_TRUE(session.IsFullyReady());
    EXPECT_FALSE(VelmAccessRefresher::IsRefreshing());
}

TEST_F(RefresherTest, StopsWhenTheRenewalIsRefused) {
    VelmAuthSession& session = SignedIn();
    VelmAccessRefresher& refresher = AddRefresher();
    // Copied before the refusal, to show at the end that a refused renewal leaves the session's
    // refresh token as it was.
    const QString refreshToken = session.RefreshToken();
    backend.AdvanceClock(61);
    backend.Fail("/auth/refresh", 401, R"({"code":"invalid_refresh_token"})");
    backend.ForgetRequests();
    Await(refresher.RefreshAccessRoutine());
    EXPECT_EQ(Paths(), (QStringList{"/me/access", "/auth/refresh"}));
    EXPECT_EQ(Status(refresher), "Session refresh failed.");
    EXPECT_FALSE(refresher.LastRefreshSucceeded());
    EXPECT_EQ(session.RefreshToken(), refreshToken);
}

TEST_F(RefresherTest, RenewsNothingForAnotherFailure) {
    SignedIn();
    VelmAccessRefresher& refresher = AddRefresher();
    // Only the expired token led to a renewal above. A 500 says nothing about the token, so no
    // /auth/refresh may follow it.
    backend.Fail("/me/access", 500, "{}");
    backend.ForgetRequests();
    Await(refresher.RefreshAccessRoutine());
    EXPECT_EQ(Paths(), QStringList{"/me/access"});
    EXPECT_THAT(Status(refresher).toStdString(),
                testing::StartsWith("Refresh failed: Backend access failed. HTTP=500"));
}

TEST_F(RefresherTest, RunsOneRefreshInTheWholeApp) {
    SignedIn();
    VelmAccessRefresher& first = AddRefresher();
    VelmAccessRefresher& second = AddRefresher();
    backend.ForgetRequests();
    int ended = 0;
    for (VelmAccessRefresher* refresher : {&first, &second}) {
        // The pointers are passed as parameters and not captured: a coroutine copies its
        // parameters into its own frame, while captures stay in the lambda object, which is gone
        // after this statement.
        StartOnHost([](VelmAccessRefresher* refresher, int* ended) -> Routine {
            co_await refresher->RefreshAccessRoutine();
            ++*ended;
        }(refresher, &ended));
    }
    ASSERT_TRUE(RunUntil([&] { return ended == 2; }));
    EXPECT_EQ(Paths(), QStringList{"/me/access"});
    // The first refresher started first and did the work. The second one's routine still ends, so
    // its caller is not left waiting, but it sends nothing, reports no success and leaves its
    // label untouched.
    EXPECT_TRUE(first.LastRefreshSucceeded());
    EXPECT_FALSE(second.LastRefreshSucceeded());
    EXPECT_EQ(Status(second), "");
}

TEST_F(RefresherTest, LeavesNoRefreshRunningWhenItsSceneEnds) {
    SignedIn();
    VelmAccessRefresher& refresher = AddRefresher();
    // The answer is held back so that the refresh is still waiting for it when its object is
    // destroyed.
    backend.Stall("/me/access", 1);
    refresher.StartRoutine(refresher.RefreshAccessRoutine());
    StepFrame();
    EXPECT_TRUE(VelmAccessRefresher::IsRefreshing());
    // The routine is cut off in the middle here and does not run to its end, yet the static flag
    // has to be cleared. Left set, it would turn away the refreshes of later scenes too.
    refresher.Owner().Destroy();
    StepFrame();
    EXPECT_FALSE(VelmAccessRefresher::IsRefreshing());
}

/// A backend on loopback that renews tokens, but holds the renewal's answer back until the test lets it go, as a slow
/// network does after the backend has already rotated the tokens.
class HoldingBackend {
public:
    HoldingBackend() {
        server_.Get("/me/access", [](const httplib::Request& request, httplib::Response& response) {
            const bool renewed = request.get_header_value("Authorization") == "Bearer renewed-access";
            response.status = renewed ? 200 : 401;
            response.set_content(renewed ? R"({"language":"sk","picks":[]})" : R"({"code":"expired"})",
                                 "application/json");
        });
        server_.Post("/auth/refresh", [this](const httplib::Request&, httplib::Response& response) {
            // Counted before the wait, so the test can tell that the renewal has reached the
            // server while its answer is still held.
            ++refreshes;
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.set_content(R"({"accessToken":"renewed-access","refreshToken":"renewed-refresh","expiresIn":900})",
                                 "application/json");
        });
        server_.Post("/auth/logout",
                     [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
        // One request a connection, so that stopping waits for no idle one.
        server_.set_keep_alive_max_count(1);
        // Binding happens here and not on the thread, so port_ is known before the constructor
        // returns and BaseUrl() can be used at once.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~HoldingBackend() {
        // Release comes first: a handler still looping on it would not return, and the join below
        // would wait for it without end.
        release = true;
        server_.stop();
        thread_.join();
    }
    QString BaseUrl() const { return QString("http://127.0.0.1:%1").arg(port_); }

    // Both are atomic because the handlers use them on the server's threads while the test reads
    // and sets them on its own.
    std::atomic<bool> release = false;
    std::atomic<int> refreshes = 0;

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(RefresherTest, ASignOutWhileATokenIsRenewedIsFinal) {
    HoldingBackend holding;
    config->developmentBaseUrl = holding.BaseUrl();
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    session.ConfigureBackend(config);
    session.SetTokens("expired-access", "first-refresh", true);
    session.SetUser("u1", kEmail, "Jana", "customer", true);
    // The automatic language reloads the access record, whose token has expired.
    VelmAccessRefresher& refresher = AddRefresher();
    bool ended = false;
    StartOnHost([](VelmAccessRefresher* refresher, bool* ended) -> Routine {
        co_await refresher->RefreshAccessRoutine();
        *ended = true;
    }(&refresher, &ended));
    // Both sides are checked: the server has taken the renewal, and the session still waits for
    // the answer. Signing out any earlier would not meet a renewal on its way.
    ASSERT_TRUE(RunUntil([&] { return holding.refreshes == 1 && session.IsTokenRefreshing(); }));

    // Sign out in the settings, while the renewal's answer is still on its way.
    Object& button = Root().AddChild("Logout");
    auto& logout = button.Add<VelmLogoutButton>();
    logout.backendConfig = config;
    logout.loginSceneName.clear();
    logout.OnClickLogout();
    ASSERT_TRUE(RunUntil([&] { return !session.IsAuthenticated(); }));
    // Let go only after the sign-out has taken effect, so the renewed tokens arrive at a session
    // that has already been cleared.
    holding.release = true;
    ASSERT_TRUE(RunUntil([&] { return ended; }));

    EXPECT_FALSE(session.IsAuthenticated());
    // The late answer carried renewed-refresh. Had the session accepted it, that token would show
    // up here and the user would be signed in again.
    EXPECT_EQ(session.RefreshToken(), "");
    EXPECT_FALSE(session.HasAccessLoaded());
    EXPECT_EQ(session.Language(), "");
    EXPECT_FALSE(refresher.LastRefreshSucceeded());
    // For the waiting refresher a sign-out looks the same as a refused renewal: it gets a failure
    // and does not ask for the record again.
    EXPECT_EQ(Status(refresher), "Session refresh failed.");
    // The next start finds nobody to resume.
    EXPECT_FALSE(session.TryLoadCachedSession());
    EXPECT_EQ(session.UserEmail(), "");
}

}  // namespace
}  // namespace velmora
