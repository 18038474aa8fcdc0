#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "Store.h"

namespace velmora::backend {

/// One prepared statement. Values are always bound, never written into the SQL.
class Store::Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Binds the next parameter.
    Statement& Bind(std::string_view text);
    Statement& Bind(int64_t value);
    Statement& BindBlob(std::string_view bytes);

    /// True while there is a row.
    bool Step();
    /// Runs a statement that answers no row.
    void Run();

    std::string Text(int column) const;
    int64_t Int(int column) const;
    std::string Blob(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    int next_ = 1;
};

}  // namespace velmora::backend
