#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace velmora::backend {

/// An account. status is "active", "disabled" or "verification_required"; the last comes with a
/// verificationStatus and, when the profile was returned, the reviewer's note.
struct User {
    std::string id;
    std::string email;
    std::string displayName;
    std::string role = "customer";
    std::string status = "active";
    std::string verificationStatus = "approved";
    std::string note;
    /// The access record that /me/access answers, as JSON text.
    std::string access;
    /// crypto_pwhash_str; empty for an account that signs in only through Google or Apple.
    std::string passwordHash;
    bool isDemo = false;
};

/// The two tokens of a sign-in or of a refresh.
struct Tokens {
    std::string access;
    std::string refresh;
};

/// What a one-time secret (a Google ID token, an Apple code or identity token) stood for.
struct Grant {
    std::string email;
    std::string displayName;
    std::string clientId;
};

struct Design {
    std::string id;
    std::string name;
    int64_t createdAt = 0;
    int partsCount = 0;
    bool hasThumbnail = false;
};

/// Everything the backend keeps, in one SQLite file. A session is one sign-in with the tokens that its refreshes
/// rotate; ending it ends all of them. Tokens and codes are stored only as their digests. Thread-safe: the server
/// answers on several threads, and every call takes the one lock.
class Store {
public:
    /// Opens or creates the file. Throws std::runtime_error when it cannot.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Accounts. Adding answers nothing when the e-mail is taken (compared without regard to case).
    std::optional<std::string> AddUser(const User& user, int64_t now);
    std::optional<User> FindUser(const std::string& id);
    std::optional<User> FindUserByEmail(const std::string& email);
    std::optional<User> DemoUser();
    void SetPasswordHash(const std::string& userId, const std::string& hash);
    /// False when no account has the e-mail.
    bool SetStatus(const std::string& email, const std::string& status, const std::string& verificationStatus,
                   const std::string& note);
    /// With all its sessions and designs.
    void DeleteUser(const std::string& userId);

    // Sessions and tokens. Times are milliseconds since the epoch.
    Tokens StartSession(const std::string& userId, int64_t now, int64_t accessExpiry, int64_t refreshExpiry);
    enum class Refresh { Rotated, Unknown, Reused, Expired };
    /// Swaps a refresh token for a new pair. A token that was used already ends its session: whoever holds it may
    /// have stolen it.
    Refresh Rotate(const std::string& refreshToken, int64_t now, int64_t accessExpiry, int64_t refreshExpiry,
                   std::string& userId, std::string& sessionId, Tokens& tokens);
    enum class Access { Valid, Unknown, Expired };
    Access CheckAccessToken(const std::string& accessToken, int64_t now, std::string& userId, std::string& sessionId);
    void EndSession(const std::string& sessionId);
    /// Ends the session to which the refresh token belongs, used or not. False when it belongs to none.
    bool EndSessionOfRefreshToken(const std::string& refreshToken);

    // One-time secrets, by kind ("google", "apple_code", "apple_identity"). Taking one spends it.
    void AddGrant(const std::string& kind, const std::string& secret, const Grant& grant, int64_t expiry);
    std::optional<Grant> TakeGrant(const std::string& kind, const std::string& secret, int64_t now);

    // Saved designs, each kept for its user only: another user's id finds nothing.
    std::string AddDesign(const std::string& userId, const std::string& name, const std::string& document,
                          int partsCount, const std::string& thumbnail, const std::string& thumbnailType, int64_t now);
    /// Newest first.
    std::vector<Design> Designs(const std::string& userId);
    std::optional<Design> FindDesign(const std::string& userId, const std::string& id, std::string* document = nullptr);
    bool Thumbnail(const std::string& userId, const std::string& id, std::string& bytes, std::string& type);
    bool DeleteDesign(const std::string& userId, const std::string& id);

private:
    class Statement;
    void Execute(const char* sql);
    std::vector<User> Users(const char* where, const std::string& value);
    Tokens IssueTokens(const std::string& sessionId, int64_t accessExpiry, int64_t refreshExpiry);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace velmora::backend
