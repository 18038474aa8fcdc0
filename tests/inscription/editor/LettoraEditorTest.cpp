/*
 * Drives the inscription editor with the signals its view would send, such as palette drags,
 * pointer presses, typed text and reported geometry, and checks the field column, the controller
 * and the pin's block in the catalog. A test prepares the catalog first and then calls Open,
 * because the editor reads the block when its scene loads. Frames are stepped between actions so
 * that layout and selection are up to date when they are read. A second Open builds the scene anew
 * while the catalog and LettoraCache carry over, so fields have to be fetched again after it.
 */
#include <gtest/gtest.h>

#include "app/lettora/LettoraScene.h"
#include "capture/MailText.h"
#include "inscription/editor/LettoraCanvas.h"
#include "inscription/editor/LettoraDrag.h"
#include "inscription/editor/LettoraEditPanel.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraSnapShotManager.h"
#include "inscription/editor/LettoraUIManager.h"
#include "inscription/render/LettoraRenderManager.h"
#include "inscription/state/LettoraCache.h"
#include "platform/assets/Font.h"
#include "support/Support.h"

namespace velmora {
namespace {

using Kind = LettoraFieldData::LettoraFieldType;

/// The editor scene without a window, with the canvas shown as a 1024 pixel square at (100, 0): one pixel is two
/// canvas units.
class Editor : public SceneTest {
protected:
    Editor() {
        content.selectedCompany->CurrentLettoraDescription()->SetActiveBlock("pin-1");
        runtime.RegisterScene("Lettora", [this](Scene& scene) { CreateLettoraScene(scene, content.selectedCompany); });
        // Confirming leads to this scene; an empty one under its name is enough to see that the
        // editor was left.
        runtime.RegisterScene(Company().scene_3D, [](Scene&) {});
    }

    void Open() {
        runtime.LoadSceneNow("Lettora");
        StepFrame();
        // The window points of the tests rest on this rectangle: x 612 is its middle, 100 + 512,
        // and canvas height 2000 is window height 1000. It is reported after every load, since the
        // new scene has a new drop area.
        Drop().reportCanvas(QRectF(100, 0, 1024, 1024));
    }
    CompanyScriptableObject& Company() { return content.selectedCompany->CurrentCompany(); }
    CompanyLettoraDescriptionSO& Catalog() { return *content.selectedCompany->CurrentLettoraDescription(); }
    LettoraUIManager& Controller() { return *LettoraUIManager::Current(); }
    LettoraContainerDrop& Drop() { return *LettoraContainerDrop::Instance(); }
    Object& Column() { return *Controller().LayoutRoot(); }

    /// The palette entry with this English name, not a heading.
    LettoraListItemDrag& Entry(const QString& name) {
        // The entries are siblings of the prefab. Inactive items, headings and items without a
        // label are passed over, and an unknown name throws, so a test stops with the name in its
        // message.
        for (Object* item : Controller()._lettoraItemPrefab->Parent()->Children()) {
            const auto* label = item->Get<Label>();
            if (item->IsActiveSelf() && item->tag != "LettoraHeading" && label && label->Text() == name)
                return *item->Get<LettoraListItemDrag>();
        }
        throw std::runtime_error(("No palette entry " + name).toStdString());
    }
    /// Drags an entry sideways out of the palette and lets go at a window point.
    void DragIn(const QString& name, QPointF to) {
        // The first move goes 40 pixels sideways at one height, which takes the entry out of the
        // list instead of scrolling it. The frames before and after the release bring the layout
        // up to date for the drop and for the checks that follow.
        auto& entry = Entry(name);
        entry.beginDrag({20, to.y()});
        entry.drag({60, to.y()});
        entry.drag(to);
        StepFrame();
        entry.endDrag(to);
        StepFrame();
    }
    /// The window point at this canvas height.
    static QPointF At(float canvasY) { return {612, canvasY / 2}; }
    /// The texts of the top-level fields, top to bottom; a date line as its two dates, a spacer as "|".
    QStringList Texts() {
        QStringList texts;
        for (Object* child : Column().Children()) {
            const auto* field = child->Get<LettoraFieldData>();
            // The drop marker is a child of the column too, but has no field data.
            if (!field) continue;
            texts << (field->IsDateLine() ? field->date1Data->input->Text() + "-" + field->date2Data->input->Text()
                      : field->lettoraFieldType == Kind::VerticalSpacer ? QString("|")
                                                                        : field->input->Text());
        }
        return texts;
    }
    // Counts as Texts does, so an index there fits here. The two boxes of a date line are not
    // counted and are reached through the line's date1Data and date2Data. An index beyond the last
    // field throws.
    LettoraFieldData& Field(int index) {
        std::vector<LettoraFieldData*> fields;
        for (Object* child : Column().Children()) {
            if (auto* field = child->Get<LettoraFieldData>()) fields.push_back(field);
        }
        return *fields.at(index);
    }
    // Ending the edit matters: it leaves the field as a customer does who has finished typing.
    void Type(LettoraFieldData& field, const QString& text) {
        field.EnableKeyboard();
        field.input->type(text);
        field.input->endEdit();
    }

