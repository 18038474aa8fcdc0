#pragma once

#include <optional>

#include <QString>

#include "platform/Math.h"

/// The pure rules of the company's branding: colour palettes of the access record, logo addresses and language
/// names.
namespace velmora::Branding {

struct Palette {
    Color main = kWhite;
    Color secondary = kWhite;
};

/// One colour or more separated by '|', ',' or ';'; the first is the main colour, the second the secondary one and
/// the rest is ignored. One colour is both. None when the text is blank or either of the first two is no colour.
std::optional<Palette> TryParseColorPalette(const QString& text);
/// A blank part is white; otherwise trimmed, with '#' put in front where it is missing.
QString NormalizeHex(const QString& part);
/// #RGB, #RRGGBB, #RGBA or #RRGGBBAA.
std::optional<Color> ParseHtmlColor(const QString& text);
/// Eight hexadecimal digits RRGGBBAA, for the log.
QString ToHex(Color color);

/// A logo address: an absolute http(s) address as it is, a path joined to the base with one '/', empty for none.
QString BuildUrl(const QString& base, const QString& path);

/// Language names and codes, in any letter case and with blanks around, to "sk", "cs", "en", "pl" or "hu"; any
/// other text trimmed and in lower case.
QString NormalizeLocaleCode(const QString& text);
/// The first available locale whose code is the code, or starts with it and a '-', ignoring case; empty for none.
QString FindLocaleByCode(const QString& code, const QStringList& available);

}  // namespace velmora::Branding
