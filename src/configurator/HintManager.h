#pragma once

#include "builder/Builder.h"

namespace velmora {

/// The hint toggle and the two hint markers, on the grave and on the memorial. Lists and panels that cover the model
/// switch the hints off and on again; the switches nest, and one enable ends any depth of them. It sits on the scene
/// object named "HintManager", by which others find it.
class HintManager : public Component {
public:
    Ref<Builder> _builder;
    /// The user's switch; what its on state shows is wired in the scene.
    Ref<Toggle> hintToggle;
    Ref<Object> hintMemorial, hintGrave;

    /// Locks the toggle off, remembering the user's state at the first of nested calls.
    void SetHintsDisabled();
    /// Unlocks the toggle and gives it back the remembered state.
    void SetHintsEnabled();
    /// Shows the memorial marker exactly when a memorial is shown.
    void FindMemorials();
    void SetGraveHintPosition();
    void SetMemorialHintPosition();

    bool IsMemorialInScene() const { return isMemorialInScene; }

protected:
    void Start() override;

private:
    bool lastToggleState = false;
    int menuCount = 0;
    bool isMemorialInScene = false;
};

}  // namespace velmora
