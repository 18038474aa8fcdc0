#pragma once

#include <vector>

#include <QString>

namespace velmora {

class InputField;
class LettoraFieldData;
class LettoraFieldHost;
class Object;

/// What the whole-layout operations and the sync buttons ask of the inscription's column, and the size changes that
/// they share. A field counts only while its object exists, is active and carries field data.
namespace LettoraLayout {

/// The field data of a registered field that counts; null otherwise.
LettoraFieldData* CountingData(Object* field);
/// A line of the column itself; a date line's boxes never are.
bool IsTopLevel(const LettoraFieldHost& host, const LettoraFieldData& field);
/// The registered lines of the column, each once, in the order of registration.
std::vector<LettoraFieldData*> TopLevelFields(const LettoraFieldHost& host);
bool IsRegistered(const LettoraFieldHost& host, const Object& field);

/// The field's own input, else the input on its object.
InputField* InputOf(const LettoraFieldData& field);
bool IsSingleLineName(const LettoraFieldData& field);
/// A single-line text line whose input has a text to size.
bool IsSizableName(const LettoraFieldData& field);

/// The size of a date line's dates: that of the first date shown, else of its reference text; 0 when none is usable.
float DateFontSize(const LettoraFieldData& line);
/// Gives a date line the height h, and its dates the font size when that is usable; widths follow the texts.
void SetDateLineHeight(LettoraFieldData& line, float height, float dateFontSize);
/// Gives a text line the font size of its text and hint, and lets it measure its height again.
void SetNameFontSize(LettoraFieldData& line, float size);
/// The tallest date line; the first of those equally tall.
LettoraFieldData* Tallest(const std::vector<LettoraFieldData*>& lines);

/// Finite and above 0.
bool IsUsableSize(float value);
/// The editor's tags ("<b>", "<i>", "<br>") removed, every other "<" and ">" kept; an empty text stays empty.
QString StripMarkup(const QString& text);
/// Lower case, then each letter that starts a word upper case. A digit neither starts nor ends a word.
QString CapitalizeWords(const QString& text);
/// No input keeps the keyboard.
void ClearSelection();

}  // namespace LettoraLayout

}  // namespace velmora
