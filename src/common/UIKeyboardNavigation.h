#pragma once

#include "platform/ui/Widgets.h"

namespace velmora {

/// Tab and Shift+Tab through a form's controls, and Enter to press its button while one of them has the keyboard.
///
/// A control that uses Enter itself keeps it: a button or toggle presses itself, a drop-down picks from its list and
/// a field that takes new lines starts one. Enter in such a control never presses the form's button as well.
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
