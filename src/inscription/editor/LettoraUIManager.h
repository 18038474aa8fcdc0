#pragma once

#include <map>
#include <optional>
#include <vector>

#include "catalog/CatalogRecords.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "inscription/editor/LettoraCanvas.h"
#include "inscription/state/LettoraPresetStore.h"
#include "platform/assets/Assets.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"

namespace velmora {

class LettoraFieldData;
class LettoraRenderManager;
class LettoraSnapShotManager;

/// What a field asks of the editor's controller. The controller implements it and makes itself the instance when it
/// wakes; a field made outside the editor finds none and skips these steps.
class LettoraFieldHost : public Component {
    Q_OBJECT

public:
    virtual FontPtr CurrentFont() const = 0;
    virtual Object* ActiveField() const = 0;
    /// Lays the inscription's column out again at once.
    virtual void RefreshLayout() = 0;
    virtual void RegisterField(Object& field) = 0;
    /// The field and every field below it.
    virtual void RegisterHierarchy(Object& root) = 0;
    virtual void SetActiveField(Object& field) = 0;
    virtual void EditEnd() = 0;
    /// The edit panel follows the selected field to its new height.
    virtual void ExternalFadeDynamicPanel() = 0;
    virtual void SyncFontSizeSlider(LettoraFieldData& field) = 0;

    // What the edit panel, the presets and the whole-layout operations need.
    /// Every registered field, date boxes included, in the order of registration. A destroyed one is left out.
    virtual std::vector<Object*> RegisteredFields() const = 0;
    /// The object whose direct children are the inscription's lines; null while there is none.
    virtual Object* LettoraGroup() const = 0;
    virtual void UnregisterField(Object& field) = 0;
    /// Selects nothing, which also fades the edit panel out.
    virtual void ClearActiveField() = 0;
    /// The x scale of the active pin's placement, which turns canvas units into millimetres; 1 without a pin.
    virtual float ActiveFieldScale() const = 0;
    /// Shows the field list in the left list, rebuilding it, when it shows the fonts; nothing otherwise.
    virtual void ShowFieldList() = 0;
};

/// The inscription editor's controller, one per editor scene: the registry of the column's fields, the selected field
/// and the edit mode that follows from it, the palette on the left (field templates or fonts), the inscription's
/// font, the overlay over scene changes, and the confirm that renders, stores and goes back to the 3D scene.
///
/// Its statics outlast the scene: the instance keeps pointing at nothing once the controller is gone, the static
/// events keep their subscribers, and the palette's scroll positions are kept for the next visit. The edit panel
/// is another component; it follows the controller through the events below.
class LettoraUIManager : public LettoraFieldHost {
    Q_OBJECT
    Q_PROPERTY(int mode READ Mode NOTIFY modeChanged)
    Q_PROPERTY(QObject* activeField READ ActiveFieldObject NOTIFY activeFieldChanged)
    /// The save-preset button waits for a tap on a highlighted slot of the palette.
    Q_PROPERTY(bool presetSavePending READ PresetSavePending NOTIFY presetSaveChanged)

public:
    enum class LettoraUIMode : int { FieldSelection = 0, FontSelection = 1, NoneSelection = 2 };
    enum class LettoraMode : int { None = 0, TextEdit = 1, DateEdit = 2, DatelineEdit = 3, SpacerEdit = 4 };

    /// Null outside the editor, and once its controller is destroyed.
    static LettoraFieldHost* Instance() { return instance.Get(); }
    static inline Ref<LettoraFieldHost> instance;
    /// The concrete controller, where there is one.
    static LettoraUIManager* Current() { return dynamic_cast<LettoraUIManager*>(instance.Get()); }

    /// The inscription's font changed: every line measures itself again.
    static inline Event<> FontRecalculate;
    static inline Event<bool> OnVirtualKeyboardStateChanged;
    /// The named field measures itself again; the index is a date box's.
    static inline Event<LettoraFieldData*, int> FieldSizeRecalculate;

    /// The registry has been rebuilt from a loaded layout. Only a rebuild clears it.
    static inline bool IsUIReady = false;
    static inline Event<> UIReady;
    /// Raises UIReady once.
    static void MarkUIReady() {
        if (IsUIReady) return;
        IsUIReady = true;
        UIReady();
    }

    static void InvokeFontRecalculate() { FontRecalculate(); }
    static void InvokeFieldRecalculate(LettoraFieldData* field, int index) { FieldSizeRecalculate(field, index); }

