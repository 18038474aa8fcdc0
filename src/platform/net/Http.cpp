#include "platform/net/Http.h"

#include <memory>
#include <variant>

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QPointer>

#include "platform/net/Redact.h"

namespace velmora {
namespace {

constexpr int kMostRedirects = 10;

int stallTimeout = 30'000;

QNetworkAccessManager& Manager() {
    // A child of the application, so that it goes before the application does.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

struct AbortReply {
    void operator()(QNetworkReply* reply) const { Http::LetGo(reply); }
};
using Reply = std::unique_ptr<QNetworkReply, AbortReply>;

/// What travels to one address of a redirect chain.
struct Hop {
    QUrl url;
    QByteArray method;
    bool withBody = true;
};

QHttpMultiPart* MakeForm(const std::vector<HttpFormPart>& parts) {
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const HttpFormPart& part : parts) {
        QHttpPart item;
        QByteArray disposition = "form-data; name=\"" + part.name + '"';
        if (!part.fileName.isEmpty()) disposition += "; filename=\"" + part.fileName.toUtf8() + '"';
        item.setRawHeader("Content-Disposition", disposition);
        if (!part.contentType.isEmpty()) item.setRawHeader("Content-Type", part.contentType);
        item.setBody(part.data);
        form->append(item);
    }
    return form;
}

bool IsCredential(const QByteArray& header) {
    return header.compare("Authorization", Qt::CaseInsensitive) == 0 ||
           header.compare("Cookie", Qt::CaseInsensitive) == 0;
}

QNetworkReply* Start(const HttpRequest& request, const Hop& hop) {
    QNetworkRequest outgoing(hop.url);
    // Qt's own redirects would carry the Authorization header to any host.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    outgoing.setTransferTimeout(request.stallTimeout > 0 ? request.stallTimeout : stallTimeout);
    const bool sameOrigin = Http::Origin(hop.url) == Http::Origin(request.url);
    for (const auto& [name, value] : request.headers) {
        if (IsCredential(name) && !sameOrigin) continue;
        if (!hop.withBody && name.compare("Content-Type", Qt::CaseInsensitive) == 0) continue;
        outgoing.setRawHeader(name, value);
    }
    if (!request.bearerToken.isEmpty() && request.tokenOrigins.contains(Http::Origin(hop.url)))
        outgoing.setRawHeader("Authorization", "Bearer " + request.bearerToken.toUtf8());

    if (!hop.withBody) return Manager().sendCustomRequest(outgoing, hop.method);
    if (!request.form.empty()) {
        QHttpMultiPart* form = MakeForm(request.form);
        QNetworkReply* reply = Manager().sendCustomRequest(outgoing, hop.method, form);
        form->setParent(reply);
        return reply;
    }
    return Manager().sendCustomRequest(outgoing, hop.method, request.body);
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// The failures that stand for the server's own answer, whose status and body are read.
bool IsAnswer(QNetworkReply::NetworkError error) {
    return error == QNetworkReply::NoError || error == QNetworkReply::ProtocolInvalidOperationError ||
           (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

HttpResponse Failure(const QUrl& url, QString error) { return {0, {}, std::move(error), url}; }

HttpResponse Read(QNetworkReply& reply, const QUrl& url, int timeout) {
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return Failure(url, QString("No progress for %1 s; the request was given up.").arg(timeout / 1000.0));
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A connection that was cut in the middle of the answer gave none.
    if (!IsAnswer(reply.error()) || status == 0) return Failure(url, Redacted(reply.errorString()));
    HttpResponse response{status, reply.readAll(), {}, url};
    if (!response.Succeeded()) {
        const bool http2 = reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
        const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        response.error = QString(http2 ? "HTTP/2 %1" : "HTTP/1.1 %1").arg(response.status);
        if (!reason.isEmpty()) response.error += ' ' + Redacted(reason);
    }
    return response;
}

/// The next hop of a redirect, or the reason that there is none.
std::variant<Hop, QString> Follow(const Hop& from, QNetworkReply& reply, int status) {
    const QByteArray location = reply.rawHeader("Location");
    if (location.isEmpty()) return QString("The server redirected without saying where to.");
    const QUrl next = from.url.resolved(QUrl(QString::fromUtf8(location)));
    if (Http::Origin(next).isEmpty()) return QString("A redirect to an address that is not http or https was refused.");
    if (from.url.scheme() == "https" && next.scheme() != "https")
        return QString("A redirect from https to http was refused.");
    Hop hop{next, from.method, from.withBody};
    // As browsers do: 303 always, and 301 and 302 for anything but GET and HEAD, continue with a GET.
    if (status == 303 || ((status == 301 || status == 302) && from.method != "GET" && from.method != "HEAD")) {
        hop.method = "GET";
        hop.withBody = false;
    }
    return hop;
}

}  // namespace

QString Http::Origin(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if ((scheme != "http" && scheme != "https") || url.host().isEmpty()) return {};
    return scheme + "://" + url.host().toLower() + ':' + QString::number(url.port(scheme == "https" ? 443 : 80));
}

int Http::StallTimeout() { return stallTimeout; }
void Http::SetStallTimeout(int milliseconds) { stallTimeout = std::max(1, milliseconds); }

Task<HttpResponse> Http::Send(HttpRequest request) {
    if (Origin(request.url).isEmpty()) co_return Failure(request.url, "Only http and https addresses are fetched.");
    const int timeout = request.stallTimeout > 0 ? request.stallTimeout : stallTimeout;
    Hop hop{request.url, request.method.toUpper(), request.method.toUpper() != "GET" || !request.body.isEmpty()};
    for (int redirects = 0;; ++redirects) {
        const Reply reply(Start(request, hop));
        co_await Until([&] { return reply->isFinished(); });
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || !IsRedirect(status)) co_return Read(*reply, hop.url, timeout);
        if (redirects == kMostRedirects) co_return Failure(hop.url, "The server redirected too often.");
        auto next = Follow(hop, *reply, status);
        if (auto* why = std::get_if<QString>(&next)) co_return Failure(hop.url, *why);
        hop = std::get<Hop>(next);
    }
}

Task<HttpPicture> Http::DownloadPicture(HttpRequest request) {
    HttpPicture picture{co_await Send(std::move(request)), {}};
    if (!picture.response.Succeeded()) co_return picture;
    picture.image = QImage::fromData(picture.response.body);
    if (picture.image.isNull()) picture.response.error = "The answer is no picture.";
    co_return picture;
}

void Http::Abort(QNetworkReply& reply) {
    if (reply.isRunning() && reply.error() == QNetworkReply::NoError) reply.abort();
}

void Http::LetGo(QNetworkReply* reply) {
    if (!reply) return;
    reply->disconnect();
    Abort(*reply);
    reply->deleteLater();
}

void Http::CloseConnections() { Manager().clearConnectionCache(); }

bool Http::IsNetworkReachable() {
    static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* information = loaded ? QNetworkInformation::instance() : nullptr;
    return !information || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

}  // namespace velmora
