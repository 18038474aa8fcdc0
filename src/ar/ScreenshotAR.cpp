/*
 * Takes each photo in a routine that hides the controls, waits a frame, encodes the screen as a
 * PNG in memory, brings the controls back and only then hands the picture to the gallery.
 * HideControls and RestoreControls work together through before_, which holds the earlier states
 * in between.
 */
#include "ar/ScreenshotAR.h"

#include <QBuffer>
#include <QCoreApplication>

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"

namespace velmora {

QString ScreenshotAR::FileName(const QDateTime& time) {
    return "Image" + time.toString("yyyy-MM-dd_HH-mm-ss") + ".png";
}

void ScreenshotAR::CaptureScreenshot() { StartRoutine(TakePhoto()); }

void ScreenshotAR::HideControls() {
    // If an earlier photo is still waiting, its objects are in their photo state; without this
    // step that state would be noted below as the one to return to.
    RestoreControls();
    for (auto [list, shown] : {std::pair{&deactivateOnScreenshot, false}, {&activateOnScreenshot, true}}) {
        for (const auto& object : *list) {
            if (!object) continue;
            before_.emplace_back(object, object->IsActiveSelf());
            object->SetActive(shown);
        }
    }
}

void ScreenshotAR::RestoreControls() {
    for (const auto& [object, active] : before_)
        if (object) object->SetActive(active);
    before_.clear();
}

Routine ScreenshotAR::TakePhoto() {
    // A second press while the first photo waits for its frame takes its own.
    HideControls();
    // The switched objects show only in a frame drawn after the change.
    co_await NextFrame();
    QByteArray png;
    {
        const QImage screen = Device::ReadScreen().convertToFormat(QImage::Format_RGB888);
        QBuffer buffer(&png);
        // An empty png is the sign of failure for the test below, so a partly written picture is
        // dropped as well.
        if (screen.isNull() || !buffer.open(QIODevice::WriteOnly) || !screen.save(&buffer, "PNG")) png.clear();
    }
    // Comes before the failure exit, so the controls return either way.
    RestoreControls();
    if (png.isEmpty()) {
        Log::Error("[ScreenshotAR] The screen could not be read.");
        co_return;
    }
    const auto permission = Gallery::SaveImage(
        png, albumName.isEmpty() ? QCoreApplication::applicationName() : albumName,
        FileName(QDateTime::currentDateTime()),
        [](bool saved, const QString& path) { Log::Info("Media save result: " + ToText(saved) + " " + path); });
    Log::Info(QString("Permission result: ") + (permission == Gallery::Permission::Granted ? "Granted" : "Denied"));
}

}  // namespace velmora
