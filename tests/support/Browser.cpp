/*
 * Answers the addresses that the app opens during a test and plays the sign-in through to the
 * app's side. The constructor puts Open in place as the URL opener and the destructor puts the
 * earlier one back, so nested lifetimes must end in reverse order. Open queues SignIn, which posts
 * the form; a redirect then goes to FollowToApp, which ends in a deep link or in two chained
 * fetches.
 */
#include "support/Browser.h"

#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

namespace velmora {

Browser::Browser(LocalBackend& backend, QString signInAs)
    : email(std::move(signInAs)), backend_(backend), network_(std::make_unique<QNetworkAccessManager>()) {
    previous_ = SystemEvents::SetUrlOpener([this](const QUrl& url) { return Open(url); });
}

Browser::~Browser() { SystemEvents::SetUrlOpener(previous_); }

bool Browser::Open(const QUrl& url) {
    if (missing) return false;
    opened.push_back(url);
    // The queued call has network_ as its context, so Qt drops it if the browser is destroyed
    // first.
    const bool backendPage =
        url.port() == backend_.Port() && (url.path() == "/dev/google/authorize" || url.path() == "/auth/apple/start");
    // A person looks at the page a moment later, after the app has gone on.
    if (backendPage) QTimer::singleShot(0, network_.get(), [this, url] { SignIn(url); });
    return true;
}

void Browser::SignIn(const QUrl& page) {
    QUrlQuery form(page);
    form.addQueryItem("email", email);
    form.addQueryItem("name", displayName);
    form.addQueryItem("action", cancel ? "cancel" : "signin");
    const auto reply = backend_.Call("POST", page.path(), form.toString(QUrl::FullyEncoded).toUtf8(), {},
                                     "application/x-www-form-urlencoded");
    // Another status ends the sign-in here, with lastPage unchanged.
    if (reply.status == 302) FollowToApp(reply.Header("Location"));
}

void Browser::FollowToApp(const QString& location) {
    const QUrl target(location);
    if (target.scheme() != "http") {
        SystemEvents::DeliverDeepLink(location);
        return;
    }
    // The fragment stays in the browser; the page that the listener answers sends it back as the query.
    QUrl withoutFragment = target;
    withoutFragment.setFragment({});
    QUrl withQuery = withoutFragment;
    withQuery.setQuery(target.fragment(QUrl::FullyEncoded));
    Fetch(withoutFragment, [this, withQuery](const QByteArray&) {
        Fetch(withQuery, [this](const QByteArray& page) { lastPage = page; });
    });
}

void Browser::Fetch(const QUrl& url, std::function<void(const QByteArray&)> then) {
    QNetworkReply* reply = network_->get(QNetworkRequest(url));
    // Qt emits finished after an error too, so the continuation also runs then, with whatever body
    // arrived.
    QObject::connect(reply, &QNetworkReply::finished, network_.get(), [reply, then] {
        then(reply->readAll());
        reply->deleteLater();
    });
}

}  // namespace velmora
