#pragma once

#include <QRectF>

#include "platform/tween/Tween.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace velmora {

class LettoraFieldData;

/// The floating panel beside the selected field of the inscription editor: the size, date-gap and character-spacing
/// sliders with their labels, alignment, bold and italic, the keyboard button, a date line's birth, death and
/// symbol buttons, delete, save preset, and the four buttons that copy a property of the selected field to the
/// lines like it. It sits beside the editor's controller, which tells it about selections.
///
/// It shows only the controls that the selected kind of field uses. It places itself below the field, above it when
/// there is no room below, and in the middle of the screen when neither fits; there it stays until the selection
/// changes. Its QML reports where the canvas is on screen and how tall the panel is, and reads its position back.
/// Sizes are canvas units; the size and gap labels read millimetres at the active pin's scale.
class LettoraEditPanel : public Component {
    Q_OBJECT
    Q_PROPERTY(QPointF position READ Position NOTIFY PositionChanged)
    Q_PROPERTY(bool showsAbove READ ShowsAbove NOTIFY PositionChanged)
    Q_PROPERTY(int mode READ ModeCode NOTIFY StateChanged)
    Q_PROPERTY(bool boldActive READ BoldActive NOTIFY StateChanged)
    Q_PROPERTY(bool italicActive READ ItalicActive NOTIFY StateChanged)
    Q_PROPERTY(bool keyboardActive READ KeyboardActive NOTIFY StateChanged)
    Q_PROPERTY(bool birthActive READ BirthActive NOTIFY StateChanged)
    Q_PROPERTY(bool deathActive READ DeathActive NOTIFY StateChanged)
    Q_PROPERTY(bool symbolsActive READ SymbolsActive NOTIFY StateChanged)
    /// 0 left, 1 centre, 2 right, for a text line and a date line alike.
    Q_PROPERTY(int alignmentIndex READ AlignmentIndex NOTIFY StateChanged)

public:
    enum class LettoraMode : int { None = 0, TextEdit = 1, DateEdit = 2, DatelineEdit = 3, SpacerEdit = 4 };

    Ref<Object> dynamicPanel;
    Ref<FaderGroup> dynamicPanelGroup;
    float fadeDuration = 0.25f;
    float panelRepositionThresholdPixels = 40;
    bool flipLocked = false;

    Ref<Slider> sizeSlider, spaceSlider, characterSpacingSlider;
    Ref<Label> sizeLabel, spaceLabel, characterSpacingLabel;
    Ref<Button> alignLeftButton, alignCenterButton, alignRightButton;
    Ref<Button> boldButton, italicButton, keyboardButton;
    Ref<Button> birthButton, deathButton, symbolsButton;
    Ref<Button> deleteButton, savePresetButton;
    Ref<Button> syncSizeFromSelectedButton, syncSpacingFromSelectedButton, syncDateGapFromSelectedButton,
        syncFontStyleFromSelectedButton;
    /// The rows that are shown or hidden by the kind of field.
    Ref<Object> sliderVisual, alignGroupVisual, dateLineControlsVisual, styleGroupVisual, spaceSliderVisual,
        characterSpacingSliderVisual, deleteRowVisual;
    Color activeColor = kWhite, inactiveColor{1, 1, 1, 0.3f};

    // State that QML reads.
    bool panelIsUP = false;
    bool _centerLockedForSelection = false;
    bool dynamicPanelFadedOut = false;
    bool keyboardActive = false;
    bool boldActive = false, italicActive = false;
    bool birthActive = true, deathActive = true, symbolsActive = true;
    int highlightedAlignment = 0;
    QPointF Position() const { return position_; }
    bool ShowsAbove() const { return panelIsUP; }
    int ModeCode() const { return static_cast<int>(Mode()); }
    bool BoldActive() const { return boldActive; }
    bool ItalicActive() const { return italicActive; }
    bool KeyboardActive() const { return keyboardActive; }
    bool BirthActive() const { return birthActive; }
    bool DeathActive() const { return deathActive; }
    bool SymbolsActive() const { return symbolsActive; }
    int AlignmentIndex() const;

