/*
 * Sends each line to one Qt logging category whose default threshold is warning, unquoted so that
 * the text appears as given, and turns plain values into text for such lines.
 */
#include "platform/Log.h"

namespace velmora {

Q_LOGGING_CATEGORY(LogCategory, "velmora", QtWarningMsg)

void Log::Info(const QString& line) { qCInfo(LogCategory).noquote() << line; }
void Log::Warning(const QString& line) { qCWarning(LogCategory).noquote() << line; }
void Log::Error(const QString& line) { qCCritical(LogCategory).noquote() << line; }

QString ToText(bool value) { return value ? "True" : "False"; }
QString ToText(int value) { return QString::number(value); }
QString ToText(float value) { return QString::number(value); }
QString ToText(Vec3 value) { return QString::asprintf("(%.2f, %.2f, %.2f)", value.x, value.y, value.z); }

}  // namespace velmora
