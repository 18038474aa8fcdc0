/*
 * Turns field text from one form into another by first making its line breaks uniform and then,
 * where tags matter, passing it through LettoraMarkup. The functions keep no state and leave the
 * caller's string as it was.
 */
#include "inscription/editor/LettoraTextCleanup.h"

#include "inscription/state/LettoraMarkup.h"

namespace velmora::LettoraTextCleanup {

QString NormalizeLineBreaks(QString text) {
    // The pair goes first: the other way round, "a\r\nb" would become two line feeds and gain an
    // empty line.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

QString CleanForBeginEdit(const QString& text) {
    if (text.isEmpty()) return {};
    return LettoraMarkup::RemoveFaceTags(LettoraMarkup::BreaksToLineFeeds(NormalizeLineBreaks(text)));
}

QString RemoveTrailingEmptyLines(const QString& text) {
    if (text.isEmpty()) return {};
    QString clean = NormalizeLineBreaks(text);
    qsizetype end = clean.size();
    while (end > 0 && (clean[end - 1] == '\n' || clean[end - 1] == ' ' || clean[end - 1] == '\t')) --end;
    clean.truncate(end);
    return clean;
}

QString SnapshotTextToRawText(const QString& text) {
    if (text.isEmpty()) return {};
    const QString lines = LettoraMarkup::BreaksToLineFeeds(NormalizeLineBreaks(text));
    return LettoraMarkup::RemoveFaceTags(QString(lines).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
}

QString StripMarkup(const QString& text) { return LettoraMarkup::RemoveTags(text); }

}  // namespace velmora::LettoraTextCleanup
