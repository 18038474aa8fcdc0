#pragma once

#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace velmora {

/// Colours a button's text and image by pointer state. After a mouse click the button keeps its pressed look until
/// something clears it; a touch never shows the hover colour. A missing button counts as interactable.
class ButtonTextColorChanger : public Component {
public:
    /// The button on the same object when the scene sets none.
    Ref<Button> button;
    Ref<Label> targetText;
    Ref<Image> targetImage;
    Color normalColor = kWhite;
    Color hoverColor = kGray;
    Color pressedColor = kWhite;
    Color disabledColor = kGray;

    /// Matches the look to the button's interactable state; a disabled button may keep its pressed look.
    void RefreshState(bool keepPressedWhenDisabled);
    /// Forgets the pointer and the pressed look, and lets go of the button's hover and selection.
    void ResetToNormal();
    /// With true, the button gives up its pressed look after its action failed.
    void OnAppError(bool error);

    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    bool IsInteractable() const { return !button || button->IsInteractable(); }
    void Paint(Color color);
    void OnPointerEnter(int pointerId);
    void OnPointerExit(int pointerId);
    void OnPointerDown(int pointerId);
    void OnPointerUp(int pointerId);

    bool keepPressedState = false;
    bool pointerInside = false;
};

}  // namespace velmora
