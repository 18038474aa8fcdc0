/*
 * Drives the operations that change a whole column of lines at once, and the panel buttons that
 * copy from the selected line, against a fake controller in a real scene. The fixture wires
 * buttons to both components while their object is still inactive, then wakes it. A test fills the
 * column through Name, DateLine and Spacer, calls an operation or clicks a button, and reads the
 * result from the field data and from the shown objects. Which buttons are usable is recomputed
 * through Update or Select, so a test calls one of them between changing the lines and reading a
 * button. The active field and the column live in the fake host, which the code under test reaches
 * through a static pointer.
 */
#include <gtest/gtest.h>

#include "inscription/editor/LettoraCanvas.h"
#include "inscription/editor/LettoraDrag.h"
#include "inscription/editor/LettoraEditPanel.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraFieldTemplates.h"
#include "inscription/editor/LettoraLayoutOperations.h"
#include "inscription/editor/LettoraLayoutQueries.h"
#include "inscription/editor/LettoraUIManager.h"
#include "platform/assets/ModelTemplate.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// The editor's controller as far as the panel and the layout operations use it.
class FakeHost : public LettoraFieldHost {
public:
    // Tests set these directly. Without a group, RefreshLayout does nothing.
    Ref<Object> group, active;
    float scale = 1;

    FontPtr CurrentFont() const override { return nullptr; }
    Object* ActiveField() const override { return active; }
    // Lays the column out within the call, so a test can read positions and sizes right after an
    // operation without stepping a frame.
    void RefreshLayout() override {
        if (group) LayOutCanvas(*group);
    }
    // Adding a field twice must leave one entry, because a hierarchy may be registered again after
    // a split or merge and the tests count the entries.
    void RegisterField(Object& field) override {
        const auto all = RegisteredFields();
        if (std::ranges::find(all, &field) == all.end()) fields_.push_back(field);
    }
    // Inactive objects are included, so a date box that is switched off is registered too. One
    // date line adds three entries: itself and its two boxes.
    void RegisterHierarchy(Object& root) override {
        for (auto* field : root.GetAllInChildren<LettoraFieldData>(Search::IncludeInactive))
            RegisterField(field->Owner());
    }
    void SetActiveField(Object& field) override { active = field; }
    void EditEnd() override {}
    void ExternalFadeDynamicPanel() override {}
    void SyncFontSizeSlider(LettoraFieldData&) override {}
    // References that no longer hold an object stay in the list but are left out here, so the
    // count covers existing fields only.
    std::vector<Object*> RegisteredFields() const override {
        std::vector<Object*> all;
        for (const auto& field : fields_) {
            if (field) all.push_back(field);
        }
        return all;
    }
    Object* LettoraGroup() const override { return group; }
    void UnregisterField(Object& field) override {
        std::erase_if(fields_, [&](const Ref<Object>& one) { return one.Get() == &field; });
    }
    void ClearActiveField() override { active = nullptr; }
    float ActiveFieldScale() const override { return scale; }
    void ShowFieldList() override {}

private:
    std::vector<Ref<Object>> fields_;
};

// Returns its argument, so an object can be switched off inside a member initialiser, before
// components are added to it.
Object& Inactive(Object& object) {
    object.SetActive(false);
    return object;
}

