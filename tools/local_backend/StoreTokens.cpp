/*
 * Starts, renews, checks and ends sessions, and keeps the one-time grants. IssueTokens makes the
 * pair for both StartSession and Rotate; the plain tokens go back to the caller while the tables
 * get their digests, so a lookup digests the given token first. Access and refresh tokens hang on
 * a session row, and deleting that row removes them by cascade. A token or grant counts as expired
 * from the very millisecond of its expiry.
 */
#include "Secrets.h"
#include "Store.h"
#include "StoreStatement.h"

namespace velmora::backend {

// The caller must hold the mutex and have inserted the session, since both rows refer to it.
// Rotate wraps the two inserts in a transaction.
Tokens Store::IssueTokens(const std::string& sessionId, int64_t accessExpiry, int64_t refreshExpiry) {
    Tokens tokens{RandomToken(), RandomToken()};
    Statement(db_, "INSERT INTO access_tokens (digest, session_id, expires_at) VALUES (?, ?, ?)")
        .Bind(Digest(tokens.access))
        .Bind(sessionId)
        .Bind(accessExpiry)
        .Run();
    Statement(db_, "INSERT INTO refresh_tokens (digest, session_id, expires_at, used) VALUES (?, ?, ?, 0)")
        .Bind(Digest(tokens.refresh))
        .Bind(sessionId)
        .Bind(refreshExpiry)
        .Run();
    return tokens;
}

Tokens Store::StartSession(const std::string& userId, int64_t now, int64_t accessExpiry, int64_t refreshExpiry) {
    const std::lock_guard lock(mutex_);
    // Clears out expired rows at each sign-in. An old access token is thus reported as Expired
    // until the next sign-in by anyone, and as Unknown after it. Refresh tokens are left in place,
    // so Rotate can still recognise a spent one.
    Statement(db_, "DELETE FROM access_tokens WHERE expires_at <= ?").Bind(now).Run();
    Statement(db_, "DELETE FROM grants WHERE expires_at <= ?").Bind(now).Run();
    const std::string sessionId = RandomId();
    Statement(db_, "INSERT INTO sessions (id, user_id) VALUES (?, ?)").Bind(sessionId).Bind(userId).Run();
    return IssueTokens(sessionId, accessExpiry, refreshExpiry);
}

Store::Refresh Store::Rotate(const std::string& refreshToken, int64_t now, int64_t accessExpiry, int64_t refreshExpiry,
                             std::string& userId, std::string& sessionId, Tokens& tokens) {
    const std::lock_guard lock(mutex_);
    Statement find(db_,
                   "SELECT r.session_id, r.expires_at, r.used, s.user_id FROM refresh_tokens r "
                   "JOIN sessions s ON s.id = r.session_id WHERE r.digest = ?");
    // For an unknown token the outputs stay untouched; in the other cases userId and sessionId are
    // filled in, but tokens only on Rotated.
    if (!find.Bind(Digest(refreshToken)).Step()) return Refresh::Unknown;
    sessionId = find.Text(0);
    userId = find.Text(3);
    // Comes before the expiry check, so a spent token ends its session even if it has also
    // expired.
    if (find.Int(2) != 0) {
        Statement(db_, "DELETE FROM sessions WHERE id = ?").Bind(sessionId).Run();
        return Refresh::Reused;
    }
    if (find.Int(1) <= now) return Refresh::Expired;
    // Marking the old token and storing the new pair must succeed together. If the inserts failed
    // after the mark had been kept, the client would hold a spent token with no successor, and its
    // next try would end the session.
    Execute("BEGIN IMMEDIATE");
    try {
        Statement(db_, "UPDATE refresh_tokens SET used = 1 WHERE digest = ?").Bind(Digest(refreshToken)).Run();
        tokens = IssueTokens(sessionId, accessExpiry, refreshExpiry);
        Execute("COMMIT");
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
    return Refresh::Rotated;
}

Store::Access Store::CheckAccessToken(const std::string& accessToken, int64_t now, std::string& userId,
                                      std::string& sessionId) {
    const std::lock_guard lock(mutex_);
    Statement find(db_,
                   "SELECT a.session_id, a.expires_at, s.user_id FROM access_tokens a "
                   "JOIN sessions s ON s.id = a.session_id WHERE a.digest = ?");
    if (!find.Bind(Digest(accessToken)).Step()) return Access::Unknown;
    sessionId = find.Text(0);
    userId = find.Text(2);
    // With an expiry of 1000, the token is valid at 999 and expired at 1000. The ids are filled in
    // for an expired token too, so the caller must look at the result before using them.
    return find.Int(1) <= now ? Access::Expired : Access::Valid;
}

void Store::EndSession(const std::string& sessionId) {
    const std::lock_guard lock(mutex_);
    Statement(db_, "DELETE FROM sessions WHERE id = ?").Bind(sessionId).Run();
}

bool Store::EndSessionOfRefreshToken(const std::string& refreshToken) {
    const std::lock_guard lock(mutex_);
    Statement(db_, "DELETE FROM sessions WHERE id IN (SELECT session_id FROM refresh_tokens WHERE digest = ?)")
        .Bind(Digest(refreshToken))
        .Run();
    // Rows removed by cascade are not counted, so this tells whether the session itself was
    // deleted.
    return sqlite3_changes(db_) > 0;
}

void Store::AddGrant(const std::string& kind, const std::string& secret, const Grant& grant, int64_t expiry) {
    const std::lock_guard lock(mutex_);
    // The digest alone is the primary key, so adding the same secret twice throws, even under
    // another kind.
    Statement(db_,
              "INSERT INTO grants (digest, kind, email, display_name, client_id, expires_at) "
              "VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(Digest(secret))
        .Bind(kind)
        .Bind(grant.email)
        .Bind(grant.displayName)
        .Bind(grant.clientId)
        .Bind(expiry)
        .Run();
}

std::optional<Grant> Store::TakeGrant(const std::string& kind, const std::string& secret, int64_t now) {
    const std::lock_guard lock(mutex_);
    const std::string digest = Digest(secret);
    Statement find(db_, "SELECT email, display_name, client_id, expires_at FROM grants WHERE digest = ? AND kind = ?");
    // A secret shown under the wrong kind finds nothing and stays unspent.
    if (!find.Bind(digest).Bind(kind).Step()) return std::nullopt;
    Grant grant{find.Text(0), find.Text(1), find.Text(2)};
    const bool expired = find.Int(3) <= now;
    // Deleted even when expired, and under the same lock as the search, so two requests cannot
    // both take one grant.
    Statement(db_, "DELETE FROM grants WHERE digest = ?").Bind(digest).Run();
    return expired ? std::nullopt : std::optional(grant);
}

}  // namespace velmora::backend