    CompanyContent content = LoadSampleCompany();
};

TEST_F(Editor, OpensWithTheStoredInscriptionOfThePinAndItsFont) {
    LettoraBlock& block = *Catalog().ActiveBlock();
    block.savedFont = Catalog().LettoraFonts.at(3).fontAsset;
    LettoraSnapshotSystem name;
    // The tags in the stored text must not reach the input, which shows plain Anna.
    name.eFieldText = "<b>Anna</b>";
    name.eFontBold = true;
    LettoraSnapshotSystem spacer;
    spacer.eFieldType = LettoraSnapshotSystem::FieldType::VerticalSpacer;
    spacer.eSiblingIndex = 1;
    LettoraSnapshotSystem line;
    line.eFieldType = LettoraSnapshotSystem::FieldType::DateLine;
    line.eDate1 = "1.1.1950";
    line.eDate2 = "2024";
    line.eSiblingIndex = 2;
    block.snapshots = {name, spacer, line};
    Open();

    EXPECT_EQ(Texts(), (QStringList{"Anna", "|", "1.1.1950-2024"}));
    EXPECT_TRUE(Field(0).bold);
    EXPECT_EQ(Controller().CurrentFont(), block.savedFont);
    // The date line's two boxes are fields of their own.
    EXPECT_EQ(Controller().Fields().size(), 5u);
    EXPECT_TRUE(LettoraUIManager::IsUIReady);
    EXPECT_TRUE(LettoraCache::returnToLettoraMode);
    EXPECT_EQ(Controller().ActiveField(), nullptr);
}

TEST_F(Editor, TheFontOfAnEmptyPinIsTheLastUsedOneElseTheCatalogsFirst) {
    Open();
    EXPECT_EQ(Controller().CurrentFont(), Catalog().LettoraFonts.front().fontAsset);
    // Nothing was stored for the pin, so the second visit has to fall back on the cache. The font
    // at index 2 cannot be mistaken for the catalog's first.
    LettoraCache::lastUsedFont = Catalog().LettoraFonts.at(2).fontAsset;
    Open();
    EXPECT_EQ(Controller().CurrentFont(), LettoraCache::lastUsedFont);
}

TEST_F(Editor, DropsATemplateAboveOrBelowTheFieldUnderThePointerOrAtTheEndsOfEmptyCanvas) {
    Open();
    DragIn("Name", At(1024));
    ASSERT_EQ(Texts().size(), 1);
    Type(Field(0), "B");
    StepFrame();
    const RectBox& box = *Field(0).Owner().Get<RectBox>();
    // The layout is centred on a canvas 2048 units high, and a box counts its position from the
    // layout's top. A layout 100 units high would begin at (2048 - 100) / 2 = 974.
    const float top = (2048 - Controller().Layout().totalHeight) / 2 + box.position.y;
    const float middle = top + box.size.y / 2;

    // Ten units above the middle lie in the upper half of B, so the new field goes before it.
    DragIn("Name", At(middle - 10));
    Type(Field(0), "A");
    DragIn("Small space", At(middle + box.size.y / 2 + 4));  // the lower half of B, which is now lower
    // Height 2000 lies below all fields and height 10 above them, so these drops go to the end and
    // to the start. The line dropped at the end is Field(3), after A, B and the spacer.
    DragIn("Line of text", At(2000));
    Type(Field(3), "Z");
    DragIn("Small space", At(10));
    EXPECT_EQ(Texts(), (QStringList{"|", "A", "B", "|", "Z"})) << Texts().join(",").toStdString();
    // The marker is back at the end, hidden, and stored nowhere.
    EXPECT_EQ(Column().Children().back(), Drop().Marker());
    EXPECT_FALSE(Drop().IsMarkerShown());
    EXPECT_EQ(Controller().Fields().size(), 5u);
}

TEST_F(Editor, DroppedDateLinesCheckTheirDatesAsTheirCatalogTemplateSays) {
    Open();
    struct Case {
        const char* entry;
        const char* typed;
        const char* shown;
    };
    // The entry for digits puts in the dots itself and refuses the last 3 of 2023, which has no
    // 29th of February. The years entry drops the dot, while the plain dates entry keeps the dots
    // as typed.
    for (auto [entry, typed, shown] : {Case{"Dates, typed as digits", "29022024", "29.02.2024"},
                                       {"Dates, typed as digits", "29022023", "29.02.202"},
                                       {"Years", "19.50", "1950"},
                                       {"Dates", "1.1.1950", "1.1.1950"}}) {
        // A drop at the bottom makes the new line the last one, which the index below relies on.
        DragIn(entry, At(2000));
        LettoraFieldData& date = *Field(Texts().size() - 1).date1Data;
        Type(date, typed);
        EXPECT_EQ(date.input->Text(), shown) << entry << " " << typed;
    }
}

TEST_F(Editor, APaletteEntryDraggedUpOrDownScrollsAndATinyMoveIsAClick) {
    Open();
    auto& entry = Entry("Name");
    // Ten pixels across and 40 down is a scroll: let go over the canvas, it still adds no field
    // and leaves no ghost.
    entry.beginDrag({20, 300});
    entry.drag({30, 340});
    entry.endDrag({600, 500});
    EXPECT_TRUE(entry.release());
    EXPECT_FALSE(LettoraDragManager::HasGhost);
    // Twenty across and 10 down is too small a move for a drop. The release answers false here and
    // true after the scroll.
    entry.beginDrag({20, 300});
    entry.drag({40, 310});
    entry.endDrag({40, 310});
    EXPECT_FALSE(entry.release());
    EXPECT_TRUE(Texts().isEmpty());
    // A drag released off the canvas drops nothing.
    DragIn("Name", {1200, 500});
    // The canvas ends at x 1124, 100 + 1024, so 1200 lies beside it.
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(Editor, MovesAFieldByItsHandleAndCollapsesASelectionToTheCaret) {
    Open();
    for (const char* text : {"A", "B", "C"}) {
        DragIn("Line of text", At(2000));
        Type(Field(Texts().size() - 1), text);
    }
    StepFrame();
    // The reference stays good through the move, because the field is put elsewhere in the column
    // and not made again.
    LettoraFieldData& a = Field(0);
    a.EnableKeyboard();
    a.input->SetSelection(0, 1);
    // Kept for the end of the test: the drag hides the selection by taking its colour's alpha to
    // 0, and the same colour has to come back afterwards.
    const Color shown = a.input->SelectionColor();
    ASSERT_GT(shown.a, 0);
    auto& handle = *a.Owner().Get<LettoraFieldReorder>();
    handle.beginDrag(At(1024));
    EXPECT_EQ(a.input->SelectionColor().a, 0);
    // Below the middle of C.
    const auto& c = *Field(2).Owner().Get<LettoraFieldMarker>();
    // Two units above the lower edge of C, so in its lower half, which puts the marker behind it.
    const QPointF below = At(c.anchoredTop + c.height - 2);
    handle.drag(below);
    StepFrame();
    EXPECT_TRUE(Drop().IsMarkerShown());
    handle.endDrag(below);
    EXPECT_EQ(Texts(), (QStringList{"B", "C", "A"}));
    // Anchor and caret at one place mean that nothing is selected any more.
    EXPECT_EQ(a.input->SelectionAnchor(), a.input->CaretPosition());
    EXPECT_EQ(a.input->SelectionColor(), shown);
}

TEST_F(Editor, SelectsTheFieldThatThePointerWentDownOnAndATapBesideDeselects) {
    Open();
    DragIn("Dates", At(2000));
    DragIn("Name", At(2000));
    LettoraFieldData& line = Field(0);
    ASSERT_TRUE(line.IsDateLine()) << Texts().join(",").toStdString();
    ASSERT_TRUE(line.date2Data);
    // The press goes to the second date box, so that box becomes the active field and not the line
    // around it, and the mode turns to dates.
    line.date2Data->Owner().Get<LettoraSelectableField>()->pointerDown();
    StepFrame();
    EXPECT_EQ(Controller().ActiveField(), &line.date2Data->Owner());
    EXPECT_EQ(Controller()._lettoraMode, LettoraUIManager::LettoraMode::DateEdit);
    EXPECT_TRUE(Controller().dynamicPanel->IsActiveSelf());
    Field(1).Owner().Get<LettoraSelectableField>()->pointerDown();
    StepFrame();
    EXPECT_EQ(Controller()._lettoraMode, LettoraUIManager::LettoraMode::TextEdit);
    // A press beside the line that is being typed in keeps what was typed.
    Field(1).EnableKeyboard();
    Field(1).input->beginEdit();
    Field(1).input->type("Typed");
    // The two flags tell whether the press hit the panel and whether it hit a line. With neither,
    // the edit ends and the typed text must arrive in rawText.
    Controller().pointerPressed(false, false);
    EXPECT_FALSE(Field(1).input->IsEditing());
    EXPECT_EQ(Field(1).rawText, "Typed");
    // The steps below need a selected line, so it is pressed again after the press beside it.
    Field(1).Owner().Get<LettoraSelectableField>()->pointerDown();
    StepFrame();
    ASSERT_EQ(Controller().ActiveField(), &Field(1).Owner());

    // A press on the panel or on a line keeps the selection; one beside both lets it go, and the panel fades out.
    Controller().pointerPressed(true, false);
    Controller().pointerPressed(false, true);
    EXPECT_EQ(Controller().ActiveField(), &Field(1).Owner());
    // Gives the panel time to appear fully, so that the fade below starts from a settled state.
    Advance(0.5f);
    Controller().pointerPressed(false, false);
    StepFrame();
    EXPECT_EQ(Controller().ActiveField(), nullptr);
    ASSERT_TRUE(Controller().dynamicPanel->IsActiveSelf()) << "it fades first";
    // About 0.15 seconds after the press the alpha must be on its way, neither near 1 nor near 0;
    // about 0.35 seconds after it the panel must be switched off.
    Advance(0.15f);
    const float alpha = Controller().Owner().Get<LettoraEditPanel>()->dynamicPanelGroup->Alpha();
    EXPECT_GT(alpha, 0.05f);
    EXPECT_LT(alpha, 0.95f);
    Advance(0.2f);
    EXPECT_FALSE(Controller().dynamicPanel->IsActiveSelf());
}

TEST_F(Editor, TheEditPanelGoesBelowTheLineElseAboveElseInTheMiddleAndNeverOverThePalette) {
    Open();
    DragIn("Name", At(1024));
    Controller().SetActiveField(Field(0).Owner());
    auto& panel = *Controller().Owner().Get<LettoraEditPanel>();
    // The stone's square right of a palette 300 pixels wide; its middle line lies at y 350.
    const QRectF stone(300, 50, 600, 600);
    struct Case {
        QSizeF panel;
        bool above, middle;
    };
    // The window is 700 high. A panel of 250 fits below the line, as 350 + 250 = 600. One of 400
    // fits neither below, 350 + 400 = 750, nor above, 350 - 400 being negative, so it is centred
    // at (700 - 400) / 2 = 150.
    for (const Case& c : {Case{{280, 250}, false, false}, Case{{280, 400}, false, true}}) {
        panel.reportGeometry(stone, {1000, 700}, c.panel);
        EXPECT_GE(panel.Position().x(), stone.left()) << c.panel.height() << ": over the palette";
        EXPECT_EQ(panel.ShowsAbove(), c.above) << c.panel.height();
        if (c.middle) {
            EXPECT_EQ(panel.Position().y(), (700 - c.panel.height()) / 2);
            EXPECT_TRUE(panel._centerLockedForSelection);
        } else {
            EXPECT_GT(panel.Position().y(), 350) << "below the line";
        }
    }
    // Low on the stone, a panel that does not fit below goes above.
    panel.reportGeometry({300, 250, 600, 600}, {1000, 700}, {280, 300});
    // The line now lies at 250 + 300 = 550. Below it the panel would reach 850, beyond the window,
    // while above it there is room for its 300.
    EXPECT_TRUE(panel.ShowsAbove());
    EXPECT_LT(panel.Position().y() + 300, 550);
}

TEST_F(Editor, DeletingADateLineTakesItsDateBoxesOutOfTheRegistry) {
    Open();
    DragIn("Dates", At(2000));
    DragIn("Name", At(2000));
    // The date line, its two boxes and the name. Were only the line removed, 3 would remain
    // instead of the 1 expected below.
    ASSERT_EQ(Controller().Fields().size(), 4u);
    Controller().SetActiveField(Field(0).Owner());
    Controller().DeleteActiveField();
    EXPECT_EQ(Controller().Fields().size(), 1u);
    EXPECT_EQ(Texts().size(), 1);
}

TEST_F(Editor, AFontWithoutBoldOrItalicFacesDisablesTheirButtons) {
    Open();
    const auto& fonts = Catalog().LettoraFonts;
    for (int index = 0; index < static_cast<int>(fonts.size()); ++index) {
        Controller().ChooseFont(index);
        EXPECT_EQ(Controller().boldButton->IsInteractable(), fonts[index].hasBold) << index;
        EXPECT_EQ(Controller().italicButton->IsInteractable(), fonts[index].hasItalic) << index;
        EXPECT_EQ(LettoraCache::lastUsedFont, fonts[index].fontAsset);
    }
    // This font is not one of the catalog's, so nothing says which faces it has: the editor logs
    // that and both buttons go off. The expected line is then cleared from the log.
    Controller().ApplyFontToAll(FontAsset::Installed("Inter"));
    EXPECT_TRUE(log.Has("Current font not found in LettoraFonts"));
    log.lines.clear();
    EXPECT_FALSE(Controller().boldButton->IsInteractable());
    EXPECT_FALSE(Controller().italicButton->IsInteractable());
}

TEST_F(Editor, AFontWithoutABoldItalicFaceKeepsTheSelectedLineBoldAndItsButtonsSaySo) {
    LettoraSnapshotSystem name;
    name.eFieldText = "Anna";
    Catalog().ActiveBlock()->snapshots = {name};
    Open();
    const auto family = [](bool withBoldItalic) {
        auto font = FontAsset::FromFamily("Serif");
        // Entry 4 is the regular weight and entry 7 the bold one, each with its upright face first
        // and its italic second. Eight entries make 7 the last valid index.
        font->fontWeightTable.resize(8);
        font->fontWeightTable[4] = {FontAsset::FromFamily("Serif"), FontAsset::FromFamily("Serif", "Italic")};
        font->fontWeightTable[7] = {FontAsset::FromFamily("Serif", "Bold"),
                                    withBoldItalic ? FontAsset::FromFamily("Serif", "Bold Italic") : nullptr};
        return font;
    };
    Controller().ApplyFontToAll(family(true));
    LettoraFieldData& line = Field(0);
    Controller().SetActiveField(line.Owner());
    auto& panel = *Controller().Owner().Get<LettoraEditPanel>();
    panel.ToggleFontStyle(LettoraFieldData::kBoldStyle);
    panel.ToggleFontStyle(LettoraFieldData::kItalicStyle);
    ASSERT_TRUE(line.bold && line.italic);

    // The line is bold and italic, and the new font has either face but not both together. Bold
    // wins and italic is dropped, and the panel's two flags must follow the line instead of
    // keeping what was pressed.
    Controller().ApplyFontToAll(family(false));
    EXPECT_TRUE(line.bold);
    EXPECT_FALSE(line.italic);
    EXPECT_TRUE(panel.boldActive);
    EXPECT_FALSE(panel.italicActive);
    EXPECT_TRUE(log.Has("Current font not found in LettoraFonts"));
    log.lines.clear();
}

TEST_F(Editor, EachPaletteListKeepsItsOwnScrollPositionAcrossVisits) {
    Open();
    Controller().contentPositionRect->reportPosition({0, 120});
    // The frame lets the reported position be noted before the list is changed.
    StepFrame();
    Controller().OnButtonLettoraFont();
    // The font list has not been scrolled yet, so it starts at the top and does not take over the
    // 120 of the other list.
    EXPECT_EQ(Controller().contentPositionRect->Position().y(), 0);
    Controller().contentPositionRect->reportPosition({0, 40});
    StepFrame();
    Open();
    EXPECT_EQ(Controller().contentPositionRect->Position().y(), 120);
    Controller().OnButtonLettoraFont();
    EXPECT_EQ(Controller().contentPositionRect->Position().y(), 40);
}

TEST_F(Editor, ThePaletteShowsHeadingsThatCannotBeDragged) {
    Open();
    int headings = 0;
    for (Object* item : Controller()._lettoraItemPrefab->Parent()->Children()) {
        if (item->tag != "LettoraHeading") continue;
        ++headings;
        // Headings are made with the same components as entries, so both the click and the drag
        // have to be off.
        EXPECT_FALSE(item->Get<Button>()->IsInteractable());
        EXPECT_FALSE(item->Get<LettoraListItemDrag>()->IsEnabled());
    }
    // Without the count the loop would also pass on a palette that shows no headings at all.
    EXPECT_EQ(headings, 4);
}

/// Hard entries of public corpora of unusual text (lists of naughty strings, Unicode's own tests), typed into a line:
/// the block must keep what the customer saw kept, the reopened editor and the stone must show it, and the mason must
/// read it with its face and the count of what is cut.
TEST_F(Editor, WhatIsTypedIsWhatTheStoneTheReopenedEditorAndTheMailShow) {
    struct Case {
        const char* what;
        const char* entry;
        QString typed, kept;
        /// The face button pressed after typing, and the face that the mail then names.
        int face;
        const char* mailedFace;
        // Only letters and digits count: "<3" gives 1, and the verse with its brackets gives 4. A
        // combining mark adds nothing to its letter, so the stacked marks give 5.
        int counted;
    };
    // The literals are split because a hex escape takes in every hex digit after it: written in
    // one piece, the first a would become part of the escape before it.
    const QString zalgo = QString::fromUtf8(
        "Z\xCC\xA3"
        "a\xCC\x81\xCC\x8C"
        "l\xCC\x8C"
        "g\xCC\x8C"
        "o\xCC\x88\xCC\x81");
    const QString hebrew = QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");
    // The text is wrapped in an override and its end mark. Both are kept in the text, but only the
    // four letters count.
    const QString reversed = QString::fromUtf8(
        "\xE2\x80\xAE"
        "tset\xE2\x80\xAC");
    const QString letters300 = QString("Ab").repeated(150);
    // Where typed and kept differ, the input itself has dropped something: tags, or letters and
    // emoji that cannot be cut, along with the blank before them. The verse is italic from its
    // template, so pressing bold makes the mail name both faces.
    const Case cases[] = {
        {"a heart in bold", "Name", "<3", "<3", LettoraFieldData::kBoldStyle, " [Bold]", 1},
        {"a script tag in italics", "Name", R"("><script>alert(123);</script x=")",
         R"("><script>alert(123);</script x=")", LettoraFieldData::kItalicStyle, " [Italic]", 6 + 5 + 3 + 6 + 1},
        {"brackets over two lines of a verse", "Verse", "a < b\nc > d", "a < b\nc > d", LettoraFieldData::kBoldStyle,
         " [Bold Italic]", 4},
        {"the editor's own tags typed", "Name", "<b>Eva</b><br>", "Eva", 0, "", 3},
        {"stacked combining marks", "Name", zalgo, zalgo, 0, "", 5},
        {"Hebrew, which no inscription font has", "Name", "Eva " + hebrew, "Eva", 0, "", 3},
        {"a candle emoji", "Name", QString::fromUtf8("Eva \xF0\x9F\x95\xAF\xEF\xB8\x8F"), "Eva", 0, "", 3},
        {"an override of direction", "Name", reversed, reversed, 0, "", 4},
        {"a line of 300 letters", "Name", letters300, letters300, 0, "", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away what the case before stored, which the editor would otherwise open with. The
        // pin has to be made active again after that.
        Catalog().RemoveAllBlocks();
        Catalog().SetActiveBlock("pin-1");
        Open();
        DragIn(c.entry, At(2000));
        LettoraFieldData& line = Field(0);
        Type(line, c.typed);
        EXPECT_EQ(line.input->Text(), c.kept);
        if (c.face) {
            // The panel changes the active field, so the line has to be selected first.
            Controller().SetActiveField(line.Owner());
            Controller().Owner().Get<LettoraEditPanel>()->ToggleFontStyle(c.face);
        }
        Controller().lettoraSnapShotManager->SaveSnapShot();
        // A copy, so the checks hold what was saved at this moment.
        const LettoraBlock block = *Catalog().GetBlock("pin-1");
        EXPECT_EQ(block.engravingCharacterCount, c.counted);
        EXPECT_EQ(MailText::BuildEngravingText(block), c.kept + c.mailedFace);

        // The field above belonged to the scene that is left here, so the line is looked up again.
        Open();
        LettoraFieldData& reopened = Field(0);
        EXPECT_EQ(reopened.input->Text(), c.kept);
        EXPECT_EQ(reopened.rawText, c.kept);
        QStringList drawn;
        // What the canvas lays out must be exactly one text. Items without a text are passed over.
        for (const auto& item : LayOutCanvas(Column()).items) {
            if (item.text) drawn << item.text->text;
        }
        EXPECT_EQ(drawn, QStringList{c.kept});
    }
}

TEST_F(Editor, ConfirmStoresTheLayoutIntoThePinsBlockAndGoesBackTo3D) {
    Open();
    DragIn("Name", At(2000));
    Type(Field(0), "Eva");
    DragIn("Dates", At(2000));
    Type(*Field(1).date1Data, "1.1.1950");
    Type(*Field(1).date2Data, "2.2.2020");
    StepFrame();
    // Without a render manager the confirm has no image to make, so this test covers only storing
    // and the change of scene.
    Controller().lettoraRenderManager = nullptr;
    Controller().ConfirmAndBackTo3D();
    Advance(0.5f);
    EXPECT_EQ(runtime.ActiveScene().Name(), Company().scene_3D);
    const LettoraBlock& block = *Catalog().GetBlock("pin-1");
    // The two dates are stored within the line's own snapshot, so its boxes add none.
    ASSERT_EQ(block.snapshots.size(), 2u);
    EXPECT_EQ(block.snapshots[0].eFieldText, "Eva");
    EXPECT_EQ(block.snapshots[1].eDate2, "2.2.2020");
    // Eva gives 3 and each date 6, its digits without the dots.
    EXPECT_EQ(block.engravingCharacterCount, 3 + 2 + 6 + 6);
    EXPECT_GT(block.totalFieldsWidth, 0);
}

TEST_F(Editor, AConfirmWhoseRenderFailsStaysInTheEditorAndStoresNothing) {
    Open();
    DragIn("Name", At(2000));
    Type(Field(0), "Eva");
    StepFrame();
    // An empty render target makes the rendering fail after the confirm has begun.
    Controller().lettoraRenderManager->rtBase = {};
    Controller().ConfirmAndBackTo3D();
    Advance(1);
    EXPECT_EQ(runtime.ActiveScene().Name(), "Lettora");
    // The pin's block is still there but holds no fields, while the typed line stays in the
    // editor, so nothing is lost and the customer can try again.
    EXPECT_TRUE(Catalog().GetBlock("pin-1")->snapshots.empty());
    EXPECT_EQ(Texts(), QStringList{"Eva"});
    EXPECT_FALSE(Controller().panelOverlay->IsActiveSelf()) << "the editor can be used again";
    EXPECT_TRUE(log.Has("cannot be rendered"));
    log.lines.clear();
}

}  // namespace
}  // namespace velmora
