/*
 * Exchanges credentials for the backend's tokens, renews them and logs out. The four sign-ins
 * differ only in their checks, endpoint, request record and texts; one shared coroutine sends them
 * and judges the reply. Renewal and logout are static and take the configuration as an argument,
 * so they need no component. Inputs are checked before anything is sent, and an error text stands
 * for failure throughout. Replies without success also carry the backend's refusal, which sets
 * them apart from local errors and unreadable bodies.
 */
#include "accounts/BackendAuthClient.h"

#include "accounts/VelmAuthSession.h"
#include "platform/Log.h"

namespace velmora {
namespace {

using AuthResponse = BackendAuthClient::AuthResponse;
using RefreshResponse = BackendAuthClient::RefreshResponse;
using AuthAnswer = BackendAnswer<AuthResponse>;

/// The texts of one kind of sign-in.
struct SignIn {
    // Starts the error text for a reply without success. It ends in "HTTP=" so that the status can
    // follow.
    const char* failure;
    // Used when the body parsed without an error but gave no record.
    const char* noRecord;
    const char* noAccessToken;
    const char* unreadable;
    // The two prefixes include the log tag because they are logged as they stand; the texts above
    // become answers and have none.
    const char* rawPrefix;
    const char* okPrefix;
};

// The texts are given in the order of SignIn's fields. Several are plain strings of the same type,
// so a swapped pair would compile unnoticed.
constexpr SignIn kGoogle{
    "Backend auth failed. HTTP=",     "AuthResponse is null.",        "AuthResponse accessToken is empty.",
    "Failed to parse AuthResponse: ", "[BackendAuth] Raw response: ", "[BackendAuth] Login OK. User="};
constexpr SignIn kPassword{"Password login failed. HTTP=",
                           "AuthResponse is null.",
                           "AuthResponse accessToken is empty.",
                           "Failed to parse AuthResponse: ",
                           "[BackendAuth] Raw password login response: ",
                           "[BackendAuth] Password login OK. User="};
constexpr SignIn kAppleCode{"Apple backend auth failed. HTTP=",         "Apple AuthResponse is null.",
                            "Apple AuthResponse accessToken is empty.", "Failed to parse Apple AuthResponse: ",
                            "[BackendAuth] Raw Apple response: ",       "[BackendAuth] Apple login OK. User="};
// A missing record and an empty access token share one text here, so the two cases cannot be told
// apart by the answer.
constexpr SignIn kNativeApple{"Native Apple backend auth failed. HTTP=",
                              "Apple AuthResponse invalid.",
                              "Apple AuthResponse invalid.",
                              "Failed to parse Apple AuthResponse: ",
                              "[BackendAuth] Raw native Apple response: ",
                              "[BackendAuth] Native Apple login OK. User="};

// Logs the address but not the JSON, which holds passwords or tokens. The access token stays empty
// for sign-in and renewal; logout passes one.
Task<HttpResponse> Post(const BackendConfig& config, const QString& path, QByteArray json,
                        const QString& accessToken = {}) {
    const QString url = BackendRequest::BuildUrl(config.apiBaseUrl(), path);
    Log::Info("[BackendAuth] POST " + url);
    return Http::Send(BackendRequest::MakeJson(config, url, std::move(json), accessToken));
}

/// The preconditions that every request shares, and then the request's own, in order.
QString Check(const BackendConfig* config, std::initializer_list<std::pair<bool, const char*>> inputs) {
    if (QString missing = BackendRequest::CheckConfig(config); !missing.isEmpty()) return missing;
    // The first pair that is true decides: with both email and password empty the answer is "Email
    // missing." The conditions are computed by the caller before this runs, even when the
    // configuration is null, so they must not dereference it unguarded.
    for (const auto& [isMissing, text] : inputs) {
        if (isMissing) return text;
    }
    return {};
}

// Sends one sign-in and judges the reply. Everything is taken by value because the frame must hold
// it across the wait. At the start secrets holds the credential that was sent; the tokens received
// join it later.
template <class Request>
Task<AuthAnswer> SignInRequest(SignIn kind, BackendConfigPtr config, bool logRaw, QString path, Request body,
                               QStringList secrets) {
    const HttpResponse response = co_await Post(*config, path, WriteJson(body));
    if (!response.Succeeded()) {
        if (logRaw) Log::Info(kind.rawPrefix + BackendRequest::LoggedBody(response.body, secrets));
        const QString error = BackendRequest::ErrorText(kind.failure, response, secrets);
        Log::Error("[BackendAuth] " + error);
        // Only this branch fills the third value, so an answer with a refusal means that the
        // backend itself replied without success.
        co_return AuthAnswer{std::nullopt, error, BackendRequest::Refusal(response)};
    }
    auto [record, unreadable] = ParseRecord<AuthResponse>(response.body);
    // Whatever the body's spelling, the tokens that were read from it are masked by their values.
    if (record) secrets << record->accessToken << record->refreshToken;
    // Stands after the parsing, not directly after the wait, because the new tokens must be in
    // secrets before the body is logged. It still runs for an unreadable body.
    if (logRaw) Log::Info(kind.rawPrefix + BackendRequest::LoggedBody(response.body, secrets));
    if (!unreadable.isEmpty()) co_return AuthAnswer{std::nullopt, kind.unreadable + unreadable};
    if (!record) co_return AuthAnswer{std::nullopt, kind.noRecord};
    // With this check a successful answer always has an access token. The refresh token is not
    // checked.
    if (record->accessToken.isEmpty()) co_return AuthAnswer{std::nullopt, kind.noAccessToken};
    // The user may be absent from a valid reply; the log then shows "null" and the sign-in still
    // succeeds.
    Log::Info(kind.okPrefix + (record->user ? record->user->displayName : QString("null")));
    co_return AuthAnswer{std::move(record), {}};
}

// Lets the sign-in methods, which are not coroutines, return a failed check in the same task type
// as a real reply.
template <class Answer>
Task<Answer> Answered(QString error) {
    co_return Answer{std::nullopt, std::move(error)};
}

}  // namespace

// Hands this component's configuration to the session, which is created first if need be.
void BackendAuthClient::Awake() { VelmAuthSession::EnsureExists().ConfigureBackend(backendConfig); }

Task<AuthAnswer> BackendAuthClient::LoginWithGoogle(QString idToken) const {
    if (QString error = Check(backendConfig.get(), {{idToken.isEmpty(), "Google idToken missing."}}); !error.isEmpty())
        return Answered<AuthAnswer>(error);
    // The token is passed twice: inside the record to be sent, and in the list of secrets to be
    // masked in logged bodies.
    return SignInRequest(kGoogle, backendConfig, logRawResponse, GoogleLoginEndpoint, GoogleLoginRequest{idToken},
                         {idToken});
}

Task<AuthAnswer> BackendAuthClient::LoginWithEmail(QString email, QString password) const {
    // " a@b " is sent as "a@b", and an email of blanks counts as missing. The password is left as
    // typed, since blanks may belong to it.
    email = email.trimmed();
    if (QString error = Check(backendConfig.get(),
                              {{email.isEmpty(), "Email missing."}, {password.isEmpty(), "Password missing."}});
        !error.isEmpty())
        return Answered<AuthAnswer>(error);
    return SignInRequest(kPassword, backendConfig, logRawResponse, PasswordLoginEndpoint,
                         PasswordLoginRequest{email, password}, {password});
}

Task<AuthAnswer> BackendAuthClient::LoginWithAppleCode(QString code) const {
    // The test for a configuration guards the access to its endpoint, because this list is built
    // before Check runs. With none, the pair is false and the shared check reports the problem.
    if (QString error =
            Check(backendConfig.get(), {{backendConfig && backendConfig->appleExchangeEndpoint.trimmed().isEmpty(),
                                         "Apple exchange endpoint missing."},
                                        {code.isEmpty(), "Apple one-time code missing."}});
        !error.isEmpty())
        return Answered<AuthAnswer>(error);
    // Unlike the other sign-ins, this one takes its path from the configuration and not from a
    // constant.
    return SignInRequest(kAppleCode, backendConfig, logRawResponse, backendConfig->appleExchangeEndpoint,
                         AppleExchangeRequest{code}, {code});
}

// Takes an identity token where LoginWithAppleCode takes a one-time code; endpoint and texts
// differ, the handling of the reply does not.
Task<AuthAnswer> BackendAuthClient::LoginWithApple(QString idToken) const {
    if (QString error = Check(backendConfig.get(), {{idToken.isEmpty(), "Apple idToken missing."}}); !error.isEmpty())
        return Answered<AuthAnswer>(error);
    return SignInRequest(kNativeApple, backendConfig, logRawResponse, AppleLoginEndpoint, AppleLoginRequest{idToken},
                         {idToken});
}

Task<BackendAnswer<RefreshResponse>> BackendAuthClient::Refresh(QString refreshToken) const {
    return RefreshWithConfig(backendConfig, std::move(refreshToken));
}

// A static coroutine with its own copies of both arguments, so a renewal keeps running when the
// component that asked for it is gone.
Task<BackendAnswer<RefreshResponse>> BackendAuthClient::RefreshWithConfig(BackendConfigPtr config,
                                                                          QString refreshToken) {
    using Answer = BackendAnswer<RefreshResponse>;
    if (QString error = Check(config.get(), {{refreshToken.isEmpty(), "Refresh token missing."}}); !error.isEmpty())
        co_return Answer{std::nullopt, error};
    const HttpResponse response = co_await Post(*config, RefreshEndpoint, WriteJson(RefreshRequest{refreshToken}));
    if (!response.Succeeded()) {
        const QString error = BackendRequest::ErrorText("Refresh failed. HTTP=", response, {refreshToken});
        Log::Warning("[BackendAuth] " + error);
        // Once the caller has taken the answer and gone on to its next wait.
        AfterThisStep([] { AccessError(); });
        // The refusal lets the caller tell a backend that turned the token down from the failures
        // below, which leave it unset.
        co_return Answer{std::nullopt, error, BackendRequest::Refusal(response)};
    }
    auto [record, unreadable] = ParseRecord<RefreshResponse>(response.body);
    if (!unreadable.isEmpty()) co_return Answer{std::nullopt, "Failed to parse RefreshResponse: " + unreadable};
    // A renewal without a new access token is useless to the caller, so it counts as a failure
    // like a missing record.
    if (!record || record->accessToken.isEmpty()) co_return Answer{std::nullopt, "RefreshResponse invalid."};
    co_return Answer{std::move(record), {}};
}

// Returns an empty text on success and the error otherwise. Both tokens are required: the access
// token authorises the request and the refresh token is its content. The local session is not
// changed here.
Task<QString> BackendAuthClient::LogoutWithConfig(BackendConfigPtr config, QString accessToken, QString refreshToken) {
    if (QString error = Check(config.get(), {{accessToken.isEmpty(), "Access token missing."},
                                             {refreshToken.isEmpty(), "Refresh token missing."}});
        !error.isEmpty())
        co_return error;
    const HttpResponse response =
        co_await Post(*config, LogoutEndpoint, WriteJson(LogoutRequest{refreshToken}), accessToken);
    if (!response.Succeeded()) {
        const QString error = BackendRequest::ErrorText("Logout failed. HTTP=", response, {accessToken, refreshToken});
        Log::Warning("[BackendAuth] " + error);
        co_return error;
    }
    Log::Info("[BackendAuth] Logout successful.");
    co_return QString();
}

// Recovers the backend's error record from an error text made for people. Nullopt means that the
// text holds no such record and can only be shown as it is.
std::optional<BackendAuthClient::AuthErrorResponse> BackendAuthClient::TryParseAuthError(const QString& error) {
    QString body = error.trimmed();
    if (body.isEmpty()) return std::nullopt;
    // Keeps what follows the first marker, 5 being the length of "Body=". From "Login failed.
    // HTTP=401 Body={"code":"X"}" the part {"code":"X"} remains. A text without the marker is
    // tried whole, so a bare JSON object works too.
    if (const qsizetype at = body.indexOf("Body=", 0, Qt::CaseInsensitive); at >= 0) body = body.mid(at + 5).trimmed();
    if (!body.startsWith('{')) return std::nullopt;
    auto [record, unreadable] = ParseRecord<AuthErrorResponse>(body.toUtf8());
    // Callers decide by the code, so JSON without one is treated as no record. A parse error ends
    // here too and is not reported.
    if (!record || record->code.trimmed().isEmpty()) return std::nullopt;
    return record;
}

}  // namespace velmora
