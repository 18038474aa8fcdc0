/*
 * Formats a moment as UTC text, padding Qt's three millisecond digits to seven.
 */
#include "saved_designs/document/VelmSavedDesignDocument.h"

namespace velmora {

QString VelmSavedDesignDocument::FormatSavedUtc(const QDateTime& moment) {
    return moment.toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzz") + "0000Z";
}

}  // namespace velmora
