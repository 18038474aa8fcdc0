/*
 * Converts between the live column of fields and the records stored in a block, and works out the
 * character total saved with them. Saving walks the root's direct children in order, makes a
 * record of each one that has field data, sums the counts and measures the canvas. Loading
 * destroys the present fields, makes an object from a template for each known record, applies the
 * record and moves the object to its stored index. Sizes and spacings are checked on loading, not
 * on saving.
 */
#include "inscription/editor/LettoraSnapshots.h"

#include <QTextBoundaryFinder>

#include "inscription/editor/LettoraCanvas.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraTextCleanup.h"
#include "platform/Log.h"
#include "platform/assets/ModelTemplate.h"

namespace velmora {

namespace {

using Kind = LettoraFieldData::LettoraFieldType;
using StoredType = LettoraSnapshotSystem::FieldType;

// Separators and letters add nothing: "12.05.1980" gives 8.
int DigitCount(const QString& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }));
}

// The input's text is preferred, as it holds what is shown now; rawText stands in while no input
// has been found.
QString DateText(const LettoraFieldData* date) {
    if (!date) return {};
    return date->input ? date->input->Text() : date->rawText;
}

/// Stored sizes come from documents, which may be damaged.
float Bounded(float value, float low, float high, float fallback) {
    // The finite test comes first because std::clamp lets NaN through. An infinite value therefore
    // gives the fallback, not the nearer limit.
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

// The text is set without a notification, so that no change handler runs while the date is half
// updated. ApplyToField comes last, when text, style and spacing are all in place. A spacing that
// is not finite becomes 0.
void SetDate(LettoraFieldData* date, const QString& text, bool bold, bool italic, float spacing) {
    if (!date) return;
    date->rawText = text;
    // A template's boxes have not woken, so their inputs are not yet found.
    if (auto* input = date->Owner().Get<InputField>()) input->SetText(text, Notify::No);
    date->bold = bold;
    date->italic = italic;
    date->characterSpacing = Bounded(spacing, date->characterSpacingMinValue, date->characterSpacingMaxValue, 0);
    date->ApplyToField();
}

}  // namespace

// Splits the text into grapheme clusters and counts each one that holds a letter or decimal digit.
// "José 12!" gives 6, whether the é is one code point or an e with a combining accent; the space
// and the "!" add nothing.
int LettoraCharacterCounter::CountText(const QString& text) {
    if (text.isEmpty()) return 0;
    int count = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder returns -1 once there is no further boundary, which ends the loop.
    for (qsizetype start = 0, end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary()) {
        const QString element = text.mid(start, end - start);
        bool counts = false;
        for (qsizetype index = 0; index < element.size() && !counts; ++index) {
            // A character outside the basic plane takes two units, which must be joined before its
            // category can be read. A low half visited on its own is neither letter nor digit.
            const char32_t code = element[index].isHighSurrogate() && index + 1 < element.size()
                                      ? QChar::surrogateToUcs4(element[index], element[index + 1])
                                      : element[index].unicode();
            // A fraction, a superscript or a subscript is a number but no decimal digit, and is not counted.
            counts = QChar::isLetter(code) || QChar::category(code) == QChar::Number_DecimalDigit;
        }
        count += counts;
    }
    return count;
}

// Reads rawText and counts both dates of a date line even when they are hidden, whereas
// CountForSave reads the inputs and leaves hidden dates out. A negative automatic count is taken
// as 0.
int LettoraCharacterCounter::CountField(const LettoraFieldData* field) {
    if (!field) return 0;
    const int automatic = std::max(field->automaticFontCount, 0);
    switch (field->lettoraFieldType) {
        case Kind::Name:
        case Kind::Date: return automatic + CountText(field->rawText);
        case Kind::DateLine: return automatic + CountField(field->date1Data) + CountField(field->date2Data);
        case Kind::VerticalSpacer: return automatic;
    }
    return 0;
}

namespace {

// A date counts as present when it is enabled and not blank. With symbols on, two dates give 2 and
// one gives 1; with symbols off, two dates give 1 for the dash and one gives 0.
int DateLineSymbols(const LettoraFieldData& field) {
    const bool birth = field.birthDateEnabled && !DateText(field.date1Data).trimmed().isEmpty();
    const bool death = field.deathDateEnabled && !DateText(field.date2Data).trimmed().isEmpty();
    if (field.dateSymbolsEnabled) return birth + death;
    return birth && death ? 1 : 0;
}

}  // namespace

