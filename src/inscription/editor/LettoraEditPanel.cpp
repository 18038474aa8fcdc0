/*
 * Keeps the floating edit panel in step with the field selected in LettoraUIManager. On selection,
 * the field's data is loaded into sliders and buttons without raising change events, and the
 * groups that suit its type are shown. In the other direction, a handler looks the selected field
 * up again, writes the new value into its LettoraFieldData, applies it and has the host lay the
 * column out. The panel is placed below the field, above it or in the middle, from the geometry
 * last given to reportGeometry and the boxes of the last layout. Fades share one sequence, so an
 * old one is killed before the next starts.
 */
#include "inscription/editor/LettoraEditPanel.h"

#include <cmath>

#include <QLocale>

#include "common/StaticMethods.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraLayoutQueries.h"
#include "inscription/editor/LettoraUIManager.h"
#include "platform/Log.h"

namespace velmora {

using Type = LettoraFieldData::LettoraFieldType;
using namespace LettoraLayout;

namespace {

// Side of the square canvas in its own units. Dividing the canvas's pixel height by it gives the
// scale: a canvas 1024 pixels high gives 0.5 pixels per unit.
constexpr float kCanvas = 2048;

// Takes null, so callers can pass parts that a scene leaves out, and skips SetActive when the
// state would not change.
void SetShown(Object* object, bool shown) {
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

/// The field's rectangle on the canvas, in canvas units with y down, as the last layout placed it.
std::optional<QRectF> CanvasRect(const Object& field, const Object& group) {
    // Without a box there is no place to report, and PositionPanel then leaves the panel where it
    // is.
    const auto* box = field.Get<RectBox>();
    if (!box) return std::nullopt;
    QPointF topLeft(box->position.x, box->position.y);
    float columnHeight = 0;
    // The column's height is its lowest bottom edge, counting active children with field data and
    // a box; others, such as a hidden field, do not stretch it. With a lowest edge at 1000, the
    // shift below is (2048 - 1000) / 2 = 524 units.
    for (const Object* line : group.Children()) {
        const auto* lineBox = line->Get<RectBox>();
        if (lineBox && line->IsActiveSelf() && line->Get<LettoraFieldData>())
            columnHeight = std::max(columnHeight, lineBox->position.y + lineBox->size.y);
    }
    // The layout moves the whole column down to the middle of the canvas.
    topLeft.ry() += (kCanvas - columnHeight) / 2;
    return QRectF(topLeft, QSizeF(box->size.x, box->size.y));
}

}  // namespace

void LettoraEditPanel::Awake() {
    // Pairs each button with its handler; a button that is null in the scene is skipped when the
    // pairs are subscribed.
    const std::pair<Button*, std::function<void()>> clicks[] = {
        {alignLeftButton, [this] { OnAlignButton(0); }},
        {alignCenterButton, [this] { OnAlignButton(1); }},
        {alignRightButton, [this] { OnAlignButton(2); }},
        {boldButton, [this] { ToggleFontStyle(LettoraFieldData::kBoldStyle); }},
        {italicButton, [this] { ToggleFontStyle(LettoraFieldData::kItalicStyle); }},
        {keyboardButton,
         [this] {
             // The order matters: ToggleKeyboardState switches nothing itself, but reads a frame
             // later whether the input is read-only and sets the button from that, so the field
             // has to be enabled first.
             EnableKeyboardForActiveField();
             ToggleKeyboardState();
         }},
        {birthButton, [this] { ToggleDateLineDate(true); }},
        {deathButton, [this] { ToggleDateLineDate(false); }},
        {symbolsButton, [this] { ToggleDateLineSymbols(); }},
        {syncSizeFromSelectedButton, [this] { SyncSizeFromSelected(); }},
        {syncSpacingFromSelectedButton, [this] { SyncSpacingFromSelected(); }},
        {syncDateGapFromSelectedButton, [this] { SyncDateGapFromSelected(); }},
        {syncFontStyleFromSelectedButton, [this] { SyncFontStyleFromSelected(); }},
    };
    for (const auto& [button, click] : clicks) {
        if (button) button->onClick.Subscribe(*this, click);
    }
    // The three sliders share one handler, which tells them apart by the pointer captured here.
    for (Slider* slider : {sizeSlider.Get(), spaceSlider.Get(), characterSpacingSlider.Get()}) {
        if (slider) slider->onValueChanged.Subscribe(*this, [this, slider](float value) { OnSlider(slider, value); });
    }
    UpdateSelectedSyncButtonInteractability();
}

// Null when there is no host, no active field, or an active object without field data, so callers
// check it before use. It is looked up on every call and follows the selection; do not keep the
// result across frames.
LettoraFieldData* LettoraEditPanel::Selected() const {
    auto* host = LettoraUIManager::Instance();
    Object* active = host ? host->ActiveField() : nullptr;
    return active ? active->Get<LettoraFieldData>() : nullptr;
}

// Derives the mode from the selected field's type instead of storing it, so it cannot lag behind
// the selection. A result other than None therefore also means that Selected() is not null.
LettoraEditPanel::LettoraMode LettoraEditPanel::Mode() const {
    const LettoraFieldData* field = Selected();
    if (!field) return LettoraMode::None;
    switch (field->lettoraFieldType) {
        case Type::Name: return LettoraMode::TextEdit;
        case Type::DateLine: return LettoraMode::DatelineEdit;
        case Type::Date: return LettoraMode::DateEdit;
        case Type::VerticalSpacer: return LettoraMode::SpacerEdit;
    }
    return LettoraMode::None;
}

void LettoraEditPanel::reportGeometry(QRectF canvasOnScreen, QSizeF controlArea, QSizeF panelSize) {
    // A changed canvas or control area may have made room above or below the field, so it lifts
    // the centre lock. A change of panel size alone does not, and a centred panel then stays put.
    const bool moved = canvasOnScreen != canvasOnScreen_ || controlArea != controlArea_;
    canvasOnScreen_ = canvasOnScreen;
    controlArea_ = controlArea;
    panelSize_ = panelSize;
    if (moved) _centerLockedForSelection = false;
    PositionPanel();
}

void LettoraEditPanel::SetPosition(QPointF position, bool above) {
    // Stored before the early return, because the side can change while the point stays the same.
    // The signal fires for a changed point only.
    panelIsUP = above;
    if (position == position_) return;
    position_ = position;
    Q_EMIT PositionChanged();
}

// Tries below the field, then above it, then the middle. Say the field spans pixels 500 to 600 and
// the panel is 300 high. In an area 1000 high, 600 + 300 fits and the panel goes to y 600. In one
// 850 high it does not, but 500 - 300 leaves room above, so y is 200. A panel 550 high fits
// neither way and is centred at (850 - 550) / 2 = 150.
void LettoraEditPanel::PositionPanel() {
    auto* host = LettoraUIManager::Instance();
    LettoraFieldData* field = Selected();
    if (_centerLockedForSelection || flipLocked || !field || !host || !host->LettoraGroup()) return;
    // With a canvas of almost no height or an empty control area there is nothing to measure
    // against, so the position is left alone.
    if (canvasOnScreen_.height() < 0.01 || controlArea_.isEmpty()) return;
    const auto rect = CanvasRect(field->Owner(), *host->LettoraGroup());
    if (!rect) return;
    const double scale = canvasOnScreen_.height() / kCanvas;
    const double top = canvasOnScreen_.top() + rect->top() * scale;
    const double bottom = canvasOnScreen_.top() + rect->bottom() * scale;
    const double width = panelSize_.width(), height = panelSize_.height();
    const double centreX = canvasOnScreen_.left() + rect->center().x() * scale;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. A panel 400 wide in an area of 300 gets the range 0 to 0 and sits at the left
    // edge.
    const double x = std::clamp(centreX - width / 2, 0.0, std::max(0.0, controlArea_.width() - width));
    // Never beside the stone: the palette there holds the preset slots that a pending save waits for.
    if (bottom + height <= controlArea_.height()) {
        SetPosition({x, bottom}, false);
    } else if (top - height >= 0) {
        SetPosition({x, top - height}, true);
    } else {
        // A panel taller than the area gets a negative y here and overhangs both ends equally.
        SetPosition({x, (controlArea_.height() - height) / 2}, false);
        // From now on PositionPanel returns at once, so the centred panel does not jump about with
        // each edit until something clears the lock.
        _centerLockedForSelection = true;
    }
}

// Callers must have checked dynamicPanelGroup, which is used here without a test.
Tween LettoraEditPanel::Fade(float alpha) { return dynamicPanelGroup->FadeTo(alpha, fadeDuration); }

// Has to run before a new fade starts. Otherwise two sequences would drive the same alpha, and the
// callback of an unfinished fade-out could hide a panel that has just been shown again.
void LettoraEditPanel::KillDynamicPanelSequence() {
    _dynamicPanelSequence.Kill();
    _dynamicPanelSequence = {};
}

void LettoraEditPanel::FadeInDynamicPanel(LettoraFieldData& field) {
    if (!dynamicPanelGroup) return;
    KillDynamicPanelSequence();
    SetShown(dynamicPanel, true);
    dynamicPanelFadedOut = false;
    // Alpha goes to zero before the controls are loaded and the panel is placed, so neither change
    // is seen.
    dynamicPanelGroup->SetAlpha(0);
    PrepareDynamicPanel(field);
    PositionPanel();
    _dynamicPanelSequence = Fade(1).SetEase(QEasingCurve::InOutSine);
}

// Changes the contents of a visible panel: it fades out, loads the field and moves while
// invisible, then fades back in. A centre-locked panel is left as it is.
void LettoraEditPanel::FadeDynamicPanel(LettoraFieldData& field) {
    if (_centerLockedForSelection || !dynamicPanelGroup) return;
    KillDynamicPanelSequence();
    // The field can disappear during the fade-out. The callback then keeps the old contents and
    // position, and the sequence still brings the panel back.
    Ref<LettoraFieldData> target = field;
    _dynamicPanelSequence = Tween::Sequence(*this)
                                .Append(Fade(0))
                                .AppendCallback([this, target] {
                                    if (!target) return;
                                    PrepareDynamicPanel(*target);
                                    PositionPanel();
                                })
                                .Append(Fade(1))
                                .SetEase(QEasingCurve::InOutSine);
}

void LettoraEditPanel::FadeOutDynamicPanel() {
    if (!dynamicPanelGroup) {
        // Nothing to fade: the panel goes at once.
        SetShown(dynamicPanel, false);
        // Set here as well as in the fade's callback, so the flag ends up the same with or without
        // a group to fade.
        dynamicPanelFadedOut = true;
        return;
    }
    KillDynamicPanelSequence();
    _dynamicPanelSequence = Tween::Sequence(*this)
                                .Append(Fade(0))
                                .AppendCallback([this] {
                                    // The panel is deactivated only once it is invisible, and the
                                    // flag turns true at the same moment: it means hidden, not on
                                    // its way out. A fade killed halfway never gets here.
                                    SetShown(dynamicPanel, false);
                                    dynamicPanelFadedOut = true;
                                })
                                .SetEase(QEasingCurve::InOutSine);
}

// Brings the panel back without reloading its controls, unlike FadeInDynamicPanel. A centred panel
// that is already visible is left alone; a hidden one still fades in, at its locked place.
void LettoraEditPanel::ExternalFadeinDynamicPanel() {
    const bool shown = dynamicPanel && dynamicPanel->IsActiveSelf();
    if ((_centerLockedForSelection && shown) || !dynamicPanelGroup) return;
    KillDynamicPanelSequence();
    SetShown(dynamicPanel, true);
    dynamicPanelFadedOut = false;
    dynamicPanelGroup->SetAlpha(0);
    PositionPanel();
    _dynamicPanelSequence = Fade(1).SetEase(QEasingCurve::InOutSine);
}

// Finds out by trial whether the panel should move: it clears the lock, lets PositionPanel choose
// a place, notes the result and puts the old state back. The fade starts only if the difference is
// worth it.
void LettoraEditPanel::ExternalFadeDynamicPanel() {
    if (flipLocked || !dynamicPanelGroup || !dynamicPanel || !dynamicPanel->IsActiveSelf() || !Selected()) return;
    const QPointF oldPosition = position_;
    const bool oldAbove = panelIsUP, oldLocked = _centerLockedForSelection;
    _centerLockedForSelection = false;
    PositionPanel();
    const QPointF newPosition = position_;
    const bool newAbove = panelIsUP, newLocked = _centerLockedForSelection;
    // The panel stays where it was until the fade has hidden it.
    SetPosition(oldPosition, oldAbove);
    _centerLockedForSelection = oldLocked;
    // Centred before and centred again: there is nowhere to go, so no fade.
    if (oldLocked && newLocked) return;
    // A short move on the same side is ignored. With a threshold of 40, a shift of 30 by 20 pixels
    // is about 36 and the panel stays, yet the same shift fades if it also flips the side or
    // changes the lock. A negative threshold counts as zero, and then even an unchanged position
    // fades.
    const double distance = std::hypot(newPosition.x() - oldPosition.x(), newPosition.y() - oldPosition.y());
    if (oldLocked == newLocked && oldAbove == newAbove && distance < std::max(0.0f, panelRepositionThresholdPixels))
        return;
    KillDynamicPanelSequence();
    _dynamicPanelSequence = Tween::Sequence(*this)
                                .Append(Fade(0))
                                .AppendCallback([this] {
                                    // The place is worked out again rather than taken from the
                                    // trial, so a layout change during the fade is taken into
                                    // account.
                                    _centerLockedForSelection = false;
                                    PositionPanel();
                                })
                                .Append(Fade(1))
                                .SetEase(QEasingCurve::InOutSine);
}

// Values come from the field passed in, but the visible groups come from the current selection, so
// the field should be the selected one.
void LettoraEditPanel::PrepareDynamicPanel(LettoraFieldData& field) {
    ApplyUIStateFromData(field);
    SyncSlidersFromData(field);
    ApplyVisualCase();
    UpdateSelectedSyncButtonInteractability();
    Q_EMIT StateChanged();
}

void LettoraEditPanel::ApplyUIStateFromData(LettoraFieldData& field) {
    const auto type = field.lettoraFieldType;
    if (type == Type::DateLine) {
        // A date line stores a layout anchor and a text line a text alignment; HighlightAlignment
        // accepts both kinds of value.
        HighlightAlignment(field.dateLineAlignment);
        LoadDateLineControls();
    }
    if (type == Type::Name) HighlightAlignment(field.alignment);
    if (type == Type::Name || type == Type::Date) {
        boldActive = field.bold;
        italicActive = field.italic;
        RefreshStyleButtons();
        // Loading a field always starts with the keyboard off. Going through RefreshKeyboardButton
        // reports that to the manager too, not just to the button's colour.
        keyboardActive = false;
        RefreshKeyboardButton();
    }
}

// The cases fall through on purpose. A name loads size and character spacing, a date only the
// spacing; a date line loads gap and height, a spacer only the height. The size slider thus holds
// a font size for a name and spacerHeight for the other two.
void LettoraEditPanel::SyncSlidersFromData(LettoraFieldData& field) {
    switch (field.lettoraFieldType) {
        case Type::Name:
            SetSliderWithoutNotify(sizeSlider, field.sliderMinValue, field.sliderMaxValue, field.fontSize);
            [[fallthrough]];
        case Type::Date:
            SetSliderWithoutNotify(characterSpacingSlider, field.characterSpacingMinValue,
                                   field.characterSpacingMaxValue, field.characterSpacing);
            break;
        case Type::DateLine:
            SetSliderWithoutNotify(spaceSlider, field.horizontalSpaceMin, field.horizontalSpaceMax,
                                   field.horizontalSpace);
            [[fallthrough]];
        case Type::VerticalSpacer:
            SetSliderWithoutNotify(sizeSlider, field.sliderMinValue, field.sliderMaxValue, field.spacerHeight);
            break;
    }
    // Setting a slider silently does not run OnSlider, so the labels have to be brought up to date
    // here.
    UpdateLabels();
}

void LettoraEditPanel::UpdateLabels() {
    auto* host = LettoraUIManager::Instance();
    const float scale = host ? host->ActiveFieldScale() : 1;
    if (sizeSlider && sizeLabel) sizeLabel->SetText(MillimetreLabel(sizeSlider->Value(), scale));
    if (spaceSlider && spaceLabel) spaceLabel->SetText(MillimetreLabel(spaceSlider->Value(), scale));
    if (characterSpacingSlider && characterSpacingLabel)
        characterSpacingLabel->SetText(SpacingLabel(characterSpacingSlider->Value()));
}

// The range is set first, so that the value meets this field's limits and not those of the field
// before. Without Notify::No, OnSlider would write the loaded value straight back into the field
// and trigger a layout.
void LettoraEditPanel::SetSliderWithoutNotify(Slider* slider, float min, float max, float value) {
    if (!slider) return;
    slider->SetRange(min, max);
    slider->SetValue(value, Notify::No);
}

// With no usable selection the groups stay as they were.
void LettoraEditPanel::ApplyVisualCase() {
    const LettoraFieldData* field = Selected();
    switch (Mode()) {
        case LettoraMode::TextEdit: SetVisualCase(true, true, true, true, true, false, false, true); break;
        case LettoraMode::DateEdit: SetVisualCase(false, false, true, false, false, false, false, true); break;
        case LettoraMode::DatelineEdit:
            // The gap slider has a use only between two dates, so it is shown while both are
            // enabled. The field is not null here, since Mode() found its type.
            SetVisualCase(true, true, false, true, true, field->birthDateEnabled && field->deathDateEnabled, true,
                          false);
            break;
        case LettoraMode::SpacerEdit: SetVisualCase(true, false, false, true, false, false, false, false); break;
        case LettoraMode::None: break;
    }
}

void LettoraEditPanel::SetVisualCase(bool size, bool align, bool style, bool remove, bool savePreset, bool space,
                                     bool dateLine, bool characterSpacing) {
    SetShown(sliderVisual, size);
    SetShown(alignGroupVisual, align);
    SetShown(dateLineControlsVisual, dateLine);
    SetShown(styleGroupVisual, style);
    SetShown(deleteButton ? &deleteButton->Owner() : nullptr, remove);
    SetShown(savePresetButton ? &savePresetButton->Owner() : nullptr, savePreset);
    // The row goes only when both buttons are hidden, as they are for a single date.
    SetShown(deleteRowVisual, remove || savePreset);
    SetShown(spaceSliderVisual, space);
    SetShown(characterSpacingSliderVisual, characterSpacing);
}

void LettoraEditPanel::SyncFontSizeSlider(LettoraFieldData& field) {
    // Ignores a field that is not selected, whose size would otherwise overwrite the value on
    // display.
    if (&field != Selected()) return;
    SetSliderWithoutNotify(sizeSlider, field.sliderMinValue, field.sliderMaxValue, field.fontSize);
    UpdateLabels();
}

void LettoraEditPanel::ShowFaceOf(const LettoraFieldData& field) {
    boldActive = field.bold;
    italicActive = field.italic;
    RefreshStyleButtons();
}

void LettoraEditPanel::SyncSizeSliderFromSelected() {
    LettoraFieldData* field = Selected();
    if (!field || !sizeSlider) return;
    // A name that is not a single line, like a spacer or a date, leaves the slider as it is; only
    // the labels are refreshed.
    if (IsSingleLineName(*field))
        SetSliderWithoutNotify(sizeSlider, field->sliderMinValue, field->sliderMaxValue, field->fontSize);
    else if (field->IsDateLine())
        SetSliderWithoutNotify(sizeSlider, field->sliderMinValue, field->sliderMaxValue, field->spacerHeight);
    UpdateLabels();
}

void LettoraEditPanel::LoadDateLineControls() {
    // Copies the flags from the field, so the toggles call this after changing the data and the
    // buttons cannot drift from it.
    const LettoraFieldData* field = Selected();
    if (!field || !field->IsDateLine()) return;
    birthActive = field->birthDateEnabled;
    deathActive = field->deathDateEnabled;
    symbolsActive = field->dateSymbolsEnabled;
    Tint(birthButton, birthActive);
    Tint(deathButton, deathActive);
    Tint(symbolsButton, symbolsActive);
    Q_EMIT StateChanged();
}

QString LettoraEditPanel::MillimetreLabel(float value, float scale) {
    // The factor depends on the field's scale. If it were 0.25, a value of 10 would give 2.5 and
    // read 2mm, while 14 would give 3.5 and read 4mm.
    const double mm = value * StaticMethods::GetLettoraMmFactor(scale);
    // Halves go to the even neighbour.
    return QString::number(static_cast<long long>(std::nearbyint(mm))) + "mm";
}

// One decimal, with the decimal sign of the application's default locale.
QString LettoraEditPanel::SpacingLabel(float value) { return QLocale().toString(value, 'f', 1); }

// The label changes even without a host; the field is written only when there is one.
void LettoraEditPanel::OnSlider(Slider* slider, float value) {
    auto* host = LettoraUIManager::Instance();
    const float scale = host ? host->ActiveFieldScale() : 1;
    if (slider == sizeSlider.Get()) {
        if (sizeLabel) sizeLabel->SetText(MillimetreLabel(value, scale));
        if (host) SetSliderValue(value);
    } else if (slider == spaceSlider.Get()) {
        if (spaceLabel) spaceLabel->SetText(MillimetreLabel(value, scale));
        if (host) SetSpacerSliderValue(value);
    } else {
        if (characterSpacingLabel) characterSpacingLabel->SetText(SpacingLabel(value));
        if (host) SetCharacterSpacingSliderValue(value);
        // SetCharacterSpacingSliderValue has already refreshed the layout, so this branch skips
        // the refresh that the other two share below.
        return;
    }
    if (host) host->RefreshLayout();
}

void LettoraEditPanel::endSliderDrag() {
    // The layout comes first, because the panel's place is computed from the boxes it leaves
    // behind. OnSlider does not reposition the panel itself, so the check is made here, once the
    // drag is over.
    if (auto* host = LettoraUIManager::Instance()) host->RefreshLayout();
    ExternalFadeDynamicPanel();
}

// The size slider means font size for a name and height for a date line or spacer; a single date
// ignores it. The name's height is recalculated after the new font size is in place, since it
// depends on it.
void LettoraEditPanel::SetSliderValue(float value) {
    LettoraFieldData* field = Selected();
    if (!field) return;
    if (field->lettoraFieldType == Type::Name) {
        SetFontSize(value);
        field->RecalculateControlledFieldHeight();
    } else if (field->IsDateLine() || field->lettoraFieldType == Type::VerticalSpacer) {
        SetVerticalSpacerHeight(value);
    }
}

void LettoraEditPanel::SetSpacerSliderValue(float value) {
    LettoraFieldData* field = Selected();
    if (field && field->IsDateLine()) SetHorizontalSpacerWidth(value);
}

void LettoraEditPanel::SetCharacterSpacingSliderValue(float value) {
    LettoraFieldData* field = Selected();
    if (!field || (field->lettoraFieldType != Type::Name && field->lettoraFieldType != Type::Date)) return;
    field->SetCharacterSpacing(value);
    if (auto* host = LettoraUIManager::Instance()) host->RefreshLayout();
}

void LettoraEditPanel::SetFontSize(float size) {
    LettoraFieldData* field = Selected();
    // Rejects NaN and infinity before they can reach the stored data or the layout.
    if (!field || !std::isfinite(size)) return;
    field->fontSize = size;
    // The placeholder gets the same size, so an empty line looks as large as a filled one.
    for (TextBlock* text : {field->Text(), field->Placeholder()}) {
        if (text) text->fontSize = size;
    }
    field->ApplyToField();
    Log::Info(QString::fromUtf8("\xF0\x9F\x94\xA0 Font size updated to %1").arg(size));
    ToggleKeyboardState();
}

// Serves both plain spacers and date lines. The height is passed on to whichever parts the field
// has, and the null checks skip the rest.
void LettoraEditPanel::SetVerticalSpacerHeight(float height) {
    LettoraFieldData* field = Selected();
    if (!field || !std::isfinite(height)) return;
    field->imageSize = {height, height};
    field->spacerHeight = height;
    if (field->horizontalSpacer) field->horizontalSpacer->size = {field->horizontalSpace, height};
    const TextBlock* reference = field->referenceTextField;
    // Each date's box keeps its own proportions: an aspect of 2.5 at height 80 gives a box of 200
    // by 80.
    const std::pair<RectBox*, float> boxes[] = {{field->date1, field->aspectL}, {field->date2, field->aspectR}};
    for (auto [box, aspect] : boxes) {
        if (box) box->size = {aspect * height, height};
    }
    // Both dates take their font size from the one reference text, which keeps them equal. Without
    // a reference they keep the size they have.
    for (LettoraFieldData* date : {field->date1Data.Get(), field->date2Data.Get()}) {
        if (!date || !reference) continue;
        for (TextBlock* text : {date->Text(), date->Placeholder()}) {
            if (text) text->fontSize = reference->fontSize;
        }
    }
    Log::Info(QString("Vyska spaceru: %1").arg(height));
    if (field->verticalSpacer) field->verticalSpacer->preferredHeight = height;
    if (reference) {
        if (auto* box = reference->Owner().Get<RectBox>()) box->size.y = height;
    }
    field->ApplyToField();
}

void LettoraEditPanel::SetHorizontalSpacerWidth(float width) {
    LettoraFieldData* field = Selected();
    if (!field || !std::isfinite(width)) return;
    field->horizontalSpace = width;
    field->ApplyToField();
}

// The index must be 0, 1 or 2, for left, centre or right; it is not checked. Text alignments are
// looked up in the table, while the date line's anchor is found by adding the index, which relies
// on the three middle anchors being consecutive.
void LettoraEditPanel::OnAlignButton(int index) {
    static constexpr int kTextAlignments[] = {TextBlock::kLeft, TextBlock::kCenter, TextBlock::kRight};
    // The three buttons align a text line's text, or a date line's row.
    if (Mode() == LettoraMode::TextEdit)
        SetAlignment(kTextAlignments[index]);
    else if (Mode() == LettoraMode::DatelineEdit)
        SetDatelineAlignment(LayoutGroup::kMiddleLeft + index);
}

void LettoraEditPanel::SetAlignment(int alignment) {
    LettoraFieldData* field = Selected();
    auto* host = LettoraUIManager::Instance();
    if (!field || !host || field->lettoraFieldType != Type::Name) return;
    field->alignment = alignment;
    field->ApplyToField();
    HighlightAlignment(alignment);
    host->RefreshLayout();
    ToggleKeyboardState();
}

void LettoraEditPanel::SetDatelineAlignment(int anchor) {
    LettoraFieldData* field = Selected();
    auto* host = LettoraUIManager::Instance();
    if (!field || !host || !field->IsDateLine()) return;
    field->dateLineAlignment = anchor;
    field->ApplyToField();
    HighlightAlignment(anchor);
    host->RefreshLayout();
}

// Reads either kind of alignment value, and anything that is neither left nor right counts as
// centre. It works only while no left value of one kind equals a right value of the other.
int LettoraEditPanel::AlignmentIndex() const {
    const int value = highlightedAlignment;
    if (value == TextBlock::kLeft || value == LayoutGroup::kMiddleLeft) return 0;
    if (value == TextBlock::kRight || value == LayoutGroup::kMiddleRight) return 2;
    return 1;
}

void LettoraEditPanel::HighlightAlignment(int value) {
    highlightedAlignment = value;
    const int index = AlignmentIndex();
    Tint(alignLeftButton, index == 0);
    Tint(alignCenterButton, index == 1);
    Tint(alignRightButton, index == 2);
    Q_EMIT StateChanged();
}

void LettoraEditPanel::ToggleFontStyle(int style) {
    LettoraFieldData* field = Selected();
    if (!field || !field->input) return;
    // The text is taken from the input before the style changes, without markup, so what has been
    // typed so far is what the field keeps.
    field->rawText = StripMarkup(field->input->Text());
    if (style == LettoraFieldData::kItalicStyle)
        field->SetTypefaceStyle(field->bold, !field->italic, style);
    else if (style == LettoraFieldData::kBoldStyle)
        field->SetTypefaceStyle(!field->bold, field->italic, style);
    else
        return;
    // Read back from the field instead of being flipped here, so the buttons show the style that
    // SetTypefaceStyle really left.
    boldActive = field->bold;
    italicActive = field->italic;
    RefreshStyleButtons();
    field->ApplyToField();
    // The date's size and the recalculation come before the layout, which then works with the new
    // measurements.
    field->RefreshDateFieldSize();
    LettoraUIManager::InvokeFieldRecalculate(field, field->dateIndex);
    if (auto* host = LettoraUIManager::Instance()) host->RefreshLayout();
    ToggleKeyboardState();
}

void LettoraEditPanel::ToggleDateLineDate(bool isBirth) {
    LettoraFieldData* field = Selected();
    if (!field || !field->IsDateLine()) return;
    // Works out both flags before storing either, so a refused change leaves the field untouched.
    // With birth on and death off, pressing birth would give two false flags and the method
    // returns.
    const bool birth = isBirth ? !field->birthDateEnabled : field->birthDateEnabled;
    const bool death = isBirth ? field->deathDateEnabled : !field->deathDateEnabled;
    // One date always stays.
    if (!birth && !death) return;
    field->birthDateEnabled = birth;
    field->deathDateEnabled = death;
    field->ApplyToField();
    LoadDateLineControls();
    // The gap slider depends on both dates being enabled, so the visible groups must be chosen
    // again.
    ApplyVisualCase();
    UpdateSelectedSyncButtonInteractability();
    PositionPanel();
    if (auto* host = LettoraUIManager::Instance()) host->RefreshLayout();
}

void LettoraEditPanel::ToggleDateLineSymbols() {
    LettoraFieldData* field = Selected();
    if (!field || !field->IsDateLine()) return;
    field->dateSymbolsEnabled = !field->dateSymbolsEnabled;
    field->ApplyDateLineVisibility();
    LoadDateLineControls();
    if (auto* host = LettoraUIManager::Instance()) host->RefreshLayout();
}

void LettoraEditPanel::BeginSizeChange() { Log::Info("Pointer Down"); }

void LettoraEditPanel::EnableKeyboardForActiveField() {
    LettoraFieldData* field = Selected();
    // Only names and single dates take typed text. A preset save still waiting is cancelled before
    // the keyboard is enabled.
    if (!field || (field->lettoraFieldType != Type::Name && field->lettoraFieldType != Type::Date)) return;
    if (cancelPendingPreset) cancelPendingPreset();
    field->EnableKeyboard();
}

void LettoraEditPanel::SetKeyboardActive(bool active) {
    // Only switching on cancels a pending preset; the manager is told of either state.
    if (active && cancelPendingPreset) cancelPendingPreset();
    LettoraUIManager::OnVirtualKeyboardStateChanged(active);
}

// Does not flip anything: it sets the button from the input's actual read-only state, one frame
// later. Methods that alter the field call it last, to pick up whatever their change did to the
// input.
void LettoraEditPanel::ToggleKeyboardState() {
    if (!Selected()) return;
    // The panel is passed as a parameter and not captured. A coroutine copies its parameters into
    // its frame, but captures live in the lambda object, which is gone by the time the routine
    // resumes.
    StartRoutine([](LettoraEditPanel* panel) -> Routine {
        co_await NextFrame();
        // Looked up after the wait, since the selection may have changed or ended in that frame;
        // without an input the keyboard counts as off.
        const LettoraFieldData* field = panel->Selected();
        const InputField* input = field ? field->input.Get() : nullptr;
        panel->keyboardActive = input && !input->IsReadOnly();
        panel->RefreshKeyboardButton();
    }(this));
}

void LettoraEditPanel::RefreshKeyboardButton() {
    Tint(keyboardButton, keyboardActive);
    SetKeyboardActive(keyboardActive);
    Q_EMIT StateChanged();
}

void LettoraEditPanel::EditEnd() {
    keyboardActive = false;
    // Tints the button directly instead of calling RefreshKeyboardButton, so ending an edit does
    // not report a keyboard state to the manager from here.
    Tint(keyboardButton, false);
    Q_EMIT StateChanged();
    LettoraFieldData* field = Selected();
    // Only a single date is recalculated and laid out again here; in other modes the work ends
    // with the button switched off.
    if (Mode() != LettoraMode::DateEdit || !field) return;
    LettoraUIManager::InvokeFieldRecalculate(field, field->dateIndex);
    if (auto* host = LettoraUIManager::Instance()) host->RefreshLayout();
}

void LettoraEditPanel::RefreshStyleButtons() {
    Tint(boldButton, boldActive);
    Tint(italicButton, italicActive);
    Q_EMIT StateChanged();
}

void LettoraEditPanel::Tint(Button* button, bool active) const {
    if (!button) return;
    // A button whose object has no Image keeps its look.
    if (auto* image = button->Owner().Get<Image>()) image->SetColor(active ? activeColor : inactiveColor);
}

}  // namespace velmora
