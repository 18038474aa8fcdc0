/*
 * Repaints a label and an image from a button's pointer events, which Awake subscribes to. Two
 * flags link the handlers: pointerInside follows the pointer even while the button is disabled,
 * and keepPressedState, set by a mouse release, makes enter and exit leave the colour alone until
 * it is cleared.
 */
#include "common/ButtonTextColorChanger.h"

#include "platform/scene/Fields.h"

namespace velmora {
namespace {

bool IsMouse(int pointerId) { return pointerId < 0; }

}  // namespace

void ButtonTextColorChanger::Awake() {
    if (!button) button = Owner().Get<Button>();
    if (!button) return;
    button->onPointerEnter.Subscribe(*this, &ButtonTextColorChanger::OnPointerEnter);
    button->onPointerExit.Subscribe(*this, &ButtonTextColorChanger::OnPointerExit);
    button->onPointerDown.Subscribe(*this, &ButtonTextColorChanger::OnPointerDown);
    button->onPointerUp.Subscribe(*this, &ButtonTextColorChanger::OnPointerUp);
}

void ButtonTextColorChanger::Paint(Color color) {
    if (targetText) targetText->SetColor(color);
    if (targetImage) targetImage->SetColor(color);
}

void ButtonTextColorChanger::OnPointerEnter(int pointerId) {
    // Recorded before the check, so that RefreshState picks the right colour when the button is
    // enabled under a resting pointer.
    pointerInside = true;
    if (IsInteractable() && !keepPressedState && IsMouse(pointerId)) Paint(hoverColor);
}

void ButtonTextColorChanger::OnPointerExit(int) {
    pointerInside = false;
    if (IsInteractable() && !keepPressedState) Paint(normalColor);
}

void ButtonTextColorChanger::OnPointerDown(int) {
    if (IsInteractable()) Paint(pressedColor);
}

void ButtonTextColorChanger::OnPointerUp(int pointerId) {
    if (!IsInteractable()) return;
    // A finger leaves nothing to hover, so a tap ends in the idle look.
    keepPressedState = IsMouse(pointerId);
    Paint(keepPressedState ? pressedColor : normalColor);
}

void ButtonTextColorChanger::RefreshState(bool keepPressedWhenDisabled) {
    if (IsInteractable()) {
        keepPressedState = false;
        Paint(pointerInside ? hoverColor : normalColor);
    } else {
        // With true the pressed colour is put on even if the button had not been pressed before.
        keepPressedState = keepPressedWhenDisabled;
        Paint(keepPressedState ? pressedColor : disabledColor);
    }
}

void ButtonTextColorChanger::ResetToNormal() {
    keepPressedState = false;
    pointerInside = false;
    Paint(normalColor);
    // The colours are reset in any case; only the hover and the selection need a button and an
    // event system.
    if (!button || !EventSystem::Current()) return;
    button->setPointerInside(false, Selectable::kMouse);
    // Another control's selection is left alone, so a reset here does not take the keyboard from
    // it.
    if (EventSystem::Selected() == &button->Owner()) EventSystem::SetSelected(nullptr);
}

void ButtonTextColorChanger::OnAppError(bool error) {
    if (!error) return;
    keepPressedState = false;
    Paint(pointerInside ? hoverColor : normalColor);
}

void ButtonTextColorChanger::Describe(Fields& fields) {
    fields("button", button);
    fields("targetText", targetText);
    fields("targetImage", targetImage);
    fields("normalColor", normalColor);
    fields("hoverColor", hoverColor);
    fields("pressedColor", pressedColor);
    fields("disabledColor", disabledColor);
}

}  // namespace velmora
