/*
 * Sends requests through Http to a backend on loopback and checks both the response and, for
 * redirects, what the backend saw of the token. The fixture builds addresses and requests for its
 * own backend, and Await runs a request to its end before the checks begin. Two kinds of failure
 * are kept apart: a refusal by the server keeps its status and body, while a refused redirect, a
 * stall, a cut connection or a port with no listener gives status 0 and an error text. The stall
 * timeout belongs to Http and not to a request, so the fixture sets it around each of its tests.
 */
#include <QBuffer>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/net/Http.h"
#include "support/Await.h"
#include "support/LocalBackend.h"
#include "support/Support.h"

namespace velmora {
namespace {

class HttpTest : public SceneTest {
protected:
    HttpTest() { Http::SetStallTimeout(30'000); }
    // This body runs before the members are destroyed, so the connections are closed while the
    // backend still exists. Setting the timeout again keeps a test's 400 ms from reaching whatever
    // runs next.
    ~HttpTest() override {
        Http::SetStallTimeout(30'000);
        Http::CloseConnections();
    }

    QString At(const QString& path, const QString& host = "127.0.0.1") const {
        return QString("http://%1:%2%3").arg(host).arg(backend.Port()).arg(path);
    }

    HttpRequest Get(const QString& path, const QStringList& tokenOrigins = {}) const {
        HttpRequest request;
        request.url = QUrl(At(path));
        request.bearerToken = "the-bearer-token";
        // An empty list means the request's own origin, so this helper cannot build a request that
        // trusts no origin at all.
        request.tokenOrigins = tokenOrigins.isEmpty() ? QStringList{Http::Origin(request.url)} : tokenOrigins;
        return request;
    }

    /// Whether each request that reached the backend carried the token, in order.
    std::vector<std::pair<QString, bool>> Seen() const {
        std::vector<std::pair<QString, bool>> seen;
        for (const auto& request : backend.Requests()) seen.emplace_back(request.path, request.authorized);
        return seen;
    }

    LocalBackend backend;
};

TEST_F(HttpTest, GivesTheTokenOnlyToTrustedOriginsAlongARedirect) {
    const QString elsewhere = At("/elsewhere", "localhost");
    for (const bool trusted : {false, true}) {
        // Without this the second round would also see the two requests of the first, and the
        // comparison would fail.
        backend.ForgetRequests();
        backend.Answer("/hop", 302, {}, "text/plain", {{"Location", elsewhere}});
        QStringList origins{Http::Origin(QUrl(At("/")))};
        // The first round trusts only the origin of /hop, so the expected list ends in false; the
        // second adds localhost, and both hops carry the token.
        if (trusted) origins.append(Http::Origin(QUrl(elsewhere)));
        const HttpResponse response = Await(Http::Send(Get("/hop", origins)));
        EXPECT_EQ(response.url, QUrl(elsewhere));
        const std::vector<std::pair<QString, bool>> expected{{"/hop", true}, {"/elsewhere", trusted}};
        EXPECT_EQ(Seen(), expected) << trusted;
    }
}

TEST_F(HttpTest, KeepsTheBodyOnlyWhereTheRedirectSaysSo) {
    // 307 repeats the POST; 303 turns it into a GET, which the backend refuses on this path.
    for (const auto [status, expected] : {std::pair{307, 400}, {303, 404}}) {
        // The Location is a bare path, so it has to be resolved against the address of the request
        // before it can be followed.
        backend.Answer("/moved", status, {}, "text/plain", {{"Location", "/auth/login"}});
        HttpRequest request = Get("/moved");
        request.method = "POST";
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = R"({"email": "nobody@example.com"})";
        const HttpResponse response = Await(Http::Send(request));
        EXPECT_EQ(response.status, expected) << status << response.body.toStdString();
    }
}

TEST_F(HttpTest, RefusesARedirectToAnotherKindOfAddress) {
    backend.Answer("/hop", 302, {}, "text/plain", {{"Location", "file:///etc/passwd"}});
    const HttpResponse response = Await(Http::Send(Get("/hop")));
    // The backend did answer with 302, yet a redirect that is not followed is reported like no
    // answer at all.
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error.toStdString(), testing::HasSubstr("refused"));
}

TEST_F(HttpTest, GivesUpAStalledRequestAsNoAnswer) {
    Http::SetStallTimeout(400);
    backend.Stall("/me/access", 5);
    QElapsedTimer waited;
    waited.start();
    const HttpResponse response = Await(Http::Send(Get("/me/access")));
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error.toStdString(), testing::HasSubstr("No progress for 0.4 s"));
    // Ten times the timeout leaves room for a slow machine, and is still far below the usual 30 s,
    // so passing shows that the shortened timeout was in force.
    EXPECT_LT(waited.elapsed(), 4000);
}

TEST_F(HttpTest, ReadsACutConnectionAsNoAnswer) {
    // Qt tries an idempotent request once more on a connection of its own.
    backend.Cut("/me/access", 2);
    const HttpResponse response = Await(Http::Send(Get("/me/access")));
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.isEmpty());
    EXPECT_TRUE(response.body.isEmpty());
}

// As when the app closes while a request is on its way to a server that has just cut the connection in the middle of
// its answer: the reply has failed, and runs on until it finishes.
TEST_F(HttpTest, LettingGoOfARequestThatHasFailedGivesNoWarning) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            // The header promises 100 bytes and only 15 follow, so the client has a status and a
            // partial body when the connection breaks.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nthe first bytes");
            // abort() throws away what is still in the socket's write buffer, so the bytes have to
            // be handed to the system first.
            socket->flush();
            socket->abort();
        });
    });
    QNetworkAccessManager network;
    // The pointer turns null when the reply is deleted, which is how the test learns that the
    // reply is gone.
    QPointer<QNetworkReply> reply =
        network.get(QNetworkRequest(QUrl(QString("http://127.0.0.1:%1/").arg(server.serverPort()))));
    // The failure comes first, and Qt posts the end after it: in between, the reply has failed and still runs.
    bool failedRunning = false;
    QObject::connect(reply, &QNetworkReply::errorOccurred, reply, [&] {
        // Read before LetGo, so that it shows the state the reply was in when it was let go.
        failedRunning = reply->isRunning();
        Http::LetGo(reply);
    });
    RunUntil([&] { return reply.isNull(); });
    EXPECT_TRUE(failedRunning);
    EXPECT_TRUE(reply.isNull());
    EXPECT_THAT(log.foreign, testing::IsEmpty());
}

