/*
 * Decides where files go, which frame rate applies and how the screen is read. While a data root
 * is set, each path given out here lies in it; otherwise Qt's standard locations serve.
 */
#include "platform/device/Device.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/Log.h"

namespace velmora {
namespace {

QString dataRoot;
std::function<QImage()> screenReader;

}  // namespace

// Made absolute now, so that a later change of the working directory does not move the files. An
// empty folder is kept as it is, since QDir would take it for the working directory.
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

QString Device::PicturesFolder() {
    return dataRoot.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                              : dataRoot + "/Pictures";
}

QString Device::CacheFolder() {
    return dataRoot.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : dataRoot + "/cache";
}

double Device::FrameRate(double displayRate) {
    // A 120 Hz display with a count of 2 gives 60. A result below 1, as from a display rate of 0,
    // becomes 60.
    const double rate = vSyncCount > 0 && !kIsMobile ? displayRate / vSyncCount : targetFrameRate;
    return rate >= 1 ? rate : 60;
}

void Device::Vibrate() {
    if (!kIsMobile) Log::Info("[Device] Vibrate");
}

QImage Device::ReadScreen() { return screenReader ? screenReader() : QImage(); }

void Device::SetScreenReader(std::function<QImage()> reader) { screenReader = std::move(reader); }

}  // namespace velmora