    /// The scroll position of each palette list, kept across visits of the scene.
    static inline float fontPositionY = 0, fieldPositionY = 0;

    // Settings of the scene.
    bool MakeFontIcons = false;
    CompanyPtr _selectedCompany;
    Color normalColor = kWhite, highlightColor = kWhite;
    Ref<Object> panelOverlay;
    Ref<FaderGroup> panelOverlayGroup;
    Ref<Label> progressText;
    float transitionFadeDuration = 0.25f;
    Ref<LettoraRenderManager> lettoraRenderManager;
    Ref<LettoraSnapShotManager> lettoraSnapShotManager;
    Ref<Button> fontsButton, fieldsButton;
    /// The first child of the palette's content, cloned for every entry.
    Ref<Object> _lettoraItemPrefab, _lettoraLeftPanel;
    Ref<ScrollView> contentPositionRect;
    float menuPositionX = 0;
    Ref<Selectable> boldButton, italicButton;
    /// The column whose direct children are the top-level fields.
    Ref<LayoutGroup> lettoraGroup;
    Ref<RectBox> groupRect;
    /// The edit panel's object; the selection shows and hides it.
    Ref<Object> dynamicPanel;

    // State.
    LettoraUIMode currentUIMode = LettoraUIMode::FieldSelection;
    FontPtr currentFont;
    Ref<TextBlock> referenceText;
    LettoraMode _lettoraMode = LettoraMode::None;
    /// The edited pin's stored x scale, which turns canvas units into millimetres.
    float activeFieldScale = 1;
    bool _centerLockedForSelection = false;
    bool dynamicPanelFadedOut = true;

    /// The edit panel follows these: the selection changed (null when cleared), a field ended its edit, the selected
    /// field changed height, a field's font size changed, the selected field's face changed with the font.
    Event<Object*> onSelectionChanged;
    Event<> onEditEnd, onPanelFollow;
    Event<LettoraFieldData&> onFontSizeChanged, onFaceChanged;
    /// The palette was filled again.
    Event<> onListChanged;

    // The registry.
    const std::vector<Ref<Object>>& Fields() const { return fields; }
    void RegisterField(Object& field) override;
    void RegisterHierarchy(Object& root) override;
    void UnregisterField(Object* field);
    void UnregisterField(Object& field) override { UnregisterField(&field); }
    std::vector<Object*> RegisteredFields() const override;
    Object* LettoraGroup() const override { return LayoutRoot(); }
    void RebuildFromLayout(Object& root);
    void ShowRegisteredTMPFields() const;

    // The selection.
    FontPtr CurrentFont() const override { return currentFont; }
    Object* ActiveField() const override { return activeField.Get(); }
    void SetActiveField(Object& field) override;
    void ClearActiveField() override;
    float ActiveFieldScale() const override { return activeFieldScale; }
    void DeleteActiveField();
    void DisableFocus();
    LettoraFieldData* ActiveFieldData() const;
    /// A press anywhere in the editor, with what lies under it: the edit panel, a registered field, or the palette
    /// entry (none beside the palette). A press beside the chosen field and its panel lets go of the field; it keeps a
    /// preset save that waits for its slot only when it lands on such a slot.
    Q_INVOKABLE void pointerPressed(bool overPanel, bool overField, QObject* paletteEntry = nullptr);
    /// The entry is a usable slot of the kind that a pending preset save waits for.
    bool IsPointerOverPendingPreset(Object* paletteEntry) const;

    // The edit panel's reactions.
    void EditEnd() override { onEditEnd(); }
    void ExternalFadeDynamicPanel() override { onPanelFollow(); }
    void SyncFontSizeSlider(LettoraFieldData& field) override { onFontSizeChanged(field); }

    // Fonts.
    void ApplyFontToAll(const FontPtr& font);
    void ApplyFontToField(Object& field);
    void SetBoldAndItalic();
    void UpdateFontHighlight();
    /// The catalog's font at this index becomes the inscription's, as a tap on it in the palette does.
    void ChooseFont(int index);

    // The column as the canvas shows it.
    void RefreshLayout() override;
    const LettoraCanvasLayout& Layout() const { return layout_; }
    Object* LayoutRoot() const { return lettoraGroup ? &lettoraGroup->Owner() : nullptr; }

