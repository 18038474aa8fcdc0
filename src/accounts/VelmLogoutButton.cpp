#include "accounts/VelmLogoutButton.h"

#include "accounts/BackendAuthClient.h"
#include "accounts/VelmAuthSession.h"
#include "common/UIAnimations.h"
#include "platform/scene/Runtime.h"

namespace velmora {

void VelmLogoutButton::OnClickLogout() {
    if (busy_) return;
    StartRoutine(Logout());
}

Routine VelmLogoutButton::Logout() {
    busy_ = true;
    if (logoutButton) logoutButton->SetInteractable(false);
    Show("Odhlasujem...");
    // Nothing that needs the session may start while it ends, such as a request with the token being revoked: the
    // cover takes the input at once, still clear, and fades in once the session is gone.
    if (!loginSceneName.isEmpty()) UIAnimations::FadeOverlay(panelOverlay, false, false, 0, {});

    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    const QString accessToken = session.AccessToken();
    const QString refreshToken = session.RefreshToken();
    QString revokeError;
    if (!accessToken.isEmpty() && !refreshToken.isEmpty())
        revokeError = co_await BackendAuthClient::LogoutWithConfig(backendConfig, accessToken, refreshToken);

    VelmAuthSession::EnsureExists().Clear();
    if (!revokeError.isEmpty())
        Log::Warning("[Logout] Server revoke failed, local session was cleared: " + revokeError);

    if (loginSceneName.isEmpty()) {
        Show("Login scene name is missing.");
        if (logoutButton) logoutButton->SetInteractable(true);
        busy_ = false;
        co_return;
    }
    UIAnimations::FadeOverlay(panelOverlay, true, false, 0.5f,
                              [scene = loginSceneName] { Runtime::Get().LoadScene(scene); });
}

void VelmLogoutButton::Show(const QString& text) {
    if (statusText) statusText->SetText(text);
}

}  // namespace velmora
