/*
 * Opens the SQLite file, creates its tables and keeps the accounts. It also defines Statement,
 * through which the store's methods bind values, step through rows and read columns; SQL errors
 * surface there as std::runtime_error. The public account methods take the mutex themselves or
 * leave it to Users. That mutex is not recursive, so a method that holds it must not call another
 * one that locks.
 */
#include "Store.h"

#include <stdexcept>

#include "Secrets.h"
#include "StoreStatement.h"

namespace velmora::backend {
namespace {

// Runs at each opening, so the tables are made only if absent. SQLite keeps the foreign_keys
// setting per connection and not in the file; without it, the ON DELETE CASCADE clauses would do
// nothing and deleting a user would leave sessions, tokens and designs behind. NOCASE on email
// makes both the UNIQUE rule and the comparisons in queries ignore case, for ASCII letters only.
constexpr const char* kSchema = R"sql(
PRAGMA foreign_keys = ON;
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    display_name TEXT NOT NULL,
    role TEXT NOT NULL,
    status TEXT NOT NULL,
    verification_status TEXT NOT NULL,
    note TEXT NOT NULL,
    access TEXT NOT NULL,
    is_demo INTEGER NOT NULL,
    created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (
    id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS access_tokens (
    digest TEXT PRIMARY KEY,
    session_id TEXT NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,
    expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS refresh_tokens (
    digest TEXT PRIMARY KEY,
    session_id TEXT NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,
    expires_at INTEGER NOT NULL,
    used INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS grants (
    digest TEXT PRIMARY KEY,
    kind TEXT NOT NULL,
    email TEXT NOT NULL,
    display_name TEXT NOT NULL,
    client_id TEXT NOT NULL,
    expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS designs (
    id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    document TEXT NOT NULL,
    parts_count INTEGER NOT NULL,
    thumbnail BLOB NOT NULL,
    thumbnail_type TEXT NOT NULL,
    created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS designs_by_user ON designs(user_id, created_at);
)sql";

// Users reads these by position, so a change in the order here must be matched there.
constexpr const char* kUserColumns =
    "id, email, password_hash, display_name, role, status, verification_status, note, access, is_demo";

}  // namespace

Store::Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
    // On failure SQLite leaves statement_ null, so nothing leaks although the destructor does not
    // run after a throw.
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("SQL: ") + sqlite3_errmsg(db));
    }
}

Store::Statement::~Statement() { sqlite3_finalize(statement_); }

// Parameters are numbered from 1, and next_ moves on with each call, so a chain of binds must
// follow the order of the question marks. SQLITE_TRANSIENT makes SQLite copy the text, which may
// therefore be gone before Step.
Store::Statement& Store::Statement::Bind(std::string_view text) {
    sqlite3_bind_text(statement_, next_++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Store::Statement& Store::Statement::Bind(int64_t value) {
    sqlite3_bind_int64(statement_, next_++, value);
    return *this;
}

Store::Statement& Store::Statement::BindBlob(std::string_view bytes) {
    // An empty std::string still has a non-null data pointer, so it is stored as a blob of length
    // zero and not as NULL, which a NOT NULL column would refuse.
    sqlite3_bind_blob(statement_, next_++, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
}

// Broken constraints, such as a duplicate key or a missing parent row, also show up here as a
// throw, not when the values are bound.
bool Store::Statement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("SQL: ") + sqlite3_errmsg(db_));
}

void Store::Statement::Run() {
    while (Step()) {
    }
}

std::string Store::Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    // The length comes from SQLite and not from a terminator, so text with a zero byte inside is
    // read whole. It must be asked for after the text, since fetching the text may convert the
    // value.
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_, column)) : "";
}

int64_t Store::Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Store::Statement::Blob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    // SQLite gives a null pointer for a blob of length zero as well as for NULL; both become an
    // empty string.
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : "";
}

