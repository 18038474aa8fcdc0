// The four buttons of the edit panel that copy a property of the selected field to the lines like it.
#include <cmath>

#include "inscription/editor/LettoraEditPanel.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraLayoutOperations.h"
#include "inscription/editor/LettoraLayoutQueries.h"
#include "inscription/editor/LettoraUIManager.h"
#include "platform/Log.h"

namespace velmora {

using Type = LettoraFieldData::LettoraFieldType;
using namespace LettoraLayout;

namespace {

// The gap lies between two dates, so a line with one date hidden, or without a spacer, can neither
// give nor take it.
bool HasBothDates(const LettoraFieldData* line) {
    return IsOfType(line, Type::DateLine) && line->birthDateEnabled && line->deathDateEnabled && line->horizontalSpacer;
}

/// The selected field when it is registered, active and carries data, and the column exists.
LettoraFieldData* SyncSource(const LettoraFieldHost& host) {
    Object* active = host.ActiveField();
    LettoraFieldData* field = CountingData(active);
    // The test of field comes first because active may be null and is dereferenced in the last
    // one.
    if (!field || !host.LettoraGroup() || !IsRegistered(host, *active)) return nullptr;
    return field;
}

/// The date boxes of the column's date lines, each once.
std::vector<LettoraFieldData*> TopLevelDateBoxes(const LettoraFieldHost& host) {
    std::vector<LettoraFieldData*> boxes;
    for (LettoraFieldData* line : TopLevelFields(host)) {
        if (!IsOfType(line, Type::DateLine)) continue;
        for (LettoraFieldData* box : {line->date1Data.Get(), line->date2Data.Get()}) {
            if (box && std::ranges::find(boxes, box) == boxes.end()) boxes.push_back(box);
        }
    }
    return boxes;
}

// Matches the box by identity against the two dates of each line; null when no date line of the
// column holds it.
LettoraFieldData* LineHolding(const LettoraFieldHost& host, const LettoraFieldData& box) {
    for (LettoraFieldData* line : TopLevelFields(host)) {
        if (IsOfType(line, Type::DateLine) && (line->date1Data.Get() == &box || line->date2Data.Get() == &box))
            return line;
    }
    return nullptr;
}

/// Another line of the column than the selected one that passes the test.
template <class Test>
bool AnotherLine(const LettoraFieldHost& host, const LettoraFieldData& selected, Test test) {
    for (const LettoraFieldData* line : TopLevelFields(host)) {
        if (line != &selected && test(line)) return true;
    }
    return false;
}

// Fits the box to its text, whose width changes with the letter spacing. The hint counts as well
// while the box is edited or empty: a text of 80 with a hint of 95 gives 95 during editing and 80
// otherwise. A result of 0 or one that is not finite leaves the box as it was.
void SetDateWidthAfterSpacingSync(LettoraFieldData* box, RectBox* rect) {
    if (!box || !rect) return;
    InputField* input = InputOf(*box);
    const TextBlock* text = input ? input->textComponent.Get() : nullptr;
    if (!text) return;
    float width = text->text.isEmpty() ? 0 : text->PreferredWidth();
    const TextBlock* hint = input->placeholder;
    const float hintWidth = hint ? hint->PreferredWidth() : 0;
    const bool editing = !input->IsReadOnly() && input->IsSelected();
    if (editing || text->text.isEmpty()) width = std::max(width, hintWidth);
    if (IsUsableSize(width)) rect->size.x = width;
}

}  // namespace

// A button is enabled when the selected field has a value to give and another field can take it.
// All four flags start as false and are written on each call, so without a valid selection all
// four buttons are disabled.
void LettoraEditPanel::UpdateSelectedSyncButtonInteractability() {
    bool size = false, spacing = false, gap = false, style = false;
    auto* host = LettoraUIManager::Instance();
    LettoraFieldData* selected = host ? SyncSource(*host) : nullptr;
    if (selected) {
        const bool topLevel = IsTopLevel(*host, *selected);
        switch (selected->lettoraFieldType) {
            case Type::Name:
                // Size, spacing and style share one test for a text line, so they go on and off
                // together.
                if (topLevel && IsSizableName(*selected))
                    size = spacing = style =
                        AnotherLine(*host, *selected, [](auto* line) { return IsSizableName(*line); });
                break;
            case Type::DateLine: {
                if (!topLevel) break;
                const auto isDateLine = [](auto* line) { return IsOfType(line, Type::DateLine); };
                size = IsUsableSize(selected->spacerHeight) && AnotherLine(*host, *selected, isDateLine);
                gap = HasBothDates(selected) && std::isfinite(selected->horizontalSpace) &&
                      AnotherLine(*host, *selected, HasBothDates);
                break;
            }
            case Type::Date: {
                const InputField* input = InputOf(*selected);
                if (!input || !input->textComponent) break;
                const auto boxes = TopLevelDateBoxes(*host);
                // Two boxes are enough for the spacing, even the two dates of one line. The style
                // needs a date box on another line, because SyncFontStyleFromSelected leaves out
                // the line that holds the selected date.
                spacing = std::ranges::find(boxes, selected) != boxes.end() && boxes.size() >= 2;
                const LettoraFieldData* holder = LineHolding(*host, *selected);
                style = holder && AnotherLine(*host, *holder, [](auto* line) {
                            return IsOfType(line, Type::DateLine) && (line->date1Data || line->date2Data);
                        });
                break;
            }
            case Type::VerticalSpacer:
                // A spacer may have a height of 0, unlike a date line, whose height must be above
                // 0.
                size = topLevel && selected->spacerHeight >= 0 && std::isfinite(selected->spacerHeight) &&
                       AnotherLine(*host, *selected, [](auto* line) { return IsOfType(line, Type::VerticalSpacer); });
                break;
        }
    }
    LettoraLayoutOperations::SetGlobalButtonInteractable(syncSizeFromSelectedButton, size);
    LettoraLayoutOperations::SetGlobalButtonInteractable(syncSpacingFromSelectedButton, spacing);
    LettoraLayoutOperations::SetGlobalButtonInteractable(syncDateGapFromSelectedButton, gap);
    LettoraLayoutOperations::SetGlobalButtonInteractable(syncFontStyleFromSelectedButton, style);
}

// Copies the height of a spacer or date line, or the font size of a text line, to the column's
// lines of the same kind. The value is read before the loop, because the selected line is usually
// among the lines that the loop changes. A value that cannot be used ends the call before anything
// is altered.
void LettoraEditPanel::SyncSizeFromSelected() {
    auto* host = LettoraUIManager::Instance();
    LettoraFieldData* selected = host ? Selected() : nullptr;
    if (!selected || !host->LettoraGroup()) return;
    const auto lines = TopLevelFields(*host);
    float sliderValue = 0;
    switch (selected->lettoraFieldType) {
        case Type::VerticalSpacer: {
            const float height = selected->spacerHeight;
            if (!(height >= 0) || !std::isfinite(height)) return;
            for (LettoraFieldData* line : lines) {
                if (!IsOfType(line, Type::VerticalSpacer)) continue;
                line->spacerHeight = height;
                line->imageSize = {height, height};
                line->ApplyToField();
            }
            sliderValue = height;
            break;
        }
        case Type::DateLine: {
            const float height = selected->spacerHeight;
            if (!IsUsableSize(height)) return;
            // This is 0 when no date has a usable size; the lines then get the height alone and
            // their dates keep their font size.
            const float fontSize = DateFontSize(*selected);
            for (LettoraFieldData* line : lines) {
                if (IsOfType(line, Type::DateLine)) SetDateLineHeight(*line, height, fontSize);
            }
            sliderValue = height;
            break;
        }
        case Type::Name: {
            if (!IsSizableName(*selected)) return;
            // Taken from the text component, not from the field's own fontSize. The slider value
            // is read from fontSize only after the loop, when the selected line has been through
            // SetNameFontSize as well.
            const float size = selected->Text()->fontSize;
            if (!IsUsableSize(size)) return;
            for (LettoraFieldData* line : lines) {
                if (IsSizableName(*line)) SetNameFontSize(*line, size);
            }
            sliderValue = selected->fontSize;
            break;
        }
        case Type::Date: return;
    }
    // The slider is moved without a notification, so that showing the new value is not handled as
    // a change made by the user.
    SetSliderWithoutNotify(sizeSlider, selected->sliderMinValue, selected->sliderMaxValue, sliderValue);
    host->RefreshLayout();
    // The refresh may have moved the selected field, so a visible panel is placed again
    // afterwards.
    if (dynamicPanel && dynamicPanel->IsActiveInHierarchy()) PositionPanel();
}

void LettoraEditPanel::SyncSpacingFromSelected() {
    auto* host = LettoraUIManager::Instance();
    LettoraFieldData* selected = host ? Selected() : nullptr;
    if (!selected || !host->LettoraGroup()) return;
    const InputField* input = InputOf(*selected);
    if (!input || !input->textComponent) return;
    const bool isBox = IsOfType(selected, Type::Date);
    if (!isBox && !IsSingleLineName(*selected)) return;
    const float value = input->textComponent->characterSpacing;
    if (!std::isfinite(value)) return;

    std::vector<LettoraFieldData*> targets;
    // A selected date spreads its spacing to all date boxes of the column, including the other
    // date of its own line; a text line spreads it to the single-line text lines.
    if (isBox) {
        targets = TopLevelDateBoxes(*host);
    } else {
        for (LettoraFieldData* line : TopLevelFields(*host)) {
            if (IsSingleLineName(*line)) targets.push_back(line);
        }
    }
    if (targets.empty()) return;
    // Narrows the limits to the range that all targets share. With ranges of -5 to 20 and 0 to 10
    // the limits are 0 and 10, so a spacing of 15 becomes 10 everywhere, on the selected field too
    // when it is a target.
    float lo = targets.front()->characterSpacingMinValue, hi = targets.front()->characterSpacingMaxValue;
    for (const LettoraFieldData* target : targets) {
        lo = std::max(lo, target->characterSpacingMinValue);
        hi = std::min(hi, target->characterSpacingMaxValue);
    }
    // Ranges of 0 to 5 and 8 to 10 give a lower limit of 8 and an upper one of 5. std::clamp
    // requires the lower not to exceed the upper, so the call stops here with no target changed.
    if (lo > hi) {
        Log::Warning("[LettoraUIManager] Cannot sync character spacing: field ranges do not overlap.");
        return;
    }
    const float spacing = std::clamp(value, lo, hi);
    for (LettoraFieldData* target : targets) {
        // An active text line takes the value through its setter. Date boxes and inactive lines
        // are written directly, text and hint alike; the date boxes get their widths in the pass
        // below.
        if (!isBox && target->IsActiveAndEnabled()) {
            target->SetCharacterSpacing(spacing);
            continue;
        }
        target->characterSpacing = spacing;
        for (TextBlock* text : {target->Text(), target->Placeholder()}) {
            if (text) text->characterSpacing = spacing;
        }
    }
    // Runs after all boxes have the new spacing, as the widths are measured from it. Each line is
    // recalculated once both of its boxes have been fitted.
    if (isBox) {
        for (LettoraFieldData* line : TopLevelFields(*host)) {
            if (!IsOfType(line, Type::DateLine)) continue;
            SetDateWidthAfterSpacingSync(line->date1Data, line->date1);
            SetDateWidthAfterSpacingSync(line->date2Data, line->date2);
            line->RecalculateApects();
        }
    }
    // Shows the field's spacing after the clamp, which may differ from the value read at the
    // start.
    SetSliderWithoutNotify(characterSpacingSlider, selected->characterSpacingMinValue,
                           selected->characterSpacingMaxValue, selected->characterSpacing);
    host->RefreshLayout();
}

void LettoraEditPanel::SyncDateGapFromSelected() {
    auto* host = LettoraUIManager::Instance();
    LettoraFieldData* selected = host ? Selected() : nullptr;
    if (!selected || !host->LettoraGroup() || !selected->IsDateLine()) return;
    if (!selected->birthDateEnabled || !selected->deathDateEnabled || !std::isfinite(selected->horizontalSpace)) return;
    for (LettoraFieldData* line : TopLevelFields(*host)) {
        // A line that shows only one date keeps its own gap.
        if (!HasBothDates(line)) continue;
        line->horizontalSpace = selected->horizontalSpace;
        line->ApplyToField();
    }
    SetSliderWithoutNotify(spaceSlider, selected->horizontalSpaceMin, selected->horizontalSpaceMax,
                           selected->horizontalSpace);
    host->RefreshLayout();
    if (dynamicPanel && dynamicPanel->IsActiveInHierarchy()) PositionPanel();
}

void LettoraEditPanel::SyncFontStyleFromSelected() {
    auto* host = LettoraUIManager::Instance();
    LettoraFieldData* selected = host ? SyncSource(*host) : nullptr;
    if (!selected) return;
    // Done before bold and italic are read below, so that the style copied is the one the field
    // has after its refresh.
    selected->RefreshRealTypeface();
    if (IsOfType(selected, Type::Date)) {
        const LettoraFieldData* source = LineHolding(*host, *selected);
        if (!source) return;
        std::vector<LettoraFieldData*> targets;
        for (LettoraFieldData* line : TopLevelFields(*host)) {
            // The line that holds the selected date is left out as a whole, so its other date
            // keeps its style. The other date lines with at least one box are given the selected
            // date's bold and italic.
            if (line != source && IsOfType(line, Type::DateLine) && (line->date1Data || line->date2Data))
                targets.push_back(line);
        }
        if (targets.empty()) return;
        for (LettoraFieldData* line : targets) line->SetUnifiedDateStyle(selected->bold, selected->italic);
    } else if (IsOfType(selected, Type::Name)) {
        if (!IsTopLevel(*host, *selected) || !IsSizableName(*selected)) return;
        std::vector<LettoraFieldData*> targets;
        for (LettoraFieldData* line : TopLevelFields(*host)) {
            if (line != selected && IsSizableName(*line)) targets.push_back(line);
        }
        // With no other line to change, the layout is not refreshed.
        if (targets.empty()) return;
        for (LettoraFieldData* line : targets) {
            line->SetTypefaceStyle(selected->bold, selected->italic, LettoraFieldData::kBoldStyle);
            line->RefreshRealTypeface();
        }
    } else {
        // A spacer or a whole date line has no single style to copy; for a date line, one of its
        // dates must be selected.
        return;
    }
    host->RefreshLayout();
}

}  // namespace velmora
