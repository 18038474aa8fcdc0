/*
 * Parses JSON text and converts its values to the platform's types, with errors that tell the file
 * and the field. A ContentReader points at one value inside a shared document; operator[], Items
 * and Members make readers for inner values and extend the field path as they go. The ReadValue
 * overloads do the conversion, build on each other through As, and call Fail on a wrong type.
 * Asset overloads ask the AssetLibrary, which may in turn parse further files through here.
 */
#include "platform/content/ContentReader.h"

#include <QColor>

#include <nlohmann/json.hpp>

#include "platform/content/AssetLibrary.h"

namespace velmora {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;
// This lies below the largest int, about 2.1e9, so a whole number that passes the check fits the
// conversion in ReadValue.
constexpr double kLargestNumber = 1e9;

// The length is checked before anything is written, so the index stays below N. A wrong element is
// reported with its place, such as "size[1]".
template <int N>
void ReadNumbers(const ContentReader& reader, glm::vec<N, float>& vector) {
    if (!reader.Json().is_array() || reader.Json().size() != N) {
        reader.Fail(QString("expected a list of %1 numbers").arg(N));
    }
    for (int i = 0; const ContentReader& item : reader.Items()) vector[i++] = item.As<float>();
}

/// Null and the empty text stand for no asset.
template <class Get>
auto ReadAsset(const ContentReader& reader, Get get) -> decltype(get(QString())) {
    const QString path = reader.Exists() ? reader.As<QString>() : QString();
    if (path.isEmpty()) return nullptr;
    return reader.Blame([&] { return get(path); });
}

}  // namespace

ContentReader::ContentReader(AssetLibrary& library, QString file, QString field, std::shared_ptr<const Document> value)
    : library_(&library), file_(std::move(file)), field_(std::move(field)), value_(std::move(value)) {}

ContentReader ContentReader::Parse(AssetLibrary& library, const QString& file, const QString& field,
                                   const QByteArray& text) {
    const auto limitDepth = [&](int depth, Document::parse_event_t, Document&) {
        // ContentError is not one of the parser's exceptions, so it passes both handlers below
        // unchanged.
        if (depth > kDeepestNesting) throw ContentError(file, field, "nested too deeply");
        return true;
    };
    try {
        return {library, file, field,
                std::make_shared<Document>(Document::parse(text.begin(), text.end(), limitDepth))};
    } catch (const Document::parse_error& error) {
        // The parser's own message quotes the text it read last, which may be a secret, so only the place is told.
        const QByteArray before = text.left(static_cast<qsizetype>(error.byte) - 1);
        const auto line = before.count('\n') + 1, column = before.size() - before.lastIndexOf('\n');
        throw ContentError(file, field, QString("not valid JSON at line %1, column %2").arg(line).arg(column));
    } catch (const Document::exception&) {
        // A number too large for a double, such as 1e999, ends here; that exception carries no
        // byte position.
        throw ContentError(file, field, "not valid JSON");
    }
}

ContentReader ContentReader::Inner(const QString& field, const Document& value) const {
    // The new pointer aims at the inner value but shares ownership of the whole document, so an
    // inner reader may outlive the one it came from.
    return {*library_, file_, field, std::shared_ptr<const Document>(value_, &value)};
}

bool ContentReader::Exists() const { return !value_->is_null(); }

ContentReader ContentReader::operator[](const QString& key) const {
    // A missing key yields a reader of this null value, and find on null finds nothing, so
    // reader["a"]["b"] works without "a" and still carries the path "a.b".
    static const Document missing;
    if (Exists() && !value_->is_object()) Fail("expected an object");
    const auto found = value_->find(key.toStdString());
    return Inner(field_.isEmpty() ? key : field_ + '.' + key, found == value_->end() ? missing : *found);
}

ContentReader ContentReader::Required(const QString& key) const {
    ContentReader value = (*this)[key];
    if (!value.Exists()) value.Fail("missing");
    return value;
}

std::vector<ContentReader> ContentReader::Items() const {
    if (Exists() && !value_->is_array()) Fail("expected a list");
    std::vector<ContentReader> items;
    // The size before the append is the index of the item. Null has no elements and gives an empty
    // list.
    for (const auto& item : *value_) items.push_back(Inner(QString("%1[%2]").arg(field_).arg(items.size()), item));
    return items;
}

