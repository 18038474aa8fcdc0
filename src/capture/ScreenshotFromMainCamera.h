#pragma once

#include "configurator/ConfiguratorManager.h"
#include "platform/render/Camera.h"

namespace velmora {

/// The screenshot button of the 3D screen: the view the user looks through, without the controls, as a PNG in the
/// gallery's album of the app, and a short notice once it is there.
class ScreenshotFromMainCamera : public Component {
public:
    Ref<ConfiguratorManager> _configuratorManager;
    Ref<Camera> cameraMain, cameraFont;
    Ref<Object> textObject;
    /// Seconds of real time.
    float messageDuration = 2;
    /// The picture as a multiple of the screen; below 1 counts as 1.
    int resolutionMultiplier = 1;
    QString albumName = "Velmora";

    void CaptureScreenshot();

    /// The wanted multiplier, capped so that the longer side stays within the largest texture.
    static int SafeResolutionMultiplier(int wanted, Vec2 screen, int maxTextureSize);
    /// "screenshot_yyyy-MM-dd_HH-mm-ss.png".
    static QString FileName(const QDateTime& time);

protected:
    void OnDisable() override;

private:
    Routine Capture(Ref<Camera> camera);
    Routine Notify();

    bool _isCapturing = false;
    RoutineHandle notification_;
};

/// A developer's capture of the whole window, controls included, into a pictures folder: the key S or the control.
/// It is in a scene only with the company's debug settings on, and ignores the key while a field is typed in.
class RuntimeScreenshot : public Component {
public:
    QString folderName = "MyScreenshots";
    Qt::Key captureKey = Qt::Key_S;
    /// Reads what the window shows; set by whoever owns the window.
    static inline std::function<QImage()> grabWindow;

    void CaptureNow();

protected:
    void Update() override;

private:
    Routine Capture();
};

}  // namespace velmora
