/*
 * Holds the one live session: tokens and user, which can be kept in the preferences too, and the
 * access record. Sign-in, a cached start and a token refresh fill the same token fields, and each
 * change of them is passed on to the log masking through HoldTokens. Clear raises a generation
 * counter, by which answers still on their way are recognised as outdated. A token refresh is
 * split in two: one routine that callers await, and one that runs on the session and makes the
 * request. ConfigureBackend has to come before the first refresh, which fails without a
 * configuration.
 */
#include "accounts/VelmAuthSession.h"

#include "accounts/TokenProtection.h"
#include "common/VelmRuntimeMode.h"
#include "platform/Log.h"
#include "platform/device/Preferences.h"
#include "platform/net/Redact.h"
#include "platform/scene/Object.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

Ref<VelmAuthSession> current;
/// Made by EnsureExists and not yet awake, as inside a scene's creation.
Ref<VelmAuthSession> made;
int instances = 0;

const QString kClearedMeanwhile = "The session was cleared during the token refresh; its answer is dropped.";

// An entry that cannot be unsealed comes back as the empty text, which the session reads as no
// token. The warning names the key, never the value.
QString StoredToken(const char* key) {
    const QString stored = Preferences::GetString(key);
    const auto token = TokenProtection::Unseal(stored);
    if (!token)
        Log::Warning(QString("[VelmAuthSession] The stored entry %1 cannot be unsealed; it counts as none.").arg(key));
    return token.value_or(QString());
}

}  // namespace

VelmAuthSession* VelmAuthSession::Current() { return current; }

VelmAuthSession& VelmAuthSession::EnsureExists() {
    // The second choice covers the time between creation and Awake, when current is still unset:
    // another call in that time gets the same session instead of adding one that would destroy
    // itself on waking.
    if (VelmAuthSession* session = current ? current.Get() : made.Get()) return *session;
    VelmAuthSession& session = Runtime::Get().Kept().AddChild("VelmAuthSession").Add<VelmAuthSession>();
    made = session;
    return session;
}

void VelmAuthSession::Awake() {
    instanceId_ = ++instances;
    if (current && current.Get() != this) {
        Log::Info("[VelmAuthSession] Duplicate destroyed: " + QString::number(instanceId_));
        Owner().Destroy();
        return;
    }
    current = this;
    // A session placed in a scene is moved here, so that it does not go with that scene; one from
    // EnsureExists is already in place.
    if (Owner().Parent() != &Runtime::Get().Kept()) Owner().SetParent(Runtime::Get().Kept());
    Log::Info("[VelmAuthSession] Created instance=" + QString::number(instanceId_));
    // Standalone, no token is ever kept, so the key store is left alone.
    if (!VelmRuntimeMode::IsStandalone()) TokenProtection::Open();
}

void VelmAuthSession::ConfigureBackend(BackendConfigPtr config) {
    if (!config) {
        Log::Warning("[VelmAuthSession] ConfigureBackend received null config.");
        return;
    }
    backendConfig_ = std::move(config);
}

void VelmAuthSession::SetAuth(const BackendAuthClient::AuthResponse* auth) {
    if (!auth) {
        Log::Warning("[VelmAuthSession] SetAuth called with null auth response.");
        return;
    }
    SetTokens(auth->accessToken, auth->refreshToken, true);
    // Without a user in the answer, the earlier user fields stay as they are.
    if (const auto& user = auth->user) SetUser(user->id, user->email, user->displayName, user->role, true);
}

// Renewed tokens come through here as well, so the generation is left alone: only Clear raises it.
// With persist false the preferences keep their earlier entries, which the next
// TryLoadCachedSession would bring back.
void VelmAuthSession::SetTokens(const QString& accessToken, const QString& refreshToken, bool persist) {
    accessToken_ = accessToken;
    refreshToken_ = refreshToken;
    HoldTokens();
    if (!persist) return;
    Preferences::SetString(AccessTokenKey, TokenProtection::Seal(accessToken));
    Preferences::SetString(RefreshTokenKey, TokenProtection::Seal(refreshToken));
    Preferences::Save();
}

void VelmAuthSession::SetUser(const QString& id, const QString& email, const QString& displayName, const QString& role,
                              bool persist) {
    userId_ = id;
    userEmail_ = email;
    userDisplayName_ = displayName;
    userRole_ = role;
    if (!persist) return;
    Preferences::SetString(UserIdKey, id);
    Preferences::SetString(UserEmailKey, email);
    Preferences::SetString(UserDisplayNameKey, displayName);
    Preferences::SetString(UserRoleKey, role);
    Preferences::Save();
}

void VelmAuthSession::SetAccess(const BackendAccessClient::AccessResponse* access) {
    if (!access) {
        Log::Warning("[VelmAuthSession] SetAccess called with null access response.");
        return;
    }
    country_ = access->country;
    language_ = access->language;
    if (const auto& config = access->config) {
        configDataPath_ = config->data;
        configEmails_ = config->emails;
        configColorPalette_ = config->colorPalette;
    } else {
        // Emptied rather than left, or the values of an earlier record would pass as part of this
        // one. The emails become none, which differs from an empty list.
        configDataPath_ = configColorPalette_ = QString();
        configEmails_.reset();
    }
    picks_ = std::make_shared<const Picks>(access->picks);
    customImageUrl_ = access->customImageUrl;
    hasAccessLoaded_ = true;
}

