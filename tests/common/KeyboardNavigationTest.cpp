#include "common/UIKeyboardNavigation.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// A sign-in form: e-mail, password and a button, in that tab order, and a link outside it.
class KeyboardNavigation : public SceneTest {
protected:
    KeyboardNavigation() {
        Root().AddChild("EventSystem").Add<EventSystem>();
        Object& form = Root().AddChild("Form");
        email = &form.AddChild("Email").Add<InputField>();
        password = &form.AddChild("Password").Add<InputField>();
        signIn = &form.AddChild("SignIn").Add<Button>();
        link = &form.AddChild("Forgotten").Add<Button>();
        auto& navigation = form.Add<UIKeyboardNavigation>();
        navigation.tabTargets = {email, password, signIn};
        navigation.enterButton = signIn;
        signIn->onClick.Subscribe(*signIn, [this] { ++signIns; });
    }

    void Tap(Qt::Key key) {
        runtime.input.PostKey(key, true);
        StepFrame();
        runtime.input.PostKey(key, false);
        StepFrame();
    }

    void ShiftTab() {
        runtime.input.PostKey(Qt::Key_Shift, true);
        StepFrame();
        Tap(Qt::Key_Tab);
        runtime.input.PostKey(Qt::Key_Shift, false);
        StepFrame();
    }

    Object* Selected() const { return EventSystem::Selected(); }

    InputField *email, *password;
    Button *signIn, *link;
    int signIns = 0;
};

TEST_F(KeyboardNavigation, TabWalksTheFormAndWrapsAroundBothEnds) {
    email->select();
    Tap(Qt::Key_Tab);
    EXPECT_EQ(Selected(), &password->Owner());
    Tap(Qt::Key_Tab);
    Tap(Qt::Key_Tab);
    EXPECT_EQ(Selected(), &email->Owner());
    ShiftTab();
    EXPECT_EQ(Selected(), &signIn->Owner());
    ShiftTab();
    EXPECT_EQ(Selected(), &password->Owner());
}

TEST_F(KeyboardNavigation, TabbingIntoAFieldActivatesItForTyping) {
    int activations = 0;
    QObject::connect(password, &InputField::activated, [&] { ++activations; });
    email->select();
    Tap(Qt::Key_Tab);
    EXPECT_EQ(activations, 1);
}

TEST_F(KeyboardNavigation, KeysDoNothingWhileTheSelectionIsOutsideTheForm) {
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
    Tap(Qt::Key_Return);
    Tap(Qt::Key_Enter);
    EXPECT_EQ(signIns, 2);
    signIn->SetInteractable(false);
    Tap(Qt::Key_Return);
    EXPECT_EQ(signIns, 2);
}

}  // namespace
}  // namespace velmora
