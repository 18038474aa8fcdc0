/*
 * Keeps the tokens, user, configuration and picks in memory, and writes the tokens to the
 * preferences as well. StoreAccess spreads an access record over SetConfig and SetAccessExtras.
 */
#include "accounts/earlier/AuthSession.h"

#include "accounts/TokenProtection.h"
#include "platform/Log.h"
#include "platform/device/Preferences.h"

namespace velmora {

void AuthSession::SetTokens(const QString& accessToken, const QString& refreshToken) {
    accessToken_ = accessToken;
    refreshToken_ = refreshToken;
    // Only the sealed form goes to the preferences; the members above hold the plain tokens that
    // requests need.
    Preferences::SetString(PrefAccessToken, TokenProtection::Seal(accessToken));
    Preferences::SetString(PrefRefreshToken, TokenProtection::Seal(refreshToken));
    Preferences::Save();
}

void AuthSession::SetUser(const QString& id, const QString& email, const QString& displayName, const QString& role) {
    userId_ = id;
    userEmail_ = email;
    userDisplayName_ = displayName;
    userRole_ = role;
}

void AuthSession::SetConfig(const QString& dataPath, const QStringList& emails, const QString& colorPalette) {
    configDataPath_ = dataPath;
    configEmails_ = emails;
    configColorPalette_ = colorPalette;
}

void AuthSession::SetAccessExtras(std::optional<std::vector<ApiClient::PickDto>> picks, const QString& customImageUrl) {
    picks_ = std::move(picks);
    customImageUrl_ = customImageUrl;
    // Counts the member, since the parameter has been moved from. The address tells one instance
    // from another in the log.
    Log::Info("[PicksDbg] SetAccessExtras picks=" + (picks_ ? QString::number(picks_->size()) : QString("null")) +
              " authSessionInstance=" + QString::number(reinterpret_cast<quintptr>(this)));
}

void AuthSession::Clear() {
    accessToken_ = refreshToken_ = QString();
    Preferences::DeleteKey(PrefAccessToken);
    Preferences::DeleteKey(PrefRefreshToken);
    Preferences::Save();
}

void AuthSession::StoreAccess(const ApiClient::AccessResponse* access) {
    if (access && access->config) SetConfig(access->config->data, access->config->emails, access->config->colorPalette);
    // Picks and image are replaced every time, unlike the configuration. A record with 3 picks and
    // no configuration sets 3 picks and keeps the old emails; a null record empties picks and
    // image.
    SetAccessExtras(access ? access->picks : std::nullopt, access ? access->customImageUrl : QString());
}

}  // namespace velmora
