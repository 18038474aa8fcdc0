/*
 * Builds inscription layouts out of name, date and spacer fields, then checks their letter counts,
 * stored records, canvas measurements, typefaces and hints. Layout tests put fields from shared
 * templates into one column, in the order they are to appear. From there the column is either
 * saved into a block, which can be loaded back and saved again, or laid out as a canvas and
 * painted to an image whose pixels are measured. Changing a flag on a field is often not enough:
 * several tests apply the field or its visibility before they look at the result. Counting,
 * typeface choice and snapshot text are also checked without a scene.
 */
#include <QImage>

#include <gtest/gtest.h>

#include "inscription/editor/LettoraCanvas.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraFieldTemplates.h"
#include "inscription/editor/LettoraOverflowCorrectors.h"
#include "platform/assets/Font.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/assets/Texture.h"
#include "platform/locale/Localization.h"
#include "support/Support.h"

namespace velmora {
namespace {

using Type = LettoraSnapshotSystem::FieldType;

// GoogleTest makes a new fixture for every test, so the column starts out null and changes to the
// templates or fields do not carry over into the next test.
class Layout : public SceneTest {
protected:
    LettoraFieldData& Name(const QString& text) {
        auto& field = *Instantiate(templates.name, Column())->Get<LettoraFieldData>();
        // The text takes effect on the field through ApplyToField, so it has to be set first.
        field.rawText = text;
        field.ApplyToField();
        return field;
    }
    // Fills both date boxes but, unlike Name, does not apply the line. A test that changes flags
    // or alignment afterwards applies them itself.
    LettoraFieldData& DateLine(const QString& birth, const QString& death) {
        auto& line = *Instantiate(templates.dateLine, Column())->Get<LettoraFieldData>();
        for (auto [date, text] : {std::pair{line.date1Data.Get(), birth}, {line.date2Data.Get(), death}}) {
            // The text goes into the input and into rawText, so what the box shows and what the
            // field stores agree from the start.
            date->input->SetText(text);
            date->rawText = text;
        }
        return line;
    }
    LettoraFieldData& Spacer() { return *Instantiate(templates.spacer, Column())->Get<LettoraFieldData>(); }
    // Creates the column on first use and remembers it, so all fields of a test become siblings in
    // call order.
    Object& Column() { return column ? *column : *(column = &Root().AddChild("Column")); }
    // Returns the block by value, so an earlier result stays as it was while the layout changes
    // and is saved again.
    LettoraBlock Saved() {
        LettoraBlock block;
        SaveLayout(Column(), block, nullptr);
        return block;
    }

