#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "accounts/BackendConfig.h"
#include "platform/net/Http.h"
#include "platform/net/JsonRecord.h"

namespace velmora {

/// The JSON body of a refused request, which tells the account outcome of a refused sign-in or refresh.
struct AuthErrorResponse {
    QString code, message, verificationStatus, note;
};

constexpr auto JsonFields(const AuthErrorResponse*) {
    return std::tuple{VELMORA_FIELD(AuthErrorResponse, code), VELMORA_FIELD(AuthErrorResponse, message),
                      VELMORA_FIELD(AuthErrorResponse, verificationStatus), VELMORA_FIELD(AuthErrorResponse, note)};
}

/// What a backend request answers: a record and no error text on success, no record and the error text on failure.
/// An upload, list or detail request whose answer holds no record answers neither.
template <class Record>
struct BackendAnswer {
    std::optional<Record> record;
    /// Logged and shown, so its secrets are masked: read no outcome from it.
    QString error;
    /// The body of a refusal with a code, read as it came, before anything was masked.
    std::optional<AuthErrorResponse> refusal;
};

/// What a request that answers yes or no answers.
struct BackendOutcome {
    bool ok = false;
    QString error;
};

/// The conventions that every request to the backend follows.
namespace BackendRequest {

/// The base without its trailing "/" and the path without its leading "/", joined by one "/".
QString BuildUrl(QString base, QString path);

/// An id as one segment of a path, percent-encoded; none for "." and "..", which would name another path.
std::optional<QString> PathSegment(const QString& id);

/// "BackendConfig missing." or "API base URL missing." for a configuration that cannot serve; empty for one that can.
QString CheckConfig(const BackendConfig* config);

/// A request with "Accept: application/json", and the bearer token for the origins that the configuration trusts.
HttpRequest Make(const BackendConfig& config, QByteArray method, const QString& url, const QString& accessToken = {});
/// As Make, with a JSON body.
HttpRequest MakeJson(const BackendConfig& config, const QString& url, QByteArray json, const QString& accessToken = {});

/// The backend error text: the failure phrase (which ends in "HTTP="), the status, " Error=", the HTTP layer's
/// description, " Body=" and the answer's body, whose secrets, and the given ones, are masked.
QString ErrorText(const QString& phrase, const HttpResponse& response, const QStringList& secrets = {});
/// The same without the body, for requests that read none.
QString ErrorTextWithoutBody(const QString& phrase, const HttpResponse& response);

/// The refusal that a failed answer's body tells, when it is a JSON object with a code.
std::optional<AuthErrorResponse> Refusal(const HttpResponse& response);

/// The body as text, with its secrets masked, for the raw-answer log lines.
QString LoggedBody(const QByteArray& body, const QStringList& secrets = {});

}  // namespace BackendRequest

}  // namespace velmora