    // The palette.
    void OnButtonLettoraFields();
    void OnButtonLettoraFont();
    void ShowFieldList() override {
        if (currentUIMode == LettoraUIMode::FontSelection) OnButtonLettoraFields();
    }
    void SetMode(LettoraUIMode mode);
    int Mode() const { return static_cast<int>(currentUIMode); }
    void ListLettoraFields();
    void ListLettoraFonts();
    void UpdateModeButtons();
    /// The field that a catalog template describes, made once for the scene.
    TemplatePtr MadeField(const FieldTemplatePtr& description);

    // Presets: the first two preset templates of text lines and the first two of date lines in the catalog are the
    // user's four slots. Each slot drops a field of its own, which carries what the user saved into it; the
    // catalog's templates stay as they were loaded.
    using PresetType = LettoraPresetStore::PresetType;
    struct PresetRuntimeTemplate {
        const CompanyLettoraDescriptionSO::LettoraFieldDescription* Description = nullptr;
        /// What a drag from the slot drops.
        TemplatePtr field;
        /// The slot's label in the palette: the catalog's name until the user saves.
        QString fieldName;
        PresetType Type = PresetType::Name;
        int Slot = 0;
        /// Whether the user has saved into the slot; until then its label is translated as every other line's.
        bool saved = false;
    };
    struct PresetSlotLabel {
        Ref<velmora::Label> Label;
        Color OriginalColor;
        PresetType Type = PresetType::Name;
        int Slot = 0;
    };
    /// The save-preset button of the edit panel.
    Ref<Button> savePresetButton;
    Color _savePresetButtonDefaultColor = kWhite;

    void InitializePresetRuntimeTemplates();
    /// The field type of a preset template of the catalog; none for any other description.
    static std::optional<PresetType> TryGetPresetType(
        const CompanyLettoraDescriptionSO::LettoraFieldDescription& field);
    /// The slot that a palette entry of the catalog is, if it is one.
    const PresetRuntimeTemplate* PresetSlotOf(const CompanyLettoraDescriptionSO::LettoraFieldDescription& field) const;
    void ApplySavedPresetToTemplate(PresetRuntimeTemplate& slot);
    /// Starts waiting for a slot with the selected text line or date line, or stops waiting.
    void BeginSaveActiveFieldPreset();
    void SavePendingPresetToPlayerPrefs(PresetType type, int slot);
    void CancelPendingPresetSave();
    void UpdatePresetSlotHighlights();
    void StopPresetSaveFlash();
    bool PresetSavePending() const { return _presetSavePending; }

    // The pin being edited.
    // The pin being edited.
    std::optional<LettoraPlacementData> GetActiveLettoraPlacement() const;
    float GetActiveLettoraPlacementScale() const;

    // The overlay, and leaving.
    void FadeInOverlay(std::function<void()> completion = {});
    void FadeOutOverlay();
    Q_INVOKABLE void confirm() { ConfirmAndBackTo3D(); }
    void ConfirmAndBackTo3D();
    void BackTo3D();

Q_SIGNALS:
    void modeChanged();
    void activeFieldChanged();
    /// The column was laid out again; the canvas repaints.
    void layoutChanged();
    void presetSaveChanged();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    QObject* ActiveFieldObject() const { return activeField.Get(); }
    void ClearLettoraItems();
    Object& AddListItem(const TexturePtr& icon, const QString& text);
    void PutListAt(float y);
    Routine LoadScene3D();
    const CompanyLettoraDescriptionSO* Catalog() const;

    std::vector<Ref<Object>> fields;
    Ref<Object> activeField;
    LettoraCanvasLayout layout_;
    std::map<const LettoraFieldTemplate*, TemplatePtr> madeFields_;

    void OnPaletteEntryClicked(const CompanyLettoraDescriptionSO::LettoraFieldDescription& field);
    void UpdateSavedPresetInList(PresetType type, int slot);
    void FlashSavedPresetInList(PresetType type, int slot);
    PresetSlotLabel* FindSlotLabel(PresetType type, int slot);
    std::vector<PresetRuntimeTemplate> _presetRuntimeTemplates;
    std::vector<PresetSlotLabel> _presetSlotLabels;
    bool _presetSavePending = false;
    PresetType _pendingPresetType = PresetType::Name;
    QString _pendingPresetName, _pendingPresetBirth, _pendingPresetDeath;
    float _pendingPresetNameFontSize = 0, _pendingPresetDateLineHeight = 0;
    Tween _presetSaveFlashTween;
};

}  // namespace velmora
