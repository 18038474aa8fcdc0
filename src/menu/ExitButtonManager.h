#pragma once

#include "platform/ui/Widgets.h"

namespace velmora {

/// Shows the exit button where an app may quit itself (desktops, Android, iPhone) and quits behind the overlay.
class ExitButtonManager : public Component {
public:
    Ref<Button> exitButton;
    Ref<Object> panelOverlay;

    static bool CanQuit();
    void OnButtonExit();
    void ExitApp();

protected:
    void Start() override;
};

/// Two entries that load the scenes "3D" and "Menu" by their fixed names, without a fade.
class Main_Menu_Manager : public Component {
public:
    void LoadScene();
    void LoadMenu();
};

/// A developer's aid: logs the text field that has the selection, every frame.
class FieldSelectionChecker : public Component {
protected:
    void Update() override;
};

}  // namespace velmora
