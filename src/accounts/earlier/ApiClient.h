/*
 * Declares the backend's calls, the records they exchange and the field lists that tie those
 * records to JSON. A call takes the base URL and any token as arguments, and its task yields an
 * Answer with either a record or an error text. Each record has a JsonFields overload below the
 * class, so the two have to be changed together.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/net/Http.h"
#include "platform/net/JsonRecord.h"

namespace velmora {

/// The REST client of the earlier sign-in components: static requests that answer a record or the error text
/// "code error: body". The bearer token goes only to the origin of the base URL.
class ApiClient {
public:
    // Filled by position when the request is written, so the order of members matters if one is
    // added.
    struct GoogleLoginRequest {
        QString idToken;
    };
    struct UserDto {
        QString id, email, displayName, role;
    };
    struct AuthResponse {
        // May be absent: GoogleLoginController then still stores the tokens and leaves the
        // session's user as it was.
        std::optional<UserDto> user;
        QString accessToken, refreshToken;
        int expiresIn = 0;
    };
    struct UserConfigDto {
        // AuthSession keeps this value as its configuration's data path.
        QString data;
        QStringList emails;
        QString colorPalette;
    };
    struct PickDto {
        QString id, catalogItemId, category, family, slug, displayName, thumbnailUrl;
        // Stays false unless the answer sets it.
        bool active = false;
        QString source;
    };
    struct SavedGraveSummary {
        QString id, name, createdAt, thumbnailUrl;
        int partsCount = 0;
    };
    struct AccessResponse {
        // When this is none, AuthSession::StoreAccess leaves the configuration it already has in
        // place.
        std::optional<UserConfigDto> config;
        /// None when the answer has no list.
        std::optional<std::vector<PickDto>> picks;
        // CustomBackgroundLoader takes an empty address to mean that there is no picture to load.
        QString customImageUrl;
    };
    struct RefreshRequest {
        QString refreshToken;
    };
    struct RefreshResponse {
        QString accessToken, refreshToken;
        int expiresIn = 0;
    };

    // The outcome of a call. An empty error means success, and on failure the record is none.
    template <class Record>
    struct Answer {
        // Answers are built by position, as in {std::nullopt, error}, so the record has to stay
        // the first member.
        std::optional<Record> record;
        QString error;
    };

    // The parameters of these coroutines are taken by value, so that the coroutine owns its copies
    // while the request is under way; references could outlive the caller's strings.
    static Task<Answer<AuthResponse>> LoginWithGoogle(QString baseUrl, QString idToken);
    static Task<Answer<RefreshResponse>> Refresh(QString baseUrl, QString refreshToken);
    static Task<Answer<AccessResponse>> GetMyAccess(QString baseUrl, QString accessToken);
    static Task<Answer<UserConfigDto>> GetMyConfig(QString baseUrl, QString accessToken);
    static Task<Answer<SavedGraveSummary>> SaveDesign(QString baseUrl, QString accessToken, QByteArray designJson,
                                                      QByteArray thumbnailPng, QString optionalName);

private:
    // Post and Get return the body unread. A successful request with an empty body still gives a
    // record, an empty byte array, and it is the parsing that decides about it.
    static Task<Answer<QByteArray>> Post(QString url, QByteArray json, QString bearer);
    static Task<Answer<QByteArray>> Get(QString url, QString bearer);
};

// The overloads are told apart by the pointer's type alone. The parameter is unnamed and never
// read, so a null pointer of the record's type is enough to choose one.
constexpr auto JsonFields(const ApiClient::GoogleLoginRequest*) {
    return std::tuple{VELMORA_FIELD(ApiClient::GoogleLoginRequest, idToken)};
}
constexpr auto JsonFields(const ApiClient::UserDto*) {
    using R = ApiClient::UserDto;
    return std::tuple{VELMORA_FIELD(R, id), VELMORA_FIELD(R, email), VELMORA_FIELD(R, displayName),
                      VELMORA_FIELD(R, role)};
}
constexpr auto JsonFields(const ApiClient::AuthResponse*) {
    using R = ApiClient::AuthResponse;
    return std::tuple{VELMORA_FIELD(R, user), VELMORA_FIELD(R, accessToken), VELMORA_FIELD(R, refreshToken),
                      VELMORA_FIELD(R, expiresIn)};
}
constexpr auto JsonFields(const ApiClient::UserConfigDto*) {
    using R = ApiClient::UserConfigDto;
    return std::tuple{VELMORA_FIELD(R, data), VELMORA_FIELD(R, emails), VELMORA_FIELD(R, colorPalette)};
}
// A member added to PickDto needs its entry in this tuple too.
constexpr auto JsonFields(const ApiClient::PickDto*) {
    using R = ApiClient::PickDto;
    return std::tuple{VELMORA_FIELD(R, id),           VELMORA_FIELD(R, catalogItemId), VELMORA_FIELD(R, category),
                      VELMORA_FIELD(R, family),       VELMORA_FIELD(R, slug),          VELMORA_FIELD(R, displayName),
                      VELMORA_FIELD(R, thumbnailUrl), VELMORA_FIELD(R, active),        VELMORA_FIELD(R, source)};
}
constexpr auto JsonFields(const ApiClient::SavedGraveSummary*) {
    using R = ApiClient::SavedGraveSummary;
    return std::tuple{VELMORA_FIELD(R, id), VELMORA_FIELD(R, name), VELMORA_FIELD(R, createdAt),
                      VELMORA_FIELD(R, thumbnailUrl), VELMORA_FIELD(R, partsCount)};
}
constexpr auto JsonFields(const ApiClient::AccessResponse*) {
    using R = ApiClient::AccessResponse;
    return std::tuple{VELMORA_FIELD(R, config), VELMORA_FIELD(R, picks), VELMORA_FIELD(R, customImageUrl)};
}
constexpr auto JsonFields(const ApiClient::RefreshRequest*) {
    return std::tuple{VELMORA_FIELD(ApiClient::RefreshRequest, refreshToken)};
}
constexpr auto JsonFields(const ApiClient::RefreshResponse*) {
    using R = ApiClient::RefreshResponse;
    return std::tuple{VELMORA_FIELD(R, accessToken), VELMORA_FIELD(R, refreshToken), VELMORA_FIELD(R, expiresIn)};
}

}  // namespace velmora
