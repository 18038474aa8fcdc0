#pragma once

#include <functional>

#include <QImage>
#include <QString>

/// The machine that the app runs on.
namespace velmora::Device {

#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
inline constexpr bool kIsMobile = true;
#else
inline constexpr bool kIsMobile = false;
#endif

/// Keeps everything that the app writes below one folder; empty restores the user's usual folders.
void SetDataRoot(const QString& folder);
QString PreferencesFile();
/// The folder of the app's own files, which it makes when it is missing.
QString DataFolder();
/// The user's Pictures folder, or one in the data root while that is set.
QString PicturesFolder();

/// The folder of what the app may fetch again, such as downloaded content: "cache" below the data root when there is
/// one.
QString CacheFolder();

/// Frames to wait for the display's refresh; above 0 it outranks the target frame rate on a desktop.
inline int vSyncCount = 1;
inline int targetFrameRate = 60;
/// The frames per second that follow from the two settings.
double FrameRate(double displayRate);

/// Shakes a phone briefly; a desktop, which cannot, logs it.
void Vibrate();

/// What the window shows now, controls included; a null image where no window shows the app.
QImage ReadScreen();
/// The window's own reader, set by whoever opens it; an empty one forgets it.
void SetScreenReader(std::function<QImage()> reader);

}  // namespace velmora::Device
