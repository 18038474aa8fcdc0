#include "accounts/PasswordVisibilityToggle.h"

namespace velmora {

void PasswordVisibilityToggle::Awake() {
    // Only a click toggles; pressing and letting go do nothing of their own.
    if (auto* button = Owner().Get<Button>()) button->onClick.Subscribe(*this, &PasswordVisibilityToggle::Toggle);
    Apply();
}

void PasswordVisibilityToggle::Toggle() {
    passwordHidden = !passwordHidden;
    Apply();
}

void PasswordVisibilityToggle::Apply() {
    if (!passwordField) return;
    const int caret = passwordField->CaretPosition();
    passwordField->SetPassword(passwordHidden);
    if (checkmark) checkmark->SetActive(passwordHidden);
    const int kept = std::clamp(caret, 0, static_cast<int>(passwordField->Text().size()));
    passwordField->SetSelection(kept, kept);
}

}  // namespace velmora
