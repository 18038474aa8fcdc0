#pragma once

#include <functional>

#include <QImage>

#include "capture/CaptureFraming.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace velmora {

/// Frames the design with two capture cameras and renders it off screen: one JPEG per camera for the inquiry, or a
/// thumbnail of a saved design. Camera 0 stands under cameraPoint1 along its forward axis and is moved to fit the
/// design's active box colliders; camera 1 stands under cameraPoint2, which takes the pose of the model's
/// "2DCameraPin", or of fontCameraDefault when the model has none.
///
/// The inquiry capture and the thumbnail share the cameras and isCaptureComplete; nothing here keeps them apart.
class ScreenshotCapturer : public Component {
public:
    static constexpr int kInquiryQuality = 75;
    static constexpr int kThumbnailQuality = 85;
    static inline const QString kFolderName = "Screenshots";

    /// Index 0 frames the design, index 1 takes the marker's pose.
    std::vector<Ref<Camera>> cameras;
    Ref<Object> targetObject;
    Ref<Object> cameraPoint1, cameraPoint2, lookAtPoint, fontCameraDefault;
    CaptureFramingSettings framing;

    /// The inquiry's folder in the app's data folder, set at the start.
    QString screenshotPath;
    /// The last capture has written its images, or its thumbnail is encoded.
    bool isCaptureComplete = false;
    Vec3 boundsCenter = kZero, boundsSize = kZero;
    float adaptiveMultiplier = 1, adaptiveOffsetY = 0;

    /// Answers with the picture and its JPEG bytes, or a null picture and no bytes.
    using ThumbnailDone = std::function<void(QImage image, QByteArray jpeg)>;

    /// Removes the last inquiry's images, frames the design and writes one image per camera across frames.
    void CaptureScreenshots();
    /// An invalid camera answers at once with none and none. A render that fails ends without an answer.
    Routine CaptureSaveThumbnail(int cameraIndex, int width, int height, ThumbnailDone done);
    /// The framing of every capture: bounds, distance and aim of camera 0, pose of camera 1.
    void AdjustCamera();
    /// Renders camera k now, as the thumbnail does after its frames; a null picture when that fails.
    QImage Render(int cameraIndex, QSize size) const;

    /// "screenshot_{camera}_{yyyyMMdd_HHmmss_fff}.jpg".
    static QString InquiryFileName(int cameraIndex, const QDateTime& time);

protected:
    void Start() override;

private:
    Routine CaptureAll();
    void DeleteOldImages() const;
    void CaptureOne(int index);

    std::vector<Ref<BoxCollider>> colliders_;
};

}  // namespace velmora