    LettoraFieldTemplates templates = MakeLettoraFieldTemplates();
    Object* column = nullptr;
};

TEST_F(Layout, CountsTheLettersDigitsAndSymbolsAnEngraverCuts) {
    Name("ABCD");
    auto& line = DateLine("01.01.1950", "02.02.2020");
    Spacer();
    // Four letters, two date symbols and eight digits in each date make 22. The dots and the
    // spacer add nothing.
    EXPECT_EQ(Saved().engravingCharacterCount, 4 + 2 + 8 + 8);
    line.dateSymbolsEnabled = false;
    // With the symbols off, a single dash is cut between the dates, so 1 replaces 2 and the total
    // is 21.
    EXPECT_EQ(Saved().engravingCharacterCount, 4 + 1 + 16);
    line.dateSymbolsEnabled = true;
    line.deathDateEnabled = false;
    // Without a death date its eight digits and its symbol both drop out, leaving 4 + 1 + 8 = 13.
    EXPECT_EQ(Saved().engravingCharacterCount, 4 + 1 + 8);
}

// Fractions, superscripts, subscripts and Roman numeral signs are numbers to Unicode but not
// decimal digits, so they count as 0. Decimal digits of other scripts and full-width digits do
// count. In the last sample the spaces and the dash are left out, which gives 8.
TEST(LettoraCharacterCounter, CountsLettersAndDecimalDigitsButNoOtherNumbers) {
    for (auto [text, count] :
         {std::pair{"⅛⅜⅝⅞", 0}, {"⁰⁴⁵", 0}, {"₀₁₂", 0}, {"Ⅻ ½", 0}, {"١٢٣", 3}, {"１２３", 3}, {"1950 – 2020", 8}}) {
        EXPECT_EQ(LettoraCharacterCounter::CountText(QString::fromUtf8(text)), count) << text;
    }
}

TEST(LettoraCharacterCounter, CountsAnAccentedLetterOnceHoweverItIsWritten) {
    EXPECT_EQ(LettoraCharacterCounter::CountText(QString::fromUtf8("\xC3\x93, \xC3\xA1!")), 2);
    // Here each accent is a combining mark after its base letter. It must not be counted by
    // itself, so the result is 2, as for the precomposed letters above.
    EXPECT_EQ(LettoraCharacterCounter::CountText(QString::fromUtf8("O\xCC\x81, a\xCC\x81!")), 2);
    // Four accented letters and four digits make 8; the cross at the end is a symbol and adds
    // nothing.
    EXPECT_EQ(
        LettoraCharacterCounter::CountText(QString::fromUtf8("\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 1920 \xE2\x9C\x9D")), 8);
}

TEST_F(Layout, ALoadedLayoutSavesAgainUnchanged) {
    // The letter a after the second accented character is written as \x61 because a hex escape
    // takes in every hex digit that follows, and a plain a would become part of it.
    auto& name = Name(QString::fromUtf8("\xC4\xBDudmila \xC5\xA0\xC5\xA5\x61stn\xC3\xA1"));
    name.bold = true;
    name.alignment = TextBlock::kLeft;
    auto& verse = Name("Kto v srdci\nžije");
    verse.italic = true;
    verse.Owner().Get<InputField>()->SetLineLimit(3);
    auto& line = DateLine("1950", "02.02.2020");
    line.birthDateEnabled = false;
    line.date2Data->bold = true;
    auto& spacer = Spacer();
    spacer.spacerHeight = 55;
    spacer.ApplyToField();
    const LettoraBlock first = Saved();
    ASSERT_EQ(first.snapshots.size(), 4u);
    // Snapshots follow the column's order, so index 1 is the verse. Its line break is stored as a
    // br tag, and the italic flag as a tag around the whole text.
    EXPECT_EQ(first.snapshots[1].eFieldText, "<i>Kto v srdci<br>žije</i>");

    LoadLayout(Column(), first, templates);
    const LettoraBlock second = Saved();
    EXPECT_EQ(second.snapshots, first.snapshots);
    EXPECT_EQ(second.totalFieldsHeight, first.totalFieldsHeight);
    // Loading into a column that already holds the four fields must leave four, not eight.
    EXPECT_EQ(Column().ChildCount(), 4);
    // The birth date was switched off before saving, so the flag has to survive the round trip and
    // hide the box again.
    EXPECT_FALSE(Column().Children()[2]->Get<LettoraFieldData>()->date1->Owner().IsActiveSelf());
}

TEST_F(Layout, ADamagedRecordIsSkippedOrBoundedAndTheRestLoads) {
    LettoraBlock block;
    LettoraSnapshotSystem unknown, huge, broken;
    unknown.eFieldType = static_cast<Type>(7);
    huge.eFieldText = "Anna";
    huge.eFontSize = 1e30f;
    huge.eCharacterSpacing = 1e9f;
    broken.eFieldSpacer = std::numeric_limits<float>::infinity();
    // Far beyond the end of the column. The field still loads and lands after the date line, which
    // is why the checks below find it at index 1.
    huge.eSiblingIndex = 99;
    broken.eFieldType = Type::DateLine;
    broken.eFieldHeight = std::numeric_limits<float>::quiet_NaN();
    broken.eImageSize = {-5, 1e9f};
    block.snapshots = {unknown, huge, broken};
    LoadLayout(Column(), block, templates);

    EXPECT_TRUE(log.Has("unknown type 7"));
    // Three records go in and two fields come out, as the one with the unknown type is skipped
    // without stopping the others.
    ASSERT_EQ(Column().ChildCount(), 2);
    const auto* name = Column().Children()[1]->Get<LettoraFieldData>();
    EXPECT_EQ(name->rawText, "Anna");
    EXPECT_EQ(name->fontSize, 2048);
    EXPECT_EQ(name->characterSpacing, name->characterSpacingMaxValue);
    const auto* line = Column().Children()[0]->Get<LettoraFieldData>();
    // Infinity and NaN cannot be cut to a nearest limit in a useful way, so the line must end up
    // with ordinary finite measures.
    EXPECT_EQ(line->spacerHeight, 40);
    EXPECT_EQ(line->horizontalSpace, 60);
    // Each side is bounded by itself: -5 rises to 0 and 1e9 falls to 2048.
    EXPECT_EQ(line->imageSize, Vec2(0, 2048));
    EXPECT_LE(LayOutCanvas(Column()).totalHeight, 2 * 2048);
}

TEST_F(Layout, TheStoredDateLineTakesAFullDateAndABareYear) {
    auto& line = DateLine("", "");
    for (auto [date, typed] : {std::pair{line.date1Data.Get(), "1950"}, {line.date2Data.Get(), "29.02.2024"}}) {
        // The boxes are opened for typing first, then the text goes in through type, so the
        // input's own check of what is typed takes part. A bare year and a leap day must both come
        // through whole.
        date->input->SetReadOnly(false);
        date->input->type(typed);
        EXPECT_EQ(date->input->Text(), typed);
    }
}

TEST(LettoraFieldData, PicksTheRealFaceAndDropsAFlagWhereTheFamilyHasNoBoldItalic) {
    const auto base = FontAsset::FromFamily("Serif");
    const auto bold = FontAsset::FromFamily("Serif", "Bold"), italic = FontAsset::FromFamily("Serif", "Italic");
    // The table is indexed by weight, with the regular face at 4 and the bold one at 7, so it
    // needs at least eight entries. Each entry pairs an upright face with an italic one.
    base->fontWeightTable.resize(8);
    // The regular face is a face of its own, as a loaded family has it; the family itself in its table would never be
    // freed.
    base->fontWeightTable[4] = {FontAsset::FromFamily("Serif"), italic};
    base->fontWeightTable[7] = {bold, nullptr};
    EXPECT_EQ(LettoraFieldData::GetRealTypeface(base, true, false), bold);
    EXPECT_EQ(LettoraFieldData::GetRealTypeface(base, false, true), italic);
    // The bold entry has no italic partner, so asking for both styles gives back the base font.
    EXPECT_EQ(LettoraFieldData::GetRealTypeface(base, true, true), base);
    EXPECT_FALSE(LettoraFieldData::HasBoldItalicTypeface(base));

    auto& object = *new Object("line");
    auto& text = object.Add<TextBlock>();
    text.font = base;
    auto& input = object.Add<InputField>();
    input.textComponent = text;
    auto& field = object.Add<LettoraFieldData>();
    field.input = input;
    for (auto [preferred, keepsBold] :
         {std::pair{LettoraFieldData::kBoldStyle, true}, {LettoraFieldData::kItalicStyle, false}}) {
        // Both styles are requested although the family cannot combine them. The preferred one
        // stays and the other flag is cleared, so exactly one is set afterwards.
        field.SetTypefaceStyle(true, true, preferred);
        EXPECT_EQ(field.bold, keepsBold);
        EXPECT_EQ(field.italic, !keepsBold);
    }
    const auto few = FontAsset::FromFamily("Serif");
    // Four entries end at index 3, so neither the regular nor the bold slot exists. The lookup has
    // to return the font itself instead of reading past the end.
    few->fontWeightTable.resize(4);
    EXPECT_EQ(LettoraFieldData::GetRealTypeface(few, true, true), few);
    delete &object;
}

TEST_F(Layout, ADateLineShowsTheDashOnlyWithoutSymbolsAndBothDates) {
    auto& line = DateLine("1950", "2020");
    // Reads the live state at every call, in the order birth symbol, spacer between the dates,
    // dash, death date.
    const auto shown = [&] {
        return std::tuple{line.birthSymbolArea->IsActiveSelf(), line.horizontalSpacer->Owner().IsActiveSelf(),
                          line.dashSpacer->IsActiveSelf(), line.date2->Owner().IsActiveSelf()};
    };
    line.dateSymbolsEnabled = false;
    line.ApplyDateLineVisibility();
    EXPECT_EQ(shown(), std::tuple(false, true, true, true));
    line.dateSymbolsEnabled = true;
    line.deathDateEnabled = false;
    line.ApplyDateLineVisibility();
    EXPECT_EQ(shown(), std::tuple(true, false, false, false));
}

TEST_F(Layout, AnEmptyDateBoxFollowsItsWideningHintWhenTheLettersSpreadOut) {
    auto& line = DateLine("", "2020");
    StepFrame();
    LettoraFieldData& empty = *line.date1Data;
    // The wider spacing comes first, so the second pass also checks that the box shrinks again
    // with its hint.
    for (float spacing : {20.0f, -5.0f}) {
        empty.SetCharacterSpacing(spacing);
        EXPECT_FLOAT_EQ(line.date1->size.x, empty.Placeholder()->PreferredWidth()) << spacing;
    }
}

TEST(LettoraFieldData, SnapshotTextMarksLinesAndFaceAndIsEmptyForAnEmptyField) {
    LettoraFieldData field;
    field.bold = field.italic = true;
    // An empty text gives no tags at all, even with both flags set.
    EXPECT_EQ(field.GetSnapshotText(), "");
    field.rawText = "Jan\r\nEva\n\n";
    // A Windows line ending becomes one break, trailing empty lines are dropped, and the italic
    // tag encloses the bold one.
    EXPECT_EQ(field.GetSnapshotText(), "<i><b>Jan<br>Eva</b></i>");
}

TEST_F(Layout, AMultiLineFieldIsAsHighAsItsLinesWhileTyping) {
    auto& verse = Name("");
    verse.input->SetReadOnly(false);
    verse.RecalculateControlledFieldHeight("Jeden\nDva\nTri");
    const float three = verse.controlLayoutElement->preferredHeight;
    verse.RecalculateControlledFieldHeight("Jeden\nDva\n");
    // The trailing line break already opens a third line, so the height equals that of three
    // written lines. Snapshot text, in contrast, drops such a break.
    EXPECT_EQ(verse.VisualLineCount(), 3);
    EXPECT_EQ(verse.controlLayoutElement->preferredHeight, three);
    verse.RecalculateControlledFieldHeight("Jeden\nDva");
    EXPECT_LT(verse.controlLayoutElement->preferredHeight, three);
}

TEST_F(Layout, TheCanvasDrawsTheLettersCentredAndBoundsAnOverlongLine) {
    Name("ANNA");
    const auto layout = LayOutCanvas(Column());
    EXPECT_NEAR(layout.OffsetX(), 0, 1);
    const QImage image = PaintCanvasImage(layout, 256);
    int lit = 0, litLeft = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Both counters depend on the alpha test. 128 is the middle column of the 256 pixel
            // image, so litLeft counts the left half.
            if (qAlpha(image.pixel(x, y)) > 128) ++lit, litLeft += x < 128;
        }
    }
    // Guards the comparison below, which a blank image would pass with zero on both sides.
    EXPECT_GT(lit, 20);
    EXPECT_NEAR(litLeft, lit - litLeft, lit / 4.0);

