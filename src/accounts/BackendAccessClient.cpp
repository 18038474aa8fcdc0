/*
 * Sends the signed-in user's requests and turns each reply into either a record or an error text.
 * The public methods check their inputs first and answer a refusal without touching the network.
 * Otherwise they start a coroutine that owns copies of the configuration, the token and the texts,
 * so a running request does not depend on the component that began it. Lists and details, raw
 * bodies and deletions each share one such coroutine, while the access record and the upload have
 * their own. Tokens are passed along to the helpers that prepare bodies for the log.
 */
#include "accounts/BackendAccessClient.h"

#include "platform/Log.h"

namespace velmora {
namespace {

using AccessResponse = BackendAccessClient::AccessResponse;
using SavedGraveSummary = BackendAccessClient::SavedGraveSummary;

// Returns the first problem as text, or an empty text when the request may go out. Callers
// dereference the configuration only after an empty result.
QString Check(const BackendConfig* config, const QString& accessToken) {
    if (QString missing = BackendRequest::CheckConfig(config); !missing.isEmpty()) return missing;
    if (accessToken.isEmpty()) return "Access token missing.";
    return {};
}

// Exactly one of the two is meant to be used: callers test error first and read url only when it
// is empty.
struct SavedGraveUrl {
    QString url;
    /// Why there is none.
    QString error;
};

/// The id as the last segment of a saved design's address, after the checks that every request makes.
SavedGraveUrl SavedGrave(const BackendConfig* config, const QString& accessToken, const QString& id) {
    if (QString missing = Check(config, accessToken); !missing.isEmpty()) return {{}, missing};
    if (id.isEmpty()) return {{}, "Saved grave id missing."};
    const auto segment = BackendRequest::PathSegment(id);
    // An id that cannot stand as one path segment is refused here and never becomes part of an
    // address.
    if (!segment) return {{}, "Saved grave id invalid."};
    return {BackendRequest::BuildUrl(config->apiBaseUrl(), BackendAccessClient::SavedGravesEndpoint) + '/' + *segment,
            {}};
}

QString UrlOf(const BackendConfig& config, const char* path) {
    return BackendRequest::BuildUrl(config.apiBaseUrl(), path);
}

// This is no coroutine: the line is logged and the request built before it returns, so the
// references need to live only for the call. The address is appended directly, which is why the
// request lines end with a blank.
Task<HttpResponse> Send(const BackendConfig& config, QByteArray method, const QString& url, const QString& token,
                        const QString& requestLine) {
    Log::Info("[BackendAccess] " + requestLine + url);
    return Http::Send(BackendRequest::Make(config, std::move(method), url, token));
}

// Logs the error and returns the same text for the caller's answer. The phrases end in "HTTP=",
// and callers recognise an expired token by the "HTTP=401" that results. Without the body, the
// token is not needed either.
QString Failed(const QString& phrase, const HttpResponse& response, const QString& token, bool withBody = true) {
    const QString error = withBody ? BackendRequest::ErrorText(phrase, response, {token})
                                   : BackendRequest::ErrorTextWithoutBody(phrase, response);
    Log::Error("[BackendAccess] " + error);
    return error;
}

// Wraps an error found before sending into a task, so that a method which is not itself a
// coroutine can return it like any other answer.
template <class Record>
Task<BackendAnswer<Record>> Answered(QString error) {
    co_return BackendAnswer<Record>{std::nullopt, std::move(error)};
}

Task<BackendOutcome> Refused(QString error) { co_return BackendOutcome{false, std::move(error)}; }

/// A list or a detail record, whose unreadable body is told in full.
template <class Record>
Task<BackendAnswer<Record>> GetDocument(BackendConfigPtr config, QString token, QString url, QString requestLine,
                                        QString failure, QString unreadablePhrase) {
    // All parameters are taken by value, because the coroutine's frame must keep them alive across
    // this wait; references to the caller's strings could dangle by the time the reply is handled.
    const HttpResponse response = co_await Send(*config, "GET", url, token, requestLine);
    if (!response.Succeeded()) co_return BackendAnswer<Record>{std::nullopt, Failed(failure, response, token)};
    auto [record, unreadable] = ParseRecord<Record>(response.body);
    if (!unreadable.isEmpty()) {
        // The body goes into the returned error as well as into the log, so it passes through
        // LoggedBody with the token first.
        const QString error =
            unreadablePhrase + unreadable + "\nBody=" + BackendRequest::LoggedBody(response.body, {token});
        Log::Error("[BackendAccess] " + error);
        co_return BackendAnswer<Record>{std::nullopt, error};
    }
    co_return BackendAnswer<Record>{std::move(record), {}};
}

Task<BackendAnswer<QString>> GetRaw(BackendConfigPtr config, QString token, QString url, QString requestLine,
                                    QString rawLine, QString failure) {
    const HttpResponse response = co_await Send(*config, "GET", url, token, requestLine);
    // Logged before the status is looked at, so the body of a failed request shows up too.
    Log::Info("[BackendAccess] " + rawLine + '\n' + BackendRequest::LoggedBody(response.body, {token}));
    if (!response.Succeeded()) co_return BackendAnswer<QString>{std::nullopt, Failed(failure, response, token)};
    // The caller gets the body itself, not the version prepared for the log. Bytes that are not
    // valid UTF-8 become replacement characters.
    co_return BackendAnswer<QString>{QString::fromUtf8(response.body), {}};
}

Task<BackendOutcome> Delete(BackendConfigPtr config, QString token, QString url, QString requestLine, QString failure,
                            QString deleted) {
    const HttpResponse response = co_await Send(*config, "DELETE", url, token, requestLine);
    // The last argument keeps the reply's body out of the error. A successful reply's body is not
    // read at all; the status alone decides.
    if (!response.Succeeded()) co_return BackendOutcome{false, Failed(failure, response, token, false)};
    Log::Info("[BackendAccess] " + deleted);
    co_return BackendOutcome{true, {}};
}

}  // namespace

Task<BackendAnswer<AccessResponse>> BackendAccessClient::GetMyAccess(QString accessToken) const {
    if (QString error = Check(backendConfig.get(), accessToken); !error.isEmpty())
        return Answered<AccessResponse>(error);
    // The lambda captures nothing on purpose. Its closure is destroyed at the end of this
    // statement while the coroutine may still be suspended, so captures would dangle; parameters
    // are copied into the frame and stay valid.
    return [](BackendConfigPtr config, bool logRaw, QString token) -> Task<BackendAnswer<AccessResponse>> {
        const HttpResponse response = co_await Send(*config, "GET", UrlOf(*config, MyAccessEndpoint), token, "GET ");
        // Comes before the status check, so failed replies are logged raw as well.
        if (logRaw) Log::Info("[BackendAccess] Raw response: " + BackendRequest::LoggedBody(response.body, {token}));
        if (!response.Succeeded()) {
            co_return BackendAnswer<AccessResponse>{std::nullopt,
                                                    Failed("Backend access failed. HTTP=", response, token)};
        }
        auto [record, unreadable] = ParseRecord<AccessResponse>(response.body);
        if (!unreadable.isEmpty())
            co_return BackendAnswer<AccessResponse>{std::nullopt, "Failed to parse AccessResponse: " + unreadable};
        // Parsing can report no error and still yield no record. Turning that into an error means
        // that a successful answer from here always holds a record.
        if (!record) co_return BackendAnswer<AccessResponse>{std::nullopt, "AccessResponse is null."};
        Log::Info(QString("[BackendAccess] Access OK. picks=%1").arg(record->picks.size()));
        co_return BackendAnswer<AccessResponse>{std::move(record), {}};
    }(backendConfig, logRawResponse, accessToken);
}

Task<BackendAnswer<SavedGraveSummary>> BackendAccessClient::SaveDesign(QString accessToken, QByteArray designJson,
                                                                       QString name, QByteArray thumbnailJpeg) const {
    QString error = Check(backendConfig.get(), accessToken);
    // Blank text counts as empty, but the design is sent untrimmed. An earlier error is kept, so a
    // missing token is reported before an empty design.
    if (error.isEmpty() && designJson.trimmed().isEmpty()) error = "Design JSON is empty.";
    if (!error.isEmpty()) return Answered<SavedGraveSummary>(error);

    const QString url = UrlOf(*backendConfig, SavedGravesEndpoint);
    // The form is filled here, before the coroutine starts, so only the finished request has to be
    // handed over.
    HttpRequest request = BackendRequest::Make(*backendConfig, "POST", url, accessToken);
    request.form.push_back({"design", designJson, "application/json", {}});
    // Without a name the part is left out, not sent empty; the same holds for the thumbnail, the
    // one part that carries a file name.
    if (!name.isEmpty()) request.form.push_back({"name", name.toUtf8(), "text/plain", {}});
    if (!thumbnailJpeg.isEmpty()) request.form.push_back({"thumbnail", thumbnailJpeg, "image/jpeg", "thumbnail.jpg"});
    Log::Info("[BackendAccess] POST saved grave " + url);
    // Captures nothing, for the same reason as in GetMyAccess; the request is moved into the frame
    // together with the form's bytes.
    return [](HttpRequest request, bool logRaw) -> Task<BackendAnswer<SavedGraveSummary>> {
        // Copied out before the request is moved away, because the texts below still need it.
        const QString token = request.bearerToken;
        const HttpResponse response = co_await Http::Send(std::move(request));
        if (logRaw) {
            Log::Info("[BackendAccess] SaveDesign raw response: " + BackendRequest::LoggedBody(response.body, {token}));
        }
        if (!response.Succeeded()) {
            co_return BackendAnswer<SavedGraveSummary>{std::nullopt,
                                                       Failed("Save design failed. HTTP=", response, token)};
        }
        auto [record, unreadable] = ParseRecord<SavedGraveSummary>(response.body);
        if (!unreadable.isEmpty()) {
            co_return BackendAnswer<SavedGraveSummary>{std::nullopt,
                                                       "Failed to parse SavedGraveSummary: " + unreadable};
        }
        co_return BackendAnswer<SavedGraveSummary>{std::move(record), {}};
    }(std::move(request), logRawResponse);
}

Task<BackendAnswer<VelmSavedGraveListResponse>> BackendAccessClient::GetSavedGraves(QString accessToken) const {
    if (QString error = Check(backendConfig.get(), accessToken); !error.isEmpty())
        return Answered<VelmSavedGraveListResponse>(error);
    // The configuration may be dereferenced here because Check has passed.
    return GetDocument<VelmSavedGraveListResponse>(backendConfig, accessToken,
                                                   UrlOf(*backendConfig, SavedGravesEndpoint), "GET saved graves ",
                                                   "Get saved graves failed. HTTP=", "Get saved graves parse failed: ");
}

Task<BackendAnswer<VelmSavedGraveDetailDto>> BackendAccessClient::GetSavedGraveDetail(QString accessToken,
                                                                                      QString id) const {
    // SavedGrave makes the shared checks as well, so no separate call to Check is needed.
    const auto [url, error] = SavedGrave(backendConfig.get(), accessToken, id);
    if (!error.isEmpty()) return Answered<VelmSavedGraveDetailDto>(error);
    return GetDocument<VelmSavedGraveDetailDto>(
        backendConfig, accessToken, url, "GET saved grave detail ",
        "Get saved grave detail failed. HTTP=", "Get saved grave detail parse failed: ");
}

Task<BackendOutcome> BackendAccessClient::DeleteSavedGrave(QString accessToken, QString id) const {
    const auto [url, error] = SavedGrave(backendConfig.get(), accessToken, id);
    if (!error.isEmpty()) return Refused(error);
    // The id is used as given in the log line; the address holds its path segment form.
    return Delete(backendConfig, accessToken, url, "DELETE saved grave ",
                  "Delete saved grave failed. HTTP=", "Saved grave deleted. ID=" + id);
}

// Only sends the request. Ending the local session after a success is left to the caller.
Task<BackendOutcome> BackendAccessClient::DeleteAccount(QString accessToken) const {
    if (QString error = Check(backendConfig.get(), accessToken); !error.isEmpty()) return Refused(error);
    return Delete(backendConfig, accessToken, UrlOf(*backendConfig, DeleteAccountEndpoint), "DELETE account ",
                  "Delete account failed. HTTP=", "Account deleted.");
}

// Asks the same address as GetSavedGraves but skips the parsing, so a body that does not fit the
// record can still be looked at.
Task<BackendAnswer<QString>> BackendAccessClient::DebugGetSavedGravesRaw(QString accessToken) const {
    if (QString error = Check(backendConfig.get(), accessToken); !error.isEmpty()) return Answered<QString>(error);
    return GetRaw(backendConfig, accessToken, UrlOf(*backendConfig, SavedGravesEndpoint), "DEBUG GET saved graves ",
                  "DEBUG saved graves raw response:", "Debug get saved graves failed. HTTP=");
}

// An id is checked and placed in the address just as for GetSavedGraveDetail.
Task<BackendAnswer<QString>> BackendAccessClient::DebugGetSavedGraveDetailRaw(QString accessToken, QString id) const {
    const auto [url, error] = SavedGrave(backendConfig.get(), accessToken, id);
    if (!error.isEmpty()) return Answered<QString>(error);
    return GetRaw(backendConfig, accessToken, url, "DEBUG GET saved grave detail ",
                  "DEBUG saved grave detail raw response:", "Debug get saved grave detail failed. HTTP=");
}

Task<HttpPicture> BackendAccessClient::DownloadPicture(BackendConfigPtr config, QString accessToken, QString address,
                                                       int stallTimeout) {
    const bool absolute =
        address.startsWith("http://", Qt::CaseInsensitive) || address.startsWith("https://", Qt::CaseInsensitive);
    const QString url = absolute || !config ? address : BackendRequest::BuildUrl(config->apiBaseUrl(), address);
    // Without a configuration the address is used as given and the token is not attached, since
    // there is nothing to tell which hosts may receive it.
    HttpRequest request =
        config ? BackendRequest::Make(*config, "GET", url, accessToken) : HttpRequest{.url = QUrl(url)};
    // Drops the headers that Make set for backend requests. The token is not among them: it
    // travels in the request's bearerToken.
    request.headers.clear();
    request.stallTimeout = stallTimeout;
    return Http::DownloadPicture(std::move(request));
}

}  // namespace velmora
