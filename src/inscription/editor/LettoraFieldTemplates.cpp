#include "inscription/editor/LettoraFieldTemplates.h"

#include "inscription/editor/DateValidators.h"
#include "inscription/editor/LettoraFieldData.h"
#include "platform/assets/ModelTemplate.h"

namespace velmora {

namespace {

constexpr float kCanvas = 2048;

/// An input with its text and hint on the same object, as a text line and a date box have it.
InputField& AddInput(Object& object, const QString& hint) {
    auto& input = object.Add<InputField>();
    auto& text = object.Add<TextBlock>();
    input.textComponent = text;
    auto& placeholder = object.AddChild("Placeholder").Add<TextBlock>();
    placeholder.text = hint;
    input.placeholder = placeholder;
    return input;
}

LettoraFieldData& AddDate(Object& row, const QString& name, int index, LettoraFieldData& line,
                          const ValidatorPtr& validator) {
    Object& box = row.AddChild(name);
    box.Add<RectBox>().size = {0, 40};
    AddInput(box, index == 0 ? "01.01.1950" : "31.12.2020").SetValidator(validator);
    auto& date = box.Add<LettoraFieldData>();
    date.lettoraFieldType = LettoraFieldData::LettoraFieldType::Date;
    date.dateIndex = index;
    date.centralData = line;
    return date;
}

Object& AddSymbol(Object& row, const QString& name, const TexturePtr& sprite) {
    Object& area = row.AddChild(name);
    area.Add<RectBox>().size = {100, 100};
    area.Add<Image>().SetSprite(sprite);
    return area;
}

}  // namespace

TemplatePtr MakeNameFieldTemplate(bool multiLine) {
    auto root = std::make_unique<Object>(multiLine ? "TextLines" : "TextLine");
    root->Add<RectBox>();
    auto& input = AddInput(*root, multiLine ? "Text\nText" : "Name");
    input.SetLineType(multiLine ? InputField::LineType::MultiLineNewline : InputField::LineType::SingleLine);
    root->Get<RectBox>()->size = {kCanvas, 80};
    auto& element = root->Add<LayoutElement>();
    element.SetEnabled(false);
    auto& field = root->Add<LettoraFieldData>();
    field.lettoraFieldType = LettoraFieldData::LettoraFieldType::Name;
    field.controlLayoutElement = element;
    return std::make_shared<ModelTemplate>(std::move(root));
}

TemplatePtr MakeDateLineTemplate(const ValidatorPtr& validator, const TexturePtr& birthSymbol,
                                 const TexturePtr& deathSymbol) {
    auto root = std::make_unique<Object>("DateLine");
    root->Add<RectBox>();
    root->Add<LayoutElement>().preferredHeight = 40;
    auto& line = root->Add<LettoraFieldData>();
    line.lettoraFieldType = LettoraFieldData::LettoraFieldType::DateLine;
    line.horizontalSpace = 60;
    Object& row = root->AddChild("Row");
    row.Add<LayoutGroup>(LayoutGroup::Direction::Row).spacing = 10;
    Object& birthArea = AddSymbol(row, "BirthSymbol", birthSymbol);
    auto& birth = AddDate(row, "Birth", 0, line, validator);
    Object& gap = row.AddChild("Gap");
    Object& dash = row.AddChild("Dash");
    auto& dashText = dash.Add<TextBlock>();
    dashText.text = QString::fromUtf8("\xE2\x80\x93");
    dash.Add<RectBox>().size = {40, 40};
    auto& death = AddDate(row, "Death", 1, line, validator);
    Object& deathArea = AddSymbol(row, "DeathSymbol", deathSymbol);
    Object& reference = root->AddChild("Reference");
    reference.SetActive(false);
    reference.Add<RectBox>().size = {0, 40};
    auto& referenceText = reference.Add<TextBlock>();
    referenceText.text = "00.00.0000";
    referenceText.fontSize = 40;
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
    return std::make_shared<ModelTemplate>(std::move(root));
}

TemplatePtr MakeSpacerTemplate() {
    auto root = std::make_unique<Object>("Spacer");
    root->Add<RectBox>();
    root->Add<LayoutElement>().preferredHeight = 40;
    root->Add<LettoraFieldData>().lettoraFieldType = LettoraFieldData::LettoraFieldType::VerticalSpacer;
    return std::make_shared<ModelTemplate>(std::move(root));
}

LettoraFieldTemplates MakeLettoraFieldTemplates(const TexturePtr& birthSymbol, const TexturePtr& deathSymbol) {
    return {MakeNameFieldTemplate(true),
            MakeDateLineTemplate(std::make_shared<DateValidator>(), birthSymbol, deathSymbol), MakeSpacerTemplate()};
}

}  // namespace velmora