class WholeLayout : public SceneTest {
protected:
    // The members below are already built when this body runs, but the controller is inactive. The
    // static instance and the button fields are set before the last step wakes it.
    WholeLayout() {
        host.group = column;
        LettoraUIManager::instance = &host;
        Object& controls = Root().AddChild("Controls");
        // The loop runs over the addresses of the pointer members, so each assignment fills the
        // member itself.
        for (auto* button : {&alignRight, &toggleDates, &toggleSymbols, &syncSizes, &toggleCase, &capitalize,
                             &uppercase, &syncDateLineSizes})
            *button = &controls.AddChild().Add<Button>();
        ops.alignAllRightButton = alignRight;
        ops.toggleAllDateLinesLayoutButton = toggleDates;
        ops.toggleAllDateLineSymbolsButton = toggleSymbols;
        ops.syncAllFieldSizesButton = syncSizes;
        ops.toggleAllNamesCaseButton = toggleCase;
        ops.capitalizeAllNamesButton = capitalize;
        ops.uppercaseAllNamesButton = uppercase;
        ops.syncAllDateLineSizesButton = syncDateLineSizes;
        for (auto* button : {&syncSize, &syncSpacing, &syncGap, &syncStyle})
            *button = &controls.AddChild().Add<Button>();
        panel.syncSizeFromSelectedButton = syncSize;
        panel.syncSpacingFromSelectedButton = syncSpacing;
        panel.syncDateGapFromSelectedButton = syncGap;
        panel.syncFontStyleFromSelectedButton = syncStyle;
        panel.sizeSlider = controls.AddChild().Add<Slider>();
        panel.sizeLabel = controls.AddChild().Add<Label>();
        ops.editPanel = panel;
        // They take their buttons when they wake.
        controller.SetActive(true);
    }
    // Runs before the base fixture is torn down, so the static pointer does not outlive the host
    // component it refers to.
    ~WholeLayout() override { LettoraUIManager::instance = nullptr; }

    // The text goes in through rawText and reaches the shown field only with ApplyToField. A verse
    // differs from a name by the template it is made from.
    LettoraFieldData& Name(const QString& text, float size = 80, bool multiLine = false) {
        auto& field = *Instantiate(multiLine ? verses : names, column)->Get<LettoraFieldData>();
        field.rawText = text;
        field.fontSize = size;
        field.ApplyToField();
        return field;
    }
    // An empty date does not switch its box off: the enabled flags stay as the template has them.
    // A test that wants only a birth or only a death clears the other flag itself.
    LettoraFieldData& DateLine(const QString& birth, const QString& death, float height = 40) {
        auto& line = *Instantiate(templates.dateLine, column)->Get<LettoraFieldData>();
        for (auto [date, text] : {std::pair{line.date1Data.Get(), birth}, {line.date2Data.Get(), death}}) {
            // Input and rawText are set together, so the shown and the stored text agree before
            // the line is applied.
            date->input->SetText(text);
            date->rawText = text;
        }
        line.spacerHeight = height;
        line.ApplyToField();
        return line;
    }
    LettoraFieldData& Spacer() { return *Instantiate(templates.spacer, column)->Get<LettoraFieldData>(); }
    // Gives one entry per child in sibling order, null for a child without field data, so the size
    // counts every object in the column.
    std::vector<LettoraFieldData*> Lines() {
        std::vector<LettoraFieldData*> lines;
        for (Object* child : column.Children()) lines.push_back(child->Get<LettoraFieldData>());
        return lines;
    }
    void Update() {
        ops.UpdateGlobalButtonInteractability();
        panel.UpdateSelectedSyncButtonInteractability();
    }
    // Writes the host's active object directly, then recomputes the buttons, since the panel's
    // copy buttons depend on what is selected.
    void Select(LettoraFieldData& field) {
        host.active = field.Owner();
        Update();
    }

    // Declaration order matters from here on: the controller must exist before the panel and the
    // operations are added to it, and members are initialised in this order.
    FakeHost& host = Root().Add<FakeHost>();
    Object& column = Root().AddChild("Column");
    // Inactive from the start, so the components added next do not wake before their buttons are
    // assigned.
    Object& controller = Inactive(Root().AddChild("Controller"));
    LettoraEditPanel& panel = controller.Add<LettoraEditPanel>();
    LettoraLayoutOperations& ops = controller.Add<LettoraLayoutOperations>();
    Button *alignRight, *toggleDates, *toggleSymbols, *syncSizes, *toggleCase, *capitalize, *uppercase,
        *syncDateLineSizes;
    Button *syncSize, *syncSpacing, *syncGap, *syncStyle;
    LettoraFieldTemplates templates = MakeLettoraFieldTemplates();
    TemplatePtr names = MakeNameFieldTemplate(false), verses = MakeNameFieldTemplate(true);
};