    Name(QString(200, 'W')).Text()->wrap = false;
    // 200 wide letters without wrapping would run far past the canvas, so the measured width stops
    // at this bound.
    EXPECT_EQ(LayOutCanvas(Column()).Width(), 2048 + 100);
}

/// The stored width and centre are those of what is painted, the date line's star and cross included, so that the
/// clamp on the stone holds all of it inside the place.
TEST_F(Layout, TheStoredWidthAndCentreSpanEverythingPaintedTheDateSymbolsIncluded) {
    QImage solid(64, 64, QImage::Format_RGBA8888);
    // A fully opaque symbol paints its whole rectangle, so the painted edge can be compared with
    // the symbol's position and size.
    solid.fill(Qt::white);
    const TexturePtr symbol = Texture::FromImage(solid, {});
    // Must come before the fields are created, since they are instantiated from these templates.
    templates = MakeLettoraFieldTemplates(symbol, symbol);
    Name("Anna");
    auto& line = DateLine("01.01.1950", "02.02.2020");
    line.ApplyToField();
    for (const auto anchor : {LayoutGroup::kMiddleLeft, LayoutGroup::kMiddleCenter, LayoutGroup::kMiddleRight}) {
        line.dateLineAlignment = anchor;
        line.ApplyToField();
        const LettoraBlock block = Saved();
        const LettoraCanvasLayout layout = LayOutCanvas(Column());
        // At 2048 pixels one pixel equals one canvas unit, so pixel columns and field positions
        // compare directly.
        const QImage image = PaintCanvasImage(layout, 2048);
        // Starts as an inverted range, so an image with nothing painted fails the assertion below.
        // The right end is exclusive, hence x + 1.
        int left = 2048, right = -1;
        for (int y = 0; y < 2048; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < 2048; ++x) {
                if (qAlpha(row[x]) > 0) left = std::min(left, x), right = std::max(right, x + 1);
            }
        }
        ASSERT_LT(left, right) << anchor;
        if (anchor == LayoutGroup::kMiddleCenter) {
            // Centred under the short name, the symbols outside the dates are what lies furthest out.
            EXPECT_NEAR(left, line.leftSymbol->position.x, 1);
            EXPECT_NEAR(right, line.rightSymbol->position.x + line.rightSymbol->size.x, 1);
        }
        // Stored as a centre and a width, measured from the canvas centre. Letters are measured by their advances,
        // which may reach a side bearing beyond their ink.
        const float storedLeft = 1024 + block.contentOffsetX - block.totalFieldsWidth / 2;
        const float storedRight = 1024 + block.contentOffsetX + block.totalFieldsWidth / 2;
        EXPECT_LE(storedLeft, left + 1) << anchor;
        EXPECT_GE(storedRight, right - 1) << anchor;
        // The stored span must cover the paint, but this upper bound keeps it from doing so by
        // being much too wide.
        EXPECT_LT(block.totalFieldsWidth, right - left + 10) << anchor;
    }
}

