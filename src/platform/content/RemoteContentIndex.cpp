/*
 * Turns the bytes of a published index into a ContentIndex and answers address lookups on it.
 * ParseContentIndex checks the format, then reads the sizes and only then the addresses, because
 * an entry may name no hash that the sizes lack. One map of paths to hashes runs through all
 * entries, so that they agree on what each path holds. A breach of these rules throws
 * ContentError, so a caller gets a whole index or none.
 */
#include <QDir>

#include <nlohmann/json.hpp>

#include "platform/content/ContentError.h"
#include "platform/content/RemoteContentState.h"

namespace velmora {
namespace {

// The index's key order means nothing, and an ordered object finds each of its thousands of keys by a linear search
// while it is read.
using Json = nlohmann::json;

constexpr int kIndexFormat = 1;

// A missing or wrongly typed value becomes an empty string, which leaves callers one case to test.
QString Text(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

/// A path inside the content, cleaned, or empty for one that would leave it.
QString ContentPath(const QString& path) {
    QString clean = QDir::cleanPath(path);
    // Tested after cleaning, which resolves inner steps: "a/../b.png" becomes "b.png" and stays,
    // while "a/../../b.png" becomes "../b.png" and is refused. A path of "." is the content folder
    // itself, not a file.
    if (path.isEmpty() || QDir::isAbsolutePath(path) || clean == ".." || clean.startsWith("../") || clean == ".")
        return {};
    return clean;
}

void ReadSizes(const Json& sizes, const QString& where, ContentIndex& index) {
    if (!sizes.is_object()) throw ContentError(where, "sizes", "not an object");
    for (const auto& [hash, size] : sizes.items()) {
        const QString key = QString::fromStdString(hash);
        if (!IsContentHash(key)) throw ContentError(where, "sizes", "\"" + key + "\" is no SHA-256");
        // The type is tested first, since get would throw the JSON library's own exception for a
        // string. An unsigned number too large for qint64 turns negative in get and fails the test
        // against 0.
        if (!size.is_number_integer() || size.get<qint64>() < 0 || size.get<qint64>() > AssetLibrary::kLargestFile)
            throw ContentError(where, "sizes: " + key, "not a size up to 64 MB");
        index.sizes[key] = size.get<qint64>();
    }
}

ContentIndexEntry ReadEntry(const Json& value, const QString& field, const QString& where, const ContentIndex& index,
                            std::map<QString, QString>& everyFile) {
    if (!value.is_object()) throw ContentError(where, field, "not an object");
    ContentIndexEntry entry{Text(value.value("type", Json())), ContentPath(Text(value.value("entry", Json()))), {}};
    if (entry.type.isEmpty()) throw ContentError(where, field + ": type", "missing");
    // Held in a variable because value() returns a copy, and items() only refers to the object it
    // walks.
    const Json files = value.value("files", Json());
    if (!files.is_object()) throw ContentError(where, field + ": files", "not an object");
    for (const auto& [path, hash] : files.items()) {
        const QString clean = ContentPath(QString::fromStdString(path));
        const QString key = Text(hash);
        if (clean.isEmpty()) throw ContentError(where, field + ": files", "the path leaves the content folder");
        // Also catches a hash that is not text: it became empty, and the sizes hold only keys of
        // 64 digits.
        if (!index.sizes.contains(key)) throw ContentError(where, field + ": files: " + clean, "an unknown file");
        // One path is one file throughout an index, so that products may share what they load.
        if (const auto [known, added] = everyFile.try_emplace(clean, key); !added && known->second != key)
            throw ContentError(where, field + ": files: " + clean, "two files under one path");
        // Spellings such as "a/b.png" and "a/./b.png" share one cleaned key, and merge when their
        // hashes agree.
        entry.files[clean] = key;
    }
    // Both sides are cleaned, so an entry of "./a.json" matches a file listed as "a.json".
    if (entry.entry.isEmpty() || !entry.files.contains(entry.entry))
        throw ContentError(where, field + ": entry", "not one of its files");
    return entry;
}

}  // namespace

// Upper-case digits are refused: hashes are compared as text, and Sha256 writes lower case.
bool IsContentHash(const QString& text) {
    if (text.size() != 64) return false;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

QString Sha256(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The exact spelling wins. With both "Hero" and "hero" in the index each is found as written, but
// "HERO" gives null, because its folded key was emptied.
const ContentIndexEntry* ContentIndex::Find(const QString& address) const {
    if (const auto exact = addresses.find(address); exact != addresses.end()) return &exact->second;
    const auto other = folded.find(address.toLower());
    return other == folded.end() || other->second.isEmpty() ? nullptr : &addresses.at(other->second);
}

std::shared_ptr<ContentIndex> ParseContentIndex(const QByteArray& bytes, const QString& where) {
    // The parser's own message would quote the text; the file is named instead.
    const Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    // With exceptions switched off, a failed parse gives a discarded value, which is no object
    // either.
    if (!json.is_object()) throw ContentError(where, {}, "not a JSON object");
    const auto format = json.find("format");
    // The type matters as well, as 1.0 would compare equal to 1.
    if (format == json.end() || !format->is_number_integer() || *format != kIndexFormat)
        throw ContentError(where, "format", QString("not %1, the format that this version reads").arg(kIndexFormat));

    auto index = std::make_shared<ContentIndex>();
    index->hash = Sha256(bytes);
    ReadSizes(json.value("sizes", Json()), where, *index);
    const Json addresses = json.value("addresses", Json());
    if (!addresses.is_object()) throw ContentError(where, "addresses", "not an object");
    std::map<QString, QString> everyFile;
    for (const auto& [address, value] : addresses.items()) {
        const QString key = QString::fromStdString(address);
        if (key.trimmed().isEmpty()) throw ContentError(where, "addresses", "an empty address");
        index->addresses[key] = ReadEntry(value, "addresses: " + key, where, *index, everyFile);
        // Two addresses that differ only in letter case leave neither to be found by the other case.
        auto [folded, added] = index->folded.try_emplace(key.toLower(), key);
        // Emptied rather than erased: after "Hero" and "HERO", an erased key would let a third
        // spelling, "hero", claim it again.
        if (!added) folded->second.clear();
    }
    return index;
}

}  // namespace velmora
