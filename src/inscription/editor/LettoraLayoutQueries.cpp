/*
 * Answers the questions that the layout commands ask about registered fields and carries out their
 * size changes on a single line. The queries narrow the registry step by step, from active fields
 * to direct children of the group to lines of a usable kind, so that commands and button states
 * rest on the same tests. The setters write a value to the field data as well as to the visible
 * parts and then have the field recalculate itself. Nothing is stored here between calls.
 */
#include "inscription/editor/LettoraLayoutQueries.h"

#include <algorithm>
#include <cmath>

#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraTextCleanup.h"
#include "inscription/editor/LettoraUIManager.h"

namespace velmora::LettoraLayout {

using Type = LettoraFieldData::LettoraFieldType;

LettoraFieldData* CountingData(Object* field) {
    if (!field || field->IsDestroyed() || !field->IsActiveInHierarchy()) return nullptr;
    return field->Get<LettoraFieldData>();
}

// Only a direct child of the group counts; a field nested inside another line does not.
bool IsTopLevel(const LettoraFieldHost& host, const LettoraFieldData& field) {
    const Object* group = host.LettoraGroup();
    return group && field.Owner().IsActiveInHierarchy() && field.Owner().Parent() == group;
}

// The result follows the registry and not the column, so a caller that needs the visual order must
// sort it. A field registered twice appears once.
std::vector<LettoraFieldData*> TopLevelFields(const LettoraFieldHost& host) {
    std::vector<LettoraFieldData*> lines;
    for (Object* object : host.RegisteredFields()) {
        LettoraFieldData* field = CountingData(object);
        if (field && IsTopLevel(host, *field) && std::ranges::find(lines, field) == lines.end()) lines.push_back(field);
    }
    return lines;
}

bool IsRegistered(const LettoraFieldHost& host, const Object& field) {
    const auto fields = host.RegisteredFields();
    return std::ranges::find(fields, &field) != fields.end();
}

// The field's own reference goes first, then an input on the same object. The result can be null.
InputField* InputOf(const LettoraFieldData& field) {
    return field.input ? field.input.Get() : field.Owner().Get<InputField>();
}

bool IsSingleLineName(const LettoraFieldData& field) {
    const InputField* input = InputOf(field);
    return field.lettoraFieldType == Type::Name && input && !input->IsMultiLine();
}

bool IsSizableName(const LettoraFieldData& field) { return IsSingleLineName(field) && InputOf(field)->textComponent; }

// NaN and infinity are refused too, so that a broken size is not spread to other lines.
bool IsUsableSize(float value) { return std::isfinite(value) && value > 0; }

// Prefers the date that is shown: the birth date if enabled, otherwise the death date. If that box
// has no text the other one stands in. A result of 0 means that no size was found, and
// SetDateLineHeight then leaves the fonts alone.
float DateFontSize(const LettoraFieldData& line) {
    const TextBlock* first = line.date1Data ? line.date1Data->Text() : nullptr;
    const TextBlock* second = line.date2Data ? line.date2Data->Text() : nullptr;
    const TextBlock* shown = line.birthDateEnabled ? first : second;
    if (!shown) shown = first ? first : second;
    if (shown && IsUsableSize(shown->fontSize)) return shown->fontSize;
    return line.referenceTextField ? line.referenceTextField->fontSize : 0;
}

void SetDateLineHeight(LettoraFieldData& line, float height, float dateFontSize) {
    line.spacerHeight = height;
    line.imageSize = {height, height};
    line.ApplyToField();
    for (RectBox* box : {line.date1.Get(), line.date2.Get()}) {
        if (box) box->size.y = height;
    }
    // Both boxes with their texts and hints must exist before the line may be recalculated. An
    // incomplete line still gets the height and the fonts of the parts it has.
    bool complete = line.date1 && line.date2;
    for (LettoraFieldData* date : {line.date1Data.Get(), line.date2Data.Get()}) {
        complete = complete && date && date->Text() && date->Placeholder();
        if (!date || !IsUsableSize(dateFontSize)) continue;
        date->fontSize = dateFontSize;
        for (TextBlock* text : {date->Text(), date->Placeholder()}) {
            if (text) text->fontSize = dateFontSize;
        }
    }
    if (!complete) return;
    line.RecalculateFieldsSizeGlobal();
    line.RecalculateApects();
}

void SetNameFontSize(LettoraFieldData& line, float size) {
    line.fontSize = size;
    for (TextBlock* text : {line.Text(), line.Placeholder()}) {
        if (text) text->fontSize = size;
    }
    line.RecalculateControlledFieldHeight();
}

LettoraFieldData* Tallest(const std::vector<LettoraFieldData*>& lines) {
    LettoraFieldData* tallest = nullptr;
    for (LettoraFieldData* line : lines) {
        // The strict comparison lets the first of several equally tall lines win. An empty list
        // gives null.
        if (!tallest || line->spacerHeight > tallest->spacerHeight) tallest = line;
    }
    return tallest;
}

QString StripMarkup(const QString& text) { return LettoraTextCleanup::StripMarkup(text); }

QString CapitalizeWords(const QString& text) {
    if (text.isEmpty()) return text;
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar& character : result) {
        if (character.isLetter()) {
            if (wordStart) character = character.toUpper();
            wordStart = false;
        } else if (!character.isDigit()) {
            // A digit neither starts nor ends a word, while any other non-letter starts a new one:
            // "anna-maria" becomes "Anna-Maria", "a1b" becomes "A1b" and "3rd" becomes "3Rd".
            wordStart = true;
        }
    }
    return result;
}

void ClearSelection() { EventSystem::SetSelected(nullptr); }

}  // namespace velmora::LettoraLayout
