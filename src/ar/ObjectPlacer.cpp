/*
 * Switches the design between hovering and placed, and derives lift, gestures and controls from
 * that one state in SetPlacedState. Update watches the child count of objectParent, so the
 * design's buttons follow a model that comes or goes without an event. The slider acts on
 * tweakRoot alone and leaves the lift untouched.
 */
#include "ar/ObjectPlacer.h"

namespace velmora {

void ObjectPlacer::Awake() {
    // Noted before the reset below, which moves the root back to this base.
    if (tweakRoot) tweakBasePosition = tweakRoot->LocalPosition();
    if (placementSlider) {
        placementSlider->SetRange(0, 1);
        placementSlider->onValueChanged.Subscribe(*this, &ObjectPlacer::OnSliderChanged);
    }
    ResetPlacerToDefault();
}

void ObjectPlacer::Update() {
    const int children = objectParent ? objectParent->ChildCount() : 0;
    if (children == lastChildCount) return;
    lastChildCount = children;
    RefreshButtons();
}

void ObjectPlacer::RefreshButtons() {
    const bool hasDesign = objectParent && objectParent->ChildCount() > 0;
    if (place) place->SetInteractable(hasDesign);
    if (screenShot) screenShot->SetInteractable(hasDesign);
}

void ObjectPlacer::ResetPlacerToDefault() {
    // Set silently, so OnSliderChanged does not run; the next step moves the root itself.
    if (placementSlider) placementSlider->SetValue(0.5f, Notify::No);
    if (tweakRoot) tweakRoot->SetLocalPosition(tweakBasePosition);
    SetPlacedState(false);
    if (objectMover) objectMover->ResetMover();
    // No child count equals -1, so the next Update refreshes the buttons again.
    lastChildCount = -1;
    RefreshButtons();
}

void ObjectPlacer::SetPlacedState(bool placed) {
    placed_ = placed;
    if (objectParent) {
        Vec3 lifted = objectParent->LocalPosition();
        lifted.y = placed ? 0 : offSetY;
        objectParent->SetLocalPosition(lifted);
    }
    for (Component* gesture : {static_cast<Component*>(objectMover), static_cast<Component*>(objectRotator)})
        if (gesture) gesture->SetEnabled(!placed);
    if (placeButton) placeButton->SetActive(!placed);
    if (liftButton) liftButton->SetActive(placed);
    if (placementSlider) placementSlider->SetInteractable(placed);
}

void ObjectPlacer::OnSliderChanged(float value) {
    if (!tweakRoot) return;
    // Maps 0 to 1 onto minus to plus the range: with a range of 2, a value of 0.75 gives a height
    // of 1 and 0.5 gives 0.
    const float height = std::clamp(value, 0.0f, 1.0f) * 2 * verticalRange - verticalRange;
    tweakRoot->SetLocalPosition(tweakBasePosition + Vec3(0, height, 0));
}

}  // namespace velmora
