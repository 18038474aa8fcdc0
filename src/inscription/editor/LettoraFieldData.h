#pragma once

#include <optional>

#include "platform/scene/Event.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"

namespace velmora {

/// One field of an inscription's column: a text line, a date line, one of a date line's two date boxes, or a
/// spacer. It lives on the field's object, made from a template of the inscription catalog.
///
/// It holds the field's formatting, keeps the field's measures in step with its text, and picks the real face for
/// bold and italic. Sizes are units of the 2048 x 2048 inscription canvas. Steps that need a missing reference (the
/// input, a date box, the controller) do nothing.
class LettoraFieldData : public Component {
    Q_OBJECT

public:
    enum class LettoraFieldType : int { Name = 0, DateLine = 1, Date = 2, VerticalSpacer = 3 };
    enum class DateInputFormat : int { FullDate = 0, YearOnly = 1, ShortDate = 2 };
    /// The style codes of the face buttons.
    static constexpr int kBoldStyle = 1, kItalicStyle = 2;

    DateInputFormat dateInputFormat = DateInputFormat::FullDate;
    LettoraFieldType lettoraFieldType = LettoraFieldType::Name;
    Ref<InputField> input;
    Ref<LayoutGroup> horizontalGroup;
    Ref<LayoutElement> verticalSpacer;
    Ref<LayoutElement> controlLayoutElement;
    float sliderMinValue = 70, sliderMaxValue = 350;
    Ref<Button> selectButton;
    int automaticFontCount = 0;
    float fontSize = 80;
    QString rawText;
    bool bold = false, italic = false;
    int alignment = TextBlock::kCenter;
    Ref<RectBox> horizontalSpacer;
    float horizontalSpace = 0, horizontalSpaceMin = 0, horizontalSpaceMax = 400;
    int dateLineAlignment = LayoutGroup::kMiddleCenter;
    float elementSpacing = 0;
    Event<int> OnAlignmentChanged;
    Ref<RectBox> leftSymbol, rightSymbol;
    Vec2 imageSize{100, 100};
    Ref<RectBox> date1, date2;
    Ref<LettoraFieldData> date1Data, date2Data;
    Ref<LettoraFieldData> centralData;
    float aspectL = 0, aspectR = 0;
    int dateIndex = 0;
    Vec2 date1SavedRectSize{0, 0}, date2SavedRectSize{0, 0};
    bool birthDateEnabled = true, deathDateEnabled = true, dateSymbolsEnabled = true;
    Ref<Object> birthSymbolArea, deathSymbolArea, dashSpacer;
    float spacerHeight = 40;
    float characterSpacing = 0, characterSpacingMinValue = -10, characterSpacingMaxValue = 30;
    bool lockKeyboardByDefault = true;
    Ref<Image> focusHighlight;
    Color activeColor{1, 1, 1, 0.08f}, inactiveColor{0, 0, 0, 0};
    Ref<TextBlock> referenceTextField;

    TextBlock* Text() const { return input ? input->textComponent.Get() : nullptr; }
    TextBlock* Placeholder() const { return input ? input->placeholder.Get() : nullptr; }
    bool IsDateLine() const { return lettoraFieldType == LettoraFieldType::DateLine; }
    int VisualLineCount() const { return _lastVisualLineCount; }

    // Formatting between the stored values and the field's texts and boxes.
    void ApplyToField();
    void CaptureFromField();
    void SetFocus(bool focused);
    void SetCharacterSpacing(float spacing);

    // Faces.
    void SetTypefaceStyle(bool wantBold, bool wantItalic, int preferredStyle);
    void RefreshRealTypeface();
    /// The face of a family's weight table for these flags; the base itself where the table has none.
    static FontPtr GetRealTypeface(const FontPtr& base, bool bold, bool italic);
    static bool HasBoldItalicTypeface(const FontPtr& font);

    // Measures.
    void RecalculateControlledFieldHeight(std::optional<QString> liveText = std::nullopt);
    void FinalizeControlledFieldHeight();
    void RecalculateFieldsSizeGlobal();
    void RecalculateApects();
    void RefreshDateFieldSize();
    void SetDefaultMaxContainerSize(bool applyToBoxes);

    // A date line.
    void ApplyDateLineVisibility();
    void SetUnifiedDateStyle(bool wantBold, bool wantItalic);

    // Editing.
    void BeginEdit();
    void OnTextChanged(const QString& text);
    void OnEndEdit(const QString& text);
    void EnableKeyboard();

    /// The text as a snapshot stores it: "<br>" between lines, the face as "<b>" inside "<i>".
    QString GetSnapshotText() const;

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    FontPtr BaseFont() const;
    void NormalizeTypefaceStyle(const FontPtr& base, int preferredStyle);
    void ApplyRealTypeface();
    void RefreshDashTypeface();
    void ApplyTextFormating();
    void ApplyDateLineFormating();
    void TryFitSingleLine();
    void UpdateVisualLineCount(int count);
    void MatchFieldSize(int boxIndex);
    void ExpandDateFieldForEdit();
    /// After a change of a date's character spacing: its box follows the new width of its text, or of its hint.
    void RequestDateSpacingResize();
    void RecalculateDateWidthForSpacing();
    void SetSelectionVisual(bool visible);
    void OnKeyboardStateChanged(bool shown);
    void SyncDateFaces();
    RectBox* DateBox(int index) const { return index == 0 ? date1.Get() : date2.Get(); }
    LettoraFieldData* DateData(int index) const { return index == 0 ? date1Data.Get() : date2Data.Get(); }

    Color _originalSelectionColor;
    bool _selectionColorCached = false;
    int _lastVisualLineCount = -1;
    bool _dateStyleSyncInitialized = false;
    bool _lastDate1Bold = false, _lastDate1Italic = false, _lastDate2Bold = false, _lastDate2Italic = false;
};

/// Whether there is a field and it is of that type.
inline bool IsOfType(const LettoraFieldData* field, LettoraFieldData::LettoraFieldType type) {
    return field && field->lettoraFieldType == type;
}

}  // namespace velmora