void VelmAuthSession::Clear() {
    // An answer asked for at generation 0 finds 1 here and fails IsStill(0), even when somebody
    // has signed in again before it arrives.
    ++generation_;
    accessToken_ = refreshToken_ = QString();
    HoldTokens();
    userId_ = userEmail_ = userDisplayName_ = userRole_ = QString();
    country_ = language_ = configDataPath_ = configColorPalette_ = customImageUrl_ = QString();
    configEmails_.reset();
    picks_.reset();
    hasAccessLoaded_ = false;
    for (const char* key :
         {AccessTokenKey, RefreshTokenKey, UserIdKey, UserEmailKey, UserDisplayNameKey, UserRoleKey}) {
        Preferences::DeleteKey(key);
    }
    Preferences::Save();
    Log::Info("[VelmAuthSession] Cleared.");
}

bool VelmAuthSession::TryLoadCachedSession() {
    accessToken_ = StoredToken(AccessTokenKey);
    refreshToken_ = StoredToken(RefreshTokenKey);
    HoldTokens();
    userId_ = Preferences::GetString(UserIdKey, "");
    userEmail_ = Preferences::GetString(UserEmailKey, "");
    userDisplayName_ = Preferences::GetString(UserDisplayNameKey, "");
    userRole_ = Preferences::GetString(UserRoleKey, "");
    // The refresh token decides, not the access token: with only a refresh token stored this
    // returns true while IsAuthenticated stays false until a refresh brings an access token.
    return !refreshToken_.isEmpty();
}

void VelmAuthSession::Dump(const QString& label) const {
    const auto count = [](const auto& list) { return list ? QString::number(list->size()) : QString("null"); };
    Log::Info("[VelmAuthSession] " + label + " instance=" + QString::number(instanceId_) +
              " authenticated=" + ToText(IsAuthenticated()) + " ready=" + ToText(IsReady()) +
              " fullyReady=" + ToText(IsFullyReady()) + " accessToken=" + ToText(!accessToken_.isEmpty()) +
              " refreshToken=" + ToText(!refreshToken_.isEmpty()) + " userId=" + userId_ + " email=" + userEmail_ +
              " displayName=" + userDisplayName_ + " role=" + userRole_ +
              " hasAccessLoaded=" + ToText(hasAccessLoaded_) + " configDataPath=" + configDataPath_ +
              " configEmails=" + count(configEmails_) + " colorPalette=" + configColorPalette_ +
              " picks=" + count(picks_) + " customImageUrl=" + customImageUrl_);
}

void VelmAuthSession::HoldTokens() const {
    // Wherever the backend or anybody else repeats them, they are masked before they are logged or shown.
    SetHeldSecrets("VelmAuthSession", QStringList{accessToken_, refreshToken_});
}

Routine VelmAuthSession::RefreshTokensRoutine() {
    const Ref<VelmAuthSession> self(this);
    const auto done = [self] { return !self || !self->tokenRefreshing_; };
    if (tokenRefreshing_) {
        co_await Until(done);
        co_return;
    }
    lastRefreshError_.clear();
    lastRefreshSucceeded_ = false;
    if (!backendConfig_ || refreshToken_.isEmpty()) {
        lastRefreshError_ = backendConfig_ ? "Refresh token missing." : "BackendConfig missing in session.";
        Log::Error("[VelmAuthSession] " + lastRefreshError_);
        co_return;
    }
    // The refresh belongs to the session, which outlives every caller.
    tokenRefreshing_ = true;
    // The flag is raised before the routine starts, so that the wait below cannot find the refresh
    // done before it has begun, whenever the routine takes its first step.
    StartRoutine(RunTokenRefresh());
    co_await Until(done);
}

Routine VelmAuthSession::RunTokenRefresh() {
    const BusyScope refreshing(tokenRefreshing_);
    const QString sent = refreshToken_;
    const int generation = generation_;
    const auto refreshed = co_await BackendAuthClient::RefreshWithConfig(backendConfig_, sent);
    const auto& answer = refreshed.record;
    const QString& error = refreshed.error;
    if (!IsStill(generation)) {
        // Signed out meanwhile: the new tokens would sign the account in again, here and at the next start.
        lastRefreshSucceeded_ = false;
        lastRefreshError_ = kClearedMeanwhile;
        Log::Info("[VelmAuthSession] " + lastRefreshError_);
        co_return;
    }
    if (error.isEmpty() && answer && !answer->accessToken.isEmpty()) {
        // An answer without a refresh token keeps the one that was sent: access "A2" with an empty
        // refresh token is stored as "A2" beside the old one. Storing the empty text would make
        // the next refresh fail with "Refresh token missing."
        SetTokens(answer->accessToken, answer->refreshToken.isEmpty() ? sent : answer->refreshToken, true);
        lastRefreshError_.clear();
        lastRefreshSucceeded_ = true;
        Log::Info("[VelmAuthSession] Tokens refreshed successfully. ExpiresIn=" + QString::number(answer->expiresIn));
    } else {
        // The tokens stay as they were, so IsAuthenticated can still be true after a failed
        // refresh; callers have to read LastTokenRefreshSucceeded.
        lastRefreshError_ = error.isEmpty() ? "Refresh response invalid." : error;
        Log::Error("[VelmAuthSession] Token refresh failed: " + lastRefreshError_);
    }
}

}  // namespace velmora
