/*
 * Drives the interface controls as a user would, by click, edit, type, move and choose, and
 * compares the values, colours and notifications that result. Each test makes its own controls
 * under the scene root. Results are expected at once, except in the last test, where the rows of a
 * ChildModel follow only after a frame.
 */
#include "platform/assets/Font.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ObjectModels.h"
#include "platform/ui/Widgets.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Controls : public SceneTest {
protected:
    // Gives each control an object of its own, so that switching off or destroying its owner
    // leaves the others alone.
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
    // The toggle starts off. The click reports true, the silent call turns it off unreported, the
    // next call changes nothing and so reports nothing, and the last click reports true again. A
    // stray report would put false into `seen`.
    toggle.click();
    toggle.SetOn(false, Notify::No);
    toggle.SetOn(false);
    toggle.click();
    EXPECT_THAT(seen, ElementsAre(true, true));
}

TEST_F(Controls, APasteKeepsTheShapeOfItsFieldAsTypingDoes) {
    auto& name = Make<InputField>("name");
    auto& verse = Make<InputField>("verse");
    verse.SetLineType(InputField::LineType::MultiLineNewline);
    // Three lines leave room for two breaks, after Jan and after Novák. The empty line then
    // vanishes, and the break after rodák becomes a space, so no word is lost.
    verse.SetLineLimit(3);
    const QString five = "Jan\nNovák\n\nrodák\nz Brezna";
    for (InputField* input : {&name, &verse}) {
        // What the QML input reports after a paste, and the same through the keys one by one.
        input->edit(five);
        const QString pasted = input->Text();
        input->SetText({});
        for (const QChar key : five) input->type(key);
        EXPECT_EQ(input->Text(), pasted) << input->Owner().name.toStdString();
    }
    EXPECT_EQ(name.Text(), "Jan Novák rodák z Brezna") << "the words stay apart on one line";
    name.SetText({});
    name.edit(QString("Jan\tNov\x01\x1B\x7F\u00E1k\r\n"));
    EXPECT_EQ(name.Text(), "Jan Novák ") << "a tab is a space, and control characters carry nothing to cut";
    EXPECT_EQ(verse.Text(), "Jan\nNovák\nrodák z Brezna");
    // The QML input's text after "Ján" was pasted over the first line.
    verse.edit("Ján\nNovák\nrodák z Brezna");
    EXPECT_EQ(verse.Text(), "Ján\nNovák\nrodák z Brezna");
}

TEST_F(Controls, AnInputRefusesWhatTheFontOfItsTextCannotDrawAndSaysWhat) {
    auto& input = Make<InputField>("line");
    auto& text = input.Owner().Add<TextBlock>();
    // The input judges characters by the font of this text block, so both must be set before the
    // edit.
    input.textComponent = text;
    text.font = FontAsset::Installed("TeX Gyre Pagella");
    ASSERT_TRUE(text.font);
    QStringList refused;
    input.onRefused.Subscribe(input, [&](const QString& what, InputField::Refusal why) {
        EXPECT_EQ(why, InputField::Refusal::NotInFont);
        refused << what;
    });
    // A candle emoji with its variation selector, a date sign, a letter that Pagella lacks, and a combining acute,
    // which it draws at least within "á"; the right-to-left mark draws nothing.
    input.edit(
        QString::fromUtf8("Ľudmila \xF0\x9F\x95\xAF\xEF\xB8\x8F \xE2\x9C\xB6 \xE6\xB0\xB8 Za\xCC\x81\xE2\x80\x8F"));
    const QString kept = QString::fromUtf8("Ľudmila    Za\xCC\x81\xE2\x80\x8F");
    EXPECT_EQ(input.Text(), kept);
    // One edit gives one report, with the refused characters joined in order and the spaces
    // between them left in the text. The variation selector goes with its emoji.
    EXPECT_EQ(refused, QStringList{QString::fromUtf8("\xF0\x9F\x95\xAF\xEF\xB8\x8F\xE2\x9C\xB6\xE6\xB0\xB8")});
    refused.clear();
    // This emoji takes two QChars in UTF-16, so it is typed as a string and must be refused as one
    // character, not as two halves.
    input.type(QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(refused, QStringList{QString::fromUtf8("\xF0\x9F\x98\x80")});
    EXPECT_EQ(input.Text(), kept);
}

TEST_F(Controls, ASliderAndADropdownKeepTheirValuesInRange) {
    auto& slider = Make<Slider>("size");
    slider.SetRange(1, 3);
    EXPECT_EQ(slider.Value(), 1);
    // NAN compares false with every number, so std::clamp would hand it back unchanged. Here it
    // ends at 1, which is both the minimum and the value before it.
    for (auto [wanted, kept] : {std::pair{2.5f, 2.5f}, {9.0f, 3.0f}, {-1.0f, 1.0f}, {NAN, 1.0f}}) {
        slider.move(wanted);
        EXPECT_EQ(slider.Value(), kept) << wanted;
    }

    auto& dropdown = Make<Dropdown>("language");
    // Without options the choice stays at 0. Later, index 4 of three options becomes 2, the last
    // one, and a shorter list pulls 2 back to 0.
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
    // The ampersand of the fixed space must survive while the lone one is escaped. Tags outside
    // the permitted ones come out as visible text.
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
    // The tint multiplies the image's colour channel by channel: red is 0.5 * 0.5 = 0.25, green
    // and blue are 1 * 0.5 = 0.5.
    EXPECT_EQ(button.CurrentColor(), QColor::fromRgbF(0.25f, 0.5f, 0.5f, 1));
    button.SetInteractable(false);
    // The pointer is still down, yet the disabled colour wins over the pressed one; it halves only
    // the alpha.
    EXPECT_EQ(button.CurrentColor(), QColor::fromRgbF(0.5f, 1, 1, 0.5f));
}

TEST_F(Controls, TheSelectedControlIsKeptByTheEventSystemAndForgottenWhenItGoes) {
    auto& field = Make<InputField>("name");
    field.Activate();
    // Without an EventSystem in the scene there is nothing to keep the selection, so activating
    // the field selects nothing.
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
    // Destroy takes effect later, unlike DestroyImmediate. The row count stays at 3 until the
    // frame is stepped, and then both changes reach the model together.
    list.Child("sandstone")->Destroy();
    EXPECT_EQ(model.rowCount(), 3);
    StepFrame();
    EXPECT_THAT(names(), ElementsAre("granite"));
}

}  // namespace
}  // namespace velmora
