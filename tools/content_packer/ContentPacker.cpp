/*
 * Packs a company folder into an output folder where each file is stored under the SHA-256 of its
 * content. FindAddresses maps product labels and the lettora catalog to entry files, and Needs
 * follows the file names found in JSON and binary glTF from each entry. PackContent stores what
 * was found and writes index.json, then index.hash. All source files are read through one Folder,
 * which keeps their bytes, so the hash, the size and the stored copy come from the same read.
 * Problems are thrown as PackError and end the run.
 */
#include "ContentPacker.h"

#include <map>
#include <set>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

// 64 * 1048576 = 67108864 bytes; a file of exactly this size still passes.
constexpr qint64 kLargestFile = 64 << 20;

// Being noreturn, it lets the callers go on below a check without a return value for the failed
// case.
[[noreturn]] void Refuse(const QString& file, const QString& problem) {
    throw PackError((file + ": " + problem).toStdString());
}

struct PackedFile {
    QString hash;
    qint64 size = 0;
};

/// The company folder, read once per file.
class Folder {
public:
    // The canonical path is empty for a folder that does not exist. It also has its links
    // resolved, so Inside can compare it with the canonical path of a file.
    explicit Folder(const QString& path) : root_(QFileInfo(path).canonicalFilePath()) {
        if (root_.isEmpty() || !QFileInfo(root_).isDir()) Refuse(path, "no such folder");
    }

    /// The path of a file inside the folder, cleaned; empty for a text that names none.
    QString Inside(const QString& text) const {
        // Needs asks this about every text of a model or product, and many are no paths at all. So
        // a text that does not fit gives an empty result and no error, and long ones are dropped
        // before the disk is touched.
        if (text.isEmpty() || text.size() > 512 || QDir::isAbsolutePath(text)) return {};
        // Cleaning gives different spellings one name, so models/../a.json and a.json are packed
        // as one file. In a cleaned relative path, steps upwards can only stand at the front,
        // which is where the next line looks.
        QString clean = QDir::cleanPath(text);
        if (clean.startsWith("..") || clean == ".") return {};
        const QFileInfo file(root_ + '/' + clean);
        if (!file.isFile()) return {};
        // A symbolic link that leads out is no file of the folder.
        if (!file.canonicalFilePath().startsWith(root_ + '/')) return {};
        return clean;
    }

    // A std::map does not move its entries, so the returned reference stays good while other files
    // are read.
    const QByteArray& Read(const QString& path) {
        auto& bytes = read_[path];
        // Null bytes mean "not read yet". An empty file may read as null too, so it is stored as
        // empty but not null and is not read again.
        if (bytes.isNull()) {
            QFile file(root_ + '/' + path);
            if (file.size() > kLargestFile) Refuse(path, "larger than 64 MB");
            if (!file.open(QIODevice::ReadOnly)) Refuse(path, file.errorString());
            bytes = file.readAll();
            if (bytes.isNull()) bytes = QByteArray("");
        }
        return bytes;
    }

    QString Root() const { return root_; }

private:
    QString root_;
    std::map<QString, QByteArray> read_;
};

Json ParseJson(const QByteArray& bytes, const QString& path) {
    // The last argument turns exceptions off; bad input gives a discarded value, which becomes an
    // error that names the file.
    Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded()) Refuse(path, "not valid JSON");
    return json;
}

/// The JSON chunk of a binary glTF.
Json GlbJson(const QByteArray& bytes, const QString& path) {
    // The file header takes 12 bytes and the length and type of the first chunk 8 more. This check
    // must come first, as the reads at 12 and 16 and the subtraction of 20 below rely on it.
    if (bytes.size() < 20 || !bytes.startsWith("glTF")) Refuse(path, "not a binary glTF file");
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + 12);
    const quint32 type = qFromLittleEndian<quint32>(bytes.constData() + 16);
    // The chunk has to fit in what follows the first 20 bytes: a file of 120 bytes may announce at
    // most 100.
    if (type != 0x4E4F534A || length > static_cast<quint32>(bytes.size() - 20)) Refuse(path, "a damaged glTF header");
    return ParseJson(bytes.mid(20, static_cast<int>(length)), path);
}

/// Every text in a JSON value, and in JSON that a text holds, as a model's components may.
void Texts(const Json& value, std::vector<QString>& texts, int depth = 0) {
    // Nested values and JSON inside texts count towards the same depth, which bounds the
    // recursion; what lies deeper than 64 levels is left out.
    if (depth > 64) return;
    if (value.is_string()) {
        const QString text = QString::fromStdString(value.get<std::string>());
        texts.push_back(text);
        // The first character spares most texts the parsing. One that only looks like JSON stays
        // in the list as plain text.
        if (text.startsWith('{') || text.startsWith('[')) {
            const Json inner = Json::parse(value.get<std::string>(), nullptr, false);
            if (!inner.is_discarded()) Texts(inner, texts, depth + 1);
        }
    } else if (value.is_structured()) {
        // For an object this visits the values and not the keys, so a file named only by a key is
        // not found.
        for (const auto& item : value) Texts(item, texts, depth + 1);
    }
}

