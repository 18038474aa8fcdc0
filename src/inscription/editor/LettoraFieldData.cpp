/*
 * Keeps a field's stored formatting and the objects that show it in step, in both directions, and
 * resizes the field as its text, font or style changes. Awake finds the references and applies the
 * stored values, OnEnable joins the controller's events, and Start measures a date line's boxes.
 * Typing passes through BeginEdit, OnTextChanged and OnEndEdit, which stores the result in
 * rawText. A date line and its two date boxes are separate components: the boxes reach the line
 * through centralData, and the line reaches them through date1Data and date2Data. Faces must be
 * set before widths are measured, widths before aspects, and the controller's layout is refreshed
 * last.
 */
#include "inscription/editor/LettoraFieldData.h"

#include <QRegularExpression>

#include "inscription/editor/LettoraTextCleanup.h"
#include "inscription/editor/LettoraUIManager.h"
#include "platform/assets/Font.h"
#include "platform/scene/Fields.h"

namespace velmora {

namespace {

// Positions in a font's weight table. Entry 7 exists only in a table of at least 8 entries, which
// is the size HasBoldItalicTypeface asks for.
constexpr int kRegularEntry = 4, kBoldEntry = 7;

// Accepts null, so optional parts of a date line can be passed unchecked, and calls SetActive only
// when the state really changes.
void SetShown(Object* object, bool shown) {
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

// Searches inactive children too, because the dash is hidden while the symbols show and must still
// get its face.
TextBlock* TextOf(Object* object) {
    if (!object) return nullptr;
    return object->GetInChildren<TextBlock>(Search::IncludeInactive);
}

/// The preferred width of a box's text, or of its hint when the text has none.
float TextOrHintWidth(const LettoraFieldData* date) {
    if (!date) return 0;
    const TextBlock* text = date->Text();
    const float width = text ? text->PreferredWidth() : 0;
    // A width of 0.01 or less counts as no text, so an empty date box falls back to its hint
    // instead of collapsing.
    if (width > 0.01f) return width;
    const TextBlock* hint = date->Placeholder();
    return hint ? hint->PreferredWidth() : 0;
}

}  // namespace

// Each missing piece falls back to the base: an empty table, a table too short for the entry, or
// an entry without that face. With 5 entries a bold request needs entry 7, finds 7 >= 5 and gets
// the base, while a regular one still reads entry 4. Only a null base gives null.
FontPtr LettoraFieldData::GetRealTypeface(const FontPtr& base, bool wantBold, bool wantItalic) {
    if (!base) return nullptr;
    const auto& table = base->fontWeightTable;
    if (table.empty()) return base;
    const size_t entry = wantBold ? kBoldEntry : kRegularEntry;
    if (entry >= table.size()) return base;
    const FontPtr& face = wantItalic ? table[entry].italicTypeface : table[entry].regularTypeface;
    return face ? face : base;
}

bool LettoraFieldData::HasBoldItalicTypeface(const FontPtr& font) {
    return font && font->fontWeightTable.size() >= 8 && font->fontWeightTable[kBoldEntry].italicTypeface;
}

// The controller's current font wins whenever there is a controller, even if that font is null;
// the text's own font serves only without one.
FontPtr LettoraFieldData::BaseFont() const {
    if (auto* host = LettoraUIManager::Instance()) return host->CurrentFont();
    const TextBlock* text = Text();
    return text ? text->font : nullptr;
}

// Acts only when both flags are set and the font has no bold italic face. It clears one stored
// flag for good, so a later font that has the face does not bring it back. Any preference other
// than kItalicStyle keeps bold.
void LettoraFieldData::NormalizeTypefaceStyle(const FontPtr& base, int preferredStyle) {
    if (!bold || !italic || !base || HasBoldItalicTypeface(base)) return;
    if (preferredStyle == kItalicStyle)
        bold = false;
    else
        italic = false;
}

// Changes only the flags. The text keeps its old face until ApplyRealTypeface runs, so callers
// follow up with that or with RefreshRealTypeface.
void LettoraFieldData::SetTypefaceStyle(bool wantBold, bool wantItalic, int preferredStyle) {
    bold = wantBold;
    italic = wantItalic;
    NormalizeTypefaceStyle(BaseFont(), preferredStyle);
}

void LettoraFieldData::ApplyRealTypeface() {
    TextBlock* text = Text();
    if (!text) return;
    const FontPtr base = BaseFont();
    // The font may have changed since the flags were set, so they are checked again against the
    // present one; bold wins here.
    NormalizeTypefaceStyle(base, kBoldStyle);
    // The face alone carries weight and slant.
    text->font = GetRealTypeface(base, bold, italic);
    // The hint keeps the base face whatever the flags say, so widths taken from it do not change
    // with bold or italic.
    if (TextBlock* hint = Placeholder()) hint->font = base;
    // Only a field with centralData, such as a date box, has a dash to update; its face depends on
    // both dates together.
    if (centralData) centralData->RefreshDashTypeface();
}

// The dash takes bold if either date is bold and italic if either is italic.
void LettoraFieldData::RefreshDashTypeface() {
    TextBlock* dash = TextOf(dashSpacer);
    auto* host = LettoraUIManager::Instance();
    if (!dash || !host || !host->CurrentFont()) return;
    const bool anyBold = (date1Data && date1Data->bold) || (date2Data && date2Data->bold);
    const bool anyItalic = (date1Data && date1Data->italic) || (date2Data && date2Data->italic);
    const FontPtr base = host->CurrentFont();
    // With a bold birth date, an italic death date and no bold italic face, italic is dropped and
    // the dash stays bold. Asking for both would make GetRealTypeface fall back to the base and
    // lose the weight too.
    const bool useItalic = anyItalic && (!anyBold || HasBoldItalicTypeface(base));
    dash->font = GetRealTypeface(base, anyBold, useItalic);
}

void LettoraFieldData::RefreshRealTypeface() { ApplyRealTypeface(); }

// Writes the stored values to the objects; CaptureFromField goes the other way.
void LettoraFieldData::ApplyToField() {
    switch (lettoraFieldType) {
        case LettoraFieldType::Name:
        case LettoraFieldType::Date: ApplyTextFormating(); break;
        case LettoraFieldType::DateLine: ApplyDateLineFormating(); break;
        case LettoraFieldType::VerticalSpacer:
            if (verticalSpacer) verticalSpacer->preferredHeight = spacerHeight;
            break;
    }
}

// Reads back measures and alignment, but not the text or the bold and italic flags. A missing part
// leaves its stored value as it was.
void LettoraFieldData::CaptureFromField() {
    switch (lettoraFieldType) {
        case LettoraFieldType::Name:
        case LettoraFieldType::Date:
            if (const TextBlock* text = Text()) {
                fontSize = text->fontSize;
                alignment = text->alignment;
                characterSpacing = text->characterSpacing;
            }
            break;
        case LettoraFieldType::DateLine:
            if (verticalSpacer) spacerHeight = verticalSpacer->preferredHeight;
            if (horizontalSpacer) horizontalSpace = horizontalSpacer->size.x;
            if (horizontalGroup) {
                dateLineAlignment = horizontalGroup->childAlignment;
                elementSpacing = horizontalGroup->spacing;
            }
            // The left symbol speaks for both, since ApplyDateLineFormating gives the two the same
            // size.
            if (leftSymbol) imageSize = leftSymbol->size;
            break;
        case LettoraFieldType::VerticalSpacer:
            if (verticalSpacer) spacerHeight = verticalSpacer->preferredHeight;
            break;
    }
}

// Losing focus also hides the text selection. Gaining it does not show one; that waits for
// EnableKeyboard or the on-screen keyboard.
void LettoraFieldData::SetFocus(bool focused) {
    if (focusHighlight) focusHighlight->SetColor(focused ? activeColor : inactiveColor);
    if (!focused) SetSelectionVisual(false);
}

void LettoraFieldData::SetCharacterSpacing(float spacing) {
    if (lettoraFieldType != LettoraFieldType::Name && lettoraFieldType != LettoraFieldType::Date) return;
    // std::clamp would let NaN through into the layout, so values that are not finite are refused
    // and the old spacing stays. A finite 45 becomes 30 with the default range.
    if (!std::isfinite(spacing)) return;
    characterSpacing = std::clamp(spacing, characterSpacingMinValue, characterSpacingMaxValue);
    if (TextBlock* text = Text()) text->characterSpacing = characterSpacing;
    if (TextBlock* hint = Placeholder()) hint->characterSpacing = characterSpacing;
    // Spacing changes a date's width, but on a text line it can move the wrapping, so there the
    // height is measured again.
    if (lettoraFieldType == LettoraFieldType::Date)
        RequestDateSpacingResize();
    else
        RecalculateControlledFieldHeight();
}

void LettoraFieldData::RequestDateSpacingResize() {
    if (!input || !centralData) return;
    // Blank text takes its own path because RefreshDateFieldSize returns at once for it.
    if (input->Text().trimmed().isEmpty())
        RecalculateDateWidthForSpacing();
    else
        RefreshDateFieldSize();
    if (auto* host = LettoraUIManager::Instance()) host->RefreshLayout();
}

void LettoraFieldData::RecalculateDateWidthForSpacing() {
    RectBox* box = centralData ? centralData->DateBox(dateIndex) : nullptr;
    // Text() is null without an input, so this check also covers the uses of input below.
    const TextBlock* text = Text();
    if (!box || !text) return;
    const float textWidth = text->text.isEmpty() ? 0 : text->PreferredWidth();
    const TextBlock* hint = Placeholder();
    const float hintWidth = hint ? hint->PreferredWidth() : 0;
    // An empty box, or one being typed in, is as wide as its hint, which spells out the whole date.
    const bool typing = input->IsSelected() && !input->IsReadOnly();
    // With a hint 300 wide and a text 120 wide, the box is 300 while typing and 120 afterwards. A
    // text wider than the hint still gets its full width.
    const float width = typing || text->text.isEmpty() ? std::max(textWidth, hintWidth) : textWidth;
    // The negated test also catches NaN. The box then keeps its former width.
    if (!(width > 0) || !std::isfinite(width)) return;
    box->size.x = width;
    centralData->RecalculateApects();
}

void LettoraFieldData::ApplyTextFormating() {
    TextBlock* text = Text();
    if (!text) return;
    text->fontSize = fontSize;
    text->characterSpacing = characterSpacing;
    if (TextBlock* hint = Placeholder()) {
        hint->fontSize = fontSize;
        hint->characterSpacing = characterSpacing;
        hint->alignment = TextBlock::kCenter;
    }
    ApplyRealTypeface();
    // An empty rawText leaves the input's content alone, so clearing a field needs its own
    // SetText, as in OnEndEdit. Notify::No keeps this write from coming back as a user's change.
    if (!rawText.isEmpty()) input->SetText(rawText, Notify::No);
    // Dates are centred whatever alignment is stored; only a text line uses its own.
    text->alignment = lettoraFieldType == LettoraFieldType::Name ? alignment : TextBlock::kCenter;
}

void LettoraFieldData::ApplyDateLineFormating() {
    if (verticalSpacer) {
        verticalSpacer->preferredHeight = spacerHeight;
        // The reference box follows the line's height because SetDefaultMaxContainerSize later
        // copies that height to both date boxes.
        if (referenceTextField) {
            if (auto* box = referenceTextField->Owner().Get<RectBox>()) box->size.y = spacerHeight;
        }
    }
    if (horizontalSpacer) horizontalSpacer->size = {horizontalSpace, spacerHeight};
    if (horizontalGroup) {
        horizontalGroup->childAlignment = dateLineAlignment;
        horizontalGroup->spacing = elementSpacing;
    }
    for (RectBox* symbol : {leftSymbol.Get(), rightSymbol.Get()}) {
        if (symbol) symbol->size = imageSize;
    }
    ApplyDateLineVisibility();
    // Raised each time the formatting is applied, even when the alignment is the same, so handlers
    // must bear repeats.
    OnAlignmentChanged(dateLineAlignment);
}

// With only the birth date enabled and symbols on, the birth symbol and date show, while the gap,
// the dash and the death side are hidden.
void LettoraFieldData::ApplyDateLineVisibility() {
    if (!IsDateLine()) return;
    const bool both = birthDateEnabled && deathDateEnabled;
    SetShown(birthSymbolArea, birthDateEnabled && dateSymbolsEnabled);
    SetShown(date1 ? &date1->Owner() : nullptr, birthDateEnabled);
    SetShown(deathSymbolArea, deathDateEnabled && dateSymbolsEnabled);
    SetShown(date2 ? &date2->Owner() : nullptr, deathDateEnabled);
    SetShown(horizontalSpacer ? &horizontalSpacer->Owner() : nullptr, both);
    // The dash stands in for the symbols, and only between two visible dates.
    SetShown(dashSpacer, both && !dateSymbolsEnabled);
    RefreshDashTypeface();
}

// The order matters: the faces change the text widths, the widths feed the aspects, and the layout
// needs the final boxes.
void LettoraFieldData::SetUnifiedDateStyle(bool wantBold, bool wantItalic) {
    if (!IsDateLine()) return;
    for (LettoraFieldData* date : {date1Data.Get(), date2Data.Get()}) {
        if (!date) continue;
        date->SetTypefaceStyle(wantBold, wantItalic, kBoldStyle);
        date->ApplyRealTypeface();
    }
    RecalculateFieldsSizeGlobal();
    RecalculateApects();
    RefreshDashTypeface();
    if (auto* host = LettoraUIManager::Instance()) host->RefreshLayout();
}

// Compares both dates with the flags seen on the previous run and gives both the style of the one
// that changed. If the death date turns bold alone, both become bold; if both change between two
// runs, the birth date wins.
void LettoraFieldData::SyncDateFaces() {
    LettoraFieldData *birth = date1Data, *death = date2Data;
    if (!IsDateLine() || !birth || !death) return;
    // The first run has no earlier flags to compare with, so any difference is settled in the
    // birth date's favour.
    if (!_dateStyleSyncInitialized) {
        _dateStyleSyncInitialized = true;
        if (birth->bold != death->bold || birth->italic != death->italic)
            SetUnifiedDateStyle(birth->bold, birth->italic);
    } else if (birth->bold != _lastDate1Bold || birth->italic != _lastDate1Italic) {
        SetUnifiedDateStyle(birth->bold, birth->italic);
    } else if (death->bold != _lastDate2Bold || death->italic != _lastDate2Italic) {
        SetUnifiedDateStyle(death->bold, death->italic);
    }
    // Recorded after the unifying, which may have changed either date or dropped italic. Recording
    // earlier would make the next run take its own change for a new one.
    _lastDate1Bold = birth->bold;
    _lastDate1Italic = birth->italic;
    _lastDate2Bold = death->bold;
    _lastDate2Italic = death->italic;
}

// The layout element is enabled only where a height must be imposed: for an empty field, or a text
// line of several lines. The live text, when given, is measured instead of the input's.
void LettoraFieldData::RecalculateControlledFieldHeight(std::optional<QString> liveText) {
    TextBlock* text = Text();
    if (!controlLayoutElement || !text) return;
    const QString value = LettoraTextCleanup::NormalizeLineBreaks(liveText.value_or(input->Text()));
    const TextBlock* hint = Placeholder();
    const float hintHeight = hint ? hint->PreferredHeight() : 0;
    // An empty field takes the height of its hint and counts as one line.
    if (value.isEmpty()) {
        UpdateVisualLineCount(1);
        controlLayoutElement->SetEnabled(true);
        controlLayoutElement->preferredHeight = hintHeight;
        return;
    }
    if (lettoraFieldType != LettoraFieldType::Name || !input->IsMultiLine()) {
        UpdateVisualLineCount(1);
        controlLayoutElement->SetEnabled(false);
        return;
    }
    const RectBox* viewport = text->Owner().Get<RectBox>();
    const float width = viewport ? viewport->size.x : 0;
    // Without a width the lines cannot be counted, so the height and the stored count stay as they
    // are.
    if (!(width > 0)) return;
    // An empty last line counts while typing.
    const QString measured = value.endsWith('\n') ? value + "X" : value;
    // Short lines "A" and "B" followed by a line break are measured with an added "X" and count as
    // 3.
    const int count = std::max(1, text->LineCount(measured, width));
    UpdateVisualLineCount(count);
    if (count > 1) {
        controlLayoutElement->SetEnabled(true);
        QStringList probe;
        // The height comes from the line count alone: 3 lines are measured as three rows of "X",
        // so wrapped text and typed breaks give the same height.
        for (int line = 0; line < count; ++line) probe << "X";
        controlLayoutElement->preferredHeight = text->PreferredHeightOf(probe.join('\n'), width);
    } else {
        controlLayoutElement->SetEnabled(false);
    }
}

// The first measurement, from -1, is only recorded. A later change, such as 1 to 2, tells the
// controller, since the field's height has moved under the panel.
void LettoraFieldData::UpdateVisualLineCount(int count) {
    const int previous = std::exchange(_lastVisualLineCount, count);
    if (previous == -1 || previous == count) return;
    if (auto* host = LettoraUIManager::Instance()) host->ExternalFadeDynamicPanel();
}

// Text that stays gives up the imposed height once editing ends; a blank field is measured again
// to get its hint's height.
void LettoraFieldData::FinalizeControlledFieldHeight() {
    if (input && input->Text().trimmed().isEmpty())
        RecalculateControlledFieldHeight();
    else if (controlLayoutElement)
        controlLayoutElement->SetEnabled(false);
    if (auto* host = LettoraUIManager::Instance()) host->RefreshLayout();
}

// Only ever shrinks the font; text that already fits returns early, so deleting letters does not
// enlarge it again.
void LettoraFieldData::TryFitSingleLine() {
    TextBlock* text = Text();
    if (!text || text->text.isEmpty()) return;
    const RectBox* viewport = text->Owner().Get<RectBox>();
    const float width = viewport ? viewport->size.x : 0;
    if (!(width > 0) || text->PreferredWidth() <= width) return;
    const float before = fontSize;
    // The largest size at which the line fits, to a hundredth of a unit.
    float low = std::min(sliderMinValue, fontSize), high = fontSize;
    // The smallest size is tried first. If even that is too wide, the search is skipped and the
    // smallest size is kept.
    text->fontSize = low;
    if (text->PreferredWidth() <= width) {
        // While halving, low fits and high does not. From a span of 280, between 70 and 350, 15
        // halvings get below 0.01; the limit of 24 only bounds the loop.
        for (int step = 0; step < 24 && high - low > 0.01f; ++step) {
            text->fontSize = (low + high) / 2;
            (text->PreferredWidth() <= width ? low : high) = text->fontSize;
        }
    }
    // The last size tried may have been too wide, so the text is set back to the one known to fit.
    fontSize = text->fontSize = low;
    if (TextBlock* hint = Placeholder()) hint->fontSize = low;
    if (auto* host = LettoraUIManager::Instance()) {
        host->SyncFontSizeSlider(*this);
        host->RefreshLayout();
    }
    Log::Info(QString("[LettoraFieldData] Single line auto-fit: %1 -> %2").arg(before).arg(low));
}

// Sets widths only; heights stay. Callers must recalculate the aspects afterwards.
void LettoraFieldData::RecalculateFieldsSizeGlobal() {
    if (!IsDateLine()) return;
    for (int index : {0, 1}) {
        if (RectBox* box = DateBox(index)) box->size.x = TextOrHintWidth(DateData(index));
    }
}

void LettoraFieldData::RecalculateApects() {
    // Width over height, so 300 by 60 gives 5. A missing box or one without height gives 0, which
    // avoids dividing by zero.
    const auto aspect = [](const RectBox* box) { return box && box->size.y > 0 ? box->size.x / box->size.y : 0.0f; };
    aspectL = aspect(date1);
    aspectR = aspect(date2);
}

// Runs on a date's own component and measures its text, but the box belongs to the line and is
// reached through centralData.
void LettoraFieldData::MatchFieldSize(int boxIndex) {
    if (!centralData) return;
    if (RectBox* box = centralData->DateBox(boxIndex)) box->size.x = TextOrHintWidth(this);
    centralData->RecalculateApects();
}

// The box takes the hint's width for typing. OnTextChanged ignores dates, so this width holds
// until the edit ends.
void LettoraFieldData::ExpandDateFieldForEdit() {
    const TextBlock* hint = Placeholder();
    if (!centralData || !hint) return;
    if (RectBox* box = centralData->DateBox(dateIndex)) box->size.x = hint->PreferredWidth();
    centralData->RecalculateApects();
}

void LettoraFieldData::RefreshDateFieldSize() {
    if (lettoraFieldType != LettoraFieldType::Date || !input || input->Text().trimmed().isEmpty()) return;
    if (input->IsSelected() && !input->IsReadOnly())
        ExpandDateFieldForEdit();
    else
        MatchFieldSize(dateIndex);
}

// Start passes true to give the boxes their full size once; a font change passes false, which
// keeps their heights and renews font sizes and widths.
void LettoraFieldData::SetDefaultMaxContainerSize(bool applyToBoxes) {
    if (!referenceTextField) return;
    const RectBox* reference = referenceTextField->Owner().Get<RectBox>();
    // Without a reference box the line's own spacer height is used.
    const Vec2 saved{referenceTextField->PreferredWidth(), reference ? reference->size.y : spacerHeight};
    date1SavedRectSize = date2SavedRectSize = saved;
    for (int index : {0, 1}) {
        LettoraFieldData* date = DateData(index);
        if (applyToBoxes) {
            if (RectBox* box = DateBox(index)) {
                box->size = saved;
                const TextBlock* text = date ? date->Text() : nullptr;
                if (text && text->PreferredWidth() > 0.01f) box->size.x = text->PreferredWidth();
            }
        }
        if (!date) continue;
        for (TextBlock* text : {date->Text(), date->Placeholder()}) {
            if (text) text->fontSize = referenceTextField->fontSize;
        }
    }
    // Measured only now, because the font sizes set in the loop change the widths; this replaces
    // the widths given there.
    RecalculateFieldsSizeGlobal();
    RecalculateApects();
    // The boxes changed their widths; the column is laid out by hand, so it is laid out again, or the dates would
    // stand where the old widths put them, over each other.
    if (auto* host = LettoraUIManager::Instance()) host->RefreshLayout();
}

void LettoraFieldData::BeginEdit() {
    if (!input) return;
    const QString clean = LettoraTextCleanup::CleanForBeginEdit(input->Text());
    // The text is replaced, and the caret put at its end, only when cleaning changed something, so
    // otherwise the caret stays where the user put it.
    if (clean != input->Text()) {
        input->SetText(clean, Notify::No);
        input->SetSelection(static_cast<int>(clean.size()), static_cast<int>(clean.size()));
    }
    ApplyRealTypeface();
}

void LettoraFieldData::OnTextChanged(const QString& text) {
    if (lettoraFieldType != LettoraFieldType::Name) return;
    // Fitting comes first because the font size it settles on affects the height measured next.
    if (input && !input->IsMultiLine()) TryFitSingleLine();
    RecalculateControlledFieldHeight(text);
    if (auto* host = LettoraUIManager::Instance()) host->RefreshLayout();
}

// Stores the cleaned text, or clears the field when only white space is left.
void LettoraFieldData::OnEndEdit(const QString& text) {
    const QString clean = LettoraTextCleanup::RemoveTrailingEmptyLines(LettoraTextCleanup::StripMarkup(text));
    if (!clean.trimmed().isEmpty()) {
        rawText = clean;
        if (lettoraFieldType == LettoraFieldType::Date) MatchFieldSize(dateIndex);
        ApplyTextFormating();
        FinalizeControlledFieldHeight();
    } else {
        rawText.clear();
        // ApplyTextFormating skips an empty rawText, so the input is emptied here directly and the
        // hint's height takes over.
        if (input) input->SetText({}, Notify::No);
        RecalculateControlledFieldHeight();
        if (auto* host = LettoraUIManager::Instance()) host->RefreshLayout();
    }
    // A locked field goes back to read-only after each edit; typing again has to go through
    // EnableKeyboard.
    if (!lockKeyboardByDefault || !input) return;
    SetSelectionVisual(false);
    input->SetReadOnly(true);
    if (auto* host = LettoraUIManager::Instance()) host->EditEnd();
}

// Unlocks before activating, since a read-only input would take focus without taking typing.
void LettoraFieldData::EnableKeyboard() {
    if (!input) return;
    if (lettoraFieldType == LettoraFieldType::Date) ExpandDateFieldForEdit();
    input->SetReadOnly(false);
    SetSelectionVisual(true);
    input->Activate();
    auto* host = LettoraUIManager::Instance();
    // The whole text is selected only if this is still the controller's active field, so the first
    // key typed replaces it.
    if (host && host->ActiveField() == &Owner() && input->IsActiveAndEnabled())
        input->SetSelection(0, static_cast<int>(input->Text().size()));
}

// Hides the selection by making its colour transparent. The original must have been cached in
// Awake, or there would be nothing to restore.
void LettoraFieldData::SetSelectionVisual(bool visible) {
    if (!lockKeyboardByDefault || !input || !_selectionColorCached) return;
    input->SetSelectionColor(visible ? _originalSelectionColor : _originalSelectionColor.WithAlpha(0));
}

void LettoraFieldData::OnKeyboardStateChanged(bool shown) {
    if (!shown) {
        SetSelectionVisual(false);
        return;
    }
    auto* host = LettoraUIManager::Instance();
    // The keyboard event reaches every enabled field, so only the active one that accepts typing
    // shows its selection.
    if (input && !input->IsReadOnly() && host) SetSelectionVisual(host->ActiveField() == &Owner());
}

// Uses rawText, not the input's live content; typed text gets there in OnEndEdit. Trailing empty
// lines go before the breaks are converted, so none of them ends up as a break in the snapshot.
QString LettoraFieldData::GetSnapshotText() const {
    if (rawText.isEmpty()) return {};
    QString text = LettoraTextCleanup::RemoveTrailingEmptyLines(rawText);
    text.replace('\n', QStringLiteral("<br>"));
    if (bold) text = "<b>" + text + "</b>";
    if (italic) text = "<i>" + text + "</i>";
    return text;
}

void LettoraFieldData::Awake() {
    if (lettoraFieldType == LettoraFieldType::Name || lettoraFieldType == LettoraFieldType::Date) {
        input = Owner().Get<InputField>();
        if (input && lockKeyboardByDefault) {
            // The colour is cached once, before it is made transparent; caching it again later
            // would store the invisible colour as the original.
            if (!_selectionColorCached) {
                _originalSelectionColor = input->SelectionColor();
                _selectionColorCached = true;
            }
            input->SetSelectionColor(_originalSelectionColor.WithAlpha(0));
            input->SetReadOnly(true);
        }
    }
    if (IsDateLine()) {
        // The first child laid out as a row is the group that holds the dates.
        for (Object* child : Owner().Children()) {
            if (auto* group = child->Get<LayoutGroup>(); group && group->direction == LayoutGroup::Direction::Row) {
                horizontalGroup = group;
                break;
            }
        }
    }
    if (IsDateLine() || lettoraFieldType == LettoraFieldType::VerticalSpacer)
        verticalSpacer = Owner().Get<LayoutElement>();
    if (selectButton) {
        selectButton->onClick.Subscribe(*this, [this] {
            EventSystem::SetSelected(&Owner());
            if (auto* host = LettoraUIManager::Instance()) host->SetActiveField(Owner());
        });
    }
    if (input) {
        input->onBeginEdit.Subscribe(*this, &LettoraFieldData::BeginEdit);
        input->onEndEdit.Subscribe(*this, [this](const QString& text) { OnEndEdit(text); });
    }
    // Comes last because it writes through the references found above.
    ApplyToField();
}

void LettoraFieldData::OnEnable() {
    auto* host = LettoraUIManager::Instance();
    const bool isName = lettoraFieldType == LettoraFieldType::Name;
    // Date boxes register neither here nor below; their line registers its whole hierarchy.
    if (host && (isName || lettoraFieldType == LettoraFieldType::VerticalSpacer)) host->RegisterField(Owner());
    if (isName || IsDateLine()) {
        if (host) host->RegisterHierarchy(Owner());
        // A new font changes every measure: a text line recounts its height, while a date line
        // resizes its boxes and picks the dash's face again.
        LettoraUIManager::FontRecalculate.Subscribe(*this, [this] {
            if (lettoraFieldType == LettoraFieldType::Name) {
                RecalculateControlledFieldHeight();
                if (auto* current = LettoraUIManager::Instance()) current->RefreshLayout();
            } else {
                SetDefaultMaxContainerSize(false);
                RefreshDashTypeface();
            }
        });
    }
    LettoraUIManager::OnVirtualKeyboardStateChanged.Subscribe(*this, &LettoraFieldData::OnKeyboardStateChanged);
    LettoraUIManager::FieldSizeRecalculate.Subscribe(*this, [this](LettoraFieldData* field, int) {
        // The event names one field, and the others ignore it.
        if (field == this) RecalculateControlledFieldHeight();
    });
    if (input) input->onValueChanged.Subscribe(*this, [this](const QString& text) { OnTextChanged(text); });
    if (focusHighlight) focusHighlight->SetColor(inactiveColor);
}

void LettoraFieldData::Start() {
    if (IsDateLine()) SetDefaultMaxContainerSize(true);
    ApplyRealTypeface();
}

// Checked every frame because bold and italic are public and can be set without going through
// SetUnifiedDateStyle.
void LettoraFieldData::LateUpdate() { SyncDateFaces(); }

// Undoes the subscriptions made in OnEnable; a new one there needs its counterpart here. Those
// made in Awake stay.
void LettoraFieldData::OnDisable() {
    SetSelectionVisual(false);
    LettoraUIManager::FontRecalculate.Unsubscribe(*this);
    LettoraUIManager::OnVirtualKeyboardStateChanged.Unsubscribe(*this);
    LettoraUIManager::FieldSizeRecalculate.Unsubscribe(*this);
    if (input) input->onValueChanged.Unsubscribe(*this);
}

// Leaves out what is found or computed at run time: the input, row group and vertical spacer from
// Awake, and the aspects and saved sizes.
void LettoraFieldData::Describe(Fields& fields) {
    // The enum fields also pass their last enumerator, so a value added after it must be followed
    // up here.
    fields("dateInputFormat", dateInputFormat, DateInputFormat::ShortDate);
    fields("lettoraFieldType", lettoraFieldType, LettoraFieldType::VerticalSpacer);
    fields("controlLayoutElement", controlLayoutElement);
    fields("sliderMinValue", sliderMinValue);
    fields("sliderMaxValue", sliderMaxValue);
    fields("selectButton", selectButton);
    fields("automaticFontCount", automaticFontCount);
    fields("fontSize", fontSize);
    fields("rawText", rawText);
    fields("bold", bold);
    fields("italic", italic);
    fields("alignment", alignment);
    fields("horizontalSpacer", horizontalSpacer);
    fields("horizontalSpace", horizontalSpace);
    fields("horizontalSpaceMin", horizontalSpaceMin);
    fields("horizontalSpaceMax", horizontalSpaceMax);
    fields("dateLineAlignment", dateLineAlignment);
    fields("elementSpacing", elementSpacing);
    fields("leftSymbol", leftSymbol);
    fields("rightSymbol", rightSymbol);
    fields("imageSize", imageSize);
    fields("date1", date1);
    fields("date2", date2);
    fields("date1Data", date1Data);
    fields("date2Data", date2Data);
    fields("centralData", centralData);
    fields("dateIndex", dateIndex);
    fields("birthDateEnabled", birthDateEnabled);
    fields("deathDateEnabled", deathDateEnabled);
    fields("dateSymbolsEnabled", dateSymbolsEnabled);
    fields("birthSymbolArea", birthSymbolArea);
    fields("deathSymbolArea", deathSymbolArea);
    fields("dashSpacer", dashSpacer);
    fields("spacerHeight", spacerHeight);
    fields("characterSpacing", characterSpacing);
    fields("characterSpacingMinValue", characterSpacingMinValue);
    fields("characterSpacingMaxValue", characterSpacingMaxValue);
    fields("lockKeyboardByDefault", lockKeyboardByDefault);
    fields("focusHighlight", focusHighlight);
    fields("activeColor", activeColor);
    fields("inactiveColor", inactiveColor);
    fields("referenceTextField", referenceTextField);
}

}  // namespace velmora
