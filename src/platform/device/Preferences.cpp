#include "platform/device/Preferences.h"

#include <memory>

#include <QSettings>

#include "platform/Log.h"
#include "platform/device/Device.h"

namespace velmora {
namespace {

QSettings& Store() {
    static std::unique_ptr<QSettings> store;
    const QString file = Device::PreferencesFile();
    if (!store || store->fileName() != file) store = std::make_unique<QSettings>(file, QSettings::IniFormat);
    return *store;
}

}  // namespace

bool Preferences::HasKey(const QString& key) { return Store().contains(key); }

QString Preferences::GetString(const QString& key, const QString& fallback) {
    return Store().value(key, fallback).toString();
}

int Preferences::GetInt(const QString& key, int fallback) {
    bool isNumber = false;
    const int value = Store().value(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

float Preferences::GetFloat(const QString& key, float fallback) {
    bool isNumber = false;
    const float value = Store().value(key).toFloat(&isNumber);
    return isNumber ? value : fallback;
}

void Preferences::SetString(const QString& key, const QString& value) { Store().setValue(key, value); }

void Preferences::SetInt(const QString& key, int value) { Store().setValue(key, value); }

void Preferences::SetFloat(const QString& key, float value) { Store().setValue(key, value); }

void Preferences::DeleteKey(const QString& key) { Store().remove(key); }

bool Preferences::Save() {
    Store().sync();
    if (Store().status() != QSettings::AccessError) return true;
    Log::Error("The preferences could not be saved to " + Store().fileName() + ".");
    return false;
}

}  // namespace velmora
