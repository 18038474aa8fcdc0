#pragma once

#include "platform/ui/Widgets.h"

namespace velmora {

/// The eye beside the password field: a click on its object's button shows the password or masks it again. The
/// caret stays where it was and nothing is left selected.
class PasswordVisibilityToggle : public Component {
public:
    Ref<InputField> passwordField;
    /// Shown exactly while the password is masked.
    Ref<Object> checkmark;
    bool passwordHidden = true;

    void Toggle();

protected:
    void Awake() override;

private:
    void Apply();
};

}  // namespace velmora
