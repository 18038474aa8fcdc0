/*
 * Places the capture cameras around the design, renders them off screen and delivers JPEGs, as
 * files for the inquiry or as bytes to a callback for a thumbnail. Both paths run AdjustCamera
 * first, which lowers isCaptureComplete, then let at least a frame pass before they finish and
 * raise it. Start has to run before an inquiry capture, since it sets and creates the folder that
 * DeleteOldImages clears and CaptureOne writes to.
 */
#include "capture/ScreenshotCapturer.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "capture/CaptureView.h"
#include "common/StaticMethods.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

// An empty array means that encoding failed; both callers test for that before they use the bytes.
QByteArray Jpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", quality)) return {};
    return bytes;
}

QSize ScreenPixels() {
    // Each side is at least 1 pixel, so a screen that reports 0 x 0 still gives a size that can be
    // rendered.
    const Vec2 size = Runtime::Get().ScreenPixels();
    return {std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y))};
}

}  // namespace

void ScreenshotCapturer::Start() {
    screenshotPath = Device::DataFolder() + "/" + kFolderName;
    QDir().mkpath(screenshotPath);
    isCaptureComplete = false;
}

QString ScreenshotCapturer::InquiryFileName(int cameraIndex, const QDateTime& time) {
    return QString("screenshot_%1_%2.jpg").arg(cameraIndex).arg(time.toString("yyyyMMdd_HHmmss_zzz"));
}

void ScreenshotCapturer::AdjustCamera() {
    isCaptureComplete = false;
    colliders_.clear();
    if (targetObject) {
        for (BoxCollider* collider : targetObject->GetAllInChildren<BoxCollider>(Search::ActiveOnly)) {
            if (collider->IsEnabled()) colliders_.emplace_back(*collider);
        }
    }
    // On this exit the cameras, the points and the bounds keep their values from the previous
    // call, and the caller still goes on to render.
    if (colliders_.empty()) return Log::Error("[ScreenshotCapturer] The design has no box collider to frame.");

    // The union starts from a real box; starting from a default one could draw the world's origin
    // into the frame.
    Bounds bounds = colliders_.front()->WorldBounds();
    for (const Ref<BoxCollider>& collider : colliders_) bounds = bounds.United(collider->WorldBounds());
    boundsCenter = bounds.center;
    boundsSize = bounds.Size();
    // The diagonal stands for the design's size in both framing steps: a box of 3 x 4 x 12 gives
    // 13.
    const float diagonal = glm::length(boundsSize);
    const CaptureFraming fit = AdaptiveFraming(diagonal, framing);
    adaptiveMultiplier = fit.multiplier;
    adaptiveOffsetY = fit.offsetY;

    // The aim lies below the centre by the offset, which moves the design up in the picture:
    // centre height 1.0 and offset 0.2 aim at 0.8.
    if (lookAtPoint) lookAtPoint->SetPosition(boundsCenter - Vec3(0, adaptiveOffsetY, 0));
    if (cameraPoint1) cameraPoint1->SetPosition(boundsCenter);
    if (cameraPoint2) cameraPoint2->SetPosition(kZero);
    Camera* main = !cameras.empty() ? cameras[0].Get() : nullptr;
    Camera* second = cameras.size() > 1 ? cameras[1].Get() : nullptr;
    // The reset keeps the 0.1 raise at the end from adding up over repeated captures.
    if (second) second->Owner().SetLocalPosition(kZero);

    if (main) {
        // The camera moves before it turns, because the look direction is taken from its new world
        // position.
        main->Owner().SetLocalPosition({0, 0, FramingDistance(diagonal, main->fieldOfView, adaptiveMultiplier)});
        if (lookAtPoint) main->Owner().SetRotation(LookRotation(lookAtPoint->Position() - main->Owner().Position()));
    }

    Object* marker = targetObject ? StaticMethods::FindGameObjectByName(*targetObject, "2DCameraPin") : nullptr;
    const Object* pose = marker ? marker : fontCameraDefault.Get();
    if (cameraPoint2 && pose) {
        cameraPoint2->SetPosition(pose->Position());
        cameraPoint2->SetRotation(pose->Rotation());
    }
    // The angle is read after the point has taken its pose, so the raise follows the current model
    // and not the last one.
    if (second && cameraPoint2 && RaisesSecondCamera(cameraPoint2->LocalEulerAngles().x)) {
        second->Owner().SetLocalPosition(second->Owner().LocalPosition() + Vec3(0, 0.1f, 0));
    }
}