    /// Where the 2048-unit canvas lies in the control area, the control area's size, and the panel's own size, all in
    /// screen pixels with y down.
    Q_INVOKABLE void reportGeometry(QRectF canvasOnScreen, QSizeF controlArea, QSizeF panelSize);
    Q_INVOKABLE void beginSliderDrag() { BeginSizeChange(); }
    Q_INVOKABLE void endSliderDrag();

    LettoraMode Mode() const;
    LettoraFieldData* Selected() const;

    // Showing and placing.
    void PositionPanel();
    void FadeInDynamicPanel(LettoraFieldData& field);
    void FadeDynamicPanel(LettoraFieldData& field);
    void FadeOutDynamicPanel();
    void ExternalFadeDynamicPanel();
    void ExternalFadeinDynamicPanel();
    void KillDynamicPanelSequence();
    /// A new selection ends the centring.
    void ReleaseCenterLock() { _centerLockedForSelection = false; }
    void LockFlip(bool locked) { flipLocked = locked; }

    // Loading the controls from a field; nothing is sent back to the field.
    void PrepareDynamicPanel(LettoraFieldData& field);
    void ApplyUIStateFromData(LettoraFieldData& field);
    void SyncSlidersFromData(LettoraFieldData& field);
    void ApplyVisualCase();
    void SetVisualCase(bool size, bool align, bool style, bool remove, bool savePreset, bool space, bool dateLine,
                       bool characterSpacing);
    void SyncFontSizeSlider(LettoraFieldData& field);
    /// The bold and italic buttons show the faces that the field has.
    void ShowFaceOf(const LettoraFieldData& field);
    void SyncSizeSliderFromSelected();
    void LoadDateLineControls();
    static void SetSliderWithoutNotify(Slider* slider, float min, float max, float value);
    /// The size label: canvas units in millimetres at the pin's scale, whole, halves to even.
    static QString MillimetreLabel(float value, float scale);
    static QString SpacingLabel(float value);

    // What the controls send to the selected field.
    void SetSliderValue(float value);
    void SetSpacerSliderValue(float value);
    void SetCharacterSpacingSliderValue(float value);
    void SetFontSize(float size);
    void SetVerticalSpacerHeight(float height);
    void SetHorizontalSpacerWidth(float width);
    void SetAlignment(int alignment);
    void SetDatelineAlignment(int anchor);
    void ToggleFontStyle(int style);
    void ToggleDateLineDate(bool isBirth);
    void ToggleDateLineSymbols();
    void BeginSizeChange();
    void EnableKeyboardForActiveField();
    /// The user begins or ends typing in the selected field. A preset save that waits for its slot would keep the
    /// text from before, so beginning drops it; whether the field is being typed in is its input's IsEditing.
    void SetFieldToEditMode(bool editing) {
        if (editing && cancelPendingPreset) cancelPendingPreset();
    }
    void SetKeyboardActive(bool active);
    void EditEnd();
    /// The keyboard button follows whether the selected field takes typing, one frame later.
    void ToggleKeyboardState();

    // Copying from the selected field.
    void UpdateSelectedSyncButtonInteractability();
    void SyncSizeFromSelected();
    void SyncSpacingFromSelected();
    void SyncDateGapFromSelected();
    void SyncFontStyleFromSelected();

    /// Runs when a preset save waits for its slot and the user turns to typing instead.
    std::function<void()> cancelPendingPreset;

Q_SIGNALS:
    void PositionChanged();
    /// The buttons' on and off states changed.
    void StateChanged();

protected:
    void Awake() override;

private:
    void OnAlignButton(int index);
    void SetPosition(QPointF position, bool above);
    void Tint(Button* button, bool active) const;
    void HighlightAlignment(int value);
    void RefreshStyleButtons();
    void RefreshKeyboardButton();
    Tween Fade(float alpha);
    void OnSlider(Slider* slider, float value);
    /// The value labels read the sliders, which load without telling.
    void UpdateLabels();

    Tween _dynamicPanelSequence;
    QPointF position_;
    QRectF canvasOnScreen_;
    QSizeF controlArea_, panelSize_;
};

}  // namespace velmora
