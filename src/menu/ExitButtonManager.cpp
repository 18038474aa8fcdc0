/*
 * Handles leaving the app from the menu: the button is hidden where quitting is impossible, and
 * elsewhere a press fades the overlay in before the app quits. Two small components beside it load
 * fixed scenes and log the selected text field.
 */
#include "menu/ExitButtonManager.h"

#include <QCoreApplication>
#include <QSysInfo>

#include "common/UIAnimations.h"
#include "platform/scene/Runtime.h"

namespace velmora {

bool ExitButtonManager::CanQuit() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS) || defined(Q_OS_LINUX) || defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

void ExitButtonManager::Start() {
    if (exitButton) exitButton->Owner().SetActive(CanQuit());
}

void ExitButtonManager::OnButtonExit() {
    UIAnimations::FadeOverlay(panelOverlay, true, false, 0.5f, [self = Ref(this)] {
        // The Ref is tested because the fade takes half a second, in which the component may go
        // away.
        if (self) self->ExitApp();
    });
}

void ExitButtonManager::ExitApp() {
    // Asked again because ExitApp is public and can be called without the button.
    if (!CanQuit()) {
        Log::Info("Exit not available on this platform: " + QSysInfo::productType());
        return;
    }
    QCoreApplication::quit();
}

void Main_Menu_Manager::LoadScene() { Runtime::Get().LoadScene("3D"); }
void Main_Menu_Manager::LoadMenu() { Runtime::Get().LoadScene("Menu"); }

void FieldSelectionChecker::Update() {
    Object* selected = EventSystem::Selected();
    if (!selected || !selected->Get<InputField>()) return;
    Log::Info(QString::fromUtf8("Aktuálne vybrané pole: ") + selected->name);
    Log::Info(ToText(selected->Position()));
}

}  // namespace velmora
