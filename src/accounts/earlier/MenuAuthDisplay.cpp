/*
 * Fills the menu's labels once from the current session, or goes to the login scene when there is
 * no access token.
 */
#include "accounts/earlier/MenuAuthDisplay.h"

#include <QColor>

#include "accounts/earlier/AuthSession.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

void Write(const Ref<Label>& label, const QString& text) {
    // Each label is optional, so a scene may leave out those it does not show.
    if (label) label->SetText(text);
}

}  // namespace

void MenuAuthDisplay::Start() {
    AuthSession* session = AuthSession::Current;
    if (!session || session->AccessToken().isEmpty()) {
        Runtime::Get().LoadScene(loginSceneName);
        return;
    }
    // An empty display name falls back to the email.
    Write(helloText,
          "Hi, " + (session->UserDisplayName().isEmpty() ? session->UserEmail() : session->UserDisplayName()));
    Write(emailText, session->UserEmail());
    Write(dataPathText, session->ConfigDataPath());
    Write(colorPaletteText, session->ConfigColorPalette());
    // Text that is no colour leaves the accent as it is. "#336699" gives about 0.2, 0.4 and 0.6
    // with alpha 1.
    if (const QColor color = QColor::fromString(session->ConfigColorPalette()); accentImage && color.isValid())
        accentImage->SetColor({color.redF(), color.greenF(), color.blueF(), color.alphaF()});
    Write(emailsListText, session->ConfigEmails().join(", "));
    if (signOutButton) signOutButton->onClick.Subscribe(*this, &MenuAuthDisplay::OnSignOut);
}

void MenuAuthDisplay::OnDestroy() {
    if (signOutButton) signOutButton->onClick.Unsubscribe(*this);
}

void MenuAuthDisplay::OnSignOut() {
    // Cleared before the scene changes, so that no token of this session is left for the login
    // screen to resume with.
    if (AuthSession* session = AuthSession::Current) session->Clear();
    Runtime::Get().LoadScene(loginSceneName);
}

}  // namespace velmora
