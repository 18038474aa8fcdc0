#pragma once

#include "platform/ui/Widgets.h"

namespace velmora {

/// A slider that moves its target up or down by at most the range from where it was last based; the middle of the
/// slider is the base.
class VerticalSliderMovement : public Component {
public:
    Ref<Slider> slider;
    Ref<Object> target;
    float verticalRange = 0.5f;

    void MakeSliderInteractable(bool interactable);
    /// Takes the target's world position as the base and puts the slider in its middle, silently.
    void InitializePosition();

protected:
    void Awake() override;

private:
    void OnSliderChanged(float value);

    Vec3 basePosition = kZero;
};

}  // namespace velmora
