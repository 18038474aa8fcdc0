#pragma once

#include "accounts/BackendConfig.h"

/// Stand-ins for the maker's native sign-in plug-ins, which a desktop does not have, registered under their class and
/// method names with NativeBridge. The providers call them as they would call the plug-ins.
///
/// - Google "signIn" opens the backend's page that stands in for Google's account chooser, GoogleStandInPage with
///   the parameters client_id and redirect_uri, in the system browser. The page ends by sending the browser to the
///   deep link redirect_uri (scheme://google) with id_token, or with error. The link reaches the app as any deep link
///   does, and the stand-in answers the plug-in's success or error method with it.
/// - Apple "openLogin" opens the start page in the system browser; the backend ends it with the app's deep link.
namespace velmora::DesktopSignIn {

/// The path of the page that stands in for Google's, below the backend's base URL.
inline constexpr auto GoogleStandInPage = "/dev/google/signin";
/// The host of the deep link that ends the Google stand-in's page.
inline constexpr auto GoogleCallbackHost = "google";

/// Registers both stand-ins, which read the configuration when they are called.
void Install(BackendConfigPtr config);
void Uninstall();

}  // namespace velmora::DesktopSignIn