TEST_F(Layout, AnOverlongDateLineGrowsOutOnTheSideItsAlignmentLeavesOpen) {
    auto& line = DateLine("01.01.1900", "31.12.2000");
    for (const auto [anchor, edge] : {std::pair{LayoutGroup::kMiddleLeft, 0.0f},
                                      {LayoutGroup::kMiddleCenter, 1024.0f},
                                      {LayoutGroup::kMiddleRight, 2048.0f}}) {
        line.dateLineAlignment = anchor;
        line.ApplyToField();
        // Two dates of 1200 need 2400, more than the 2048 wide column, before the symbols are
        // added.
        line.date1->size.x = line.date2->size.x = 1200;
        LayOutCanvas(Column());
        const float left = line.leftSymbol->position.x;
        const float right = line.rightSymbol->position.x + line.rightSymbol->size.x;
        EXPECT_GT(right - left, 2400) << anchor;
        // Picks the point that the alignment holds in place: the left end, the right end, or the
        // middle of the row.
        const float seen = anchor == LayoutGroup::kMiddleLeft    ? left
                           : anchor == LayoutGroup::kMiddleRight ? right
                                                                 : (left + right) / 2;
        EXPECT_NEAR(seen, edge, 1) << anchor;
    }
    // Once the dates fit again, the row is the column's width once more.
    line.date1->size.x = line.date2->size.x = 200;
    LayOutCanvas(Column());
    // The row was widened for the long dates in the loop, so this checks that a later layout takes
    // the widening back.
    EXPECT_EQ(line.date1->Owner().Parent()->Get<RectBox>()->size.x, 2048);
}