// Dates of "12.05.1980" and "03.11.2020", both shown, give 8 + 8 digits and 2 symbols, 18 in all,
// or 17 with symbols off. A month written in letters adds nothing.
int LettoraCharacterCounter::CountForSave(const LettoraFieldData& field) {
    if (!field.IsDateLine()) return CountField(&field);
    const bool birth = field.birthDateEnabled && !DateText(field.date1Data).trimmed().isEmpty();
    const bool death = field.deathDateEnabled && !DateText(field.date2Data).trimmed().isEmpty();
    return DateLineSymbols(field) + (birth ? DigitCount(DateText(field.date1Data)) : 0) +
           (death ? DigitCount(DateText(field.date2Data)) : 0);
}

LettoraSnapshotSystem SnapshotOf(const LettoraFieldData& field) {
    LettoraSnapshotSystem record;
    const bool isName = field.lettoraFieldType == Kind::Name;
    record.eSiblingIndex = field.Owner().SiblingIndex();
    record.eFieldType = field.IsDateLine()                               ? StoredType::DateLine
                        : field.lettoraFieldType == Kind::VerticalSpacer ? StoredType::VerticalSpacer
                                                                         : StoredType::Name;
    record.eFieldText = field.GetSnapshotText();
    const InputField* input = field.Owner().Get<InputField>();
    if (input && input->placeholder) record.eFieldPlaceholder = input->placeholder->text;
    record.eFontSize = field.fontSize;
    // Only a text line stores its style here. A date line stores one for each date, in eBold1,
    // eItalic1 and their counterparts, filled in the loop below.
    record.eFontBold = isName && field.bold;
    record.eFontItalic = isName && field.italic;
    if (field.IsDateLine()) {
        record.eDate1 = DateText(field.date1Data);
        record.eDate2 = DateText(field.date2Data);
    }
    // A date line keeps its height in spacerHeight too, so this is stored whatever the type.
    record.eFieldHeight = field.spacerHeight;
    record.eFieldSpacer = field.horizontalSpace;
    record.eFieldExtraCharacterCount = field.IsDateLine() ? DateLineSymbols(field) : field.automaticFontCount;
    record.eImageSize = field.imageSize;
    for (auto [date, bold, italic, spacing] :
         {std::tuple{field.date1Data.Get(), &record.eBold1, &record.eItalic1, &record.eDate1CharacterSpacing},
          std::tuple{field.date2Data.Get(), &record.eBold2, &record.eItalic2, &record.eDate2CharacterSpacing}}) {
        *bold = date && date->bold;
        *italic = date && date->italic;
        *spacing = date ? date->characterSpacing : 0;
    }
    // The anchors are stored by number and cast back in ApplyRecord, so the numbering of the
    // stored types must stay in step with the values that the fields use.
    record.eTextAnchor = static_cast<TextAlignment>(field.alignment);
    record.eDateLineAnchor = static_cast<TextAnchor>(field.dateLineAlignment);
    record.lineType = input ? static_cast<LineType>(input->GetLineType()) : LineType::SingleLine;
    record.lineLimit = input ? input->LineLimit() : 0;
    const TextBlock* text = field.Text();
    record.textOverflowMode = isName && text ? static_cast<TextOverflow>(text->overflowMode) : TextOverflow::Truncate;
    record.eCharacterSpacing = isName ? field.characterSpacing : 0;
    // Marks the three flags below as stored. ApplyRecord ignores them when this is false.
    record.eHasDateLineVisibility = field.IsDateLine();
    record.eBirthDateEnabled = field.birthDateEnabled;
    record.eDeathDateEnabled = field.deathDateEnabled;
    record.eDateSymbolsEnabled = field.dateSymbolsEnabled;
    return record;
}

// Only direct children become records; the dates of a date line are stored within the record of
// their line. The old records are cleared first, so that saving again replaces them instead of
// adding to them.
void SaveLayout(Object& root, LettoraBlock& block, const FontPtr& font) {
    block.snapshots.clear();
    int total = 0;
    for (Object* child : root.Children()) {
        const auto* field = child->Get<LettoraFieldData>();
        if (!field) continue;
        block.snapshots.push_back(SnapshotOf(*field));
        total += LettoraCharacterCounter::CountForSave(*field);
    }
    block.engravingCharacterCount = total;
    block.savedFont = font;
    const LettoraCanvasLayout layout = LayOutCanvas(root);
    block.totalFieldsHeight = layout.totalHeight;
    block.totalFieldsWidth = layout.Width();
    block.contentOffsetX = layout.OffsetX();
}

