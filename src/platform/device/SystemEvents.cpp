#include "platform/device/SystemEvents.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace velmora {
namespace {

QString launchUrl;
SystemEvents::UrlOpener opener;

}  // namespace

QString SystemEvents::LaunchUrl() { return launchUrl; }
void SystemEvents::SetLaunchUrl(const QString& url) { launchUrl = url; }

Event<QString>& SystemEvents::DeepLinkReceived() {
    static Event<QString> received;
    return received;
}

void SystemEvents::DeliverDeepLink(const QString& url) { DeepLinkReceived()(url); }

Event<bool>& SystemEvents::PauseChanged() {
    static Event<bool> changed;
    [[maybe_unused]] static const bool connected = [] {
        auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (!application) return false;
        QObject::connect(application, &QGuiApplication::applicationStateChanged, application,
                         [](Qt::ApplicationState state) { NotifyPause(state != Qt::ApplicationActive); });
        return true;
    }();
    return changed;
}

void SystemEvents::NotifyPause(bool paused) {
    static std::optional<bool> last;
    if (last == paused) return;
    last = paused;
    PauseChanged()(paused);
}

bool SystemEvents::OpenUrl(const QUrl& url) { return opener ? opener(url) : QDesktopServices::openUrl(url); }

SystemEvents::UrlOpener SystemEvents::SetUrlOpener(UrlOpener replacement) {
    return std::exchange(opener, std::move(replacement));
}

}  // namespace velmora