TEST_F(Layout, AGroupThatOverflowsIsShiftedBackByItsAlignment) {
    using Align = LettoraOverflowCorrector::OverflowAlignment;
    for (const auto [alignment, first] :
         {std::pair{Align::Left, 0.0f}, {Align::Center, -35.0f}, {Align::Right, -70.0f}}) {
        Object& row = Root().AddChild("Row");
        auto& group = row.Add<LayoutGroup>();
        group.spacing = 10;
        row.Add<RectBox>().size = {100, 20};
        std::vector<RectBox*> boxes;
        for (float x : {0.0f, 90.0f, 180.0f}) {
            auto& box = row.AddChild("Part").Add<RectBox>();
            box.size = {80, 20};
            box.position = {x, 0};
            boxes.push_back(&box);
        }
        // Hidden parts take no room. The two visible ones need 80 + 10 + 80 = 170 in a row of 100,
        // an overflow of 70: left alignment shifts by 0, centre by 35 and right by all 70.
        boxes.back()->Owner().SetActive(false);
        auto& corrector = row.Add<LettoraOverflowCorrector>();
        corrector.alignment = alignment;
        corrector.Correct();
        EXPECT_EQ(boxes[0]->position.x, first);
        EXPECT_EQ(boxes[1]->position.x, first + 90);
        // The hidden part is not moved either and keeps its starting position.
        EXPECT_EQ(boxes[2]->position.x, 180);
    }
}

