/*
 * Sends the backend's requests and turns each answer into a typed record or an error text. The
 * JSON calls go through Post or Get, which return the raw body, and Parsed then reads the record
 * from it. SaveDesign builds its own form request but ends in the same Parsed step. A failure at
 * any stage travels on as text in Answer::error, so callers test that first. No state is kept
 * between calls.
 */
#include "accounts/earlier/ApiClient.h"

#include "platform/Log.h"
#include "platform/net/Redact.h"

namespace velmora {
namespace {

HttpRequest Request(QByteArray method, const QString& url, const QString& bearer) {
    HttpRequest request;
    request.method = std::move(method);
    request.url = QUrl(url);
    request.bearerToken = bearer;
    // Read from request.url, so the address has to be set before this line.
    request.tokenOrigins = {Http::Origin(request.url)};
    return request;
}

/// "code error: body", with the body's secrets masked.
QString ErrorText(const HttpResponse& response, const QString& bearer) {
    // The last two texts go in with one arg call, so a "%3" inside the error text is not taken for
    // a place to fill. Status 401, error "Unauthorized" and body "expired" give "401 Unauthorized:
    // expired". The result is never empty, which lets an empty error mean success.
    return QString("%1 %2: %3")
        .arg(response.status)
        .arg(response.error, Redacted(QString::fromUtf8(response.body), {bearer}));
}

template <class Record>
ApiClient::Answer<Record> Parsed(const ApiClient::Answer<QByteArray>& body) {
    // An earlier error is passed on unchanged, before the body is looked at.
    if (!body.error.isEmpty()) return {std::nullopt, body.error};
    if (!body.record) return {std::nullopt, "The answer is empty."};
    auto [record, unreadable] = ParseRecord<Record>(*body.record);
    if (!unreadable.isEmpty()) return {std::nullopt, "The answer cannot be read: " + unreadable};
    return {std::move(record), {}};
}

}  // namespace

Task<ApiClient::Answer<QByteArray>> ApiClient::Post(QString url, QByteArray json, QString bearer) {
    HttpRequest request = Request("POST", url, bearer);
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = std::move(json);
    const HttpResponse response = co_await Http::Send(std::move(request));
    // The request has been moved away by now; the bearer to mask comes from the coroutine's own
    // parameter.
    if (!response.Succeeded()) co_return Answer<QByteArray>{std::nullopt, ErrorText(response, bearer)};
    co_return Answer<QByteArray>{response.body, {}};
}

Task<ApiClient::Answer<QByteArray>> ApiClient::Get(QString url, QString bearer) {
    const HttpResponse response = co_await Http::Send(Request("GET", url, bearer));
    if (!response.Succeeded()) co_return Answer<QByteArray>{std::nullopt, ErrorText(response, bearer)};
    co_return Answer<QByteArray>{response.body, {}};
}

Task<ApiClient::Answer<ApiClient::AuthResponse>> ApiClient::LoginWithGoogle(QString baseUrl, QString idToken) {
    // The bearer is empty because this call is what first obtains an access token.
    co_return Parsed<AuthResponse>(co_await Post(baseUrl + "/auth/google", WriteJson(GoogleLoginRequest{idToken}), {}));
}

Task<ApiClient::Answer<ApiClient::RefreshResponse>> ApiClient::Refresh(QString baseUrl, QString refreshToken) {
    co_return Parsed<RefreshResponse>(
        co_await Post(baseUrl + "/auth/refresh", WriteJson(RefreshRequest{refreshToken}), {}));
}

Task<ApiClient::Answer<ApiClient::AccessResponse>> ApiClient::GetMyAccess(QString baseUrl, QString accessToken) {
    const Answer<QByteArray> body = co_await Get(baseUrl + "/me/access", accessToken);
    if (!body.error.isEmpty()) {
        Log::Warning("[PicksDbg] /me/access ERROR: " + body.error);
        co_return Answer<AccessResponse>{std::nullopt, body.error};
    }
    const QByteArray bytes = body.record.value_or(QByteArray());
    // Logs whether the raw bytes name the list, so that the later count can be compared with it: a
    // body of {"picks":[]} has length 12 and a parsed count of 0.
    Log::Info(QString("[PicksDbg] /me/access ok len=%1 containsPicks=%2")
                  .arg(bytes.size())
                  .arg(ToText(bytes.contains("\"picks\""))));
    Answer<AccessResponse> access = Parsed<AccessResponse>(body);
    // The conditional yields a temporary copy, which the const reference keeps alive until the
    // function ends. A failed parse is logged as "null" too, like an absent list.
    const auto& picks = access.record ? access.record->picks : std::nullopt;
    Log::Info("[PicksDbg] parsed picks=" + (picks ? QString::number(picks->size()) : QString("null")));
    co_return access;
}

Task<ApiClient::Answer<ApiClient::UserConfigDto>> ApiClient::GetMyConfig(QString baseUrl, QString accessToken) {
    co_return Parsed<UserConfigDto>(co_await Get(baseUrl + "/me/config", accessToken));
}

Task<ApiClient::Answer<ApiClient::SavedGraveSummary>> ApiClient::SaveDesign(QString baseUrl, QString accessToken,
                                                                            QByteArray designJson,
                                                                            QByteArray thumbnailPng,
                                                                            QString optionalName) {
    HttpRequest request = Request("POST", baseUrl + "/me/velmora/saved-graves", accessToken);
    request.form.push_back({"design", designJson, {}, {}});
    // An empty name or thumbnail leaves its part out of the form instead of sending an empty one.
    if (!optionalName.isEmpty()) request.form.push_back({"name", optionalName.toUtf8(), {}, {}});
    if (!thumbnailPng.isEmpty()) request.form.push_back({"thumbnail", thumbnailPng, "image/png", "thumb.png"});
    const HttpResponse response = co_await Http::Send(std::move(request));
    if (!response.Succeeded()) co_return Answer<SavedGraveSummary>{std::nullopt, ErrorText(response, accessToken)};
    // The body is wrapped as a successful Answer so that Parsed can be used here as well.
    co_return Parsed<SavedGraveSummary>(Answer<QByteArray>{response.body, {}});
}

}  // namespace velmora
