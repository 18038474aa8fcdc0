/*
 * Holds the launch address until it is asked for, whereas Deliver raises the event at once and
 * stores nothing here.
 */
#include "platform/device/DeepLinks.h"

namespace velmora {
namespace {

QString launchUrl;

}  // namespace

QString DeepLinks::LaunchUrl() { return launchUrl; }
void DeepLinks::SetLaunchUrl(const QString& url) { launchUrl = url; }

Event<QString>& DeepLinks::Received() {
    static Event<QString> received;
    return received;
}

void DeepLinks::Deliver(const QString& url) { Received()(url); }

}  // namespace velmora
