#include "inscription/editor/LettoraTextCleanup.h"

#include <QRegularExpression>

namespace velmora::LettoraTextCleanup {

namespace {

const QRegularExpression kBreakTag(R"(<br\s*/?>)", QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kFaceTag("</?(b|i)>", QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kAnyTag("<.*?>");

}  // namespace

QString NormalizeLineBreaks(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

QString CleanForBeginEdit(const QString& text) {
    if (text.isEmpty()) return {};
    return NormalizeLineBreaks(text).replace(kBreakTag, QStringLiteral("\n")).remove(kFaceTag);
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
    return NormalizeLineBreaks(text)
        .replace(kBreakTag, QStringLiteral("\n"))
        .replace(QStringLiteral("\\n"), QStringLiteral("\n"))
        .remove(kAnyTag);
}

QString StripMarkup(const QString& text) { return QString(text).remove(kAnyTag); }

}  // namespace velmora::LettoraTextCleanup
