/*
 * Joins the starts of the app that share a data folder through a local socket. The constructor
 * becomes the listener unless its probe finds one, and HandToRunningApp is the client side, which
 * writes the address as one line. Accept reads that line, answers with kTaken and passes the
 * address on; the client reports success only for exactly that answer.
 */
#include "app/DeepLinkHandOff.h"

#include <QCryptographicHash>
#include <QLocalSocket>

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/device/SystemEvents.h"

namespace velmora {
namespace {

constexpr int kWaitMs = 3000;
/// Far more than any address of a sign-in; a longer message is not read.
constexpr qint64 kLongestAddress = 16 * 1024;
const QByteArray kTaken = "taken\n";

/// One name for each data folder, so that apps on different folders, tests among them, never meet.
QString ServerName() {
    // Hashing gives a name of fixed length without path separators: "velmora-" and 24 hex digits
    // make 32 characters for a path of any length.
    const QByteArray folder = Device::PreferencesFile().toUtf8();
    return "velmora-" + QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24);
}

}  // namespace

DeepLinkHandOff::DeepLinkHandOff() {
    const QString name = ServerName();
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(200)) {
        Log::Info("[DeepLink] Another app runs on this data folder; addresses of later starts go to that one.");
        return;
    }
    // What is left of an app that ended without closing its socket.
    QLocalServer::removeServer(name);
    // Has to come before listen, which applies the access option as it creates the socket.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(name)) {
        Log::Warning("[DeepLink] Later starts cannot hand their addresses over: " + server_.errorString());
        return;
    }
    connect(&server_, &QLocalServer::newConnection, this, &DeepLinkHandOff::Accept);
}

void DeepLinkHandOff::Accept() {
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kLongestAddress) {
                    Log::Warning("[DeepLink] A handed-over address was too long and is ignored.");
                    socket->abort();
                }
                return;
            }
            const QString address = QString::fromUtf8(socket->readLine(kLongestAddress + 1)).trimmed();
            // disconnectFromServer still sends what is waiting to be written, so the answer goes
            // out before the socket closes.
            socket->write(kTaken);
            socket->disconnectFromServer();
            SystemEvents::DeliverDeepLink(address);
            Q_EMIT HandedOver();
        });
    }
}

bool DeepLinkHandOff::HandToRunningApp(const QString& address) {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(kWaitMs)) return false;
    socket.write(address.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kWaitMs)) return false;
    // The six bytes may come in pieces; kWaitMs limits each wait, not the whole loop.
    while (socket.bytesAvailable() < kTaken.size() && socket.waitForReadyRead(kWaitMs)) {
    }
    return socket.readAll() == kTaken;
}

}  // namespace velmora
