#pragma once

#include <map>
#include <set>
#include <variant>

#include <QString>

#include "platform/Math.h"
#include "platform/assets/Assets.h"

namespace velmora {

/// Shader values by name.
class PropertyBlock {
public:
    using Value = std::variant<float, Vec4, Color, TexturePtr>;

    void Set(const QString& name, Value value) { values_[name] = std::move(value); }
    bool Has(const QString& name) const { return values_.contains(name); }

    template <class T>
    T Get(const QString& name, T fallback = {}) const {
        const auto found = values_.find(name);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    const std::map<QString, Value>& Values() const { return values_; }
    bool operator==(const PropertyBlock&) const = default;

private:
    std::map<QString, Value> values_;
};

/// How a surface looks. docs/content.md lists the shaders and their properties. Copy one to change it for a single
/// renderer.
class Material {
public:
    /// Tiling (1, 1) without an offset.
    static constexpr Vec4 kUntiled{1, 1, 0, 0};

    QString name;
    QString shader = "Standard";

    template <class T>
    T Get(const QString& property, T fallback = {}) const {
        return properties_.Get(property, std::move(fallback));
    }
    bool Has(const QString& property) const { return properties_.Has(property); }
    /// A texture brings its "_ST" vector (tiling, then offset) along.
    void Set(const QString& property, PropertyBlock::Value value);
    const PropertyBlock& Properties() const { return properties_; }

    Vec2 GetTextureOffset(const QString& property) const;
    void SetTextureOffset(const QString& property, Vec2 offset);

    void EnableKeyword(const QString& keyword) { keywords_.insert(keyword); }
    bool IsKeywordEnabled(const QString& keyword) const { return keywords_.contains(keyword); }

    /// Grows with every change of a property.
    int Version() const { return version_; }

private:
    PropertyBlock properties_;
    std::set<QString> keywords_;
    int version_ = 0;
};

}  // namespace velmora
