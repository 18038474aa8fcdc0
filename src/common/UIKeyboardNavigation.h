#pragma once

#include "platform/ui/Widgets.h"

namespace velmora {

/// Tab and Shift+Tab through a form's controls, and Enter to press its button while one of them has the keyboard.
class UIKeyboardNavigation : public Component {
public:
    /// In tab order, filled by the scene.
    std::vector<Ref<Selectable>> tabTargets;
    Ref<Button> enterButton;

protected:
    void Update() override;

private:
    void HandleTab();
    void HandleEnter();
    int SelectedTarget() const;
};

}  // namespace velmora
