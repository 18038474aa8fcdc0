/*
 * Builds the requests that go to the backend and turns failed answers into either a structured
 * refusal or a loggable text. MakeJson extends Make, and ErrorText joins ErrorTextWithoutBody with
 * LoggedBody. Refusal parses the untouched body, while the text path masks and shortens it, so
 * outcomes must be read through Refusal.
 */
#include "accounts/BackendRequest.h"

#include <QUrl>

#include "platform/net/Redact.h"

namespace velmora {
namespace {

// An error page can be large; the text that carries it is logged and may be shown.
constexpr qsizetype kLongestBody = 16 << 10;

}  // namespace

QString BackendRequest::BuildUrl(QString base, QString path) {
    while (base.endsWith('/')) base.chop(1);
    while (path.startsWith('/')) path.remove(0, 1);
    return base + '/' + path;
}

std::optional<QString> BackendRequest::PathSegment(const QString& id) {
    // Percent-encoding leaves dots as they are, so these two ids would pass unchanged and be taken
    // as path steps. A slash is encoded: "a/b" becomes "a%2Fb" and stays one segment.
    if (id == "." || id == "..") return std::nullopt;
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString BackendRequest::CheckConfig(const BackendConfig* config) {
    if (!config) return "BackendConfig missing.";
    if (config->apiBaseUrl().trimmed().isEmpty()) return "API base URL missing.";
    return {};
}

HttpRequest BackendRequest::Make(const BackendConfig& config, QByteArray method, const QString& url,
                                 const QString& accessToken) {
    HttpRequest request;
    request.method = std::move(method);
    request.url = QUrl(url);
    request.headers.emplace_back("Accept", "application/json");
    request.bearerToken = accessToken;
    request.tokenOrigins = config.TokenOrigins();
    return request;
}

HttpRequest BackendRequest::MakeJson(const BackendConfig& config, const QString& url, QByteArray json,
                                     const QString& accessToken) {
    HttpRequest request = Make(config, "POST", url, accessToken);
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = std::move(json);
    return request;
}

std::optional<AuthErrorResponse> BackendRequest::Refusal(const HttpResponse& response) {
    // The look at the first character spares the parser HTML pages and empty bodies.
    if (response.Succeeded() || !response.body.trimmed().startsWith('{')) return std::nullopt;
    auto [record, unreadable] = ParseRecord<AuthErrorResponse>(response.body);
    // A JSON object with a missing or blank code counts as an ordinary failure.
    if (!record || record->code.trimmed().isEmpty()) return std::nullopt;
    return record;
}

QString BackendRequest::LoggedBody(const QByteArray& body, const QStringList& secrets) {
    // Masking comes before the cut: a secret that straddles the limit would lose its end and might
    // no longer be recognized. The limit counts characters of the masked text, 16384 of them,
    // whereas the number appended counts the bytes of the original body.
    QString text = Redacted(QString::fromUtf8(body), secrets);
    if (text.size() > kLongestBody) text = text.left(kLongestBody) + QString("… (%1 bytes)").arg(body.size());
    return text;
}

QString BackendRequest::ErrorText(const QString& phrase, const HttpResponse& response, const QStringList& secrets) {
    return ErrorTextWithoutBody(phrase, response) + LoggedBody(response.body, secrets);
}

QString BackendRequest::ErrorTextWithoutBody(const QString& phrase, const HttpResponse& response) {
    return phrase + QString::number(response.status) + " Error=" + response.error + " Body=";
}

}  // namespace velmora
