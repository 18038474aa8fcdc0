#pragma once

#include <functional>

#include <QString>
#include <QUrl>

#include "platform/scene/Event.h"

/// What the operating system tells the app and does for it: deep links, going to the background, the browser.
namespace velmora::SystemEvents {

/// The deep link that started the app, if one did.
QString LaunchUrl();
void SetLaunchUrl(const QString& url);
/// Every later deep link, such as one that a second start of the app handed over. Raised on the main loop.
Event<QString>& DeepLinkReceived();
void DeliverDeepLink(const QString& url);

/// True when the app goes to the background or loses the user to another app, false when it comes back. The
/// application's state drives it; NotifyPause stands in for that.
Event<bool>& PauseChanged();
void NotifyPause(bool paused);

/// Opens an address in the system browser; false when none could be opened. Tests replace the opener.
bool OpenUrl(const QUrl& url);
using UrlOpener = std::function<bool(const QUrl&)>;
/// The previous opener; an empty one restores the system browser.
UrlOpener SetUrlOpener(UrlOpener opener);

}  // namespace velmora::SystemEvents
