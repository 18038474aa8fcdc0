/*
 * Builds the object trees that inscription fields are made from and adapts them to the entries of
 * a catalog. The template builders assemble a root with its boxes, inputs and LettoraFieldData,
 * wire the references between them and hand the root over to a ModelTemplate. MakeLettoraField
 * picks a builder by the stored field type, then lays the template's ranges, the stored record and
 * finally the hints and the dash text over the result. Each builder call creates a new tree, so
 * that these changes do not reach the template of another field.
 */
#include "inscription/editor/LettoraFieldTemplates.h"

#include "inscription/editor/DateValidators.h"
#include "inscription/editor/LettoraDrag.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraOverflowCorrectors.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/locale/Localization.h"

namespace velmora {

namespace {

constexpr float kCanvas = 2048;

/// An input with its text and hint on the same object, as a text line and a date box have it.
InputField& AddInput(Object& object, const QString& hint) {
    auto& input = object.Add<InputField>();
    auto& text = object.Add<TextBlock>();
    input.textComponent = text;
    // The hint needs a child object of its own, because the input's object already carries the
    // TextBlock for the typed text.
    auto& placeholder = object.AddChild("Placeholder").Add<TextBlock>();
    placeholder.text = hint;
    input.placeholder = placeholder;
    return input;
}

// Adds one date box to the row and points it back at its line through centralData. Index 0 is the
// birth date and 1 the death date; the index also picks the example date shown as a hint. The
// links from the line to the box are left to the caller, which uses the returned data for them.
LettoraFieldData& AddDate(Object& row, const QString& name, int index, LettoraFieldData& line,
                          const ValidatorPtr& validator) {
    Object& box = row.AddChild(name);
    box.Add<RectBox>().size = {0, 40};
    AddInput(box, index == 0 ? "01.01.1950" : "31.12.2020").SetValidator(validator);
    auto& date = box.Add<LettoraFieldData>();
    date.lettoraFieldType = LettoraFieldData::LettoraFieldType::Date;
    date.dateIndex = index;
    date.centralData = line;
    box.Add<LettoraSelectableField>();
    return date;
}

Object& AddSymbol(Object& row, const QString& name, const TexturePtr& sprite) {
    Object& area = row.AddChild(name);
    area.Add<RectBox>().size = {100, 100};
    area.Add<Image>().SetSprite(sprite);
    return area;
}

/// What lets a placed field be selected and moved within the column.
void AddDragParts(Object& root) {
    root.Add<LettoraFieldMarker>();
    root.Add<LettoraFieldReorder>();
    root.Add<LettoraSelectableField>();
}

}  // namespace

TemplatePtr MakeNameFieldTemplate(bool multiLine) {
    auto root = std::make_unique<Object>(multiLine ? "TextLines" : "TextLine");
    root->Add<RectBox>();
    auto& input = AddInput(*root, multiLine ? "Text\nText" : "Name");
    input.SetLineType(multiLine ? InputField::LineType::MultiLineNewline : InputField::LineType::SingleLine);
    root->Get<RectBox>()->size = {kCanvas, 80};
    auto& element = root->Add<LayoutElement>();
    // Switched off from the start. The field keeps a reference to it below, so the element can be
    // reached without a search.
    element.SetEnabled(false);
    auto& field = root->Add<LettoraFieldData>();
    field.lettoraFieldType = LettoraFieldData::LettoraFieldType::Name;
    field.controlLayoutElement = element;
    AddDragParts(*root);
    return std::make_shared<ModelTemplate>(std::move(root));
}

TemplatePtr MakeDateLineTemplate(const ValidatorPtr& birthValidator, const ValidatorPtr& deathValidator,
                                 const TexturePtr& birthSymbol, const TexturePtr& deathSymbol) {
    auto root = std::make_unique<Object>("DateLine");
    root->Add<RectBox>();
    root->Add<LayoutElement>().preferredHeight = 40;
    auto& line = root->Add<LettoraFieldData>();
    line.lettoraFieldType = LettoraFieldData::LettoraFieldType::DateLine;
    line.horizontalSpace = 60;
    // The parts are created in the order in which they stand in the row: birth symbol, birth box,
    // gap, dash, death box, death symbol.
    Object& row = root->AddChild("Row");
    row.Add<LayoutGroup>(LayoutGroup::Direction::Row).spacing = 10;
    auto& rowBox = row.Add<RectBox>();
    rowBox.size = {kCanvas, 40};
    Object& birthArea = AddSymbol(row, "BirthSymbol", birthSymbol);
    auto& birth = AddDate(row, "Birth", 0, line, birthValidator);
    Object& gap = row.AddChild("Gap");
    Object& dash = row.AddChild("Dash");
    auto& dashText = dash.Add<TextBlock>();
    // Given as UTF-8 bytes, so the text does not depend on the encoding in which the source is
    // read. MakeLettoraField replaces it with the template's dashText.
    dashText.text = QString::fromUtf8("\xE2\x80\x93");
    dash.Add<RectBox>().size = {40, 40};
    auto& death = AddDate(row, "Death", 1, line, deathValidator);
    Object& deathArea = AddSymbol(row, "DeathSymbol", deathSymbol);
    // Stands under the root and not in the row, and stays inactive. DateFontSize falls back to its
    // font size, 40 here, when the date text it picks has no usable size.
    Object& reference = root->AddChild("Reference");
    reference.SetActive(false);
    reference.Add<RectBox>().size = {0, 40};
    auto& referenceText = reference.Add<TextBlock>();
    referenceText.text = "00.00.0000";
    referenceText.fontSize = 40;
    // The line reaches its parts through these references, not by child name. The layout
    // operations pass over a line that lacks one they need: without horizontalSpacer its gap is
    // not evened out, and without date2Data it cannot take in a death line.
    line.horizontalSpacer = gap.Add<RectBox>();
    line.leftSymbol = birthArea.Get<RectBox>();
    line.rightSymbol = deathArea.Get<RectBox>();
    line.date1 = birth.Owner().Get<RectBox>();
    line.date2 = death.Owner().Get<RectBox>();
    line.date1Data = birth;
    line.date2Data = death;
    line.birthSymbolArea = birthArea;
    line.deathSymbolArea = deathArea;
    line.dashSpacer = dash;
    line.referenceTextField = referenceText;
    auto& corrector = root->Add<LettoraFlexOverflowCorrector>();
    corrector.parentGroup = root->Get<RectBox>();
    corrector.contentGroup = rowBox;
    root->Get<RectBox>()->size = {kCanvas, 40};
    AddDragParts(*root);
    return std::make_shared<ModelTemplate>(std::move(root));
}

TemplatePtr MakeSpacerTemplate() {
    auto root = std::make_unique<Object>("Spacer");
    root->Add<RectBox>();
    root->Add<LayoutElement>().preferredHeight = 40;
    root->Add<LettoraFieldData>().lettoraFieldType = LettoraFieldData::LettoraFieldType::VerticalSpacer;
    AddDragParts(*root);
    return std::make_shared<ModelTemplate>(std::move(root));
}

LettoraFieldTemplates MakeLettoraFieldTemplates(const TexturePtr& birthSymbol, const TexturePtr& deathSymbol) {
    const auto validator = std::make_shared<DateValidator>();
    // The values fill the members of LettoraFieldTemplates by position, so their order matters.
    // Both date boxes share the one validator instance.
    return {MakeNameFieldTemplate(true), MakeDateLineTemplate(validator, validator, birthSymbol, deathSymbol),
            MakeSpacerTemplate()};
}

ValidatorPtr MakeDateValidator(LettoraDateValidator kind) {
    switch (kind) {
        case LettoraDateValidator::ShortDateValidator: return std::make_shared<ShortDateValidator>();
        case LettoraDateValidator::SmartDateValidator: return std::make_shared<SmartDateValidator>();
        case LettoraDateValidator::YearValidator: return std::make_shared<YearValidator>();
        // Leaves the switch instead of returning, so that a value outside the enum also ends at
        // the DateValidator below.
        case LettoraDateValidator::DateValidator: break;
    }
    return std::make_shared<DateValidator>();
}

namespace {

TemplatePtr MakeBaseField(const LettoraFieldTemplate& description) {
    using StoredType = LettoraSnapshotSystem::FieldType;
    switch (description.field.eFieldType) {
        case StoredType::DateLine:
            return MakeDateLineTemplate(MakeDateValidator(description.date1Validator),
                                        MakeDateValidator(description.date2Validator), description.birthSymbol,
                                        description.deathSymbol);
        case StoredType::VerticalSpacer: return MakeSpacerTemplate();
        // Any other stored type becomes a text field, and any line type but SingleLine makes it a
        // multi-line one.
        default: return MakeNameFieldTemplate(description.field.lineType != LineType::SingleLine);
    }
}

/// A catalog gives a hint as a key of the inscription's string table, so that it reads in every language; a hint that
/// the table does not know is shown as it is written.
QString LocalizedHint(const QString& hint) {
    if (hint.trimmed().isEmpty()) return hint;
    const QString text = Localization::Lookup("Lettora", hint);
    // A blank translation counts as missing, since it would leave the input without a readable
    // hint.
    return text.trimmed().isEmpty() ? hint : text;
}

// An empty hint keeps the one that the builder set, such as 01.01.1950 in the birth box. A hint of
// spaces is not empty, so it does replace that one and the box shows a blank hint.
void SetHint(LettoraFieldData* date, const QString& hint) {
    if (!date || hint.isEmpty()) return;
    auto* input = date->Owner().Get<InputField>();
    if (input && input->placeholder) input->placeholder->text = LocalizedHint(hint);
}

}  // namespace

TemplatePtr MakeLettoraField(const LettoraFieldTemplate& description) {
    TemplatePtr made = MakeBaseField(description);
    Object* root = made->Root();
    auto& field = *root->Get<LettoraFieldData>();
    field.sliderMinValue = description.sliderMinValue;
    // An upper limit below the lower one is raised to it, so a range is never reversed: 20 to 10
    // becomes 20 to 20. The two ranges below keep the same rule.
    field.sliderMaxValue = std::max(description.sliderMaxValue, description.sliderMinValue);
    field.characterSpacingMinValue = description.characterSpacingMinValue;
    field.characterSpacingMaxValue =
        std::max(description.characterSpacingMaxValue, description.characterSpacingMinValue);
    field.automaticFontCount = description.automaticFontCount;
    field.dateInputFormat = static_cast<LettoraFieldData::DateInputFormat>(description.dateInputFormat);
    field.horizontalSpaceMin = description.horizontalSpaceMin;
    field.horizontalSpaceMax = std::max(description.horizontalSpaceMax, description.horizontalSpaceMin);
    // Follows the template's own values, so where the record writes the same member, the record
    // wins.
    ApplyRecord(field, description.field);
    // A text field has its input on the root, and the builder's hint, such as "Name", is itself
    // used as the key to look up. A date line has its inputs on the boxes instead and gets its
    // hints below.
    if (auto* input = root->Get<InputField>(); input && input->placeholder)
        input->placeholder->text = LocalizedHint(input->placeholder->text);
    if (field.IsDateLine()) {
        SetHint(field.date1Data, description.date1Placeholder);
        SetHint(field.date2Data, description.date2Placeholder);
        if (field.dashSpacer) {
            if (auto* dash = field.dashSpacer->Get<TextBlock>()) dash->text = description.dashText;
        }
    }
    return made;
}

}  // namespace velmora