QImage ScreenshotCapturer::Render(int cameraIndex, QSize size) const {
    if (cameraIndex < 0 || cameraIndex >= static_cast<int>(cameras.size()) || !cameras[cameraIndex]) return {};
    return CaptureView().Render(*cameras[cameraIndex], size);
}

void ScreenshotCapturer::DeleteOldImages() const {
    const QDir folder(screenshotPath);
    // An empty path must stop here: QDir would take it as the working directory, and matching
    // files there would be deleted.
    if (screenshotPath.isEmpty() || !folder.exists()) return;
    for (const QString& name : folder.entryList({"screenshot_*.jpg"}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.remove()) {
            Log::Warning("❗Chyba pri mazaní súboru: " + file.fileName() + " → " + file.errorString());
        }
    }
}

// The old images go before the routine starts, since the new files match the same name pattern.
void ScreenshotCapturer::CaptureScreenshots() {
    DeleteOldImages();
    AdjustCamera();
    StartRoutine(CaptureAll());
}

Routine ScreenshotCapturer::CaptureAll() {
    // One camera is rendered per frame, so isCaptureComplete rises a frame after the last one. A
    // camera that fails is logged and the loop goes on.
    for (int i = 0; i < static_cast<int>(cameras.size()); ++i) {
        CaptureOne(i);
        co_await NextFrame();
        Log::Info("Capture status: saving");
    }
    Log::Info("Screenshots saved to: " + screenshotPath);
    isCaptureComplete = true;
    Log::Info("Capture status:" + ToText(isCaptureComplete));
}

void ScreenshotCapturer::CaptureOne(int index) {
    const QImage image = Render(index, ScreenPixels());
    if (image.isNull()) return Log::Error(QString("[ScreenshotCapturer] Camera %1 gave no picture.").arg(index));
    const QString path = screenshotPath + "/" + InquiryFileName(index, QDateTime::currentDateTime());
    // QSaveFile puts the file at its path only on commit, so a failed write leaves no half picture
    // there.
    QSaveFile file(path);
    const QByteArray bytes = Jpeg(image, kInquiryQuality);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return Log::Error("[ScreenshotCapturer] The picture could not be written to " + path);
    }
    Log::Info(QString("📸 Screenshot %1 uložený: %2").arg(index).arg(path));
}

Routine ScreenshotCapturer::CaptureSaveThumbnail(int cameraIndex, int width, int height, ThumbnailDone done) {
    // Tested before anything changes, so a bad index leaves the flag and the cameras as they were.
    if (cameraIndex < 0 || cameraIndex >= static_cast<int>(cameras.size()) || !cameras[cameraIndex]) {
        Log::Error("[ScreenshotCapturer] Invalid thumbnail camera index: " + ToText(cameraIndex));
        if (done) done({}, {});
        co_return;
    }
    isCaptureComplete = false;
    AdjustCamera();
    // The callback is held across both waits, so whatever it captures must still be valid a frame
    // later.
    co_await NextFrame();
    co_await EndOfFrame();
    const QImage image = Render(cameraIndex, {width, height});
    const QByteArray bytes = image.isNull() ? QByteArray() : Jpeg(image, kThumbnailQuality);
    if (bytes.isEmpty()) {
        // The caller answers such a save as one without a thumbnail.
        Log::Error("[ScreenshotCapturer] The thumbnail could not be rendered.");
        if (done) done({}, {});
        co_return;
    }
    // Raised before the callback runs, so the callback already sees the capture as complete.
    isCaptureComplete = true;
    Log::Info(QString("[ScreenshotCapturer] Save thumbnail captured. %1x%2 / bytes=%3")
                  .arg(width)
                  .arg(height)
                  .arg(bytes.size()));
    if (done) done(image, bytes);
}

}  // namespace velmora
