#pragma once

#include <QString>

#include "platform/scene/Event.h"

/// The addresses of the app's own scheme that the system hands to it: the one that opened the app, and each one
/// that reaches it while it runs. Everything arrives on the main loop.
namespace velmora::DeepLinks {

/// The address that the app was opened with; empty when it was opened without one.
QString LaunchUrl();
void SetLaunchUrl(const QString& url);

/// Raised for each address that reaches the running app.
Event<QString>& Received();
void Deliver(const QString& url);

}  // namespace velmora::DeepLinks
