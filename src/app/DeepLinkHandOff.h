#pragma once

#include <QLocalServer>

namespace velmora {

/// Lets a second start of the app give the address that it was opened with to the app that already runs on the same
/// data folder, as the system does on a phone. The running app listens on a local socket that only its own user may
/// open; an address that is handed over there arrives as a deep link.
class DeepLinkHandOff : public QObject {
    Q_OBJECT

public:
    /// Listens for the data folder that Device was given, unless another app listens for it already.
    DeepLinkHandOff();

    /// For a second start: true once an app running on the data folder has taken the address. False when none runs
    /// or it did not answer.
    static bool HandToRunningApp(const QString& address);

Q_SIGNALS:
    /// An address came from a later start, and has been delivered.
    void HandedOver();

private:
    void Accept();

    QLocalServer server_;
};

}  // namespace velmora