std::vector<std::pair<QString, ContentReader>> ContentReader::Members() const {
    if (Exists() && !value_->is_object()) Fail("expected an object");
    std::vector<std::pair<QString, ContentReader>> members;
    for (const auto& member : value_->items()) {
        const QString key = QString::fromStdString(member.key());
        members.emplace_back(key, (*this)[key]);
    }
    return members;
}

ContentReader ContentReader::Follow() const {
    const auto path = As<QString>();
    // The returned reader starts a field path of its own in the new file; only errors while
    // reading that file are put on this field.
    return Blame([&] { return library_->ReadJson(path); });
}

ContentReader ContentReader::Unquoted() const {
    // The inner JSON keeps the outer file and field, so errors point to the text that holds it;
    // line and column count within that text.
    return value_->is_string() ? Parse(*library_, file_, field_, As<QString>().toUtf8()) : *this;
}

void ContentReader::Fail(const QString& problem) const { throw ContentError(file_, field_, problem); }

QString ContentReader::Where() const { return field_.isEmpty() ? file_ : file_ + ": " + field_; }

void ReadValue(const ContentReader& reader, bool& value) {
    const Document& json = reader.Json();
    // Older Blender versions write a switch as 0 or 1.
    if (!json.is_boolean() && json != 0 && json != 1) reader.Fail("expected true or false");
    value = json == true || json == 1;
}

void ReadValue(const ContentReader& reader, int& value) {
    // A number written as 3.0 is a floating-point value to the parser and is refused.
    if (!reader.Json().is_number_integer() || std::abs(reader.Json().get<double>()) > kLargestNumber) {
        reader.Fail("expected a whole number");
    }
    value = reader.Json().get<int>();
}

void ReadValue(const ContentReader& reader, float& value) {
    if (!reader.Json().is_number() || std::abs(reader.Json().get<double>()) > kLargestNumber) {
        reader.Fail("expected a number");
    }
    value = reader.Json().get<float>();
}

void ReadValue(const ContentReader& reader, QString& value) {
    if (!reader.Json().is_string()) reader.Fail("expected a text");
    value = QString::fromStdString(reader.Json().get<std::string>());
}

void ReadValue(const ContentReader& reader, QStringList& value) {
    value.clear();
    for (const ContentReader& item : reader.Items()) value.append(item.As<QString>());
}

void ReadValue(const ContentReader& reader, Vec2& value) { ReadNumbers(reader, value); }
void ReadValue(const ContentReader& reader, Vec3& value) { ReadNumbers(reader, value); }
void ReadValue(const ContentReader& reader, Vec4& value) { ReadNumbers(reader, value); }

void ReadValue(const ContentReader& reader, Color& value) {
    if (reader.Json().is_array()) {
        // A list must have four numbers, alpha included; values outside 0 to 1 are clamped, not
        // refused.
        const Vec4 channels = glm::clamp(reader.As<Vec4>(), 0.0f, 1.0f);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const auto text = reader.As<QString>();
    // Qt wants the alpha first.
    const auto color = QColor::fromString(text.size() == 9 ? '#' + text.right(2) + text.mid(1, 6) : text);
    // Qt also knows colours by name, such as "red"; the test for '#' keeps those out.
    if (!text.startsWith('#') || !color.isValid()) reader.Fail("expected a colour such as \"#2f5d50\"");
    value = {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

void ReadValue(const ContentReader& reader, Layer& value) {
    const auto layer = Layer::Find(reader.As<QString>());
    if (!layer) reader.Fail("unknown layer \"" + reader.As<QString>() + '"');
    value = *layer;
}

void ReadValue(const ContentReader& reader, LayerMask& value) {
    value = {};
    for (const ContentReader& item : reader.Items()) value.Add(item.As<Layer>());
}

void ReadValue(const ContentReader& reader, TexturePtr& value) {
    value = ReadAsset(reader, [&](const QString& path) { return reader.Library().GetTexture(path); });
}
void ReadValue(const ContentReader& reader, MaterialPtr& value) {
    value = ReadAsset(reader, [&](const QString& path) { return reader.Library().GetMaterial(path); });
}
void ReadValue(const ContentReader& reader, TemplatePtr& value) {
    // The template is read only later, outside this Blame, so the place is passed along for the
    // error that may come then.
    value = ReadAsset(reader, [&](const QString& path) { return reader.Library().GetTemplate(path, reader.Where()); });
}

void ReadValue(const ContentReader& reader, FontPtr& value) {
    value = ReadAsset(reader, [&](const QString& family) { return reader.Library().GetFont(family); });
}

}  // namespace velmora
