#pragma once

#include <exception>

#include <QLoggingCategory>
#include <QString>

#include "platform/Math.h"

namespace velmora {

/// The category "velmora". Info lines are off until --verbose or a Qt logging rule turns them on.
Q_DECLARE_LOGGING_CATEGORY(LogCategory)

namespace Log {

void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

/// Runs a callback so that an exception ends only that callback. False when it threw.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Error(QString::fromUtf8(error.what()));
        return false;
    }
}

}  // namespace Log

QString ToText(bool value);
QString ToText(int value);
QString ToText(float value);
QString ToText(Vec3 value);

}  // namespace velmora
