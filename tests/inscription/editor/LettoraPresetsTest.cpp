/*
 * Runs the real editor scene on the sample company and follows a preset all the way: a line is
 * dragged in from the palette, saved into a slot, read back from the preferences and dropped again
 * from that slot. Open has to come first in each test, because the accessors go through the static
 * controller of the loaded scene. Saving takes two steps, a press on the save button that leaves a
 * save pending and a tap on a slot of the same kind, and several tests deal with what may happen
 * in between. The preferences lie in a temporary folder that lasts as long as the fixture, so they
 * survive a change of scene within a test.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/lettora/LettoraScene.h"
#include "inscription/editor/LettoraDrag.h"
#include "inscription/editor/LettoraEditPanel.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraUIManager.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "support/Support.h"

namespace velmora {
namespace {

// The keys go on with the kind and a slot number counted from zero: "My name 2" is stored under
// "Name.1", its size under "Name.1.FontSize". A date line has Birth, Death and Height keys of its
// own.
const QString kPrefix = "Velmora.Lettora.UserPreset.v1.";

/// The editor scene without a window, with its preferences in a folder of its own, and the canvas shown as a 1024
/// pixel square at (100, 0).
class Presets : public SceneTest {
protected:
    Presets() {
        // Set before a scene is loaded, so the editor reads and writes its presets in this
        // fixture's folder.
        Device::SetDataRoot(folder.path());
        content.selectedCompany->CurrentLettoraDescription()->SetActiveBlock("pin-1");
        // The scene is built when it is loaded and not here, so a test can still change the
        // catalog before it calls Open.
        runtime.RegisterScene("Lettora", [this](Scene& scene) { CreateLettoraScene(scene, content.selectedCompany); });
        runtime.RegisterScene("Elsewhere", [](Scene&) {});
    }
    // The body runs before the folder member is destroyed, so the data root is reset while its
    // directory still exists.
    ~Presets() override { Device::SetDataRoot({}); }

    // The frame step lets the scene start before the canvas is reported. Drag positions are window
    // pixels and mean nothing to the drop target without that rectangle.
    void Open() {
        runtime.LoadSceneNow("Lettora");
        StepFrame();
        LettoraContainerDrop::Instance()->reportCanvas(QRectF(100, 0, 1024, 1024));
    }
    // Valid only after Open, since it dereferences the current controller.
    LettoraUIManager& Controller() { return *LettoraUIManager::Current(); }
    Object& Column() { return *Controller().LayoutRoot(); }
    Button& SavePreset() { return *Controller().savePresetButton; }

    /// The palette's entries, headings left out.
    std::vector<Object*> Entries() {
        std::vector<Object*> entries;
        for (Object* item : Controller()._lettoraItemPrefab->Parent()->Children()) {
            // Inactive items beside the entries are no part of the visible palette.
            if (item->IsActiveSelf() && item->tag != "LettoraHeading") entries.push_back(item);
        }
        return entries;
    }
    QStringList Labels() {
        QStringList labels;
        for (Object* item : Entries()) labels << item->Get<Label>()->Text();
        return labels;
    }
    // Looks an entry up by the label it shows now. A saved slot shows its preset's text, so from
    // then on it is found by that text and no longer by its catalog name. A missing entry throws,
    // which fails the test with the name in the message.
    Object& Entry(const QString& name) {
        for (Object* item : Entries()) {
            if (item->Get<Label>()->Text() == name) return *item;
        }
        throw std::runtime_error(("No palette entry " + name).toStdString());
    }
    Color ColorOf(const QString& name) { return Entry(name).Get<Label>()->GetColor(); }
    /// Drags an entry sideways out of the palette onto the bottom of the canvas; the new line is the last.
    LettoraFieldData& DragIn(const QString& name) {
        auto& drag = *Entry(name).Get<LettoraListItemDrag>();
        // The drag starts in the palette, left of the canvas edge at 100, and first moves sideways
        // by 40 pixels. It then goes to x 612, the middle of the canvas (100 + 512), with y 1000
        // close to the bottom edge at 1024.
        drag.beginDrag({20, 1000});
        drag.drag({60, 1000});
        drag.drag({612, 1000});
        StepFrame();
        drag.endDrag({612, 1000});
        StepFrame();
        // Children without field data are passed over, so the insert marker is not taken for the
        // new line even when it stands last.
        LettoraFieldData* last = nullptr;
        for (Object* child : Column().Children()) {
            if (auto* field = child->Get<LettoraFieldData>()) last = field;
        }
        return *last;
    }
    // Selects through the controller and hands the line back, so it can be wrapped around DragIn.
    LettoraFieldData& Selected(LettoraFieldData& field) {
        Controller().SetActiveField(field.Owner());
        return field;
    }

    QTemporaryDir folder;
    CompanyContent content = LoadSampleCompany();
};

TEST_F(Presets, AFreshInstallKeepsTheCatalogsSlotNamesAndTextsAndWritesNothing) {
    Open();
    const QStringList labels = Labels();
    for (const char* slot : {"My name 1", "My name 2", "My dates 1", "My dates 2"})
        EXPECT_TRUE(labels.contains(slot)) << slot;
    LettoraFieldData& name = DragIn("My name 1");
    EXPECT_EQ(name.input->Text(), "");
    EXPECT_EQ(name.fontSize, 160) << "the size of the catalog's name field";
    // Showing and dropping an unsaved slot must leave no key behind, as a stored key is what marks
    // a slot as saved.
    EXPECT_FALSE(Preferences::HasKey(kPrefix + "Name.0"));
}

TEST_F(Presets, ATextLineIsSavedWithoutMarkupOrTrailingLinesIntoTheSlotTappedAndDropsFromThere) {
    Open();
    LettoraFieldData& typed = Selected(DragIn("Name"));
    typed.input->SetText("<b>Ľudmila Šťastná</b> \n\n");
    // The size is set on the shown text only, so the 120 stored later shows that saving reads the
    // displayed size.
    typed.Text()->fontSize = 120;
    const Color normal = ColorOf("My name 2");

    SavePreset().click();
    EXPECT_TRUE(Controller().PresetSavePending());
    EXPECT_EQ(ColorOf("My name 1"), Controller().highlightColor);
    EXPECT_EQ(ColorOf("My name 2"), Controller().highlightColor);
    EXPECT_EQ(ColorOf("My dates 1"), normal) << "only slots of the selected kind";
    // The press on a date slot neither stores anything nor ends the pending save, so the user can
    // still choose a proper slot.
    Entry("My dates 1").Get<Button>()->click();
    EXPECT_TRUE(Controller().PresetSavePending()) << "a slot of the other kind is no place for it";
    EXPECT_FALSE(Preferences::HasKey(kPrefix + "DateLine.0.Birth"));

    Entry("My name 2").Get<Button>()->click();
    const QString text = QString::fromUtf8("Ľudmila Šťastná");
    EXPECT_FALSE(Controller().PresetSavePending());
    EXPECT_EQ(Preferences::GetString(kPrefix + "Name.1"), text);
    EXPECT_EQ(Preferences::GetFloat(kPrefix + "Name.1.FontSize", 0), 120);
    EXPECT_FALSE(Preferences::HasKey(kPrefix + "Name.0"));
    // The text must appear once: the slot tapped takes it as its label and no second entry is
    // added.
    EXPECT_EQ(Labels().count(text), 1) << Labels().join(",").toStdString();
    Advance(1);
    EXPECT_EQ(ColorOf(text), normal) << "the flash ends in the label's own colour";

    LettoraFieldData& dropped = DragIn(text);
    EXPECT_EQ(dropped.input->Text(), text);
    EXPECT_EQ(dropped.fontSize, 120);
    EXPECT_EQ(DragIn("My name 1").input->Text(), "") << "the other slot keeps its own text";
}

TEST_F(Presets, ADateLineWithoutDeathIsSavedWithAnEmptyDeathAndItsHeight) {
    // A maker's slot that comes with dates of its own, which a saved preset replaces, empty ones included.
    for (auto& description : content.selectedCompany->CurrentLettoraDescription()->LettoraFields) {
        if (description.fieldName != "My dates 2") continue;
        // The template is shared by pointer, so a copy is changed and put in its place. This has
        // to happen before Open builds the palette.
        auto prefab = std::make_shared<LettoraFieldTemplate>(*description.fieldPrefab);
        prefab->field.eDate1 = "1900";
        prefab->field.eDate2 = "2000";
        description.fieldPrefab = prefab;
    }
    Open();
    LettoraFieldData& line = DragIn("Dates");
    line.date1Data->input->SetText("1950");
    line.date2Data->input->SetText("");
    Selected(line);
    Advance(0.6f);  // the panel takes the line's range as it fades in
    Slider& size = *Controller().Owner().Get<LettoraEditPanel>()->sizeSlider;
    ASSERT_TRUE(size.IsUsable());
    // For a date line the size slider sets the height of the line.
    size.move(120);
    EXPECT_EQ(line.spacerHeight, 120);
    SavePreset().click();
    Entry("My dates 2").Get<Button>()->click();

    EXPECT_EQ(Preferences::GetString(kPrefix + "DateLine.1.Birth"), "1950");
    // The key is checked apart from its value, because an empty string read back could also mean
    // that nothing was stored. The empty death has to exist to replace the catalog's "2000".
    EXPECT_TRUE(Preferences::HasKey(kPrefix + "DateLine.1.Death"));
    EXPECT_EQ(Preferences::GetString(kPrefix + "DateLine.1.Death"), "");
    EXPECT_EQ(Preferences::GetFloat(kPrefix + "DateLine.1.Height", 0), 120);
    LettoraFieldData& dropped = DragIn("1950");
    EXPECT_EQ(dropped.date1Data->input->Text(), "1950");
    EXPECT_EQ(dropped.date2Data->input->Text(), "") << "the empty death, not the catalog's own date";
    EXPECT_EQ(dropped.date2Data->rawText, "");
    EXPECT_EQ(dropped.spacerHeight, 120);
}

TEST_F(Presets, TheSaveButtonTwiceAnotherSelectionTypingOrTheFontsLeaveNothingPending) {
    Open();
    LettoraFieldData& first = Selected(DragIn("Name"));
    LettoraFieldData& second = DragIn("Name");
    const Color normal = ColorOf("My name 1");
    // Each action runs on a fresh pending save and must end it on its own.
    const std::function<void()> cancels[] = {
        [&] { SavePreset().click(); },
        [&] { Selected(second); },
        // The text that waits to be saved would no longer be the one typed.
        [&] {
            // Beginning and ending an edit is enough to cancel, even with the text unchanged.
            first.input->beginEdit();
            first.input->endEdit();
        },
        [&] { Controller().OnButtonLettoraFont(); },
    };
    for (size_t i = 0; i < std::size(cancels); ++i) {
        // The last action leaves the palette on the fonts, so each round first brings the slots
        // back.
        Controller().OnButtonLettoraFields();
        Selected(first);
        SavePreset().click();
        ASSERT_TRUE(Controller().PresetSavePending()) << i;
        cancels[i]();
        EXPECT_FALSE(Controller().PresetSavePending()) << i;
        Controller().OnButtonLettoraFields();
        EXPECT_EQ(ColorOf("My name 1"), normal) << i;
    }
    Selected(first);
    Controller().OnButtonLettoraFont();
    SavePreset().click();
    // Mode 0 is the view with the fields. Pressing save among the fonts switches to it, since a
    // slot could not be tapped otherwise.
    EXPECT_EQ(Controller().Mode(), 0) << "saving brings the slots into view";
}

TEST_F(Presets, APressBesideTheLineKeepsThePendingSaveOnlyOnASlotOfItsKind) {
    Open();
    LettoraFieldData& typed = Selected(DragIn("Name"));
    typed.input->SetText("Anna");
    // The order matters: the last entry is the one that keeps the save pending, and the tap after
    // the loop completes it.
    for (const char* pressed : {"Dates", "My dates 1", "My name 2"}) {
        Selected(typed);
        SavePreset().click();
        ASSERT_TRUE(Controller().PresetSavePending());
        Controller().pointerPressed(false, false, &Entry(pressed));
        EXPECT_EQ(Controller().ActiveField(), nullptr) << pressed;
        // The press takes the selection away in all three cases; only the pending save depends on
        // what was pressed.
        EXPECT_EQ(Controller().PresetSavePending(), QString(pressed) == "My name 2") << pressed;
    }
    // No line is selected any more, so the text has to come from what the pending save kept.
    Entry("My name 2").Get<Button>()->click();
    EXPECT_EQ(Preferences::GetString(kPrefix + "Name.1"), "Anna");
}

TEST_F(Presets, SlotsAreReadAgainOnTheNextVisitAndTheCatalogIsLeftAsItWas) {
    const auto& fields = content.selectedCompany->CurrentLettoraDescription()->LettoraFields;
    // A copy of the list, while the name above it is a reference to the live one, so a slot
    // renamed or replaced in the catalog would show as a difference.
    const auto before = fields;
    Open();
    Selected(DragIn("Name")).input->SetText("Anna");
    SavePreset().click();
    Entry("My name 1").Get<Button>()->click();
    // Leaving for another scene drops the editor's palette. What the second Open shows can then
    // come only from the catalog and the preferences.
    runtime.LoadSceneNow("Elsewhere");
    StepFrame();
    ASSERT_EQ(fields.size(), before.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].fieldName, before[i].fieldName) << i;
        EXPECT_EQ(fields[i].fieldPrefab, before[i].fieldPrefab) << i;
    }

    Open();
    EXPECT_TRUE(Labels().contains("Anna"));
    EXPECT_TRUE(Labels().contains("My name 2"));
    EXPECT_EQ(DragIn("Anna").input->Text(), "Anna");
}

}  // namespace
}  // namespace velmora
