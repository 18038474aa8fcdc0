#pragma once

#include <QDateTime>

#include "platform/scene/Object.h"

namespace velmora {

/// Photographs the AR view into the device's photo gallery, in an album named after the app, with the controls
/// hidden and whatever belongs on the photo shown for the moment of the picture.
class ScreenshotAR : public Component {
public:
    std::vector<Ref<Object>> deactivateOnScreenshot, activateOnScreenshot;
    /// The album's name; the application's name when empty.
    QString albumName;

    void CaptureScreenshot();
    /// "Image" and the local time to the second: two photos in one second ask for the same name.
    static QString FileName(const QDateTime& time);

private:
    Routine TakePhoto();
    void HideControls();
    void RestoreControls();

    /// What each listed object was before the photo, so that a button that was hidden stays hidden.
    std::vector<std::pair<Ref<Object>, bool>> before_;
};

}  // namespace velmora
