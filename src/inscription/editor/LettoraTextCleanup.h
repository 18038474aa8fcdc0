#pragma once

#include <QString>

namespace velmora {

/// Converts a field's text between the text being edited (plain, with line feeds), the stored snapshot text ("<br>"
/// for line breaks, "<b>" and "<i>" for the face) and the text shown when editing starts.
namespace LettoraTextCleanup {

/// "\r\n" and "\r" become "\n".
QString NormalizeLineBreaks(QString text);
/// Break tags become line feeds and the face tags go; every other tag stays.
QString CleanForBeginEdit(const QString& text);
/// Removes every line feed, space and tab at the end.
QString RemoveTrailingEmptyLines(const QString& text);
/// Break tags and the two characters backslash and n become line feeds; every tag goes.
QString SnapshotTextToRawText(const QString& text);
/// Every tag goes.
QString StripMarkup(const QString& text);

}  // namespace LettoraTextCleanup

}  // namespace velmora
