/*
 * Takes PNG pictures in two ways. ScreenshotFromMainCamera renders the active camera off screen at
 * a multiple of the screen size, hands the bytes to the gallery and shows a notice once they are
 * saved; _isCapturing stays set from the accepted press until the gallery answers or a step fails.
 * RuntimeScreenshot reads the window itself on a key press and writes a file. Both wait for the
 * end of the frame and share the encoder and the file name.
 */
#include "capture/ScreenshotFromMainCamera.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>

#include "capture/CaptureView.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Control.h"
#include "platform/ui/Widgets.h"

namespace velmora {
namespace {

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

/// A field has the keyboard.
bool Typing() {
    return std::ranges::any_of(Runtime::Get().ActiveScene().Root().GetAllInChildren<InputField>(),
                               [](const InputField* field) { return field->IsEditing(); });
}

}  // namespace

QString ScreenshotFromMainCamera::FileName(const QDateTime& time) {
    return "screenshot_" + time.toString("yyyy-MM-dd_HH-mm-ss") + ".png";
}

// For a 1920 x 1080 screen, a limit of 8192 and a wanted 8, the cap is 8192 / 1920 = 4, so the
// picture becomes 7680 x 4320.
int ScreenshotFromMainCamera::SafeResolutionMultiplier(int wanted, Vec2 screen, int maxTextureSize) {
    const int longest = static_cast<int>(std::max(screen.x, screen.y));
    // An empty screen leaves here, before its length is used as a divisor.
    if (longest <= 0) return 1;
    // A screen longer than the limit would give 0; the result never falls below 1.
    const int cap = std::max(1, maxTextureSize / longest);
    const int asked = std::max(1, wanted);
    if (cap < asked) {
        Log::Warning(QString("The screenshot's resolution multiplier %1 is reduced to %2: the largest texture is %3 "
                             "pixels.")
                         .arg(asked)
                         .arg(cap)
                         .arg(maxTextureSize));
    }
    return std::min(asked, cap);
}

void ScreenshotFromMainCamera::CaptureScreenshot() {
    if (_isCapturing) return Log::Warning("Screenshot capture is already in progress.");
    if (!_configuratorManager) return Log::Error("ScreenshotFromMainCamera: ConfiguratorManager is missing.");
    const Ref<Camera> camera = _configuratorManager->fontCameraIsActive ? cameraFont : cameraMain;
    if (!camera) return Log::Error("ScreenshotFromMainCamera: Capture camera is missing.");
    // Set before the routine starts, so that a second press during the wait is refused. Every way
    // out of Capture has to clear it again, or no further picture can be taken.
    _isCapturing = true;
    EventSystem::SetSelected(nullptr);
    StartRoutine(Capture(camera));
}

Routine ScreenshotFromMainCamera::Capture(Ref<Camera> camera) {
    // The off-screen view draws the scene only, so the controls are never in the picture.
    co_await EndOfFrame();
    // The camera may have been destroyed during the wait, so the reference is tested again.
    if (!camera) {
        _isCapturing = false;
        co_return;
    }
    const Vec2 screen = Runtime::Get().ScreenPixels();
    const int m = SafeResolutionMultiplier(resolutionMultiplier, screen, CaptureView().LargestTexture());
    const QSize size(static_cast<int>(screen.x) * m, static_cast<int>(screen.y) * m);
    QByteArray bytes;
    // An exception from the render or the encoder is caught here, because it would otherwise skip
    // the line that releases _isCapturing.
    try {
        const QImage picture = CaptureView().Render(*camera, size);
        if (picture.isNull()) throw std::runtime_error("the view gave no picture");
        // RGB888 has no alpha channel, so the PNG is opaque whatever the view left in alpha.
        bytes = Png(picture.convertToFormat(QImage::Format_RGB888));
    } catch (const std::exception& error) {
        Log::Error("Screenshot capture failed:\n" + QString::fromUtf8(error.what()));
        _isCapturing = false;
        co_return;
    }
    if (bytes.isEmpty()) {
        _isCapturing = false;
        co_return;
    }
    // The gallery may answer after this component is gone; the callback tests this reference
    // before it touches a member.
    Ref<ScreenshotFromMainCamera> self(*this);
    const auto permission = Gallery::SaveImage(
        bytes, albumName, FileName(QDateTime::currentDateTime()), [self](bool saved, const QString& path) {
            if (!self) return;
            self->_isCapturing = false;
            if (!saved) return Log::Warning("Screenshot wasn't saved to Gallery/Photos.");
            Log::Info("Screenshot saved to Gallery: " + path);
            if (self->IsActiveAndEnabled() && self->textObject) {
                // A notice still running is stopped first, or its timer would hide the new text
                // early: with 2 s per notice, a second one shown at 1.5 s would vanish after 0.5
                // s.
                self->notification_.Stop();
                self->notification_ = self->StartRoutine(self->Notify());
            }
        });
    if (permission == Gallery::Permission::Denied) {
        // The gallery never answers a refused save, so the next press must not wait for it.
        _isCapturing = false;
        Log::Error("Saving screenshot to Gallery/Photos failed:\nthe user does not let the app add pictures.");
    }
}

Routine ScreenshotFromMainCamera::Notify() {
    textObject->SetActive(true);
    co_await RealSeconds(messageDuration);
    if (textObject) textObject->SetActive(false);
}

void ScreenshotFromMainCamera::OnDisable() {
    // A stopped routine never reaches its own last line, so the text is hidden here.
    notification_.Stop();
    if (textObject) textObject->SetActive(false);
}

void RuntimeScreenshot::Update() {
    // The key is tested first, so the search through the scene's input fields runs only in a frame
    // with a press.
    if (Runtime::Get().input.WasPressed(captureKey) && !Typing()) CaptureNow();
}

void RuntimeScreenshot::CaptureNow() { StartRoutine(Capture()); }

Routine RuntimeScreenshot::Capture() {
    co_await EndOfFrame();
    // An unset grabWindow and a grab that fails both end as a null picture, so one test covers
    // them.
    const QImage picture = grabWindow ? grabWindow() : QImage();
    if (picture.isNull()) co_return Log::Warning("RuntimeScreenshot: there is no window to read.");
    // The folder lies beside the data folder: "/data/app" leads to "/data/Pictures/" plus
    // folderName.
    const QString folder = QDir::cleanPath(Device::DataFolder() + "/../Pictures/" + folderName);
    QDir().mkpath(folder);
    const QString path = folder + "/" + ScreenshotFromMainCamera::FileName(QDateTime::currentDateTime());
    QSaveFile file(path);
    const QByteArray bytes = Png(picture.convertToFormat(QImage::Format_RGB888));
    // The tests run in this order, so nothing is opened when encoding failed, and the file appears
    // at its path only after the commit.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        co_return Log::Error("RuntimeScreenshot: could not write " + path);
    Log::Info("Saved screenshot to: " + path);
    // Android's media scanner lists the file in the gallery; a desktop has none.
    Log::Info("RuntimeScreenshot: no media scanner on this device for " + path);
}

}  // namespace velmora
