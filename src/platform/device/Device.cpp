#include "platform/device/Device.h"

#include <QDir>
#include <QStandardPaths>

namespace velmora {
namespace {

QString dataRoot;

}  // namespace

void Device::SetDataRoot(const QString& folder) { dataRoot = folder.isEmpty() ? folder : QDir(folder).absolutePath(); }

QString Device::PreferencesFile() {
    return (dataRoot.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : dataRoot) +
           "/preferences.ini";
}

QString Device::DataFolder() {
    const QString folder =
        dataRoot.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dataRoot;
    QDir().mkpath(folder);
    return folder;
}

QString Device::CacheFolder() {
    return dataRoot.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : dataRoot + "/cache";
}

double Device::FrameRate(double displayRate) {
    const double rate = vSyncCount > 0 && !kIsMobile ? displayRate / vSyncCount : targetFrameRate;
    return rate >= 1 ? rate : 60;
}

}  // namespace velmora
