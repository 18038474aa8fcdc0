#pragma once

#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace velmora {

/// The earlier menu greeting with sign-out. Without a current AuthSession, which there never is, it loads the login
/// scene at once.
class MenuAuthDisplay : public Component {
public:
    QString loginSceneName = "Login";
    Ref<Label> helloText, emailText, dataPathText, colorPaletteText;
    Ref<Image> accentImage;
    Ref<Label> emailsListText;
    Ref<Button> signOutButton;

    void OnSignOut();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace velmora
