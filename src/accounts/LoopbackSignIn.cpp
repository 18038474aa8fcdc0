/*
 * Receives a browser's redirect on the loopback address and turns it into an ID token or an error.
 * Accept hands each connection to Read, which gathers the request head, answers a wrong path
 * itself and queues the rest; RequestArrived then announces a request for TakeRequest and Respond.
 * The first redirect keeps its answer in the fragment, so FragmentPage makes the browser ask again
 * with it as a query, which ReadCallback checks against the expected state.
 */
#include "accounts/LoopbackSignIn.h"

#include <QRandomGenerator>
#include <QUrl>

namespace velmora {
namespace {

// In bytes, 16384: bounds what is buffered for a client that never ends its request head.
constexpr qsizetype kLongestRequest = 16 << 10;

}  // namespace

bool LoopbackListener::Listen(quint16 port, QString& error) {
    connect(&server_, &QTcpServer::newConnection, this, &LoopbackListener::Accept, Qt::UniqueConnection);
    if (server_.listen(QHostAddress::LocalHost, port)) return true;
    error = server_.errorString();
    return false;
}

// Meaningful only while listening: after Listen with port 0 it holds the port really taken, and a
// closed server reports 0.
QString LoopbackListener::RedirectUri() const { return QString("http://127.0.0.1:%1%2").arg(Port()).arg(path_); }

void LoopbackListener::Close() {
    server_.close();
    // Reaches only requests that nobody has taken; TakeRequest removes the others from the queue.
    for (const Request& request : requests_) {
        if (request.socket) request.socket->abort();
    }
    requests_.clear();
}

std::optional<LoopbackListener::Request> LoopbackListener::TakeRequest() {
    if (requests_.empty()) return std::nullopt;
    Request request = requests_.front();
    requests_.pop_front();
    return request;
}

void LoopbackListener::Respond(const Request& request, int status, const QByteArray& html) {
    if (!request.socket) return;
    request.socket->write(QString("HTTP/1.1 %1 %2\r\n").arg(status).arg(status == 200 ? "OK" : "Not Found").toLatin1() +
                          "Content-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\n"
                          "Content-Length: " +
                          QByteArray::number(html.size()) + "\r\n\r\n" + html);
    // The answer goes out after the listener, which a sign-in closes at once.
    request.socket->setParent(nullptr);
    // Bytes still waiting are written before the connection closes, and the disconnected signal
    // then deletes the socket, which has no parent any more.
    request.socket->disconnectFromHost();
}

void LoopbackListener::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
    }
}

void LoopbackListener::Read(QTcpSocket* socket) {
    // A head can arrive in pieces, so it is kept on the socket until the blank line that ends it.
    // The "read" mark then keeps later bytes from queuing the same request twice.
    if (socket->property("read").toBool()) return;
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    if (head.size() > kLongestRequest) {
        socket->abort();
        return;
    }
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n")) return;
    socket->setProperty("read", true);

    // "GET /callback?state=x HTTP/1.1" gives the path "/callback" and the query "state=x". A
    // missing part reads as empty, so a broken line ends in the 404.
    const QList<QByteArray> line = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray target = line.value(1);
    const qsizetype question = target.indexOf('?');
    const QByteArray path = question < 0 ? target : target.left(question);
    Request request{question < 0 ? QString() : QString::fromLatin1(target.mid(question + 1)), socket};
    if (line.value(0) != "GET" || QString::fromLatin1(path) != path_) {
        Respond(request, 404, "<!doctype html><p>Not found.</p>");
        return;
    }
    // Queued before the signal, so that a directly connected slot already finds it.
    requests_.push_back(request);
    Q_EMIT RequestArrived();
}

QString ImplicitSignIn::RandomText(int bytes) {
    QByteArray random(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    return QString::fromLatin1(random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Turns "/callback#id_token=x&state=y" into "/callback?id_token=x&state=y".
QByteArray ImplicitSignIn::FragmentPage() {
    return "<!doctype html><meta charset=\"utf-8\"><title>Signing in</title>"
           "<script>location.replace(location.pathname + '?' + location.hash.substring(1));</script>"
           "<p>Signing in…</p>";
}

QByteArray ImplicitSignIn::ResultPage(bool signedIn) {
    return QByteArray("<!doctype html><meta charset=\"utf-8\"><title>Velmora</title><p>") +
           (signedIn ? "Signed in. You can close this tab." : "Sign-in failed. You can close this tab.") + "</p>";
}

QByteArray ImplicitSignIn::AbandonedPage() {
    return "<!doctype html><meta charset=\"utf-8\"><title>Velmora</title><p>Velmora stopped waiting for this "
           "sign-in, so it did not sign you in. Close this tab and start the sign-in again in the app.</p>";
}

bool ImplicitSignIn::HasAnswer(const QString& query) { return query.contains("id_token=") || query.contains("error="); }

// The first pair with the key wins. Splitting comes before decoding, so an encoded %26 in a value
// does not cut it. A missing key and an empty value look the same.
QString ImplicitSignIn::QueryValue(const QString& query, const QString& key) {
    for (const QString& pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        const auto decode = [](const QString& part) { return QUrl::fromPercentEncoding(part.toUtf8()); };
        if (decode(equals < 0 ? pair : pair.left(equals)) == key)
            return equals < 0 ? QString() : decode(pair.mid(equals + 1));
    }
    return {};
}

SignInAnswer ImplicitSignIn::ReadCallback(const QString& query, const QString& state) {
    const QString text = query.startsWith('?') ? query.mid(1) : query;
    if (text.isEmpty()) return {{}, "Empty callback."};
    if (const QString error = QueryValue(text, "error"); !error.isEmpty()) return {{}, "OAuth error: " + error};
    // Compared before the token is read, so a callback with another state yields no token.
    if (QueryValue(text, "state") != state) return {{}, "State mismatch."};
    const QString idToken = QueryValue(text, "id_token");
    if (idToken.isEmpty()) return {{}, "No id_token returned by Google."};
    return {idToken, {}};
}

}  // namespace velmora