TEST_F(WholeLayout, SplittingTwoDateLinesGivesBirthAndDeathLinesThatMergeBack) {
    DateLine("01.01.1950", "02.02.2020");
    DateLine("1930", "1999");
    ops.ToggleAllDateLinesLayout();

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    // Each date line becomes a birth line followed directly by its death line, so two lines give
    // birth, death, birth, death.
    const std::pair<bool, bool> shown[] = {{true, false}, {false, true}, {true, false}, {false, true}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i]->birthDateEnabled, shown[i].first) << i;
        EXPECT_EQ(lines[i]->deathDateEnabled, shown[i].second) << i;
    }
    EXPECT_EQ(lines[1]->date2Data->input->Text(), "02.02.2020");
    // The second death line still carries the birth text although its birth box is off, so both
    // halves hold both texts.
    EXPECT_EQ(lines[3]->date1Data->input->Text(), "1930");

    // Only the input of the death half is changed, not its rawText. The merge therefore has to
    // read the typed text and store it in both places of the surviving line.
    lines[1]->date2Data->input->SetText("03.03.2021");
    ops.ToggleAllDateLinesLayout();
    lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->birthDateEnabled && lines[0]->deathDateEnabled);
    EXPECT_EQ(lines[0]->date2Data->input->Text(), "03.03.2021");
    EXPECT_EQ(lines[0]->date2Data->rawText, "03.03.2021");
    EXPECT_EQ(lines[1]->date2Data->input->Text(), "1999");
    // Two lines times one line plus two boxes makes six. The two death lines that were merged
    // away, with their boxes, must no longer count.
    EXPECT_EQ(host.RegisteredFields().size(), 6u) << "two date lines with two boxes each";
}

TEST_F(WholeLayout, SplittingPutsTheInsertMarkerAwayAndEveryFieldTakesItsNewPlace) {
    // The drop target stays inactive until its content parent is set and the lines exist, and is
    // woken afterwards.
    Object& target = Inactive(Root().AddChild("Drop"));
    auto& drop = target.Add<LettoraContainerDrop>();
    drop.contentParent = column;
    DateLine("01.01.1950", "02.02.2020");
    Name("Anna");
    Inactive(Name("Hidden").Owner());
    target.SetActive(true);
    // As a drag over the canvas left it.
    drop.Marker()->SetSiblingIndex(1);
    drop.Marker()->SetActive(true);

    ops.SplitAllDateLines();
    EXPECT_FALSE(drop.IsMarkerShown());
    // At the end the marker cannot shift the index of a line: the four fields take 0 to 3 and the
    // marker 4. Left at index 1 it would push each line behind it one place on.
    EXPECT_EQ(drop.Marker()->SiblingIndex(), column.ChildCount() - 1);
    int fields = 0;
    for (Object* child : column.Children()) {
        const auto* marker = child->Get<LettoraFieldMarker>();
        // The insert marker is a child of the column as well but has no captured place, so it is
        // passed over.
        if (!marker) continue;
        ++fields;
        const auto& box = *child->Get<RectBox>();
        EXPECT_EQ(marker->fieldIndex, child->SiblingIndex()) << child->name.toStdString();
        EXPECT_EQ(marker->anchoredTop, box.position.y) << child->name.toStdString();
        EXPECT_EQ(marker->height, box.size.y) << child->name.toStdString();
    }
    // Two halves of the split line, the name and the hidden name make four.
    EXPECT_EQ(fields, 4) << "the hidden line is captured too";
}

TEST_F(WholeLayout, MergingTakesOneSpacerBetweenAlongButNoOtherLine) {
    // The column reads birth, spacer, death, birth, name, death. The first pair has only a spacer
    // between its halves and merges, while the name between the last two keeps them apart.
    auto& birth = DateLine("1950", "");
    birth.deathDateEnabled = false;
    Spacer();
    auto& death = DateLine("", "2020");
    death.birthDateEnabled = false;
    auto& lonely = DateLine("1960", "");
    lonely.deathDateEnabled = false;
    Name("Anna");
    auto& far = DateLine("", "2001");
    far.birthDateEnabled = false;
    ops.MergeAllDateLines();

    const auto lines = Lines();
    // Six lines less the spacer and the absorbed death line leave four. The birth line is the one
    // that survives, as the same object.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], &birth);
    EXPECT_TRUE(birth.deathDateEnabled);
    EXPECT_EQ(birth.date2Data->input->Text(), "2020");
    EXPECT_EQ(lines[1], &lonely);
    EXPECT_FALSE(lonely.deathDateEnabled);
    EXPECT_EQ(lines[3], &far);
}

