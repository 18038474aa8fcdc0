/*
 * Checks how Tab, Shift+Tab and Enter work in a form that has UIKeyboardNavigation. Tests select a
 * control, post key events to the runtime's input, step frames, and then look at the EventSystem's
 * selection or at the number of sign-in clicks. Tab follows tabTargets, and Enter clicks
 * enterButton unless the selected control needs the key itself. Both keys act only while the
 * selection is one of the form's targets.
 */
#include "common/UIKeyboardNavigation.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// A sign-in form: e-mail, password, a note, a toggle and a button, in that tab order, and a link outside it.
class KeyboardNavigation : public SceneTest {
protected:
    KeyboardNavigation() {
        Root().AddChild("EventSystem").Add<EventSystem>();
        Object& form = Root().AddChild("Form");
        email = &form.AddChild("Email").Add<InputField>();
        password = &form.AddChild("Password").Add<InputField>();
        note = &form.AddChild("Note").Add<InputField>();
        note->SetLineType(InputField::LineType::MultiLineNewline);
        remember = &form.AddChild("Remember").Add<Toggle>();
        signIn = &form.AddChild("SignIn").Add<Button>();
        link = &form.AddChild("Forgotten").Add<Button>();
        auto& navigation = form.Add<UIKeyboardNavigation>();
        // This list sets the tab order and also what counts as inside the form. The link is a
        // child of the form too, yet stands outside because it is not listed.
        navigation.tabTargets = {email, password, note, remember, signIn};
        navigation.enterButton = signIn;
        signIn->onClick.Subscribe(*signIn, [this] { ++signIns; });
    }

    // Press and release get a frame each, so that a following tap of the same key is seen as a new
    // press.
    void Tap(Qt::Key key) {
        runtime.input.PostKey(key, true);
        StepFrame();
        runtime.input.PostKey(key, false);
        StepFrame();
    }

    void ShiftTab() {
        // Shift goes down a frame before Tab and comes up after it, so it is held for the whole
        // tap.
        runtime.input.PostKey(Qt::Key_Shift, true);
        StepFrame();
        Tap(Qt::Key_Tab);
        runtime.input.PostKey(Qt::Key_Shift, false);
        StepFrame();
    }

    Object* Selected() const { return EventSystem::Selected(); }

    InputField *email, *password, *note;
    Toggle* remember;
    Button *signIn, *link;
    int signIns = 0;
};

TEST_F(KeyboardNavigation, TabWalksTheFormAndWrapsAroundBothEnds) {
    email->select();
    Tap(Qt::Key_Tab);
    EXPECT_EQ(Selected(), &password->Owner());
    // From the password, four steps lead over the note, the toggle and the button and wrap to the
    // e-mail. The note takes several lines, but Tab still moves on from it.
    for (int i = 0; i < 4; ++i) Tap(Qt::Key_Tab);
    EXPECT_EQ(Selected(), &email->Owner());
    ShiftTab();
    EXPECT_EQ(Selected(), &signIn->Owner());
    ShiftTab();
    EXPECT_EQ(Selected(), &remember->Owner());
}

TEST_F(KeyboardNavigation, TabPassesOverControlsThatAreHiddenOrUnusable) {
    // One control is hidden and the other is shown but not interactable; both ways must be passed
    // over, forwards and backwards.
    note->Owner().SetActive(false);
    remember->SetInteractable(false);
    password->select();
    Tap(Qt::Key_Tab);
    EXPECT_EQ(Selected(), &signIn->Owner());
    ShiftTab();
    EXPECT_EQ(Selected(), &password->Owner());
    // Now the password is the last usable control, and the search must come to an end there
    // without losing the selection.
    email->Owner().SetActive(false);
    signIn->Owner().SetActive(false);
    Tap(Qt::Key_Tab);
    EXPECT_EQ(Selected(), &password->Owner()) << "nothing else can take the keyboard";
}

TEST_F(KeyboardNavigation, TabbingIntoAFieldActivatesItForTyping) {
    int activations = 0;
    // Being selected is not enough for typing, so the field's own signal is counted as well.
    QObject::connect(password, &InputField::activated, [&] { ++activations; });
    email->select();
    Tap(Qt::Key_Tab);
    EXPECT_EQ(activations, 1);
}

TEST_F(KeyboardNavigation, KeysDoNothingWhileTheSelectionIsOutsideTheForm) {
    // At first nothing is selected at all, which must neither select the first field nor click the
    // button.
    Tap(Qt::Key_Tab);
    Tap(Qt::Key_Return);
    EXPECT_EQ(Selected(), nullptr);
    link->select();
    Tap(Qt::Key_Tab);
    Tap(Qt::Key_Return);
    Tap(Qt::Key_Enter);
    EXPECT_EQ(Selected(), &link->Owner());
    EXPECT_EQ(signIns, 0);
}

TEST_F(KeyboardNavigation, EnterInTheFormPressesItsButtonWhileThatIsInteractable) {
    password->select();
    // Return and the Enter key of the number pad are different Qt keys, and each has to click
    // once.
    Tap(Qt::Key_Return);
    Tap(Qt::Key_Enter);
    EXPECT_EQ(signIns, 2);
    signIn->SetInteractable(false);
    Tap(Qt::Key_Return);
    EXPECT_EQ(signIns, 2);
}

TEST_F(KeyboardNavigation, EnterStaysWithTheControlsThatUseItThemselves) {
    // A new line in the note, the toggle's own press, and the button's own press, which would otherwise come twice.
    for (Selectable* control : std::initializer_list<Selectable*>{note, remember, signIn}) {
        control->select();
        Tap(Qt::Key_Return);
        // The count stays at 0 for the sign-in button too: a 1 would mean that the navigation had
        // clicked it in addition to the button's own press.
        EXPECT_EQ(signIns, 0) << control->Owner().name.toStdString();
    }
    // The line type decides and not the control: the same note now has no use for Enter, so the
    // key goes to the form's button.
    note->SetLineType(InputField::LineType::MultiLineSubmit);
    note->select();
    Tap(Qt::Key_Return);
    EXPECT_EQ(signIns, 1) << "a note that submits on Enter sends the form";
}

}  // namespace
}  // namespace velmora
