#include "platform/device/Preferences.h"

#include <cstdio>

#include <QFile>
#include <QSettings>
#include <QVariantMap>

#include "platform/Log.h"
#include "platform/device/Device.h"

namespace velmora {
namespace {

/// The values of one preferences file, read once; changes stay here until a save.
struct Store {
    QString file;
    QVariantMap values;
    /// A file that is there but cannot be read is never replaced by what little is known of it.
    bool unreadable = false;
};

Store& Current() {
    static Store store;
    const QString file = Device::PreferencesFile();
    if (store.file != file) {
        store = {file, {}};
        const QSettings stored(file, QSettings::IniFormat);
        for (const QString& key : stored.allKeys()) store.values.insert(key, stored.value(key));
        QFile probe(file);
        store.unreadable = probe.exists() && !probe.open(QIODevice::ReadOnly);
    }
    return store;
}

/// Whether a written file holds a line for every key and ends where a line ends. On a full disk Qt's settings write
/// what fits and report success, so a file that was cut short would otherwise replace a whole one.
bool IsWhole(const QString& file, qsizetype keys) {
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = written.readAll();
    if (!text.endsWith('\n')) return false;
    qsizetype lines = 0;
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty() && !line.startsWith('[') && !line.startsWith(';') && line.contains('=')) ++lines;
    return lines == keys;
}

/// Writes the values beside the file and puts them in its place in one step; the reason when that failed.
QString Write(const Store& store) {
    if (store.unreadable) return "it cannot be read";
    // Qt writes no file for no values; none is what they are.
    if (store.values.isEmpty())
        return !QFile::exists(store.file) || QFile::remove(store.file) ? "" : "it cannot be removed";
    const QString next = store.file + ".new";
    QFile::remove(next);
    {
        QSettings written(next, QSettings::IniFormat);
        written.clear();
        for (auto value = store.values.begin(); value != store.values.end(); ++value)
            written.setValue(value.key(), value.value());
        written.sync();
        if (written.status() != QSettings::NoError) return "it cannot be written";
    }
    if (!IsWhole(next, store.values.size())) {
        QFile::remove(next);
        return "the disk is full";
    }
    if (std::rename(QFile::encodeName(next).constData(), QFile::encodeName(store.file).constData()) != 0) {
        QFile::remove(next);
        return "it cannot be replaced";
    }
    return {};
}

}  // namespace

bool Preferences::HasKey(const QString& key) { return Current().values.contains(key); }

QString Preferences::GetString(const QString& key, const QString& fallback) {
    return Current().values.value(key, fallback).toString();
}

int Preferences::GetInt(const QString& key, int fallback) {
    bool isNumber = false;
    const int value = Current().values.value(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

float Preferences::GetFloat(const QString& key, float fallback) {
    bool isNumber = false;
    const float value = Current().values.value(key).toFloat(&isNumber);
    return isNumber ? value : fallback;
}

void Preferences::SetString(const QString& key, const QString& value) { Current().values.insert(key, value); }

void Preferences::SetInt(const QString& key, int value) { Current().values.insert(key, value); }

void Preferences::SetFloat(const QString& key, float value) { Current().values.insert(key, value); }

void Preferences::DeleteKey(const QString& key) { Current().values.remove(key); }

bool Preferences::Save() {
    const Store& store = Current();
    const QString failure = Write(store);
    if (failure.isEmpty()) return true;
    Log::Error("The preferences could not be saved to " + store.file + ": " + failure + ".");
    return false;
}

}  // namespace velmora
