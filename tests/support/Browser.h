#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QNetworkAccessManager>
#include <QUrl>

#include "platform/device/SystemEvents.h"
#include "support/LocalBackend.h"

namespace velmora {

/// Stands in for the system browser and the person at it while it lives: every address that the app opens is taken
/// here, and on the local backend's sign-in pages it signs in as `email`, or presses Cancel. Redirects to the app end
/// as a person's browser would end them: a deep link is handed to the app, a loopback address is fetched, its page
/// that carries the fragment back run as its script would run it.
class Browser {
public:
    explicit Browser(LocalBackend& backend, QString email = "browser@example.com");
    ~Browser();

    QString email;
    QString displayName;
    bool cancel = false;
    /// Opening fails, as without a browser.
    bool missing = false;
    /// Every address opened. A page that is none of the backend's sign-in pages is left alone.
    std::vector<QUrl> opened;
    /// The last page that the browser showed after a loopback redirect.
    QByteArray lastPage;

private:
    bool Open(const QUrl& url);
    void SignIn(const QUrl& page);
    void FollowToApp(const QString& location);
    void Fetch(const QUrl& url, std::function<void(const QByteArray&)> then);

    LocalBackend& backend_;
    SystemEvents::UrlOpener previous_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace velmora