TEST_F(WholeLayout, AligningAllMovesTextLinesAndDateLinesButNotThePanelHighlight) {
    auto& name = Name("Anna");
    auto& line = DateLine("1950", "2020");
    // Nothing is selected here, so the highlight is a value that only the panel should change.
    panel.highlightedAlignment = TextBlock::kCenter;
    Update();
    alignRight->click();
    EXPECT_EQ(name.alignment, TextBlock::kRight);
    EXPECT_EQ(name.Text()->alignment, TextBlock::kRight);
    // A date line is aligned as a layout group, so right is kept in a field of its own and as the
    // group's middle-right value.
    EXPECT_EQ(line.dateLineAlignment, LayoutGroup::kMiddleRight);
    EXPECT_EQ(panel.highlightedAlignment, TextBlock::kCenter);
}

// As long as some line with letters is not in capitals, a press puts all in capitals; once all
// are, the next press capitalises words. The first press finds "anna novak", the second finds only
// capitals, and "1950" has no say in either.
TEST_F(WholeLayout, TheCaseButtonUpperCasesThenCapitalisesAndIgnoresLinesWithoutLetters) {
    auto& anna = Name("anna novak");
    // The tags are markup and not letters of the name, so the text stored after the press is
    // without them.
    auto& peter = Name("<b>PETER</b>");
    auto& digits = Name("1950");
    Update();
    toggleCase->click();
    EXPECT_EQ(anna.input->Text(), "ANNA NOVAK");
    EXPECT_EQ(peter.rawText, "PETER");
    toggleCase->click();
    EXPECT_EQ(anna.input->Text(), "Anna Novak");
    EXPECT_EQ(peter.input->Text(), "Peter");
    EXPECT_EQ(digits.input->Text(), "1950");

    // A hyphen or an apostrophe starts a new word, a digit does not. In "3rd" the r is the first
    // letter met and is raised, while in "a1b" the b follows a in the same word and stays small.
    // The remaining letters are lowered, accented ones included.
    for (auto [text, capitalised] : {std::pair{"anna-marie o'neil", "Anna-Marie O'Neil"},
                                     {"3rd", "3Rd"},
                                     {"a1b", "A1b"},
                                     {"ŽOFIA ŠŤASTNÁ", "Žofia Šťastná"},
                                     {"", ""}})
        EXPECT_EQ(LettoraLayout::CapitalizeWords(QString::fromUtf8(text)), QString::fromUtf8(capitalised)) << text;
}

TEST_F(WholeLayout, EqualSizesFollowTheTallestDateLineAndTheSmallestTextLine) {
    auto& low = DateLine("1950", "2020", 60);
    auto& tall = DateLine("1930", "1999", 90);
    // Set on the shown text and not in the field data, so the expected 70 proves that the size is
    // read from what is displayed.
    tall.date1Data->Text()->fontSize = 70;
    auto& big = Name("Anna", 120);
    auto& small = Name("Peter", 80);
    auto& verse = Name("one\ntwo", 150, true);
    Update();
    syncSizes->click();

    // Heights 60 and 90 both become 90, and the tallest line also gives its symbol size and its
    // date font size, 70, to the others.
    for (auto* line : {&low, &tall}) {
        EXPECT_EQ(line->spacerHeight, 90);
        EXPECT_EQ(line->imageSize, Vec2(90, 90));
        EXPECT_EQ(line->date2Data->fontSize, 70);
        EXPECT_EQ(line->date1->size.y, 90);
    }
    // Of the names at 120 and 80 the smaller wins. The verse at 150 takes no part, neither as a
    // source nor as a target.
    EXPECT_EQ(big.fontSize, 80);
    EXPECT_EQ(big.Text()->fontSize, 80);
    EXPECT_EQ(small.fontSize, 80);
    EXPECT_EQ(verse.fontSize, 150) << "a verse keeps its size";
}