TEST_F(HttpTest, KeepsTheStatusAndBodyOfARefusal) {
    backend.Fail("/me/access", 418, R"({"code":"teapot"})");
    const HttpResponse response = Await(Http::Send(Get("/me/access")));
    EXPECT_EQ(response.status, 418);
    // Unlike a request without an answer, a refusal fills all three: status, error text and body.
    EXPECT_THAT(response.error.toStdString(), testing::StartsWith("HTTP/1.1 418"));
    EXPECT_EQ(response.body, R"({"code":"teapot"})");
    EXPECT_FALSE(response.Succeeded());
}

TEST_F(HttpTest, ReachesNoServerWhereNoneListens) {
    // Built by hand, because Get() would address the backend's port, where something does listen.
    HttpRequest request;
    request.url = QUrl("http://127.0.0.1:9/nothing");
    const HttpResponse response = Await(Http::Send(request));
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.isEmpty());
}

TEST_F(HttpTest, DecodesAPictureAndRefusesWhatIsNone) {
    // The sides differ so that a swap of width and height would show. PNG loses nothing, so the
    // colour can be compared exactly.
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    red.save(&buffer, "PNG");
    backend.Answer("/logo.png", 200, png, "image/png");
    // Status 200 makes the transfer itself a success, so the error checked below has to come from
    // reading the body as a picture.
    backend.Answer("/page.png", 200, "<html></html>", "text/html");

    const HttpPicture picture = Await(Http::DownloadPicture(Get("/logo.png")));
    EXPECT_EQ(picture.image.size(), QSize(4, 2));
    EXPECT_EQ(picture.image.pixelColor(0, 0), QColor(Qt::red));
    const HttpPicture none = Await(Http::DownloadPicture(Get("/page.png")));
    EXPECT_TRUE(none.image.isNull());
    EXPECT_EQ(none.response.error, "The answer is no picture.");
}

TEST(HttpOrigin, IsSchemeHostAndPortWithTheSchemesOwnPort) {
    // The first pair is spelt out to give the list its type; the bare braces after it rely on
    // that. The first case shows the host put in lower case, port 443 filled in, and path and
    // query dropped. Addresses that are relative or of a scheme other than http and https give an
    // empty origin.
    for (const auto& [url, origin] : {std::pair{"https://Example.COM/path?q", "https://example.com:443"},
                                      {"http://example.com", "http://example.com:80"},
                                      {"http://127.0.0.1:8470/x", "http://127.0.0.1:8470"},
                                      {"ftp://example.com", ""},
                                      {"/relative", ""}}) {
        EXPECT_EQ(Http::Origin(QUrl(url)), origin) << url;
    }
}

}  // namespace
}  // namespace velmora
