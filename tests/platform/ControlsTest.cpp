#include "platform/ui/Graphics.h"
#include "platform/ui/ObjectModels.h"
#include "platform/ui/Widgets.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Controls : public SceneTest {
protected:
    template <class T>
    T& Make(const QString& name) {
        return Root().AddChild(name).Add<T>();
    }
};

TEST_F(Controls, AControlActsForTheUserOnlyWhileItIsShownAndInteractable) {
    auto& button = Make<Button>("save");
    int clicks = 0;
    button.onClick.Subscribe(button, [&] { ++clicks; });
    button.click();
    button.SetInteractable(false);
    button.click();
    button.SetInteractable(true);
    button.Owner().SetActive(false);
    button.click();
    EXPECT_EQ(clicks, 1);

    auto& toggle = Make<Toggle>("adds");
    std::vector<bool> seen;
    toggle.onValueChanged.Subscribe(toggle, [&](bool on) { seen.push_back(on); });
    toggle.click();
    toggle.SetOn(false, Notify::No);
    toggle.SetOn(false);
    toggle.click();
    EXPECT_THAT(seen, ElementsAre(true, true));
}

TEST_F(Controls, ASliderAndADropdownKeepTheirValuesInRange) {
    auto& slider = Make<Slider>("size");
    slider.SetRange(1, 3);
    EXPECT_EQ(slider.Value(), 1);
    for (auto [wanted, kept] : {std::pair{2.5f, 2.5f}, {9.0f, 3.0f}, {-1.0f, 1.0f}, {NAN, 1.0f}}) {
        slider.move(wanted);
        EXPECT_EQ(slider.Value(), kept) << wanted;
    }

    auto& dropdown = Make<Dropdown>("language");
    dropdown.choose(4);
    EXPECT_EQ(dropdown.Value(), 0);
    dropdown.SetOptions({"Slovenčina", "English", "Polski"});
    dropdown.choose(4);
    EXPECT_EQ(dropdown.Value(), 2);
    dropdown.SetOptions({"English"});
    EXPECT_EQ(dropdown.Value(), 0);
}

TEST_F(Controls, ALabelLetsThroughOnlyLineBreaksBoldAndFixedSpaces) {
    auto& label = Make<Label>("note");
    label.SetText(R"(<b>Ján</b>&nbsp;Novák<br><img src="x"> & <a href="y">link</a>)");
    EXPECT_EQ(
        label.StyledText(),
        R"(<b>Ján</b>&nbsp;Novák<br>&lt;img src=&quot;x&quot;&gt; &amp; &lt;a href=&quot;y&quot;&gt;link&lt;/a&gt;)");
}

TEST_F(Controls, AButtonTakesTheTintOfItsStateOverTheColourOfItsImage) {
    Object& object = Root().AddChild("stone");
    object.Add<Image>(Color{0.5f, 1, 1, 1});
    auto& button = object.Add<Button>();
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {1, 1, 1, 0.5f};
    button.SetColors(colors);

    EXPECT_EQ(button.CurrentColor(), QColor::fromRgbF(0.5f, 1, 1, 1));
    button.setPointerDown(true, Selectable::kMouse);
    EXPECT_EQ(button.CurrentColor(), QColor::fromRgbF(0.25f, 0.5f, 0.5f, 1));
    button.SetInteractable(false);
    EXPECT_EQ(button.CurrentColor(), QColor::fromRgbF(0.5f, 1, 1, 0.5f));
}

TEST_F(Controls, TheSelectedControlIsKeptByTheEventSystemAndForgottenWhenItGoes) {
    auto& field = Make<InputField>("name");
    field.Activate();
    EXPECT_EQ(EventSystem::Selected(), nullptr);

    Make<EventSystem>("events");
    field.Activate();
    EXPECT_TRUE(field.IsSelected());
    field.Owner().DestroyImmediate();
    EXPECT_EQ(EventSystem::Selected(), nullptr);
}

TEST_F(Controls, AChildModelListsTheChildrenThatAreSwitchedOnOnceAFrame) {
    Object& list = Root().AddChild("list");
    for (const char* name : {"granite", "marble", "sandstone"}) list.AddChild(name);
    ChildModel model;
    model.SetSource(&list);
    const auto names = [&] {
        QStringList all;
        for (int row = 0; row < model.rowCount(); ++row)
            all.append(model.data(model.index(row), Qt::UserRole).value<Object*>()->name);
        return all;
    };
    EXPECT_THAT(names(), ElementsAre("granite", "marble", "sandstone"));

    list.Child("marble")->SetActive(false);
    list.Child("sandstone")->Destroy();
    EXPECT_EQ(model.rowCount(), 3);
    StepFrame();
    EXPECT_THAT(names(), ElementsAre("granite"));
}

}  // namespace
}  // namespace velmora
