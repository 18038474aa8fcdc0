#pragma once

#include "platform/ui/Widgets.h"

namespace velmora {

class LettoraEditPanel;
class LettoraFieldData;

/// The buttons that act on the whole inscription at once, whatever is selected: align every line, split the date
/// lines into birth and death lines or merge them back, show or hide every date symbol, switch the case of every
/// text line, and give the lines equal sizes. It sits beside the editor's controller and works on its registry.
///
/// Each operation ends with a layout refresh and clears the UI's selection, so that no input keeps the keyboard.
/// Every registry change should run UpdateGlobalButtonInteractability, so the buttons follow the layout.
class LettoraLayoutOperations : public Component {
    Q_OBJECT

public:
    enum class GlobalAlignment : int { Left = 0, Center = 1, Right = 2 };

    Ref<Button> alignAllLeftButton, alignAllCenterButton, alignAllRightButton;
    Ref<Button> toggleAllDateLinesLayoutButton, toggleAllDateLineSymbolsButton, syncAllFieldSizesButton,
        toggleAllNamesCaseButton;
    /// Beside the case toggle, the two cases by name; and the equal sizes once more, where a date line is edited.
    /// Each is usable when the button it stands beside is.
    Ref<Button> capitalizeAllNamesButton, uppercaseAllNamesButton, syncAllDateLineSizesButton;
    /// The edit panel whose slider and date-line buttons follow the selected field; optional.
    Ref<LettoraEditPanel> editPanel;

    void UpdateGlobalButtonInteractability();
    static void SetGlobalButtonInteractable(Button* button, bool interactable);

    void SetGlobalAlignment(GlobalAlignment target);
    void SetGlobalAlignment(int target) { SetGlobalAlignment(static_cast<GlobalAlignment>(target)); }
    /// Splits when some line has both dates, else merges.
    void ToggleAllDateLinesLayout();
    void SplitAllDateLines();
    void MergeAllDateLines();
    void ToggleAllDateLineSymbols();
    void SetAllDateLineSymbols(bool enabled);
    void ToggleAllNamesCase();
    void CapitalizeAllNames() { ApplyGlobalNameCase(false); }
    void UppercaseAllNames() { ApplyGlobalNameCase(true); }
    void ApplyGlobalNameCase(bool upper);
    /// Date lines take the height of the tallest, single-line text lines the size of the smallest.
    void SyncAllFieldSizes();
    void SyncAllDateLineSizes() { SyncAllFieldSizes(); }

protected:
    void Awake() override;

private:
    void RefreshFieldHierarchySnapshots();
    bool HasTopLevelTwoDateLine() const;
    /// The birth line's next line, with a spacer in between at most; merges it and returns true.
    bool MergePair(Object& birthLine);
};

}  // namespace velmora
