/*
 * Strips or converts the editor's own tags with two narrow patterns, working on copies so that the
 * caller's text stays unchanged.
 */
#include "inscription/state/LettoraMarkup.h"

#include <QRegularExpression>

namespace velmora::LettoraMarkup {

namespace {

const QRegularExpression kBreakTag(R"(<br\s*/?>)", QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kFaceTag("</?(b|i)>", QRegularExpression::CaseInsensitiveOption);

}  // namespace

QString BreaksToLineFeeds(const QString& text) { return QString(text).replace(kBreakTag, QStringLiteral("\n")); }

QString RemoveFaceTags(const QString& text) { return QString(text).remove(kFaceTag); }

QString RemoveTags(const QString& text) {
    // Starting at -1 forces a first pass. Passes only shorten the text, so the loop ends: "<<b>b>"
    // shrinks from 6 characters to 3, then 0, and the third pass changes nothing.
    QString plain = text;
    // "<<b>b>" is "<b>" once its inner tag has gone.
    for (qsizetype before = -1; before != plain.size();) {
        before = plain.size();
        plain.remove(kBreakTag).remove(kFaceTag);
    }
    return plain;
}

}  // namespace velmora::LettoraMarkup
