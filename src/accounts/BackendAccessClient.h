#pragma once

#include <optional>
#include <vector>

#include "accounts/BackendRequest.h"
#include "platform/net/JsonRecord.h"
#include "platform/scene/Component.h"
#include "saved_designs/document/VelmSavedDesignDocument.h"

namespace velmora {

/// The signed-in user's own requests, each with the access token: the access record, the saved designs and the
/// deletion of the account. Every scene that needs them carries one; like the sign-in client it keeps no state, so
/// requests of different callers may run at once.
///
/// An expired token shows as "HTTP=401" in the error text; renewing it is the caller's business (VelmAccessRefresher).
class BackendAccessClient : public Component {
public:
    struct UserConfigDto {
        /// A data reference that nothing reads.
        QString data;
        /// Inquiry recipients.
        QStringList emails;
        QString colorPalette;
    };
    /// A catalog product picked for the user's company.
    struct PickDto {
        QString id, catalogItemId, category, family;
        /// The product's remote content address.
        QString slug;
        QString displayName, thumbnailUrl;
        bool active = false;
        QString source;
    };
    /// What the user may see and how the company looks. Held in memory only.
    struct AccessResponse {
        std::optional<UserConfigDto> config;
        std::vector<PickDto> picks;
        QString customImageUrl, country, language;
    };
    /// The answer of an upload.
    struct SavedGraveSummary {
        QString id, name, createdAt, thumbnailUrl;
        int partsCount = 0;
    };

    static constexpr auto MyAccessEndpoint = "/me/access";
    static constexpr auto SavedGravesEndpoint = "/me/velmora/saved-graves";
    static constexpr auto DeleteAccountEndpoint = "/me/account";

    BackendConfigPtr backendConfig;
    bool logRawResponse = true;

    Task<BackendAnswer<AccessResponse>> GetMyAccess(QString accessToken) const;
    /// A multipart form of "design", then "name" when there is one, then "thumbnail" when there are bytes.
    Task<BackendAnswer<SavedGraveSummary>> SaveDesign(QString accessToken, QByteArray designJson, QString name = {},
                                                      QByteArray thumbnailJpeg = {}) const;
    Task<BackendAnswer<VelmSavedGraveListResponse>> GetSavedGraves(QString accessToken) const;
    Task<BackendAnswer<VelmSavedGraveDetailDto>> GetSavedGraveDetail(QString accessToken, QString id) const;
    Task<BackendOutcome> DeleteSavedGrave(QString accessToken, QString id) const;
    Task<BackendOutcome> DeleteAccount(QString accessToken) const;
    /// The answers' bodies unread, for developers.
    Task<BackendAnswer<QString>> DebugGetSavedGravesRaw(QString accessToken) const;
    Task<BackendAnswer<QString>> DebugGetSavedGraveDetailRaw(QString accessToken, QString id) const;

    /// A picture from the backend, such as the customer logo or a design's thumbnail: with the token when the
    /// address is the backend's or one that the configuration trusts, else without it. A path is taken as the
    /// backend's.
    static Task<HttpPicture> DownloadPicture(BackendConfigPtr config, QString accessToken, QString address,
                                             int stallTimeout = 0);
};

constexpr auto JsonFields(const BackendAccessClient::UserConfigDto*) {
    using R = BackendAccessClient::UserConfigDto;
    return std::tuple{VELMORA_FIELD(R, data), VELMORA_FIELD(R, emails), VELMORA_FIELD(R, colorPalette)};
}
constexpr auto JsonFields(const BackendAccessClient::PickDto*) {
    using R = BackendAccessClient::PickDto;
    return std::tuple{VELMORA_FIELD(R, id),           VELMORA_FIELD(R, catalogItemId), VELMORA_FIELD(R, category),
                      VELMORA_FIELD(R, family),       VELMORA_FIELD(R, slug),          VELMORA_FIELD(R, displayName),
                      VELMORA_FIELD(R, thumbnailUrl), VELMORA_FIELD(R, active),        VELMORA_FIELD(R, source)};
}
constexpr auto JsonFields(const BackendAccessClient::AccessResponse*) {
    using R = BackendAccessClient::AccessResponse;
    return std::tuple{VELMORA_FIELD(R, config), VELMORA_FIELD(R, picks), VELMORA_FIELD(R, customImageUrl),
                      VELMORA_FIELD(R, country), VELMORA_FIELD(R, language)};
}
constexpr auto JsonFields(const BackendAccessClient::SavedGraveSummary*) {
    using R = BackendAccessClient::SavedGraveSummary;
    return std::tuple{VELMORA_FIELD(R, id), VELMORA_FIELD(R, name), VELMORA_FIELD(R, createdAt),
                      VELMORA_FIELD(R, thumbnailUrl), VELMORA_FIELD(R, partsCount)};
}

}  // namespace velmora
