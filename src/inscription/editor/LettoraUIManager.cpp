/*
 * Keeps the registry of the inscription's fields and the selection in step with the UI. Awake
 * wires the buttons, Start fills the registry from the column, and Update then turns the UI's own
 * selection into calls of SetActiveField. The selection methods share activeField, _lettoraMode
 * and the fields' focus, and tell listeners through activeFieldChanged and onSelectionChanged. The
 * last methods find the placement of the edited block, whose x scale Awake stores.
 */
#include "inscription/editor/LettoraUIManager.h"

#include "builder/Builder.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraSnapShotManager.h"
#include "inscription/render/LettoraRenderManager.h"
#include "inscription/state/LettoraCache.h"
#include "platform/Log.h"

namespace velmora {

namespace {

using Kind = LettoraFieldData::LettoraFieldType;
using Mode = LettoraUIManager::LettoraMode;

struct ModeOfType {
    Kind type;
    Mode mode;
    const char* log;
};
// SetActiveField looks a field's type up here; a type without a row leaves _lettoraMode at its
// last value and logs nothing. A date line gives DatelineEdit, while a date box inside it gives
// DateEdit.
constexpr ModeOfType kModes[] = {{Kind::Name, Mode::TextEdit, "Text Mode"},
                                 {Kind::DateLine, Mode::DatelineEdit, "Dateline Mode"},
                                 {Kind::Date, Mode::DateEdit, "Date Mode"},
                                 {Kind::VerticalSpacer, Mode::SpacerEdit, "Spacer Mode"}};

}  // namespace

const CompanyLettoraDescriptionSO* LettoraUIManager::Catalog() const {
    return _selectedCompany ? _selectedCompany->CurrentLettoraDescription().get() : nullptr;
}

void LettoraUIManager::Awake() {
    instance = this;
    _lettoraMode = LettoraMode::None;
    if (_selectedCompany) {
        normalColor = _selectedCompany->CurrentCompany().ColorNormal;
        highlightColor = _selectedCompany->CurrentCompany().ColorMain;
    }
    if (contentPositionRect) menuPositionX = static_cast<float>(contentPositionRect->Position().x());
    if (fieldsButton) fieldsButton->onClick.Subscribe(*this, [this] { OnButtonLettoraFields(); });
    if (fontsButton) fontsButton->onClick.Subscribe(*this, [this] { OnButtonLettoraFont(); });
    if (savePresetButton) {
        if (const auto* image = savePresetButton->Owner().Get<Image>())
            _savePresetButtonDefaultColor = image->GetColor();
        savePresetButton->onClick.Subscribe(*this, [this] { BeginSaveActiveFieldPreset(); });
    }
    LettoraCache::returnToLettoraMode = true;
    activeFieldScale = GetActiveLettoraPlacementScale();
    InitializePresetRuntimeTemplates();
}

std::vector<Object*> LettoraUIManager::RegisteredFields() const {
    std::vector<Object*> shown;
    for (Object* field : fields) {
        if (field) shown.push_back(field);
    }
    return shown;
}

void LettoraUIManager::Start() {
    if (!LettoraCache::restoreSavedDesignLettora) FadeOutOverlay();
    OnButtonLettoraFields();
    Object* root = LayoutRoot();
    if (!root) {
        Log::Warning("⚠️ LettoraUIManager: Missing reference to root layout transform!");
        return;
    }
    fields.clear();
    RegisterHierarchy(*root);
    ClearActiveField();
    Log::Info(QString("✅ Registered %1 top-level Lettora fields.").arg(fields.size()));
    if (dynamicPanel) dynamicPanel->SetActive(false);
    ApplyFontToAll(currentFont);
}

void LettoraUIManager::Update() {
    // Each list's position is stored under its own mode, so scrolling the fonts to 120 does not
    // overwrite the field list's value; in NoneSelection neither is touched.
    if (contentPositionRect) {
        const auto y = static_cast<float>(contentPositionRect->Position().y());
        if (currentUIMode == LettoraUIMode::FontSelection) fontPositionY = y;
        if (currentUIMode == LettoraUIMode::FieldSelection) fieldPositionY = y;
    }
    // The UI's selection moves first; the field it lands on becomes the selected one.
    Object* selected = EventSystem::Selected();
    if (!selected || selected == activeField.Get()) return;
    // Using a control of the edit panel can move the UI's selection there, yet the field being
    // edited has to stay the active one.
    if (dynamicPanel && selected->IsWithin(*dynamicPanel)) return;
    if (selected->Get<LettoraFieldData>() && std::ranges::find(fields, Ref<Object>(selected)) != fields.end())
        SetActiveField(*selected);
}

// FontRecalculate and UIReady are static and outlive this object, so its subscriptions have to go
// with it.
void LettoraUIManager::OnDestroy() {
    StopPresetSaveFlash();
    _presetSlotLabels.clear();
    _presetRuntimeTemplates.clear();
    FontRecalculate.Unsubscribe(*this);
    UIReady.Unsubscribe(*this);
}

void LettoraUIManager::RegisterField(Object& field) {
    if (std::ranges::find(fields, Ref<Object>(&field)) != fields.end()) return;
    fields.emplace_back(&field);
    Log::Info("➕ Registered field: " + field.name);
    ApplyFontToField(field);
    if (auto* data = field.Get<LettoraFieldData>()) data->RecalculateControlledFieldHeight();
}

void LettoraUIManager::RegisterHierarchy(Object& root) {
    for (auto* data : root.GetAllInChildren<LettoraFieldData>(Search::IncludeInactive)) RegisterField(data->Owner());
}

void LettoraUIManager::UnregisterField(Object* field) {
    auto* data = field ? field->Get<LettoraFieldData>() : nullptr;
    if (!data) return;
    const auto remove = [this](Object* gone) { std::erase(fields, Ref<Object>(gone)); };
    // RegisterHierarchy gives the date boxes inside a date line entries of their own, so they have
    // to leave with it: a line with two dates takes out three entries.
    if (data->IsDateLine()) {
        for (auto* date : field->GetAllInChildren<LettoraFieldData>(Search::IncludeInactive)) {
            if (date->lettoraFieldType == Kind::Date) remove(&date->Owner());
        }
    }
    remove(field);
}

void LettoraUIManager::RebuildFromLayout(Object& root) {
    // Cleared first because MarkUIReady returns at once while the flag is set, and UIReady would
    // not be raised for a second layout.
    IsUIReady = false;
    fields.clear();
    RegisterHierarchy(root);
    ClearActiveField();
    Log::Info(QString("✅ Registered %1 top-level Lettora fields.").arg(fields.size()));
    MarkUIReady();
}

void LettoraUIManager::ShowRegisteredTMPFields() const {
    Log::Info(QString("📋 LettoraUIManager: registered fields count = %1").arg(fields.size()));
    for (size_t i = 0; i < fields.size(); ++i) {
        Log::Info(fields[i] ? "  [" + QString::number(i) + "] " + fields[i]->name
                            : QString("  [%1] ⚠️ Null reference (field destroyed?)").arg(i));
    }
}

LettoraFieldData* LettoraUIManager::ActiveFieldData() const {
    return activeField ? activeField->Get<LettoraFieldData>() : nullptr;
}

void LettoraUIManager::SetActiveField(Object& field) {
    if (&field != activeField.Get()) CancelPendingPresetSave();
    _centerLockedForSelection = false;
    // Focus is taken from the registered fields first, so that the one chosen below does not share
    // it with the field selected before.
    DisableFocus();
    activeField = &field;
    Q_EMIT activeFieldChanged();
    auto* data = field.Get<LettoraFieldData>();
    // An object without field data still becomes the active one, but the mode, the panel and
    // onSelectionChanged are then left alone.
    if (!data) return;
    data->RefreshRealTypeface();
    referenceText = data->referenceTextField;
    data->CaptureFromField();
    data->SetFocus(true);
    for (const auto& [type, mode, log] : kModes) {
        if (type != data->lettoraFieldType) continue;
        _lettoraMode = mode;
        Log::Info(log);
    }
    if (dynamicPanel) dynamicPanel->SetActive(true);
    dynamicPanelFadedOut = false;
    onSelectionChanged(&field);
}

// The state is reset before onSelectionChanged, so a listener that asks for ActiveField already
// gets null. A waiting preset save is not ended here; pointerPressed decides on that.
void LettoraUIManager::ClearActiveField() {
    _centerLockedForSelection = false;
    dynamicPanelFadedOut = true;
    activeField = nullptr;
    _lettoraMode = LettoraMode::None;
    DisableFocus();
    Q_EMIT activeFieldChanged();
    // The edit panel fades out from here, and hides itself once it is clear.
    onSelectionChanged(nullptr);
}

void LettoraUIManager::pointerPressed(bool overPanel, bool overField, QObject* paletteEntry) {
    if (!activeField || !dynamicPanel || !dynamicPanel->IsActiveInHierarchy() || overPanel || overField) return;
    // What is being typed is the line's before the line is let go.
    if (LettoraFieldData* field = ActiveFieldData(); field && field->input && field->input->IsEditing())
        field->input->endEdit();
    if (_presetSavePending && !IsPointerOverPendingPreset(qobject_cast<Object*>(paletteEntry)))
        CancelPendingPresetSave();
    ClearActiveField();
    // Without this the UI would still hold the field as selected, and the next Update would make
    // it active again.
    EventSystem::SetSelected(nullptr);
}

void LettoraUIManager::DeleteActiveField() {
    Object* field = activeField.Get();
    if (!field) return;
    _centerLockedForSelection = false;
    // Unregistering reads the field's data and children, so it has to come before the object is
    // destroyed. The layout is refreshed last, once the field has left the column.
    UnregisterField(field);
    field->DestroyImmediate();
    ClearActiveField();
    Log::Info(QString("✅ Registered %1 top-level Lettora fields.").arg(fields.size()));
    RefreshLayout();
}

void LettoraUIManager::DisableFocus() {
    for (const auto& field : fields) {
        if (auto* data = field ? field->Get<LettoraFieldData>() : nullptr) data->SetFocus(false);
    }
}

// Keeps the new result for Layout() before layoutChanged goes out, so the canvas repaints from it.
// Without groupRect the old layout stays and no signal is sent.
void LettoraUIManager::RefreshLayout() {
    if (!groupRect) {
        Log::Warning("❗ LettoraUIManager: No VerticalLayoutGroup reference found.");
        return;
    }
    layout_ = LayOutCanvas(groupRect->Owner());
    Log::Info("Layout refreshed for group " + groupRect->Owner().name);
    Q_EMIT layoutChanged();
}

// Returns a copy of the first placement whose pinId equals the active block's blockId, or nothing
// when the catalog, the block, its id, the list or a match is missing.
std::optional<LettoraPlacementData> LettoraUIManager::GetActiveLettoraPlacement() const {
    const auto* catalog = Catalog();
    if (!catalog || !catalog->ActiveBlock() || catalog->ActiveBlock()->blockId.isEmpty()) return std::nullopt;
    const LettoraBlock& block = *catalog->ActiveBlock();
    const std::vector<LettoraPlacementData>* list = nullptr;
    // The grave's list serves blocks that ask for it, and any block while there is no memorial
    // description. With useGravePlacement false and a memorial present, a block missing from the
    // memorial's list is not sought on the grave.
    if (block.useGravePlacement || !Builder::currentMemorialDescription) {
        if (Builder::currentGraveDescription) list = &Builder::currentGraveDescription->lettoraPlacements;
    } else {
        list = &Builder::currentMemorialDescription->lettoraPlacements;
    }
    if (!list) return std::nullopt;
    for (const auto& placement : *list) {
        if (placement.pinId == block.blockId) return placement;
    }
    return std::nullopt;
}

float LettoraUIManager::GetActiveLettoraPlacementScale() const {
    const auto placement = GetActiveLettoraPlacement();
    return placement ? placement->localScale.x : 1;
}

}  // namespace velmora
