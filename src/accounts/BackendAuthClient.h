#pragma once

#include <optional>

#include "accounts/BackendRequest.h"
#include "platform/net/JsonRecord.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace velmora {

/// Signs the user in at the maker's backend (Google ID token, e-mail and password, Apple one-time code), renews
/// tokens and revokes a refresh token. A component of the login scene; its wake creates the session and hands it the
/// configuration, which is how the session can renew tokens later.
///
/// Each request is awaited and answers once. It keeps no state, so several may run at once; the answers are stored
/// by the caller. No token, password or code reaches the log: raw answers are logged with their tokens masked.
class BackendAuthClient : public Component {
public:
    struct GoogleLoginRequest {
        QString idToken;
    };
    struct PasswordLoginRequest {
        QString email, password;
    };
    struct AppleExchangeRequest {
        QString code;
    };
    struct AppleLoginRequest {
        QString idToken;
    };
    struct RefreshRequest {
        QString refreshToken;
    };
    struct LogoutRequest {
        QString refreshToken;
    };
    struct UserDto {
        QString id, email, displayName, role;
    };
    struct AuthResponse {
        QString accessToken, refreshToken;
        int expiresIn = 0;
        QString verificationStatus;
        std::optional<UserDto> user;
    };
    struct RefreshResponse {
        QString accessToken, refreshToken;
        int expiresIn = 0;
        QString verificationStatus;
    };
    /// The body of a refused sign-in or refresh.
    using AuthErrorResponse = velmora::AuthErrorResponse;

    static constexpr auto GoogleLoginEndpoint = "/auth/google";
    static constexpr auto PasswordLoginEndpoint = "/auth/login";
    static constexpr auto LogoutEndpoint = "/auth/logout";
    static constexpr auto AppleLoginEndpoint = "/auth/apple";
    static constexpr auto RefreshEndpoint = "/auth/refresh";

    BackendConfigPtr backendConfig;
    bool logRawResponse = true;

    Task<BackendAnswer<AuthResponse>> LoginWithGoogle(QString idToken) const;
    /// Sends the e-mail trimmed and the password as typed.
    Task<BackendAnswer<AuthResponse>> LoginWithEmail(QString email, QString password) const;
    /// Exchanges the one-time code of an Apple sign-in at the configuration's exchange endpoint.
    Task<BackendAnswer<AuthResponse>> LoginWithAppleCode(QString code) const;
    /// With a native Apple identity token; nothing here has one.
    Task<BackendAnswer<AuthResponse>> LoginWithApple(QString idToken) const;
    Task<BackendAnswer<RefreshResponse>> Refresh(QString refreshToken) const;

    /// For components without a sign-in client. A refresh that failed at the HTTP level raises AccessError once the
    /// answer is in.
    static Task<BackendAnswer<RefreshResponse>> RefreshWithConfig(BackendConfigPtr config, QString refreshToken);
    /// Answers the error text; empty when the token was revoked.
    static Task<QString> LogoutWithConfig(BackendConfigPtr config, QString accessToken, QString refreshToken);

    /// The error body of a backend error text, when it is a JSON object with a code. The text's secrets are masked,
    /// so an answer's own outcome is its refusal, which was read before.
    static std::optional<AuthErrorResponse> TryParseAuthError(const QString& error);

    /// A refresh was refused, or got no answer: the session is probably over.
    static inline Event<> AccessError;

protected:
    void Awake() override;
};

constexpr auto JsonFields(const BackendAuthClient::GoogleLoginRequest*) {
    return std::tuple{VELMORA_FIELD(BackendAuthClient::GoogleLoginRequest, idToken)};
}
constexpr auto JsonFields(const BackendAuthClient::PasswordLoginRequest*) {
    using R = BackendAuthClient::PasswordLoginRequest;
    return std::tuple{VELMORA_FIELD(R, email), VELMORA_FIELD(R, password)};
}
constexpr auto JsonFields(const BackendAuthClient::AppleExchangeRequest*) {
    return std::tuple{VELMORA_FIELD(BackendAuthClient::AppleExchangeRequest, code)};
}
constexpr auto JsonFields(const BackendAuthClient::AppleLoginRequest*) {
    return std::tuple{VELMORA_FIELD(BackendAuthClient::AppleLoginRequest, idToken)};
}
constexpr auto JsonFields(const BackendAuthClient::RefreshRequest*) {
    return std::tuple{VELMORA_FIELD(BackendAuthClient::RefreshRequest, refreshToken)};
}
constexpr auto JsonFields(const BackendAuthClient::LogoutRequest*) {
    return std::tuple{VELMORA_FIELD(BackendAuthClient::LogoutRequest, refreshToken)};
}
constexpr auto JsonFields(const BackendAuthClient::UserDto*) {
    using R = BackendAuthClient::UserDto;
    return std::tuple{VELMORA_FIELD(R, id), VELMORA_FIELD(R, email), VELMORA_FIELD(R, displayName),
                      VELMORA_FIELD(R, role)};
}
constexpr auto JsonFields(const BackendAuthClient::AuthResponse*) {
    using R = BackendAuthClient::AuthResponse;
    return std::tuple{VELMORA_FIELD(R, accessToken), VELMORA_FIELD(R, refreshToken), VELMORA_FIELD(R, expiresIn),
                      VELMORA_FIELD(R, verificationStatus), VELMORA_FIELD(R, user)};
}
constexpr auto JsonFields(const BackendAuthClient::RefreshResponse*) {
    using R = BackendAuthClient::RefreshResponse;
    return std::tuple{VELMORA_FIELD(R, accessToken), VELMORA_FIELD(R, refreshToken), VELMORA_FIELD(R, expiresIn),
                      VELMORA_FIELD(R, verificationStatus)};
}

}  // namespace velmora
