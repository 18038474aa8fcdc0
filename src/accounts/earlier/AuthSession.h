#pragma once

#include "accounts/earlier/ApiClient.h"
#include "platform/scene/Component.h"

namespace velmora {

/// The session holder of the earlier sign-in components. Nothing makes one current: it has no wake step, so Current
/// stays none and the components that look for it find none. Its state lives in its scene only; it writes its tokens
/// to the preferences, sealed as the live session's are, and never reads them back.
class AuthSession : public Component {
public:
    static inline Ref<AuthSession> Current;

    const QString& AccessToken() const { return accessToken_; }
    const QString& RefreshToken() const { return refreshToken_; }
    const QString& UserId() const { return userId_; }
    const QString& UserEmail() const { return userEmail_; }
    const QString& UserDisplayName() const { return userDisplayName_; }
    const QString& UserRole() const { return userRole_; }
    const QString& ConfigDataPath() const { return configDataPath_; }
    const QStringList& ConfigEmails() const { return configEmails_; }
    const QString& ConfigColorPalette() const { return configColorPalette_; }
    const std::optional<std::vector<ApiClient::PickDto>>& Picks() const { return picks_; }
    const QString& CustomImageUrl() const { return customImageUrl_; }

    void SetTokens(const QString& accessToken, const QString& refreshToken);
    void SetUser(const QString& id, const QString& email, const QString& displayName, const QString& role);
    void SetConfig(const QString& dataPath, const QStringList& emails, const QString& colorPalette);
    void SetAccessExtras(std::optional<std::vector<ApiClient::PickDto>> picks, const QString& customImageUrl);
    /// Forgets the tokens here and in the preferences; user and configuration stay.
    void Clear();

    /// Stores an access record as the earlier components do: the configuration when there is one, picks and image.
    void StoreAccess(const ApiClient::AccessResponse* access);

private:
    static constexpr auto PrefAccessToken = "auth.access_token";
    static constexpr auto PrefRefreshToken = "auth.refresh_token";

    QString accessToken_, refreshToken_;
    QString userId_, userEmail_, userDisplayName_, userRole_;
    QString configDataPath_;
    QStringList configEmails_;
    QString configColorPalette_;
    std::optional<std::vector<ApiClient::PickDto>> picks_;
    QString customImageUrl_;
};

}  // namespace velmora
