#pragma once

#include <memory>
#include <vector>

#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include "platform/Math.h"
#include "platform/assets/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/scene/Layer.h"

namespace velmora {

class AssetLibrary;

/// A value in a JSON content file that knows where it stands, so that every ContentError names file and field.
///
/// A record type becomes readable through an overload of ReadValue(const ContentReader&, Record&).
class ContentReader {
public:
    static ContentReader Parse(AssetLibrary& library, const QString& file, const QString& field,
                               const QByteArray& text);

    AssetLibrary& Library() const { return *library_; }
    const QString& File() const { return file_; }
    const nlohmann::ordered_json& Json() const { return *value_; }

    /// False for a missing key and for null.
    bool Exists() const;
    ContentReader operator[](const QString& key) const;
    /// As operator[], but a missing key is an error.
    ContentReader Required(const QString& key) const;
    std::vector<ContentReader> Items() const;
    std::vector<std::pair<QString, ContentReader>> Members() const;
    /// The JSON file whose path this value is.
    ContentReader Follow() const;
    /// This value or, when it is a text, the JSON written in that text.
    ContentReader Unquoted() const;

    template <class T>
    T As() const {
        T value{};
        ReadValue(*this, value);
        return value;
    }

    /// Leaves the target as it is when the key is missing.
    template <class T>
    void Read(const QString& key, T& target) const {
        if (const ContentReader value = (*this)[key]; value.Exists()) ReadValue(value, target);
    }

    [[noreturn]] void Fail(const QString& problem) const;
    /// "file: field", as an error names this value.
    QString Where() const;

    /// Runs the loading of a file that this value names; its error is reported as this field's.
    template <class Load>
    auto Blame(Load load) const {
        try {
            return load();
        } catch (const ContentError& error) {
            Fail(QString::fromUtf8(error.what()));
        }
    }

private:
    ContentReader(AssetLibrary& library, QString file, QString field,
                  std::shared_ptr<const nlohmann::ordered_json> value);
    ContentReader Inner(const QString& field, const nlohmann::ordered_json& value) const;

    AssetLibrary* library_;
    QString file_, field_;
    std::shared_ptr<const nlohmann::ordered_json> value_;
};

void ReadValue(const ContentReader& reader, bool& value);
void ReadValue(const ContentReader& reader, int& value);
void ReadValue(const ContentReader& reader, float& value);
void ReadValue(const ContentReader& reader, QString& value);
void ReadValue(const ContentReader& reader, QStringList& value);
void ReadValue(const ContentReader& reader, Vec2& value);
void ReadValue(const ContentReader& reader, Vec3& value);
void ReadValue(const ContentReader& reader, Vec4& value);
void ReadValue(const ContentReader& reader, Color& value);
void ReadValue(const ContentReader& reader, Layer& value);
void ReadValue(const ContentReader& reader, LayerMask& value);
void ReadValue(const ContentReader& reader, TexturePtr& value);
void ReadValue(const ContentReader& reader, MaterialPtr& value);
void ReadValue(const ContentReader& reader, TemplatePtr& value);
/// An installed typeface family by its name.
void ReadValue(const ContentReader& reader, FontPtr& value);

template <class T>
void ReadValue(const ContentReader& reader, std::vector<T>& list) {
    list.clear();
    for (const ContentReader& item : reader.Items()) list.push_back(item.As<T>());
}

}  // namespace velmora
