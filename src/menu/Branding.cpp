/*
 * Turns loosely written company settings into values the menu can use: colours, a logo address and
 * a locale. Nothing is kept between calls except constant tables and patterns built on first use.
 * A palette is split into parts, and each part is normalised before it is parsed, so "336699"
 * passes as a palette though ParseHtmlColor alone wants the '#'. A language takes two calls in
 * order: NormalizeLocaleCode, then FindLocaleByCode with its result.
 */
#include "menu/Branding.h"

#include <QRegularExpression>
#include <QStringList>

namespace velmora {

std::optional<Branding::Palette> Branding::TryParseColorPalette(const QString& text) {
    // Blank text has to leave here: splitting it would give one empty part, which NormalizeHex
    // turns into white.
    if (text.trimmed().isEmpty()) return std::nullopt;
    static const QRegularExpression separators("[|,;]");
    const QStringList parts = text.split(separators);
    const std::optional<Color> main = ParseHtmlColor(NormalizeHex(parts[0]));
    // An empty part after a separator is white, not a copy of the main colour: "#102030|" gives
    // white as the secondary one, "#102030" gives #102030 twice.
    const std::optional<Color> secondary = parts.size() > 1 ? ParseHtmlColor(NormalizeHex(parts[1])) : main;
    if (!main || !secondary) return std::nullopt;
    return Palette{*main, *secondary};
}

QString Branding::NormalizeHex(const QString& part) {
    const QString trimmed = part.trimmed();
    if (trimmed.isEmpty()) return "#FFFFFF";
    return trimmed.startsWith('#') ? trimmed : "#" + trimmed;
}

std::optional<Color> Branding::ParseHtmlColor(const QString& text) {
    static const QRegularExpression hex("^#([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$");
    if (!hex.match(text).hasMatch()) return std::nullopt;
    QString digits = text.mid(1);
    // Short forms repeat each digit: "#F80" becomes "FF8800", then "FF8800FF" with the opaque
    // alpha added below, and so 1, 0.533, 0, 1.
    if (digits.size() <= 4) {
        QString doubled;
        for (QChar digit : digits) doubled += QString(2, digit);
        digits = doubled;
    }
    if (digits.size() == 6) digits += "FF";
    const auto channel = [&digits](int index) { return digits.mid(index * 2, 2).toInt(nullptr, 16) / 255.0f; };
    return Color{channel(0), channel(1), channel(2), channel(3)};
}

QString Branding::ToHex(Color color) {
    QString hex;
    // The clamp keeps each channel at two digits; 1.2 would otherwise give 306, which is three
    // digits in hexadecimal.
    for (float channel : {color.r, color.g, color.b, color.a})
        hex += QString("%1").arg(qRound(std::clamp(channel, 0.0f, 1.0f) * 255), 2, 16, QChar('0')).toUpper();
    return hex;
}

QString Branding::BuildUrl(const QString& base, const QString& path) {
    if (path.isEmpty()) return {};
    if (path.startsWith("http://", Qt::CaseInsensitive) || path.startsWith("https://", Qt::CaseInsensitive))
        return path;
    QString root = base;
    while (root.endsWith('/')) root.chop(1);
    return root + (path.startsWith('/') ? path : "/" + path);
}

QString Branding::NormalizeLocaleCode(const QString& text) {
    static const std::vector<std::pair<QString, QStringList>> names{
        {"sk", {"sk", "sk-sk", "slovak", "slovensky", "slovencina", "slovenčina"}},
        {"cs", {"cs", "cz", "cs-cz", "czech", "cesky", "česky", "cestina", "čeština"}},
        {"en", {"en", "en-us", "en-gb", "english", "anglicky", "anglictina", "angličtina"}},
        {"pl", {"pl", "pl-pl", "polish", "polski", "polsky", "poľsky", "polstina", "poľština"}},
        {"hu", {"hu", "hu-hu", "hungarian", "magyar", "madarsky", "maďarsky", "madarcina", "maďarčina"}},
    };
    // The accepted names are compared by letter case, so the text must be lowered first.
    QString code = text.trimmed().toLower();
    for (const auto& [result, accepted] : names) {
        if (accepted.contains(code)) return result;
    }
    return code;
}

QString Branding::FindLocaleByCode(const QString& code, const QStringList& available) {
    // The '-' keeps "en" from matching a longer code such as "eng". List order decides: an "en-GB"
    // listed before "en" wins.
    for (const QString& locale : available) {
        if (locale.compare(code, Qt::CaseInsensitive) == 0 || locale.startsWith(code + "-", Qt::CaseInsensitive))
            return locale;
    }
    return {};
}

}  // namespace velmora