TEST_F(WholeLayout, TheGlobalButtonsAreUsableOnlyWhereTheyHaveSomethingToDo) {
    Spacer();
    Update();
    // A spacer has neither text nor dates, so a column holding just one counts as empty for these
    // buttons.
    for (auto* button : {alignRight, toggleDates, toggleCase, capitalize, uppercase, syncSizes, syncDateLineSizes})
        EXPECT_FALSE(button->IsInteractable());
    DateLine("1950", "2020");
    Name("Anna");
    Update();
    for (auto* button : {alignRight, toggleDates, toggleSymbols, toggleCase, capitalize, uppercase})
        EXPECT_TRUE(button->IsInteractable());
    // With one name and one date line there is nothing of the same kind to match a size with.
    EXPECT_FALSE(syncSizes->IsInteractable());
    EXPECT_FALSE(syncDateLineSizes->IsInteractable());
    Name("one\ntwo", 80, true);
    Update();
    EXPECT_FALSE(syncSizes->IsInteractable()) << "a verse is not sized with the names";
    DateLine("1930", "1999");
    Update();
    // Two lines of one kind are enough: there is still a single name, and the second date line
    // alone makes the general size button usable.
    EXPECT_TRUE(syncSizes->IsInteractable());
    EXPECT_TRUE(syncDateLineSizes->IsInteractable());
}

TEST_F(WholeLayout, TheSymbolButtonTurnsAllSymbolsOnWhenOneIsOffAndThenAllOff) {
    auto& first = DateLine("1950", "2020");
    auto& second = DateLine("1930", "1999");
    // One line off among several counts as not all on, so the first press turns every symbol on
    // rather than flipping each line.
    second.dateSymbolsEnabled = false;
    Update();
    toggleSymbols->click();
    EXPECT_TRUE(first.dateSymbolsEnabled && second.dateSymbolsEnabled);
    EXPECT_TRUE(second.birthSymbolArea->IsActiveSelf());
    toggleSymbols->click();
    EXPECT_FALSE(first.dateSymbolsEnabled || second.dateSymbolsEnabled);
    // The space of the dash between the dates is no symbol area and stays when the symbols go.
    EXPECT_TRUE(first.dashSpacer->IsActiveSelf());
}

TEST_F(WholeLayout, SizeSyncCopiesTheSelectedTextLineAndReloadsTheSlider) {
    auto& small = Name("Anna", 80);
    auto& big = Name("Peter", 120);
    Select(big);
    EXPECT_TRUE(syncSize->IsInteractable());
    EXPECT_FALSE(syncGap->IsInteractable());
    syncSize->click();
    EXPECT_EQ(small.fontSize, 120);
    EXPECT_EQ(small.Text()->fontSize, 120);
    // The slider belongs to the selected line, which keeps its 120, and is loaded again after the
    // copy.
    EXPECT_EQ(panel.sizeSlider->Value(), 120);

    // Two names are still in the column, but a selected verse is no source for any of the copies.
    Select(Name("one\ntwo", 80, true));
    for (auto* button : {syncSize, syncSpacing, syncGap, syncStyle}) EXPECT_FALSE(button->IsInteractable());
}

TEST_F(WholeLayout, DateLineSyncNeedsAnotherLineAndTheGapNeedsBothDatesOnBoth) {
    auto& first = DateLine("1950", "2020");
    Select(first);
    EXPECT_FALSE(syncSize->IsInteractable());
    EXPECT_FALSE(syncGap->IsInteractable());
    auto& second = DateLine("1930", "");
    // Switching one date off blocks just the gap, as a line with a single date has no space
    // between dates. Size still has a second line to go to.
    second.deathDateEnabled = false;
    Select(first);
    EXPECT_TRUE(syncSize->IsInteractable());
    EXPECT_FALSE(syncGap->IsInteractable());
    // The same holds the other way round: a source with one date has no gap to give.
    Select(second);
    EXPECT_FALSE(syncGap->IsInteractable());
    second.deathDateEnabled = true;
    first.horizontalSpace = 90;
    Select(first);
    EXPECT_TRUE(syncGap->IsInteractable());
    syncGap->click();
    EXPECT_EQ(second.horizontalSpace, 90);
    // The copied gap must reach the spacer object between the dates, not just the stored number.
    EXPECT_EQ(second.horizontalSpacer->size.x, 90);
}

