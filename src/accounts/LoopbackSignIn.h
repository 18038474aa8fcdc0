#pragma once

#include <deque>
#include <optional>

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "accounts/GoogleOAuthProvider.h"

namespace velmora {

/// A small HTTP listener on the IPv4 loopback address, for the browser's redirect at the end of a sign-in whose
/// answer comes to the device itself. It serves GET requests of one path and nothing else, and lives only during one
/// sign-in. No other machine can reach it.
class LoopbackListener : public QObject {
    Q_OBJECT

public:
    struct Request {
        /// Without its "?"; empty when there is none.
        QString query;
        QPointer<QTcpSocket> socket;
    };

    explicit LoopbackListener(QString path = "/callback") : path_(std::move(path)) {}
    ~LoopbackListener() override { Close(); }

    /// Port 0 takes a free one. False, with the reason, when the port cannot be had.
    bool Listen(quint16 port, QString& error);
    quint16 Port() const { return server_.serverPort(); }
    bool IsListening() const { return server_.isListening(); }
    QHostAddress Address() const { return server_.serverAddress(); }
    /// "http://127.0.0.1:PORT/callback".
    QString RedirectUri() const;
    /// Takes no further request; answers on their way still reach the browser.
    void Close();

    /// The oldest request that has arrived, if any; it waits for its answer.
    std::optional<Request> TakeRequest();
    static void Respond(const Request& request, int status, const QByteArray& html);

Q_SIGNALS:
    void RequestArrived();

private:
    void Accept();
    void Read(QTcpSocket* socket);

    QString path_;
    QTcpServer server_;
    std::deque<Request> requests_;
};

/// The implicit sign-in that answers an ID token in the fragment of a loopback redirect.
namespace ImplicitSignIn {

/// Random bytes of a cryptographic source, as URL-safe Base64 without padding.
QString RandomText(int bytes);
/// The browser keeps the fragment to itself; this page sends it back as the query of the same path.
QByteArray FragmentPage();
QByteArray ResultPage(bool signedIn);
/// For a browser that comes back after the app gave the sign-in up.
QByteArray AbandonedPage();
/// Whether a callback's query carries an answer, or only the bounce page's request is due.
bool HasAnswer(const QString& query);
/// The ID token of a callback's query, or the error: "Empty callback.", "OAuth error: …", "State mismatch." or
/// "No id_token returned by Google.".
SignInAnswer ReadCallback(const QString& query, const QString& state);
/// Query pairs split at "&" and the first "=", both halves percent-decoded.
QString QueryValue(const QString& query, const QString& key);

}  // namespace ImplicitSignIn

}  // namespace velmora
