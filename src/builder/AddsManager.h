#pragma once

#include "builder/Builder.h"

namespace velmora {

/// The adds toggle of the 3D screen: it shows or hides the adds, and takes its state over from the previous scene.
class AddsManager : public Component {
public:
    Ref<Toggle> addsToggle;
    Ref<Builder> _builder;

    /// Shows the adds or hides them, as the toggle says.
    void SwitchAdds();
    /// The same for one slot, after its add was placed anew.
    void SwitchAdd(AddSlot slot);
    /// Every "none" becomes the placeholder again.
    void ResetAddsIndex();
    void SetToggleActive(bool usable) { addsToggle->SetInteractable(usable); }

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateAdds(Object& root, AddSlot slot);
};

}  // namespace velmora
