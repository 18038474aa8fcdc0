#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

/// Records that travel as JSON: the backend's requests and answers, and the documents kept there.
///
/// A record lists its fields once, through an overload of JsonFields found by argument-dependent lookup:
///
///     constexpr auto JsonFields(const UserDto*) {
///         return std::tuple{VELMORA_FIELD(UserDto, id), VELMORA_FIELD(UserDto, email)};
///     }
///
/// Written, every field is there, in that order, and none is null: a missing text is empty, a missing list an empty
/// array, a missing record one of zero values. Read, unknown keys are ignored, and a field whose key is missing, null
/// or of another type keeps the value that a new record has, unless the record's JsonAfterRead says otherwise.
/// Enumerations travel as their numbers.
namespace velmora {

using Json = nlohmann::ordered_json;

template <class Record, class Member>
struct JsonField {
    const char* key;
    Member Record::* member;
};

#define VELMORA_FIELD(Record, member) \
    ::velmora::JsonField<Record, decltype(Record::member)> { #member, &Record::member }

template <class T>
concept JsonRecord = requires(const T* record) { JsonFields(record); };

/// The text of JSON and what a reader makes of it.
struct JsonText {
    Json value;
    /// Where the text stops being JSON; empty when it is JSON. It never quotes the text.
    QString error;
};

/// Texts nested deeper than this are refused, so that no reader runs out of stack.
inline constexpr int kDeepestJson = 128;

JsonText ParseJson(const QByteArray& text);
/// Readable numbers for floats: 0.1f is written as 0.1.
double JsonNumber(float value);

template <class T>
Json ToJson(const T& value);
template <class T>
void FromJson(const Json& json, T& value);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class Number>
void ReadNumber(const Json& json, Number& value) {
    if (json.is_number_integer() || json.is_number_unsigned()) {
        if constexpr (std::is_floating_point_v<Number>) {
            value = static_cast<Number>(json.get<double>());
        } else if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<Number>::max()))
                value = static_cast<Number>(number);
        } else {
            const auto number = json.get<std::int64_t>();
            if (number >= std::numeric_limits<Number>::min() && number <= std::numeric_limits<Number>::max())
                value = static_cast<Number>(number);
        }
    } else if (json.is_number_float()) {
        const double number = json.get<double>();
        if constexpr (std::is_floating_point_v<Number>) {
            if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<Number>::max())
                value = static_cast<Number>(number);
        } else if (number == std::trunc(number) && number >= std::numeric_limits<Number>::min() &&
                   number <= std::numeric_limits<Number>::max()) {
            value = static_cast<Number>(number);
        }
    }
}

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, QString>) {
        return value.toStdString();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return JsonNumber(static_cast<float>(value));
    } else if constexpr (std::is_integral_v<T>) {
        // bool as well, which nlohmann keeps apart from numbers.
        return value;
    } else if constexpr (std::is_same_v<T, QStringList>) {
        Json list = Json::array();
        for (const QString& text : value) list.push_back(text.toStdString());
        return list;
    } else if constexpr (detail::IsVector<T>::value) {
        Json list = Json::array();
        for (const auto& item : value) list.push_back(ToJson(item));
        return list;
    } else if constexpr (detail::IsOptional<T>::value) {
        return ToJson(value ? *value : typename T::value_type{});
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Json{{"x", JsonNumber(value.x)}, {"y", JsonNumber(value.y)}};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return Json{{"x", JsonNumber(value.x)}, {"y", JsonNumber(value.y)}, {"z", JsonNumber(value.z)}};
    } else if constexpr (std::is_same_v<T, Color>) {
        return Json{{"r", JsonNumber(value.r)},
                    {"g", JsonNumber(value.g)},
                    {"b", JsonNumber(value.b)},
                    {"a", JsonNumber(value.a)}};
    } else {
        static_assert(JsonRecord<T>, "a type without JsonFields");
        Json object = Json::object();
        std::apply([&](const auto&... field) { ((object[field.key] = ToJson(value.*(field.member))), ...); },
                   JsonFields(&value));
        return object;
    }
}

template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, QString>) {
        if (json.is_string()) value = QString::fromStdString(json.get_ref<const std::string&>());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        detail::ReadNumber(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_arithmetic_v<T>) {
        detail::ReadNumber(json, value);
    } else if constexpr (std::is_same_v<T, QStringList>) {
        if (!json.is_array()) return;
        value.clear();
        for (const Json& item : json) {
            QString text;
            FromJson(item, text);
            value.append(text);
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) return;
        value.clear();
        for (const Json& item : json) FromJson(item, value.emplace_back());
    } else if constexpr (detail::IsOptional<T>::value) {
        // A record or list of another type is as absent as null.
        using Inner = typename T::value_type;
        value.reset();
        if constexpr (detail::IsVector<Inner>::value || std::is_same_v<Inner, QStringList>) {
            if (json.is_array()) FromJson(json, value.emplace());
        } else if constexpr (JsonRecord<Inner>) {
            if (json.is_object()) FromJson(json, value.emplace());
        } else if (!json.is_null()) {
            FromJson(json, value.emplace());
        }
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        if (!json.is_object()) return;
        for (int axis = 0; axis < T::length(); ++axis) {
            if (const auto found = json.find(std::string(1, "xyz"[axis])); found != json.end())
                detail::ReadNumber(*found, value[axis]);
        }
    } else if constexpr (std::is_same_v<T, Color>) {
        if (!json.is_object()) return;
        for (auto [key, channel] : {std::pair{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}}) {
            if (const auto found = json.find(key); found != json.end()) detail::ReadNumber(*found, *channel);
        }
    } else {
        static_assert(JsonRecord<T>, "a type without JsonFields");
        if (!json.is_object()) return;
        std::apply(
            [&](const auto&... field) {
                const auto read = [&](const auto& one) {
                    if (const auto found = json.find(one.key); found != json.end())
                        FromJson(*found, value.*(one.member));
                };
                (read(field), ...);
            },
            JsonFields(&value));
        // A record whose reading has a rule of its own says so by an overload of JsonAfterRead(json, record).
        if constexpr (requires { JsonAfterRead(json, value); }) JsonAfterRead(json, value);
    }
}

/// A record read from a whole text, as an answer's body is read.
template <class T>
struct ParsedRecord {
    /// None for an empty text and for null.
    std::optional<T> record;
    /// Why the text is no record; empty when it is one or none.
    QString error;
};

template <JsonRecord T>
ParsedRecord<T> ParseRecord(const QByteArray& text) {
    if (text.trimmed().isEmpty()) return {};
    JsonText parsed = ParseJson(text);
    if (!parsed.error.isEmpty()) return {std::nullopt, parsed.error};
    if (parsed.value.is_null()) return {};
    if (!parsed.value.is_object()) return {std::nullopt, "the JSON is not an object"};
    ParsedRecord<T> result;
    FromJson(parsed.value, result.record.emplace());
    return result;
}

/// Indented with two spaces, or on one line.
template <class T>
QByteArray WriteJson(const T& value, bool indented = false) {
    return QByteArray::fromStdString(ToJson(value).dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace velmora