Store::Store(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed opening usually still yields a handle, which holds the message and has to be
        // closed here, as the destructor will not run. The message is copied first because it
        // belongs to the handle.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("Cannot open " + file.string() + ": " + message);
    }
    // Waits up to five seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    Execute(kSchema);
}

Store::~Store() { sqlite3_close(db_); }

// Takes no lock: the constructor needs none, and Rotate calls it with the mutex already held.
void Store::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("SQL: " + message);
    }
}

std::optional<std::string> Store::AddUser(const User& user, int64_t now) {
    const std::lock_guard lock(mutex_);
    Statement find(db_, "SELECT 1 FROM users WHERE email = ?");
    // The search and the insert share one lock, so two threads cannot both find the same e-mail
    // free. A taken id, unlike a taken e-mail, makes the insert throw.
    if (find.Bind(user.email).Step()) return std::nullopt;
    std::string id = user.id.empty() ? RandomId() : user.id;
    Statement insert(db_,
                     "INSERT INTO users (id, email, password_hash, display_name, role, status, verification_status, "
                     "note, access, is_demo, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(id).Bind(user.email).Bind(user.passwordHash).Bind(user.displayName).Bind(user.role).Bind(user.status);
    insert.Bind(user.verificationStatus).Bind(user.note).Bind(user.access).Bind(int64_t{user.isDemo}).Bind(now).Run();
    return id;
}

// The condition goes into the SQL as it stands, so it must be a literal from the code, with the
// variable part passed as value. An empty value is not bound: DemoUser has no parameter to fill,
// and for FindUser the parameter stays NULL, which equals no id, so an empty id finds nobody.
std::vector<User> Store::Users(const char* where, const std::string& value) {
    const std::lock_guard lock(mutex_);
    const std::string sql = std::string("SELECT ") + kUserColumns + " FROM users WHERE " + where;
    Statement select(db_, sql.c_str());
    if (!value.empty()) select.Bind(value);
    std::vector<User> users;
    while (select.Step()) {
        users.push_back({.id = select.Text(0),
                         .email = select.Text(1),
                         .displayName = select.Text(3),
                         .role = select.Text(4),
                         .status = select.Text(5),
                         .verificationStatus = select.Text(6),
                         .note = select.Text(7),
                         .access = select.Text(8),
                         .passwordHash = select.Text(2),
                         .isDemo = select.Int(9) != 0});
    }
    return users;
}

std::optional<User> Store::FindUser(const std::string& id) {
    auto users = Users("id = ?", id);
    return users.empty() ? std::nullopt : std::optional(users.front());
}

std::optional<User> Store::FindUserByEmail(const std::string& email) {
    if (email.empty()) return std::nullopt;
    auto users = Users("email = ?", email);
    return users.empty() ? std::nullopt : std::optional(users.front());
}

std::optional<User> Store::DemoUser() {
    auto users = Users("is_demo = 1", "");
    return users.empty() ? std::nullopt : std::optional(users.front());
}

void Store::SetPasswordHash(const std::string& userId, const std::string& hash) {
    const std::lock_guard lock(mutex_);
    Statement(db_, "UPDATE users SET password_hash = ? WHERE id = ?").Bind(hash).Bind(userId).Run();
}

bool Store::SetStatus(const std::string& email, const std::string& status, const std::string& verificationStatus,
                      const std::string& note) {
    const std::lock_guard lock(mutex_);
    Statement(db_, "UPDATE users SET status = ?, verification_status = ?, note = ? WHERE email = ?")
        .Bind(status)
        .Bind(verificationStatus)
        .Bind(note)
        .Bind(email)
        .Run();
    // Counts the rows that matched, even if they already held these values. The count belongs to
    // the connection, so it has to be read before the lock is let go.
    return sqlite3_changes(db_) > 0;
}

void Store::DeleteUser(const std::string& userId) {
    const std::lock_guard lock(mutex_);
    // The cascades in the schema remove the rest, down to the tokens of the user's sessions.
    Statement(db_, "DELETE FROM users WHERE id = ?").Bind(userId).Run();
}

}  // namespace velmora::backend
