/*
 * Tests the controls with which tests steer the local backend: failures, fixed answers, stalls and
 * cuts set for a path, and the record of requests that came. A fault waits for requests to its
 * path and is used up by them in the order in which it was set; after that the path is served as
 * usual. Controls that make no sense throw in the calling test.
 */
#include <QElapsedTimer>

#include <httplib.h>

#include "BackendTest.h"

namespace velmora {
namespace {

using TestControl = BackendTest;

TEST_F(TestControl, MakesTheNextRequestsAnswerAStatusAndThenLetsThemBe) {
    // Seeding works while this fault is waiting, because only requests to the named path use it
    // up. Two sign-ins do, and the third gets through.
    backend.Fail("/auth/login", 503, R"({"code":"maintenance"})", 2);
    Seed("ana@example.com");
    for (int i = 0; i < 2; ++i) {
        const auto reply = SignInReply("ana@example.com");
        EXPECT_EQ(reply.status, 503);
        EXPECT_EQ(reply.body, R"({"code":"maintenance"})");
    }
    EXPECT_EQ(SignInReply("ana@example.com").status, 200);

    // Faults for one path take their turns; ClearFaults forgets those left.
    backend.Fail("/me/access", 500);
    backend.Fail("/me/access", 502);
    backend.Fail("/me/access", 504);
    EXPECT_EQ(backend.Call("GET", "/me/access").status, 500);
    EXPECT_EQ(backend.Call("GET", "/me/access").status, 502);
    backend.ClearFaults();
    // The 504 was still waiting and is gone, so this is the usual answer to a call without a
    // token.
    EXPECT_EQ(backend.Call("GET", "/me/access").status, 401);
}

TEST_F(TestControl, AnswersAnyPathWithAnyContent) {
    const QByteArray png = QByteArray::fromHex("89504E470D0A1A0A") + "rest";
    backend.Answer("/elsewhere/logo.png", 200, png, "image/png");
    backend.Answer("/moved", 302, {}, "text/plain", {{"Location", "http://127.0.0.1:9/other"}});

    const auto image = backend.Call("GET", "/elsewhere/logo.png");
    EXPECT_EQ(image.status, 200);
    EXPECT_EQ(image.body, png);
    EXPECT_EQ(image.Header("Content-Type"), "image/png");
    const auto moved = backend.Call("GET", "/moved");
    EXPECT_EQ(moved.status, 302);
    EXPECT_EQ(moved.Header("Location"), "http://127.0.0.1:9/other");
    // The answer was good for one request; the path is unknown again.
    EXPECT_EQ(backend.Call("GET", "/elsewhere/logo.png").status, 404);
}

TEST_F(TestControl, StallsWithoutAByteAndCutsWithoutAnAnswer) {
    backend.Stall("/me/access", 2);
    httplib::Client impatient("127.0.0.1", backend.Port());
    // The client waits one second and the stall lasts two, so the client is sure to give up first.
    impatient.set_read_timeout(1);
    QElapsedTimer timer;
    timer.start();
    const auto gaveUp = impatient.Get("/me/access");
    EXPECT_FALSE(gaveUp) << "no byte came within a second";
    EXPECT_EQ(gaveUp.error(), httplib::Error::Read);

    backend.Stall("/me/access", 1);
    timer.restart();
    EXPECT_EQ(backend.Call("GET", "/me/access").status, 401) << "served as usual after the stall";
    // A little under the full second, to leave room for the two sides measuring time differently.
    EXPECT_GE(timer.elapsed(), 950);

    backend.Cut("/auth/refresh");
    const auto cut = Post("/auth/refresh", {{"refreshToken", "r"}});
    // Status 0 stands for a connection that ended without any HTTP answer.
    EXPECT_EQ(cut.status, 0);
    EXPECT_EQ(Post("/auth/refresh", {{"refreshToken", "r"}}).status, 401);
}

TEST_F(TestControl, TellsWhichRequestsCameAndWhichCarriedAToken) {
    Seed("ana@example.com");
    const auto session = SignIn("ana@example.com");
    backend.Call("GET", "/me/access", {}, session.access);
    backend.Call("GET", "/somewhere/else");

    const auto seen = backend.Requests();
    // The sign-in and the two calls after it make three; seeding the user leaves no entry.
    ASSERT_EQ(seen.size(), 3u) << "control calls are not counted";
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/auth/login");
    EXPECT_FALSE(seen[0].authorized);
    EXPECT_EQ(seen[1].path, "/me/access");
    EXPECT_TRUE(seen[1].authorized);
    EXPECT_FALSE(seen[2].authorized);

    backend.ForgetRequests();
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(TestControl, RefusesWhatMakesNoSense) {
    // In turn: a path without its slash, a number that is no HTTP status, a fault for zero
    // requests and an unknown account status.
    EXPECT_THROW(backend.Fail("no-slash", 500), std::runtime_error);
    EXPECT_THROW(backend.Fail("/x", 42), std::runtime_error);
    EXPECT_THROW(backend.Cut("/x", 0), std::runtime_error);
    EXPECT_THROW(backend.SeedUser({.email = "x@example.com", .status = "sleeping"}), std::runtime_error);
    Seed("twice@example.com");
    // Addresses are compared without regard to case, so this is the same account again.
    EXPECT_THROW(Seed("TWICE@example.com"), std::runtime_error);
}

TEST_F(TestControl, IsDeafToPagesThatNameAnotherHost) {
    httplib::Client client("127.0.0.1", backend.Port());
    const auto reply = client.Get("/me/access", {{"Host", "rebound.example.com"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 421);
    const auto local = client.Get("/me/access", {{"Host", "localhost:1234"}});
    EXPECT_EQ(local->status, 401);
}

}  // namespace
}  // namespace velmora