// The value is taken from the source's shown text and held within the range all lines share. With
// 12 on the source and a maximum of 10 on the other line both end at 10, the source included.
TEST_F(WholeLayout, SpacingSyncKeepsInsideEveryRangeOrChangesNothing) {
    auto& narrow = Name("Anna");
    narrow.characterSpacingMaxValue = 10;
    auto& source = Name("Peter");
    source.Text()->characterSpacing = 12;
    Select(source);
    syncSpacing->click();
    EXPECT_EQ(narrow.characterSpacing, 10);
    EXPECT_EQ(source.characterSpacing, 10);

    // Now one line allows 15 to 30 and the other at most 10, so no value suits both. The line
    // keeps its 10 although that is below its new minimum, because nothing is changed when the
    // ranges do not meet.
    narrow.characterSpacingMinValue = 15;
    narrow.characterSpacingMaxValue = 30;
    source.characterSpacingMaxValue = 10;
    source.Text()->characterSpacing = 5;
    syncSpacing->click();
    EXPECT_TRUE(log.Has("[LettoraUIManager] Cannot sync character spacing: field ranges do not overlap."));
    EXPECT_EQ(narrow.characterSpacing, 10);
}

TEST_F(WholeLayout, StyleSyncFromADateBoxStylesTheOtherDateLinesOnly) {
    auto& source = DateLine("1950", "2020");
    auto& other = DateLine("1930", "1999");
    auto& name = Name("Anna");
    source.date1Data->bold = true;
    // The selection is one box inside the line, not the line itself, yet its style goes to both
    // boxes of the other date line.
    Select(*source.date1Data);
    EXPECT_TRUE(syncStyle->IsInteractable());
    syncStyle->click();
    EXPECT_TRUE(other.date1Data->bold && other.date2Data->bold);
    EXPECT_FALSE(other.date1Data->italic || other.date2Data->italic);
    EXPECT_FALSE(name.bold);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(LettoraEditPanel, ReadsCanvasUnitsAsWholeMillimetresAtThePinsScale) {
    // The scale is applied before rounding: 80 reads 12 mm at scale 1, but 23 mm at scale 2 and
    // not twice the rounded 12.
    for (auto [value, scale, label] : {std::tuple{80.0f, 1.0f, "12mm"}, {80.0f, 2.0f, "23mm"}, {0.0f, 1.0f, "0mm"}})
        EXPECT_EQ(LettoraEditPanel::MillimetreLabel(value, scale), label) << value << " at " << scale;
}

TEST_F(WholeLayout, ThePanelLoadsAClampedSliderAndNeverSwitchesOffTheLastDate) {
    auto& name = Name("Anna", 500);
    Select(name);
    panel.PrepareDynamicPanel(name);
    // The size of 500 lies beyond the slider's range, so the slider stops at 350. Loading must not
    // send that back to the field, or merely selecting a line would shrink it.
    EXPECT_EQ(panel.sizeSlider->Value(), 350);
    EXPECT_EQ(name.fontSize, 500) << "loading the panel leaves the field alone";

    auto& line = DateLine("1950", "2020");
    Select(line);
    // The first call switches the death off. The second asks for the birth, by then the last date
    // shown, and is refused.
    panel.ToggleDateLineDate(false);
    panel.ToggleDateLineDate(true);
    EXPECT_TRUE(line.birthDateEnabled);
    EXPECT_FALSE(line.deathDateEnabled);
}

TEST_F(WholeLayout, PressingItalicKeepsTheTypedTextWithoutMarkup) {
    auto& name = Name("Anna");
    Select(name);
    // The input now differs from the stored "Anna". The style change has to take the typed text
    // first, or applying the field would bring the old name back.
    name.input->SetText("<b>Anna Nováková</b>");
    panel.ToggleFontStyle(LettoraFieldData::kItalicStyle);
    EXPECT_EQ(name.rawText, QString::fromUtf8("Anna Nováková"));
    EXPECT_TRUE(name.italic);
    EXPECT_TRUE(panel.italicActive);
}

}  // namespace
}  // namespace velmora
