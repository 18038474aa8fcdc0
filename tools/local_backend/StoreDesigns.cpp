/*
 * Saves, lists, reads and deletes designs under the store's mutex. The queries that read or delete
 * match user_id as well as the design's id, so a foreign design looks the same as one that does
 * not exist. Listing leaves out the document and the image, which are fetched by FindDesign and
 * Thumbnail.
 */
#include "Secrets.h"
#include "Store.h"
#include "StoreStatement.h"

namespace velmora::backend {

std::string Store::AddDesign(const std::string& userId, const std::string& name, const std::string& document,
                             int partsCount, const std::string& thumbnail, const std::string& thumbnailType,
                             int64_t now) {
    const std::lock_guard lock(mutex_);
    const std::string id = RandomId();
    // An unknown userId breaks the foreign key and throws. An empty thumbnail is stored as a blob
    // of length zero, which the other methods take as no thumbnail.
    Statement(db_,
              "INSERT INTO designs (id, user_id, name, document, parts_count, thumbnail, thumbnail_type, created_at) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(id)
        .Bind(userId)
        .Bind(name)
        .Bind(document)
        .Bind(int64_t{partsCount})
        .BindBlob(thumbnail)
        .Bind(thumbnailType)
        .Bind(now)
        .Run();
    return id;
}

std::vector<Design> Store::Designs(const std::string& userId) {
    const std::lock_guard lock(mutex_);
    // Two designs saved in the same millisecond tie on created_at; the rowid then puts the later
    // one first, for example row 8 before row 7. The length of the thumbnail is enough to tell
    // whether there is one, without handing over its bytes.
    Statement select(db_,
                     "SELECT id, name, created_at, parts_count, length(thumbnail) FROM designs WHERE user_id = ? "
                     "ORDER BY created_at DESC, rowid DESC");
    select.Bind(userId);
    std::vector<Design> designs;
    while (select.Step()) {
        designs.push_back(
            {select.Text(0), select.Text(1), select.Int(2), static_cast<int>(select.Int(3)), select.Int(4) > 0});
    }
    return designs;
}

std::optional<Design> Store::FindDesign(const std::string& userId, const std::string& id, std::string* document) {
    const std::lock_guard lock(mutex_);
    Statement select(db_,
                     "SELECT id, name, created_at, parts_count, length(thumbnail), document FROM designs "
                     "WHERE user_id = ? AND id = ?");
    if (!select.Bind(userId).Bind(id).Step()) return std::nullopt;
    // Written only when the design is found; otherwise the caller's string keeps its old content.
    if (document) *document = select.Text(5);
    return Design{select.Text(0), select.Text(1), select.Int(2), static_cast<int>(select.Int(3)), select.Int(4) > 0};
}

bool Store::Thumbnail(const std::string& userId, const std::string& id, std::string& bytes, std::string& type) {
    const std::lock_guard lock(mutex_);
    Statement select(db_, "SELECT thumbnail, thumbnail_type FROM designs WHERE user_id = ? AND id = ?");
    if (!select.Bind(userId).Bind(id).Step()) return false;
    bytes = select.Blob(0);
    type = select.Text(1);
    // For a design without a thumbnail the answer is false too, but both outputs have been
    // overwritten by then.
    return !bytes.empty();
}

bool Store::DeleteDesign(const std::string& userId, const std::string& id) {
    const std::lock_guard lock(mutex_);
    Statement(db_, "DELETE FROM designs WHERE user_id = ? AND id = ?").Bind(userId).Bind(id).Run();
    return sqlite3_changes(db_) > 0;
}

}  // namespace velmora::backend
