/*
 * Checks that a request to an HTTPS server with an unverifiable certificate fails before anything
 * of it is sent. The server makes its key and certificate with the openssl program, listens on
 * loopback and notes whether a request ever reached it. The test therefore looks at both ends: the
 * client must report no answer, and the server must have served nothing.
 */
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>

#include "platform/net/Http.h"
#include "support/Await.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// A server whose certificate nobody vouches for, as a man in the middle would present.
class SelfSignedServer {
public:
    // Each early exit leaves ready_ false, so IsReady() has to be checked before the address is
    // used.
    SelfSignedServer() {
        QProcess openssl;
        openssl.setStandardOutputFile(QProcess::nullDevice());
        openssl.setStandardErrorFile(QProcess::nullDevice());
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                                  "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                  folder_.filePath("key.pem"), "-out", folder_.filePath("cert.pem")});
        // waitForFinished() also returns false when the program could not be started, so a machine
        // without openssl ends here too.
        if (!openssl.waitForFinished(30'000) || openssl.exitCode() != 0) return;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate::fromPath(folder_.filePath("cert.pem")).value(0));
        QFile key(folder_.filePath("key.pem"));
        key.open(QIODevice::ReadOnly);
        configuration.setPrivateKey(QSslKey(&key, QSsl::Rsa));
        server_.setSslConfiguration(configuration);
        // This signal comes once the connection is in the queue that nextPendingConnection() takes
        // from; newConnection gives no such promise.
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                    // Data is readable here only after the handshake, so this flag means that the
                    // client went on to send its request.
                    served = true;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecret");
                    socket->disconnectFromHost();
                });
            }
        });
        ready_ = server_.listen(QHostAddress::LocalHost, 0);
    }

    bool IsReady() const { return ready_; }
    // The system picks the port in listen(); before that serverPort() is 0.
    QUrl Url() const { return QUrl(QString("https://127.0.0.1:%1/me/access").arg(server_.serverPort())); }

    bool served = false;

private:
    QTemporaryDir folder_;
    QSslServer server_;
    bool ready_ = false;
};

using HttpTlsTest = SceneTest;

TEST_F(HttpTlsTest, NeverTalksToAServerWhoseCertificateDoesNotVerify) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "Qt has no TLS here.";
    SelfSignedServer server;
    ASSERT_TRUE(server.IsReady()) << "openssl could not make a certificate";
    HttpRequest request;
    request.url = server.Url();
    request.bearerToken = "the-bearer-token";
    // The token is allowed for this very origin, so only the failed certificate check can hold it
    // back.
    request.tokenOrigins = {Http::Origin(request.url)};
    const HttpResponse response = Await(Http::Send(request));
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.isEmpty());
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_FALSE(server.served);
    Http::CloseConnections();
}

}  // namespace
}  // namespace velmora
