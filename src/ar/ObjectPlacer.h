#pragma once

#include "ar/ObjectMover.h"
#include "ar/ObjectRotator.h"
#include "platform/ui/Widgets.h"

namespace velmora {

/// Holds the AR design hovering (lifted, and moved and turned by the gestures) or placed (on the floor, with a
/// slider that raises or lowers it), and offers the buttons that go with each state.
class ObjectPlacer : public Component {
public:
    Ref<ObjectMover> objectMover;
    Ref<ObjectRotator> objectRotator;
    /// The parent of the design; its local height is the hover lift.
    Ref<Object> objectParent;
    float offSetY = 0.2f;
    /// Only one of the two is shown.
    Ref<Object> placeButton, liftButton;
    /// Usable only while there is a design.
    Ref<Button> place, screenShot;
    Ref<Slider> placementSlider;
    /// Moved up and down by the slider.
    Ref<Object> tweakRoot;
    /// How far up or down the slider moves the tweak root at most.
    float verticalRange = 2;

    void ObjectPlace() { SetPlacedState(true); }
    void ObjectLift() { SetPlacedState(false); }
    /// Hovering, with the slider in its middle and the tweak root at its base.
    void ResetPlacerToDefault();

protected:
    void Awake() override;
    void Update() override;

private:
    void SetPlacedState(bool placed);
    void OnSliderChanged(float value);
    void RefreshButtons();

    Vec3 tweakBasePosition = kZero;
    int lastChildCount = -1;
    bool placed_ = false;
};

}  // namespace velmora