// A catalog names a field's hint by a key of the inscription's table, so an empty line asks for a name in the
// customer's language; a hint that the table does not know stays as the catalog wrote it.
TEST_F(Layout, AnEmptyFieldAsksInTheCustomersLanguage) {
    LettoraFieldTemplate name;
    name.field.eFontSize = 160;
    LettoraFieldTemplate dates;
    dates.field.eFieldType = LettoraSnapshotSystem::FieldType::DateLine;
    dates.field.eFieldHeight = 72;
    dates.field.eImageSize = {72, 72};
    dates.date1Placeholder = "1.1.1950";
    for (auto [code, asked] : {std::pair{"sk", "Meno a priezvisko"},
                               {"cs", "Jméno a příjmení"},
                               {"pl", "Imię i nazwisko"},
                               {"en", "Name and surname"}}) {
        Localization::SelectLocale(code);
        // Set anew in each pass, because the plain-text hint further down overwrites it.
        name.field.eFieldPlaceholder = "Placeholder_Name";
        auto& field = *Instantiate(MakeLettoraField(name), Column())->Get<LettoraFieldData>();
        EXPECT_EQ(field.Placeholder()->text, QString::fromUtf8(asked)) << code;
        name.field.eFieldPlaceholder = QString::fromUtf8("Meno zosnulého");
        EXPECT_EQ(Instantiate(MakeLettoraField(name), Column())->Get<LettoraFieldData>()->Placeholder()->text,
                  QString::fromUtf8("Meno zosnulého"));
        auto& line = *Instantiate(MakeLettoraField(dates), Column())->Get<LettoraFieldData>();
        // The date hint is not a key of the table, so it reads the same in every language.
        EXPECT_EQ(line.date1Data->Placeholder()->text, "1.1.1950");
    }
}

}  // namespace
}  // namespace velmora
