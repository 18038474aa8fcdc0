#pragma once

#include <QString>

namespace velmora {

/// Converts a field's text between the text being edited (plain, with line feeds), the stored snapshot text ("<br>"
/// for line breaks, "<b>" and "<i>" for the face) and the text shown when editing starts. Only those tags are markup
/// (LettoraMarkup); every other "<" and ">" is the customer's text and stays.
namespace LettoraTextCleanup {

/// "\r\n" and "\r" become "\n".
QString NormalizeLineBreaks(QString text);
/// Break tags become line feeds and the face tags go.
QString CleanForBeginEdit(const QString& text);
/// Removes every line feed, space and tab at the end.
QString RemoveTrailingEmptyLines(const QString& text);
/// Break tags and the two characters backslash and n become line feeds; the face tags go.
QString SnapshotTextToRawText(const QString& text);
/// The editor's tags go from a typed text, which keeps every other "<" and ">".
QString StripMarkup(const QString& text);

}  // namespace LettoraTextCleanup

}  // namespace velmora
