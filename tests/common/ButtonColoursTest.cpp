/*
 * Checks which of four colours, normal, hover, pressed or disabled, a button's caption and icon
 * take. Tests feed pointer events to the Button and tell ButtonTextColorChanger of refreshes,
 * resets and failures, then read the colour through Shown. The look depends on the events before
 * it: a mouse click leaves the pressed look behind, while a finger tap does not. Each call
 * therefore builds on the state that the earlier ones left.
 */
#include "common/ButtonTextColorChanger.h"
#include "support/Support.h"

namespace velmora {
namespace {

constexpr int kFinger = 0;
// The fixture sets the pressed and disabled colours but not the other two, so kNormal and kHover
// have to match what the component uses by itself.
constexpr Color kNormal{1, 1, 1, 1}, kHover{0.5f, 0.5f, 0.5f, 1}, kPressed{0.2f, 0.4f, 0.8f, 1},
    kDisabled{0.3f, 0.3f, 0.3f, 1};

/// A button whose four looks differ, with a caption and an icon.
class ButtonColours : public SceneTest {
protected:
    ButtonColours() {
        Object& object = Root().AddChild("SignIn");
        // The object stays inactive until its targets and colours are set, so that it starts out
        // complete.
        object.SetActive(false);
        button = &object.Add<Button>();
        colours = &object.Add<ButtonTextColorChanger>();
        colours->targetText = object.AddChild("Caption").Add<Label>();
        colours->targetImage = object.AddChild("Icon").Add<Image>();
        colours->pressedColor = kPressed;
        colours->disabledColor = kDisabled;
        object.SetActive(true);
        Root().AddChild("EventSystem").Add<EventSystem>();
    }

    Color Shown() const {
        // Each look at the colour also makes sure that caption and icon agree.
        EXPECT_EQ(colours->targetText->GetColor(), colours->targetImage->GetColor());
        return colours->targetImage->GetColor();
    }

    // A full click that leaves the pointer inside the button. A test that wants it gone has to
    // send the leaving itself.
    void Press(int pointer) {
        button->setPointerInside(true, pointer);
        button->setPointerDown(true, pointer);
        button->setPointerDown(false, pointer);
    }

    Button* button;
    ButtonTextColorChanger* colours;
};

TEST_F(ButtonColours, AMouseClickKeepsThePressedLookAfterTheMouseLeaves) {
    button->setPointerInside(true, Selectable::kMouse);
    EXPECT_EQ(Shown(), kHover);
    button->setPointerDown(true, Selectable::kMouse);
    EXPECT_EQ(Shown(), kPressed);
    button->setPointerDown(false, Selectable::kMouse);
    button->setPointerInside(false, Selectable::kMouse);
    EXPECT_EQ(Shown(), kPressed);
    // Coming back with the mouse must not replace the pressed look by the hover look.
    button->setPointerInside(true, Selectable::kMouse);
    EXPECT_EQ(Shown(), kPressed);
}

TEST_F(ButtonColours, ATapEndsInTheNormalLookAndAFingerNeverHovers) {
    button->setPointerInside(true, kFinger);
    EXPECT_NE(colours->targetImage->GetColor(), kHover);
    button->setPointerDown(true, kFinger);
    EXPECT_EQ(Shown(), kPressed);
    button->setPointerDown(false, kFinger);
    EXPECT_EQ(Shown(), kNormal);
    // A tap also ends a pressed look that a mouse click left.
    button->setPointerInside(false, kFinger);
    // The mouse click leaves the pressed look, which the tap after it must clear although a finger
    // started none of it.
    Press(Selectable::kMouse);
    button->setPointerInside(false, Selectable::kMouse);
    Press(kFinger);
    EXPECT_EQ(Shown(), kNormal);
}

TEST_F(ButtonColours, ADisabledButtonIgnoresThePointer) {
    button->SetInteractable(false);
    // The refresh follows the change of the button, so that the new state is taken into the
    // colours.
    colours->RefreshState(false);
    EXPECT_EQ(Shown(), kDisabled);
    Press(Selectable::kMouse);
    button->setPointerInside(false, Selectable::kMouse);
    EXPECT_EQ(Shown(), kDisabled);
}

TEST_F(ButtonColours, ASignInKeepsThePressedButtonPressedAndGreysTheOthers) {
    // The pressed one is disabled with true, the others with false; afterwards all are enabled again.
    Press(Selectable::kMouse);
    button->SetInteractable(false);
    colours->RefreshState(true);
    EXPECT_EQ(Shown(), kPressed);
    colours->RefreshState(false);
    EXPECT_EQ(Shown(), kDisabled);

    button->SetInteractable(true);
    colours->RefreshState(false);
    // Press never moved the mouse out, so enabling the button brings back hover and not normal.
    EXPECT_EQ(Shown(), kHover) << "the mouse is still over it";
    button->setPointerInside(false, Selectable::kMouse);
    EXPECT_EQ(Shown(), kNormal) << "the pressed look was cleared";
}

TEST_F(ButtonColours, AResetForgetsPointerPressAndSelection) {
    Press(Selectable::kMouse);
    button->select();
    colours->ResetToNormal();
    EXPECT_EQ(Shown(), kNormal);
    EXPECT_EQ(EventSystem::Selected(), nullptr);
    // The button heard the pointer leave, so the next entry hovers again.
    button->setPointerInside(true, Selectable::kMouse);
    EXPECT_EQ(Shown(), kHover);
}

TEST_F(ButtonColours, AFailedActionGivesUpThePressedLook) {
    Press(Selectable::kMouse);
    colours->OnAppError(false);
    // With false the call changes nothing. With true the pressed look goes, and hover shows
    // because the mouse is still inside.
    EXPECT_EQ(Shown(), kPressed);
    colours->OnAppError(true);
    EXPECT_EQ(Shown(), kHover);
    button->setPointerInside(false, Selectable::kMouse);
    EXPECT_EQ(Shown(), kNormal);
}

TEST_F(ButtonColours, WithoutAButtonItCountsAsInteractableAndSkipsMissingTargets) {
    Object& object = Root().AddChild("Plain");
    auto& plain = object.Add<ButtonTextColorChanger>();
    // The image target stays null and there is no Button, so each call below has to cope with
    // both.
    plain.targetText = object.Add<Label>();
    plain.RefreshState(true);
    EXPECT_EQ(plain.targetText->GetColor(), kNormal);
    plain.ResetToNormal();
    plain.OnAppError(true);
    EXPECT_EQ(plain.targetText->GetColor(), kNormal);
}

}  // namespace
}  // namespace velmora
