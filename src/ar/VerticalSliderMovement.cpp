/*
 * Moves the target to a height around basePosition. Awake leaves the slider locked, and
 * InitializePosition has to take the base before it is unlocked, since the base is the world
 * origin until then.
 */
#include "ar/VerticalSliderMovement.h"

namespace velmora {

void VerticalSliderMovement::Awake() {
    if (!slider) return;
    slider->SetInteractable(false);
    slider->SetRange(0, 1);
    slider->SetValue(0.5f, Notify::No);
    slider->onValueChanged.Subscribe(*this, &VerticalSliderMovement::OnSliderChanged);
}

void VerticalSliderMovement::MakeSliderInteractable(bool interactable) {
    if (slider) slider->SetInteractable(interactable);
}

void VerticalSliderMovement::InitializePosition() {
    if (target) basePosition = target->Position();
    if (slider) slider->SetValue(0.5f, Notify::No);
}

// Counts from the base and not from the current position, so repeated changes do not add up: with
// a range of 0.5, a value of 0.75 is 0.25 above it.
void VerticalSliderMovement::OnSliderChanged(float value) {
    if (target)
        target->SetPosition(basePosition + kUp * (std::clamp(value, 0.0f, 1.0f) * 2 * verticalRange - verticalRange));
}

}  // namespace velmora