/// The file and every file that it names, and those that they name.
std::set<QString> Needs(Folder& folder, const QString& entry) {
    // The set also marks what was seen: a name is opened only when its insertion is new, so two
    // files that name each other do not loop.
    std::set<QString> needed{entry};
    std::vector<QString> open{entry};
    while (!open.empty()) {
        const QString path = open.back();
        open.pop_back();
        const bool json = path.endsWith(".json", Qt::CaseInsensitive);
        // Other files, such as images, are needed but not searched for further names.
        if (!json && !path.endsWith(".glb", Qt::CaseInsensitive)) continue;
        const QByteArray& bytes = folder.Read(path);
        std::vector<QString> texts;
        Texts(json ? ParseJson(bytes, path) : GlbJson(bytes, path), texts);
        for (const QString& text : texts) {
            // Names count from the company folder, not from the folder of the file that mentions
            // them.
            const QString file = folder.Inside(text);
            if (!file.isEmpty() && needed.insert(file).second) open.push_back(file);
        }
    }
    return needed;
}

struct Address {
    QString type;
    // The path inside the company folder at which Needs starts.
    QString entry;
};

std::map<QString, Address> FindAddresses(Folder& folder, const PackSettings& settings) {
    std::map<QString, Address> addresses;
    // Maps the lower-case address to the file that claimed it, so "Avon" and "avon" are refused as
    // a clash, while the index keeps the spelling of the label.
    std::map<QString, QString> folded;
    auto add = [&](const QString& address, Address value) {
        if (address.trimmed().isEmpty() || address.contains(' ')) Refuse(value.entry, "a label that is no address");
        if (const auto [other, added] = folded.try_emplace(address.toLower(), value.entry); !added)
            Refuse(value.entry, "the address " + address + " is also that of " + other->second);
        addresses[address] = std::move(value);
    };
    // Only files directly in products are taken; the iterator is not told to enter subfolders.
    QDirIterator products(folder.Root() + "/products", {"*.json"}, QDir::Files);
    std::vector<QString> paths;
    while (products.hasNext()) paths.push_back("products/" + QFileInfo(products.next()).fileName());
    // A folder lists its files in no certain order. Sorted, a clash is reported for the same file
    // on every machine.
    std::sort(paths.begin(), paths.end());
    for (const QString& path : paths) {
        const Json product = ParseJson(folder.Read(path), path);
        // value() throws on anything but an object, hence the first check. A missing field comes
        // back as null and so fails is_string().
        if (!product.is_object() || !product.value("type", Json()).is_string() ||
            !product.value("Label", Json()).is_string())
            Refuse(path, "a product needs its type and Label");
        add(QString::fromStdString(product["Label"].get<std::string>()),
            {QString::fromStdString(product["type"].get<std::string>()), path});
    }
    if (folder.Inside("company.json").isEmpty()) Refuse(settings.companyFolder, "no company.json");
    const Json company = ParseJson(folder.Read("company.json"), "company.json");
    // The catalog is optional: without a text in this field no address is added. A text that names
    // no file is an error, though.
    if (company.is_object() && company.value("lettoraCatalog", Json()).is_string()) {
        const QString catalog = folder.Inside(QString::fromStdString(company["lettoraCatalog"].get<std::string>()));
        if (catalog.isEmpty()) Refuse("company.json", "lettoraCatalog names no file of the folder");
        add(settings.lettoraAddress, {"lettora", catalog});
    }
    return addresses;
}

void Publish(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile writes to a temporary file and puts it in place on commit, so a reader does not
    // meet a half-written file under the final name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Refuse(path, file.errorString());
}

QString Sha256(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

}  // namespace

PackResult PackContent(const PackSettings& settings) {
    Folder folder(settings.companyFolder);
    const auto addresses = FindAddresses(folder, settings);

    std::map<QString, PackedFile> packed;
    // Addresses may share files; the map sees to it that each path is hashed and stored once per
    // run.
    auto pack = [&](const QString& path) -> const PackedFile& {
        auto [file, added] = packed.try_emplace(path);
        if (added) {
            const QByteArray& bytes = folder.Read(path);
            file->second = {Sha256(bytes), bytes.size()};
            const QString target = settings.outputFolder + "/files/" + file->second.hash;
            // The name is the hash of the content, so a file that exists from an earlier run or
            // under another path need not be written again.
            if (!QFileInfo::exists(target)) Publish(target, bytes);
        }
        return file->second;
    };

    // The JSON keeps the order of insertion, and the addresses and files come sorted from a map
    // and a set. The same folder thus gives the same text and the same index hash.
    Json index = {{"format", 1}, {"sizes", Json::object()}, {"addresses", Json::object()}};
    for (const auto& [address, value] : addresses) {
        Json files = Json::object();
        for (const QString& path : Needs(folder, value.entry)) {
            const PackedFile& file = pack(path);
            files[path.toStdString()] = file.hash.toStdString();
            // Sizes are kept by hash, so equal files count once in the totals below: two paths
            // with the same 10 bytes add one file and 10 bytes.
            index["sizes"][file.hash.toStdString()] = file.size;
        }
        index["addresses"][address.toStdString()] = {
            {"type", value.type.toStdString()}, {"entry", value.entry.toStdString()}, {"files", files}};
    }

    PackResult result{static_cast<int>(addresses.size()), 0, 0};
    for (const auto& [hash, size] : index["sizes"].items()) {
        ++result.files;
        result.bytes += size.get<qint64>();
    }
    // The hash goes last: a client that reads it finds the index that it belongs to.
    const QByteArray text = QByteArray::fromStdString(index.dump(1)) + '\n';
    Publish(settings.outputFolder + "/index.json", text);
    // The hash covers the text with its final newline, exactly as written to index.json. The
    // newline after the hash itself is not part of it.
    Publish(settings.outputFolder + "/index.hash", Sha256(text).toLatin1() + '\n');
    return result;
}

}  // namespace velmora
