/*
 * Carries out the editor's commands for the whole inscription: alignment, splitting and merging
 * date lines, symbols, letter case and equal sizes. Awake ties the buttons to the methods, which
 * read the fields afresh from the LettoraUIManager registry on each call and keep no list between
 * calls. A command changes the field data, lets the field apply it to its objects and then
 * refreshes the layout. Splitting and merging also add or remove objects, so they keep the
 * registry in step and renew the markers' snapshots afterwards. Without a manager the commands
 * change no field.
 */
#include "inscription/editor/LettoraLayoutOperations.h"

#include <cmath>

#include "inscription/editor/LettoraDrag.h"
#include "inscription/editor/LettoraEditPanel.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraLayoutQueries.h"
#include "inscription/editor/LettoraUIManager.h"

namespace velmora {

using Type = LettoraFieldData::LettoraFieldType;
using namespace LettoraLayout;

namespace {

// Exactly one date is on. A line with both dates or with neither is no birth line and no death
// line, so a merge leaves it alone.
bool IsBirthLine(const LettoraFieldData* line) {
    return IsOfType(line, Type::DateLine) && line->birthDateEnabled && !line->deathDateEnabled;
}
bool IsDeathLine(const LettoraFieldData* line) {
    return IsOfType(line, Type::DateLine) && !line->birthDateEnabled && line->deathDateEnabled;
}

// Lists the fields of a type once each, even if registered twice. Unlike CountingData it does not
// ask whether a field is active, so hidden fields are changed along with the visible ones.
std::vector<LettoraFieldData*> AllRegistered(const LettoraFieldHost& host, Type type) {
    std::vector<LettoraFieldData*> all;
    for (Object* object : host.RegisteredFields()) {
        auto* field = object ? object->Get<LettoraFieldData>() : nullptr;
        if (IsOfType(field, type) && std::ranges::find(all, field) == all.end()) all.push_back(field);
    }
    return all;
}

}  // namespace

void LettoraLayoutOperations::Awake() {
    const std::pair<Button*, std::function<void()>> clicks[] = {
        {alignAllLeftButton, [this] { SetGlobalAlignment(GlobalAlignment::Left); }},
        {alignAllCenterButton, [this] { SetGlobalAlignment(GlobalAlignment::Center); }},
        {alignAllRightButton, [this] { SetGlobalAlignment(GlobalAlignment::Right); }},
        {toggleAllDateLinesLayoutButton, [this] { ToggleAllDateLinesLayout(); }},
        {toggleAllDateLineSymbolsButton, [this] { ToggleAllDateLineSymbols(); }},
        {syncAllFieldSizesButton, [this] { SyncAllFieldSizes(); }},
        {toggleAllNamesCaseButton, [this] { ToggleAllNamesCase(); }},
        {capitalizeAllNamesButton, [this] { CapitalizeAllNames(); }},
        {uppercaseAllNamesButton, [this] { UppercaseAllNames(); }},
        {syncAllDateLineSizesButton, [this] { SyncAllDateLineSizes(); }},
    };
    for (const auto& [button, click] : clicks) {
        // A button that is not assigned is passed over, so a panel may offer only some of the
        // commands.
        if (button) button->onClick.Subscribe(*this, click);
    }
    // Sets the first state of the buttons. If there is no manager yet, nothing is counted and they
    // are all disabled until the next call.
    UpdateGlobalButtonInteractability();
}

void LettoraLayoutOperations::SetGlobalButtonInteractable(Button* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// Works out from the active fields which commands have something to act on. Alignment, layout,
// symbols and case look at every active registered field, while the size buttons count only the
// top-level lines, by the same tests that SyncAllFieldSizes applies.
void LettoraLayoutOperations::UpdateGlobalButtonInteractability() {
    bool anyLine = false, anyDateLine = false, anySingleLineName = false;
    int sizedDateLines = 0, sizedNames = 0;
    if (auto* host = LettoraUIManager::Instance()) {
        for (Object* object : host->RegisteredFields()) {
            const LettoraFieldData* field = CountingData(object);
            if (!field) continue;
            anyLine = anyLine || IsOfType(field, Type::Name) || IsOfType(field, Type::DateLine);
            anyDateLine = anyDateLine || IsOfType(field, Type::DateLine);
            anySingleLineName = anySingleLineName || IsSingleLineName(*field);
        }
        for (const LettoraFieldData* line : TopLevelFields(*host)) {
            if (IsOfType(line, Type::DateLine) && IsUsableSize(line->spacerHeight)) ++sizedDateLines;
            if (IsSizableName(*line)) ++sizedNames;
        }
    }
    for (Button* button : {alignAllLeftButton.Get(), alignAllCenterButton.Get(), alignAllRightButton.Get()})
        SetGlobalButtonInteractable(button, anyLine);
    SetGlobalButtonInteractable(toggleAllDateLinesLayoutButton, anyDateLine);
    SetGlobalButtonInteractable(toggleAllDateLineSymbolsButton, anyDateLine);
    for (Button* button :
         {toggleAllNamesCaseButton.Get(), capitalizeAllNamesButton.Get(), uppercaseAllNamesButton.Get()})
        SetGlobalButtonInteractable(button, anySingleLineName);
    // Two lines of the same kind are needed, as sizes are evened out within a kind. One date line
    // and one text line leave the buttons disabled.
    const bool sizable = sizedDateLines >= 2 || sizedNames >= 2;
    SetGlobalButtonInteractable(syncAllFieldSizesButton, sizable);
    SetGlobalButtonInteractable(syncAllDateLineSizesButton, sizable);
    if (editPanel) editPanel->UpdateSelectedSyncButtonInteractability();
}

void LettoraLayoutOperations::SetGlobalAlignment(GlobalAlignment target) {
    static constexpr int kTextAlignments[] = {TextBlock::kLeft, TextBlock::kCenter, TextBlock::kRight};
    const int index = static_cast<int>(target);
    auto* host = LettoraUIManager::Instance();
    // The overload that takes an int casts without a check, so a value outside 0 to 2 arrives here
    // and must be stopped before it indexes the array.
    if (index < 0 || index > 2 || !host) return;
    for (Object* object : host->RegisteredFields()) {
        auto* field = object ? object->Get<LettoraFieldData>() : nullptr;
        if (IsOfType(field, Type::Name))
            field->alignment = kTextAlignments[index];
        else if (IsOfType(field, Type::DateLine))
            field->dateLineAlignment = LayoutGroup::kMiddleLeft + index;
        else
            continue;
        field->ApplyToField();
    }
    host->RefreshLayout();
    ClearSelection();
}

// Decides which way the layout toggle goes. Hidden and nested lines do not count, so when only
// those hold both dates the toggle merges.
bool LettoraLayoutOperations::HasTopLevelTwoDateLine() const {
    auto* host = LettoraUIManager::Instance();
    if (!host) return false;
    for (const LettoraFieldData* line : TopLevelFields(*host)) {
        if (IsOfType(line, Type::DateLine) && line->birthDateEnabled && line->deathDateEnabled) return true;
    }
    return false;
}

void LettoraLayoutOperations::ToggleAllDateLinesLayout() {
    if (HasTopLevelTwoDateLine())
        SplitAllDateLines();
    else
        MergeAllDateLines();
}

void LettoraLayoutOperations::SplitAllDateLines() {
    auto* host = LettoraUIManager::Instance();
    if (!host) return;
    // Collected first, because the loop below registers new fields and so changes the registry
    // that this one walks through.
    std::vector<LettoraFieldData*> candidates;
    for (Object* object : host->RegisteredFields()) {
        LettoraFieldData* line = CountingData(object);
        if (IsOfType(line, Type::DateLine) && line->birthDateEnabled && line->deathDateEnabled &&
            std::ranges::find(candidates, line) == candidates.end())
            candidates.push_back(line);
    }
    bool split = false;
    for (LettoraFieldData* line : candidates) {
        Object* parent = line->Owner().Parent();
        if (!parent) continue;
        // The copy is made while the line still has both dates. Then the original gives up the
        // death date and the copy the birth date, so each hidden box keeps its content.
        Object& copy = parent->Instantiate(line->Owner());
        // Places the death line directly below its birth line, where MergePair looks for it: a
        // line at index 3 gets its copy at 4, and what stood there moves on to 5.
        copy.SetSiblingIndex(line->Owner().SiblingIndex() + 1);
        auto* copyData = copy.Get<LettoraFieldData>();
        // A copy without field data could not be shown as a death line, so it is removed and the
        // original keeps both dates.
        if (!copyData) {
            copy.Destroy();
            continue;
        }
        line->deathDateEnabled = false;
        copyData->birthDateEnabled = false;
        line->ApplyToField();
        copyData->ApplyToField();
        host->RegisterHierarchy(copy);
        split = true;
    }
    if (split) RefreshFieldHierarchySnapshots();
    ClearSelection();
}

// Joins each top-level birth line with the death line that follows it. Birth lines without such a
// partner stay as they are.
void LettoraLayoutOperations::MergeAllDateLines() {
    auto* host = LettoraUIManager::Instance();
    if (!host || !host->LettoraGroup()) return;
    std::vector<LettoraFieldData*> birthLines;
    for (LettoraFieldData* line : TopLevelFields(*host)) {
        if (IsBirthLine(line)) birthLines.push_back(line);
    }
    // The registry need not be in the order of the column, so the lines are sorted to merge from
    // top to bottom. The pointers stay valid during the loop, since a merge destroys only a death
    // line and a spacer, neither of which is in this list.
    std::ranges::sort(birthLines, {}, [](const LettoraFieldData* line) { return line->Owner().SiblingIndex(); });
    bool merged = false;
    // The call stands before the ||, so that an earlier success does not keep the later pairs from
    // being merged.
    for (LettoraFieldData* line : birthLines) merged = MergePair(line->Owner()) || merged;
    if (merged) RefreshFieldHierarchySnapshots();
    ClearSelection();
}

// Moves the death date into the birth line's own second box and then removes the death line and
// the spacer between them. The caller must have checked that the group exists and that the object
// is a birth line.
bool LettoraLayoutOperations::MergePair(Object& birthObject) {
    auto* host = LettoraUIManager::Instance();
    const auto siblings = host->LettoraGroup()->Children();
    // Gives null past the end and for a child that is inactive, unregistered or without field
    // data. Such a child directly after the birth line therefore prevents the merge; it is not
    // skipped.
    auto lineAt = [&](int index) -> LettoraFieldData* {
        if (index >= static_cast<int>(siblings.size())) return nullptr;
        Object* object = siblings[index];
        return IsRegistered(*host, *object) ? CountingData(object) : nullptr;
    };
    const int index = birthObject.SiblingIndex();
    LettoraFieldData* next = lineAt(index + 1);
    LettoraFieldData* spacer = nullptr;
    // One spacer may stand in between: with the birth line at 2 and a spacer at 3, the death line
    // is looked for at 4. A second spacer there ends the attempt.
    if (IsOfType(next, Type::VerticalSpacer)) {
        spacer = next;
        next = lineAt(index + 2);
    }
    auto* birthLine = birthObject.Get<LettoraFieldData>();
    if (!IsDeathLine(next)) return false;
    LettoraFieldData* box = birthLine->date2Data;
    const LettoraFieldData* moved = next->date2Data;
    // The last test before anything changes. Up to here a return leaves both lines and the spacer
    // as they were.
    if (!box || !moved || !box->input) return false;

    // The active field is released while its object still exists, if it lies in any of the parts
    // that are about to be changed or destroyed.
    if (Object* selected = host->ActiveField()) {
        for (const LettoraFieldData* part : {birthLine, next, spacer}) {
            if (part && selected->IsWithin(part->Owner())) {
                host->ClearActiveField();
                break;
            }
        }
    }
    // The input holds what the user sees, so its text goes first; rawText serves only when there
    // is no input.
    const QString text = moved->input ? moved->input->Text() : moved->rawText;
    box->rawText = text;
    box->dateInputFormat = moved->dateInputFormat;
    const TextBlock* firstText = birthLine->date1Data ? birthLine->date1Data->Text() : nullptr;
    // The size comes from the birth date, so that both dates match within the line. The death
    // line's own size is used only if the birth box has no text.
    box->fontSize = firstText ? firstText->fontSize : moved->fontSize;
    box->characterSpacing = moved->characterSpacing;
    box->bold = moved->bold;
    box->italic = moved->italic;
    if (box->Placeholder() && moved->Placeholder()) box->Placeholder()->text = moved->Placeholder()->text;
    box->input->SetText(text, Notify::No);

    // The second box is filled before it is switched on, and the sizes are recalculated last, from
    // the final text and font.
    birthLine->deathDateEnabled = true;
    birthLine->ApplyToField();
    box->ApplyToField();
    birthLine->RecalculateFieldsSizeGlobal();
    birthLine->RecalculateApects();
    for (LettoraFieldData* gone : {next, spacer}) {
        if (!gone) continue;
        // Unregistered before it is destroyed, so that the registry holds no destroyed object. The
        // destruction is immediate because the next pair reads the children and sibling indices
        // again.
        host->UnregisterField(gone->Owner());
        gone->Owner().DestroyImmediate();
    }
    return true;
}

void LettoraLayoutOperations::RefreshFieldHierarchySnapshots() {
    // A marker left among the fields would count as one of them.
    if (auto* drop = LettoraContainerDrop::Instance()) drop->ClearMarkerVisual();
    auto* host = LettoraUIManager::Instance();
    if (!host) return;
    host->RefreshLayout();
    // The drop target finds a field by these, so each takes the place that the fields now have.
    if (Object* group = host->LettoraGroup()) {
        // Hidden fields are included, since their places also shift when lines are added or
        // removed.
        for (LettoraFieldMarker* marker : group->GetAllInChildren<LettoraFieldMarker>(Search::IncludeInactive))
            marker->CaptureSnapshot();
    }
}

void LettoraLayoutOperations::ToggleAllDateLineSymbols() {
    auto* host = LettoraUIManager::Instance();
    if (!host) return;
    const auto lines = AllRegistered(*host, Type::DateLine);
    if (lines.empty()) return;
    // A mixed state is turned on first: if one line of three hides its symbols, the first click
    // shows all three and the second hides them all.
    SetAllDateLineSymbols(std::ranges::any_of(lines, [](auto* line) { return !line->dateSymbolsEnabled; }));
}

void LettoraLayoutOperations::SetAllDateLineSymbols(bool enabled) {
    auto* host = LettoraUIManager::Instance();
    if (!host) return;
    for (LettoraFieldData* line : AllRegistered(*host, Type::DateLine)) {
        line->dateSymbolsEnabled = enabled;
        line->ApplyDateLineVisibility();
    }
    // The panel may be showing one of the changed lines, so its controls are loaded again.
    if (editPanel) editPanel->LoadDateLineControls();
    host->RefreshLayout();
    ClearSelection();
}

// Chooses capitals unless every text already has them. "ANNA" beside "Otto" makes both upper case;
// the next click gives "Anna" and "Otto".
void LettoraLayoutOperations::ToggleAllNamesCase() {
    auto* host = LettoraUIManager::Instance();
    if (!host) return;
    std::vector<QString> texts;
    for (Object* object : host->RegisteredFields()) {
        const LettoraFieldData* field = CountingData(object);
        if (!field || !IsSingleLineName(*field)) continue;
        const QString text = StripMarkup(InputOf(*field)->Text());
        // A text without letters, such as "1950", equals its own upper case and says nothing about
        // the case in use, so it has no vote.
        if (std::ranges::any_of(text, [](QChar character) { return character.isLetter(); })) texts.push_back(text);
    }
    if (texts.empty()) {
        ClearSelection();
        return;
    }
    ApplyGlobalNameCase(!std::ranges::all_of(texts, [](const QString& text) { return text == text.toUpper(); }));
}

// Rewrites the single-line texts in upper case or with capitalized words. The new text is built
// from the one without markup, so markup in the field is lost, and the case does not come back:
// "USA" capitalized is "Usa".
void LettoraLayoutOperations::ApplyGlobalNameCase(bool upper) {
    auto* host = LettoraUIManager::Instance();
    if (!host) return;
    for (LettoraFieldData* field : AllRegistered(*host, Type::Name)) {
        if (!IsSingleLineName(*field)) continue;
        InputField* input = InputOf(*field);
        const QString plain = StripMarkup(input->Text());
        const QString text = upper ? plain.toUpper() : CapitalizeWords(plain);
        // Both copies of the text must already match before a field is left alone; if just rawText
        // differs, it is still brought into line.
        if (input->Text() == text && field->rawText == text) continue;
        field->rawText = text;
        input->SetText(text);
        field->ApplyToField();
    }
    host->RefreshLayout();
    ClearSelection();
}

// Evens out heights, gaps and text sizes, each only where at least two lines qualify. Date lines
// of 40 and 60 both become 60, while text lines of 32, 24 and 28 all become 24.
void LettoraLayoutOperations::SyncAllFieldSizes() {
    auto* host = LettoraUIManager::Instance();
    if (!host || !host->LettoraGroup()) return;
    std::vector<LettoraFieldData*> dateLines, twoDateLines, names;
    for (LettoraFieldData* line : TopLevelFields(*host)) {
        if (IsOfType(line, Type::DateLine) && IsUsableSize(line->spacerHeight)) {
            dateLines.push_back(line);
            if (line->birthDateEnabled && line->deathDateEnabled && line->horizontalSpacer)
                twoDateLines.push_back(line);
        }
        if (IsSizableName(*line)) names.push_back(line);
    }
    // Read before the heights change: once they are equal, Tallest would return the first line and
    // its gap instead of the tallest one's.
    const LettoraFieldData* widest = Tallest(twoDateLines);
    const float gap = widest ? widest->horizontalSpace : 0;
    if (dateLines.size() >= 2) {
        const LettoraFieldData* tallest = Tallest(dateLines);
        const float height = tallest->spacerHeight, fontSize = DateFontSize(*tallest);
        for (LettoraFieldData* line : dateLines) SetDateLineHeight(*line, height, fontSize);
    }
    // A gap of 0 is accepted, unlike a height of 0; only infinite and NaN values are refused.
    if (twoDateLines.size() >= 2 && std::isfinite(gap)) {
        for (LettoraFieldData* line : twoDateLines) {
            line->horizontalSpace = gap;
            line->ApplyToField();
        }
    }
    if (names.size() >= 2) {
        // Zero stands for "none found yet". It cannot be mistaken for a real size, because
        // IsUsableSize lets only positive values through.
        float smallest = 0;
        for (const LettoraFieldData* line : names) {
            const float size = IsUsableSize(line->Text()->fontSize) ? line->Text()->fontSize : line->fontSize;
            if (IsUsableSize(size) && (smallest == 0 || size < smallest)) smallest = size;
        }
        if (smallest > 0) {
            for (LettoraFieldData* line : names) SetNameFontSize(*line, smallest);
        }
    }
    if (editPanel) editPanel->SyncSizeSliderFromSelected();
    host->RefreshLayout();
    ClearSelection();
}

}  // namespace velmora
