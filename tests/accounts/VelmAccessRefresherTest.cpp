#include "accounts/AccountsTest.h"
#include "accounts/VelmAccessRefresher.h"

namespace velmora {
namespace {

class RefresherTest : public AccountsTest {
protected:
    RefresherTest() : AccountsTest({.accessTtl = 60}) {}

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
        StartOnHost([](VelmAccessRefresher* refresher, int* ended) -> Routine {
            co_await refresher->RefreshAccessRoutine();
            ++*ended;
        }(refresher, &ended));
    }
    ASSERT_TRUE(RunUntil([&] { return ended == 2; }));
    EXPECT_EQ(Paths(), QStringList{"/me/access"});
    EXPECT_TRUE(first.LastRefreshSucceeded());
    EXPECT_FALSE(second.LastRefreshSucceeded());
    EXPECT_EQ(Status(second), "");
}

TEST_F(RefresherTest, LeavesNoRefreshRunningWhenItsSceneEnds) {
    SignedIn();
    VelmAccessRefresher& refresher = AddRefresher();
    backend.Stall("/me/access", 1);
    refresher.StartRoutine(refresher.RefreshAccessRoutine());
    StepFrame();
    EXPECT_TRUE(VelmAccessRefresher::IsRefreshing());
    refresher.Owner().Destroy();
    StepFrame();
    EXPECT_FALSE(VelmAccessRefresher::IsRefreshing());
}

}  // namespace
}  // namespace velmora
