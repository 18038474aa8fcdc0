#pragma once

#include "accounts/BackendConfig.h"

/// Stand-ins for the maker's native sign-in plug-ins, which a desktop does not have, registered under their class and
/// method names with NativeBridge. The providers call them as they would call the plug-ins.
///
/// - Google "signIn" opens the backend's page that stands in for Google's authorization endpoint, GoogleStandInPage,
///   in the system browser, for an implicit sign-in whose redirect comes back to a listener on the loopback address
///   (port loopbackPort; 0 takes a free one). It answers the plug-in's success method with the ID token or its error
///   method with what went wrong. It waits as long as the provider does: once the provider gives up ("cancelSignIn"),
///   a browser that still comes back is told so, and nothing is answered.
/// - Apple "openLogin" opens the start page in the system browser; the backend ends it with the app's deep link.
namespace velmora::DesktopSignIn {

/// Below the backend's base URL.
inline constexpr auto GoogleStandInPage = "/dev/google/authorize";

/// Registers both stand-ins, which read the configuration when they are called.
void Install(BackendConfigPtr config);
void Uninstall();

}  // namespace velmora::DesktopSignIn
