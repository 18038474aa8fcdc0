/*
 * Lets the user store the selected name or date line in a preset slot and drag it out of the list
 * again later. Each slot has its own runtime field, filled from the store at initialization and
 * again after a save. Saving takes two steps: the first copies the active field's values into the
 * pending members and highlights the slots of that type, the second is a click on such a slot,
 * which writes them. The pending flag, the slot labels and the flash tween are shared state that
 * the list builders also touch.
 */
#include <cmath>

#include "inscription/editor/LettoraDrag.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraFieldTemplates.h"
#include "inscription/editor/LettoraLayoutQueries.h"
#include "inscription/editor/LettoraTextCleanup.h"
#include "inscription/editor/LettoraUIManager.h"
#include "platform/Log.h"
#include "platform/assets/ModelTemplate.h"

namespace velmora {

using Kind = LettoraFieldData::LettoraFieldType;
using Store = LettoraPresetStore;

namespace {

constexpr float kFlashLeg = 0.18f;
constexpr int kFlashLegs = 4;

Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

LettoraFieldData* FieldOf(const TemplatePtr& field) {
    Object* root = field ? field->Root() : nullptr;
    return root ? root->Get<LettoraFieldData>() : nullptr;
}

/// The text that the field shows, set without telling anyone. A slot's field has not woken, so its input is found on
/// its object; an empty text replaces the template's own as any other does.
void SetPresetFieldText(LettoraFieldData* field, const QString& text) {
    if (!field) return;
    field->rawText = text;
    InputField* input = field->input ? field->input.Get() : field->Owner().Get<InputField>();
    if (input) input->SetText(text, Notify::No);
}

// An unusable size is ignored, so the template keeps its own. The placeholder is sized with the
// text, so an empty name appears at the stored size too.
void ApplyPresetNameFontSize(LettoraFieldData& field, float size) {
    if (!LettoraLayout::IsUsableSize(size)) return;
    field.fontSize = size;
    for (TextBlock* text : {field.Text(), field.Placeholder()}) {
        if (text) text->fontSize = size;
    }
}

// One height drives the whole line. A height of 40 makes the symbols 40 by 40, while the date
// boxes, the reference field and the horizontal spacer become 40 high and keep their widths. It is
// also kept in spacerHeight, which is where BeginSaveActiveFieldPreset reads it.
void ApplyPresetDateLineHeight(LettoraFieldData& line, float height) {
    if (!LettoraLayout::IsUsableSize(height)) return;
    line.imageSize = {height, height};
    line.spacerHeight = height;
    if (line.verticalSpacer) line.verticalSpacer->preferredHeight = height;
    if (line.referenceTextField) {
        if (auto* box = line.referenceTextField->Owner().Get<RectBox>()) box->size.y = height;
    }
    if (line.horizontalSpacer) line.horizontalSpacer->size.y = height;
    for (RectBox* box : {line.date1.Get(), line.date2.Get()}) {
        if (box) box->size.y = height;
    }
    for (RectBox* symbol : {line.leftSymbol.Get(), line.rightSymbol.Get()}) {
        if (symbol) symbol->size = line.imageSize;
    }
}

/// What the field's input shows, or its stored text when it has none.
QString ReadPresetInputText(const LettoraFieldData* field) {
    if (!field) return {};
    return field->input ? field->input->Text() : field->rawText;
}

}  // namespace

// Only names and date lines can be presets; a preset entry of another type, or one without a
// template, has no type and so gets no slot.
std::optional<LettoraUIManager::PresetType> LettoraUIManager::TryGetPresetType(
    const CompanyLettoraDescriptionSO::LettoraFieldDescription& field) {
    if (!field.isPreset || !field.fieldPrefab) return std::nullopt;
    switch (field.fieldPrefab->field.eFieldType) {
        case LettoraSnapshotSystem::FieldType::Name: return PresetType::Name;
        case LettoraSnapshotSystem::FieldType::DateLine: return PresetType::DateLine;
        default: return std::nullopt;
    }
}

void LettoraUIManager::InitializePresetRuntimeTemplates() {
    _presetRuntimeTemplates.clear();
    const auto* catalog = Catalog();
    if (!catalog) return;
    // Indexed by the value of PresetType, so its values must stay 0 and 1 unless this array grows.
    int counters[2] = {0, 0};
    for (const auto& description : catalog->LettoraFields) {
        const auto type = TryGetPresetType(description);
        if (!type) continue;
        // Slots are numbered per type in catalog order: Name, DateLine, Name gives Name 0,
        // DateLine 0 and Name 1. Saved presets are found by that number, so reordering the
        // catalog's entries changes which of them shows a saved preset.
        int& counter = counters[static_cast<int>(*type)];
        if (counter < Store::PresetSlotsPerType) {
            // A field of the slot's own, so that what it carries never reaches the catalog's template.
            PresetRuntimeTemplate slot{&description, MakeLettoraField(*description.fieldPrefab), description.fieldName,
                                       *type, counter};
            if (Object* root = slot.field ? slot.field->Root() : nullptr) root->name += "_RuntimePreset";
            ApplySavedPresetToTemplate(slot);
            _presetRuntimeTemplates.push_back(std::move(slot));
        }
        ++counter;
    }
}

const LettoraUIManager::PresetRuntimeTemplate* LettoraUIManager::PresetSlotOf(
    const CompanyLettoraDescriptionSO::LettoraFieldDescription& field) const {
    for (const auto& slot : _presetRuntimeTemplates) {
        // Compared by address, so the caller must pass the catalog's own entry; a copy with equal
        // contents finds nothing.
        if (slot.Description == &field) return &slot;
    }
    return nullptr;
}

// Copies what the store holds into the slot's field and label. With nothing stored the slot keeps
// its catalog name and is not marked as saved; a stored preset without a size keeps the size the
// field has.
void LettoraUIManager::ApplySavedPresetToTemplate(PresetRuntimeTemplate& slot) {
    LettoraFieldData* field = FieldOf(slot.field);
    if (!slot.Description || !field) return;
    if (slot.Type == PresetType::DateLine) {
        const auto stored = Store::ReadDateLine(slot.Slot);
        if (!stored) return;
        SetPresetFieldText(field->date1Data, stored->birth);
        SetPresetFieldText(field->date2Data, stored->death);
        if (stored->height) ApplyPresetDateLineHeight(*field, *stored->height);
        slot.fieldName = Store::BuildPresetDateLabel(stored->birth, stored->death);
        slot.saved = true;
    } else {
        const auto stored = Store::ReadName(slot.Slot);
        if (!stored) return;
        SetPresetFieldText(field, stored->text);
        if (stored->fontSize) ApplyPresetNameFontSize(*field, *stored->fontSize);
        slot.fieldName = Store::NameLabel(stored->text);
        slot.saved = true;
    }
}

// While a save is waiting, a click on a slot of the right type completes it. A click on another
// entry only logs a hint, and the save goes on waiting.
void LettoraUIManager::OnPaletteEntryClicked(const CompanyLettoraDescriptionSO::LettoraFieldDescription& field) {
    if (!_presetSavePending) {
        Log::Info("Lettora FieldItem Button clicked: " + field.fieldName);
        return;
    }
    const PresetRuntimeTemplate* slot = PresetSlotOf(field);
    if (slot && slot->Type == _pendingPresetType)
        SavePendingPresetToPlayerPrefs(slot->Type, slot->Slot);
    else
        Log::Info("[LettoraPreset] Choose a highlighted preset of the same type.");
}

void LettoraUIManager::BeginSaveActiveFieldPreset() {
    // The same command a second time cancels the waiting save.
    if (_presetSavePending) {
        CancelPendingPresetSave();
        return;
    }
    const LettoraFieldData* field = ActiveFieldData();
    if (!field) return;
    if (field->IsDateLine()) {
        if (!field->date1Data || !field->date2Data) {
            Log::Warning("[LettoraPreset] DateLine has missing date fields.");
            return;
        }
        // The values are copied now, so editing or selecting another field before choosing a slot
        // does not change what is saved.
        _pendingPresetType = PresetType::DateLine;
        _pendingPresetBirth = ReadPresetInputText(field->date1Data);
        _pendingPresetDeath = ReadPresetInputText(field->date2Data);
        _pendingPresetDateLineHeight = field->spacerHeight;
    } else if (field->lettoraFieldType == Kind::Name) {
        _pendingPresetType = PresetType::Name;
        // Markup is stripped before trailing empty lines are removed, so a last line that the
        // stripping leaves empty goes too.
        _pendingPresetName =
            LettoraTextCleanup::RemoveTrailingEmptyLines(LettoraLayout::StripMarkup(ReadPresetInputText(field)));
        const TextBlock* text = field->Text();
        _pendingPresetNameFontSize = text ? text->fontSize : field->fontSize;
    } else {
        return;
    }
    // Set before the list is rebuilt or recoloured, because both colour the slots by this flag.
    _presetSavePending = true;
    Q_EMIT presetSaveChanged();
    if (currentUIMode == LettoraUIMode::FontSelection)
        OnButtonLettoraFields();
    else
        UpdatePresetSlotHighlights();
    Log::Info("[LettoraPreset] Select one of the two highlighted preset slots in the left list.");
}

// The order matters: the store is written first, the slot's field is refilled from it, and the
// list label then takes its name from the slot. A call with no save waiting, an invalid slot or
// another type returns early and leaves the pending state alone.
void LettoraUIManager::SavePendingPresetToPlayerPrefs(PresetType type, int slot) {
    if (!_presetSavePending || !Store::IsSlot(slot) || type != _pendingPresetType) return;
    const bool saved =
        type == PresetType::DateLine
            ? Store::SaveDateLine(slot, _pendingPresetBirth, _pendingPresetDeath, _pendingPresetDateLineHeight)
            : Store::SaveName(slot, _pendingPresetName, _pendingPresetNameFontSize);
    if (!saved) Log::Warning("[LettoraPreset] The preferences could not be written.");
    for (auto& runtime : _presetRuntimeTemplates) {
        if (runtime.Type == type && runtime.Slot == slot) ApplySavedPresetToTemplate(runtime);
    }
    UpdateSavedPresetInList(type, slot);
    // This clears the pending values, so it follows the write, and it stops any running flash, so
    // the new flash starts only afterwards.
    CancelPendingPresetSave();
    FlashSavedPresetInList(type, slot);
    Log::Info(QString("[LettoraPreset] Saved %1 preset into slot %2.")
                  .arg(type == PresetType::DateLine ? "DateLine" : "Name")
                  .arg(slot + 1));
}

// Can be called with nothing pending: the highlights are then still reset, but no signal is sent.
// The pending type keeps its old value, which has meaning only while the flag is set.
void LettoraUIManager::CancelPendingPresetSave() {
    const bool was = _presetSavePending;
    _presetSavePending = false;
    _pendingPresetName.clear();
    _pendingPresetBirth.clear();
    _pendingPresetDeath.clear();
    _pendingPresetNameFontSize = 0;
    _pendingPresetDateLineHeight = 0;
    UpdatePresetSlotHighlights();
    if (was) Q_EMIT presetSaveChanged();
}

// The button and the label are looked up on the entry itself, not on its children, and the label
// must be the very one recorded for a slot of the pending type.
bool LettoraUIManager::IsPointerOverPendingPreset(Object* paletteEntry) const {
    if (!_presetSavePending || !paletteEntry) return false;
    const auto* button = paletteEntry->Get<Button>();
    const auto* label = paletteEntry->Get<Label>();
    if (!button || !button->IsUsable() || !label) return false;
    return std::ranges::any_of(_presetSlotLabels, [&](const PresetSlotLabel& slot) {
        return slot.Type == _pendingPresetType && slot.Label.Get() == label;
    });
}

void LettoraUIManager::UpdatePresetSlotHighlights() {
    // A running flash would overwrite the colours set below on its next step.
    StopPresetSaveFlash();
    for (const auto& slot : _presetSlotLabels) {
        if (slot.Label)
            slot.Label->SetColor(_presetSavePending && slot.Type == _pendingPresetType ? highlightColor
                                                                                       : slot.OriginalColor);
    }
    if (Image* image = savePresetButton ? savePresetButton->Owner().Get<Image>() : nullptr)
        image->SetColor(_presetSavePending ? highlightColor : _savePresetButtonDefaultColor);
}

// The result points into _presetSlotLabels, so it must not be kept across a rebuild of the list.
LettoraUIManager::PresetSlotLabel* LettoraUIManager::FindSlotLabel(PresetType type, int slot) {
    for (auto& label : _presetSlotLabels) {
        if (label.Type == type && label.Slot == slot && label.Label) return &label;
    }
    return nullptr;
}

// Changes only the text. The item's drag needs no update, because a save refills the same field
// object that the drag already holds.
void LettoraUIManager::UpdateSavedPresetInList(PresetType type, int slot) {
    PresetSlotLabel* label = FindSlotLabel(type, slot);
    if (!label) return;
    for (const auto& runtime : _presetRuntimeTemplates) {
        if (runtime.Type == type && runtime.Slot == slot) label->Label->SetText(runtime.fieldName);
    }
}

void LettoraUIManager::FlashSavedPresetInList(PresetType type, int slot) {
    StopPresetSaveFlash();
    PresetSlotLabel* found = FindSlotLabel(type, slot);
    if (!found) return;
    Label& label = *found->Label;
    // The recorded colour is used, not the one on screen, which may be a highlight.
    const Color original = found->OriginalColor, highlight = highlightColor;
    label.SetColor(original);
    Tween flash = Tween::Sequence(label);
    for (int leg = 0; leg < kFlashLegs; ++leg) {
        // Even legs go from the original colour to the highlight and odd legs come back, so each
        // leg starts where the one before it ended.
        const Color from = leg % 2 ? highlight : original, to = leg % 2 ? original : highlight;
        flash.Append(Tween::To(
                         label, [] { return 0.0f; }, [&label, from, to](float t) { label.SetColor(Mix(from, to, t)); },
                         1.0f, kFlashLeg)
                         .SetEase(Ease::InOutSine));
    }
    // Sets the exact original colour at the end and drops the handle of the finished tween.
    flash.AppendCallback([this, &label, original] {
        label.SetColor(original);
        _presetSaveFlashTween = {};
    });
    _presetSaveFlashTween = flash;
}

// Does not restore the label's colour: callers set the colour themselves or destroy the label.
void LettoraUIManager::StopPresetSaveFlash() {
    _presetSaveFlashTween.Kill();
    _presetSaveFlashTween = {};
}

}  // namespace velmora
