#pragma once

#include "accounts/BackendConfig.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace velmora {

/// Signs the user out: revokes the refresh token at the backend, forgets the session here and returns to the login
/// scene behind a fade. A revoke that fails never keeps the user signed in; it is only logged.
class VelmLogoutButton : public Component {
public:
    BackendConfigPtr backendConfig;
    QString loginSceneName = "Login";
    /// Unusable while signing out.
    Ref<Button> logoutButton;
    Ref<Label> statusText;
    /// Takes the input while signing out, and is faded in before the scene changes.
    Ref<Object> panelOverlay;

    /// Ignored while a sign-out runs.
    void OnClickLogout();
    bool IsBusy() const { return busy_; }

private:
    Routine Logout();
    void Show(const QString& text);

    bool busy_ = false;
};

}  // namespace velmora
