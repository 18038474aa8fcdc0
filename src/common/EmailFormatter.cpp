/*
 * Turns caption markup into plain text by exact, case-sensitive replacements; runs of spaces
 * inside the text are not merged.
 */
#include "common/EmailFormatter.h"

namespace velmora {

QString EmailFormatter::Clean(const QString& text) {
    if (text.isEmpty()) return {};
    QString plain = text;
    plain.replace("<br>", " ");
    plain.remove("<b>");
    plain.remove("</b>");
    plain.replace("&nbsp;", " ");
    return plain.trimmed();
}

}  // namespace velmora