void ApplyRecord(LettoraFieldData& field, const LettoraSnapshotSystem& record) {
    constexpr float kMost = LettoraCanvasLayout::kCanvasSize;
    field.rawText = LettoraTextCleanup::SnapshotTextToRawText(record.eFieldText);
    if (InputField* input = field.Owner().Get<InputField>()) {
        input->SetText(field.rawText, Notify::No);
        if (input->placeholder) input->placeholder->text = record.eFieldPlaceholder;
        if (field.lettoraFieldType == Kind::Name) {
            // The stored number is clamped before the cast, so that a damaged record cannot give a
            // value beyond the range: 9 becomes 6 here, and 2 for the line type below.
            if (TextBlock* text = input->textComponent)
                text->overflowMode =
                    static_cast<TextBlock::Overflow>(std::clamp(static_cast<int>(record.textOverflowMode), 0, 6));
            input->SetLineType(static_cast<InputField::LineType>(std::clamp(static_cast<int>(record.lineType), 0, 2)));
            input->SetLineLimit(record.lineLimit);
            field.characterSpacing =
                Bounded(record.eCharacterSpacing, field.characterSpacingMinValue, field.characterSpacingMaxValue, 0);
        }
    }
    // A font size is at least 1, while heights and gaps may be 0. A value that is not finite
    // leaves what the field had from its template.
    field.fontSize = Bounded(record.eFontSize, 1, kMost, field.fontSize);
    field.bold = record.eFontBold;
    field.italic = record.eFontItalic;
    field.spacerHeight = Bounded(record.eFieldHeight, 0, kMost, field.spacerHeight);
    field.horizontalSpace = Bounded(record.eFieldSpacer, 0, kMost, field.horizontalSpace);
    field.imageSize = {Bounded(record.eImageSize.x, 0, kMost, field.imageSize.x),
                       Bounded(record.eImageSize.y, 0, kMost, field.imageSize.y)};
    field.alignment = static_cast<int>(record.eTextAnchor);
    field.dateLineAlignment = static_cast<int>(record.eDateLineAnchor);
    if (field.IsDateLine()) {
        // A record without stored visibility shows both dates and the symbols, whatever its three
        // flags hold.
        const bool stored = record.eHasDateLineVisibility;
        field.birthDateEnabled = !stored || record.eBirthDateEnabled;
        field.deathDateEnabled = !stored || record.eDeathDateEnabled;
        field.dateSymbolsEnabled = !stored || record.eDateSymbolsEnabled;
        SetDate(field.date1Data, record.eDate1, record.eBold1, record.eItalic1, record.eDate1CharacterSpacing);
        SetDate(field.date2Data, record.eDate2, record.eBold2, record.eItalic2, record.eDate2CharacterSpacing);
        for (auto [box, size] :
             {std::pair{field.date1.Get(), record.eDate1Size}, {field.date2.Get(), record.eDate2Size}}) {
            // The size is taken only as a pair, with both sides above 0 and within the canvas. NaN
            // fails these comparisons, so a damaged size leaves the box as it was.
            if (box && size.x > 0 && size.y > 0 && size.x <= kMost && size.y <= kMost) box->size = size;
        }
    }
    // Comes last, so that the field is applied once with all its values set.
    field.ApplyToField();
}

namespace {

void LoadRecord(Object& root, const LettoraSnapshotSystem& record, const LettoraFieldTemplates& templates) {
    const TemplatePtr* model = record.eFieldType == StoredType::Name             ? &templates.name
                               : record.eFieldType == StoredType::DateLine       ? &templates.dateLine
                               : record.eFieldType == StoredType::VerticalSpacer ? &templates.spacer
                                                                                 : nullptr;
    if (!model) {
        Log::Warning(
            QString("LoadSnapShot: skipped a field of unknown type %1.").arg(static_cast<int>(record.eFieldType)));
        return;
    }
    Object* object = Instantiate(*model, root);
    auto* field = object ? object->Get<LettoraFieldData>() : nullptr;
    if (!field) {
        Log::Warning("LoadSnapShot: the template of a stored field is missing.");
        // The object was made under the root, so one without field data is removed at once; left
        // there, it would take up a place among the lines.
        if (object) object->DestroyImmediate();
        return;
    }
    ApplyRecord(*field, record);
    // Records are saved in the column's order, so the earlier siblings are in place before a later
    // one is moved to its index.
    object->SetSiblingIndex(record.eSiblingIndex);
}

}  // namespace

void LoadLayout(Object& root, const LettoraBlock& block, const LettoraFieldTemplates& templates) {
    const auto children = root.Children();
    // Goes from the last child to the first, so that a removal does not shift those still to be
    // visited. The old fields are destroyed at once because they would otherwise take up sibling
    // indices that the loaded records need. Children without field data stay.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->Get<LettoraFieldData>()) (*child)->DestroyImmediate();
    }
    for (const auto& record : block.snapshots) LoadRecord(root, record, templates);
}

}  // namespace velmora
