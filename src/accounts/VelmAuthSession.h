#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "accounts/BackendAccessClient.h"
#include "accounts/BackendAuthClient.h"
#include "platform/scene/Component.h"

namespace velmora {

/// The signed-in account of the process: its tokens, the user and the access record that the backend last gave.
///
/// There is one, found through Current, on an object of its own that outlives every scene; EnsureExists makes it
/// the first time it is asked for, and a second one destroys itself when it wakes. The tokens and the user are also
/// kept in the preferences, the tokens sealed (TokenProtection), so that the next start can resume the session; the
/// access record lives in memory only. Everything here is written only through the operations below.
class VelmAuthSession : public Component {
public:
    using Picks = std::vector<BackendAccessClient::PickDto>;
    /// One list object per stored access record, shared with whoever reads it: a new record is a new object.
    using PicksPtr = std::shared_ptr<const Picks>;

    static constexpr auto AccessTokenKey = "velm.auth.access_token";
    static constexpr auto RefreshTokenKey = "velm.auth.refresh_token";
    static constexpr auto UserIdKey = "velm.auth.user_id";
    static constexpr auto UserEmailKey = "velm.auth.user_email";
    static constexpr auto UserDisplayNameKey = "velm.auth.user_display_name";
    static constexpr auto UserRoleKey = "velm.auth.user_role";

    /// None before the first EnsureExists.
    static VelmAuthSession* Current();
    static VelmAuthSession& EnsureExists();

    /// Remembers the configuration for token refreshes; a missing one is refused with a warning.
    void ConfigureBackend(BackendConfigPtr config);

    /// Tokens and, when the answer has one, the user; both persisted. A missing answer is refused with a warning.
    void SetAuth(const BackendAuthClient::AuthResponse* auth);
    void SetTokens(const QString& accessToken, const QString& refreshToken, bool persist);
    void SetUser(const QString& id, const QString& email, const QString& displayName, const QString& role,
                 bool persist);
    /// Takes the access record, the picks as a new list. A missing record is refused with a warning.
    void SetAccess(const BackendAccessClient::AccessResponse* access);
    /// Signs out here: forgets tokens, user and access record, in memory and in the preferences. The outcome of the
    /// last token refresh and the configuration stay. An answer that was asked for before it is stored nowhere.
    void Clear();
    /// Counts the Clears. A caller that asks the backend for something to store here notes it before it asks, and
    /// stores the answer only while IsStill(noted) holds: a sign-out in the meantime is final.
    int Generation() const { return generation_; }
    bool IsStill(int generation) const { return generation == generation_; }
    /// Reads tokens and user from the preferences; true when there is a refresh token to resume with. A token that
    /// cannot be unsealed counts as none.
    bool TryLoadCachedSession();
    /// Logs the state, the tokens only as whether there are any.
    void Dump(const QString& label) const;

    /// Renews the access token with the refresh token. Only one refresh runs at a time: a caller that comes while one
    /// runs waits for it and shares its outcome. The refresh itself runs on the session, so a caller that is
    /// destroyed meanwhile leaves nothing behind. Read LastTokenRefreshSucceeded afterwards.
    Routine RefreshTokensRoutine();

    bool IsTokenRefreshing() const { return tokenRefreshing_; }
    bool LastTokenRefreshSucceeded() const { return lastRefreshSucceeded_; }
    /// Empty after a success.
    const QString& LastTokenRefreshError() const { return lastRefreshError_; }

    const QString& AccessToken() const { return accessToken_; }
    const QString& RefreshToken() const { return refreshToken_; }
    const QString& UserId() const { return userId_; }
    const QString& UserEmail() const { return userEmail_; }
    const QString& UserDisplayName() const { return userDisplayName_; }
    const QString& UserRole() const { return userRole_; }

    const QString& Country() const { return country_; }
    const QString& Language() const { return language_; }
    const QString& ConfigDataPath() const { return configDataPath_; }
    /// None without an access record, or with one without config.
    const std::optional<QStringList>& ConfigEmails() const { return configEmails_; }
    const QString& ConfigColorPalette() const { return configColorPalette_; }
    /// None without an access record.
    const PicksPtr& GetPicks() const { return picks_; }
    const QString& CustomImageUrl() const { return customImageUrl_; }
    bool HasAccessLoaded() const { return hasAccessLoaded_; }

    bool IsAuthenticated() const { return !accessToken_.isEmpty(); }
    bool HasUser() const { return !userId_.isEmpty() || !userEmail_.isEmpty() || !userDisplayName_.isEmpty(); }
    bool IsReady() const { return IsAuthenticated() && HasUser(); }
    bool IsFullyReady() const { return IsReady() && hasAccessLoaded_; }

    /// Tells this session apart from others in the log.
    int InstanceId() const { return instanceId_; }

protected:
    void Awake() override;

private:
    Routine RunTokenRefresh();
    void HoldTokens() const;

    BackendConfigPtr backendConfig_;
    bool tokenRefreshing_ = false;
    bool lastRefreshSucceeded_ = false;
    QString lastRefreshError_;

    QString accessToken_, refreshToken_;
    QString userId_, userEmail_, userDisplayName_, userRole_;
    QString country_, language_, configDataPath_;
    std::optional<QStringList> configEmails_;
    QString configColorPalette_;
    PicksPtr picks_;
    QString customImageUrl_;
    bool hasAccessLoaded_ = false;
    int generation_ = 0;
    int instanceId_ = 0;
};

}  // namespace velmora
