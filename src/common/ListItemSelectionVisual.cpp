#include "common/ListItemSelectionVisual.h"

#include "platform/scene/Fields.h"

namespace velmora {

void ListItemSelectionVisual::Initialize(int arrayIndex, bool isSelected) {
    arrayIndex_ = arrayIndex;
    SetSelected(isSelected);
}

void ListItemSelectionVisual::SetSelected(bool selected) {
    if (selectedVisual) selectedVisual->SetActive(selected);
}

void ListItemSelectionVisual::Select() {
    // The template item is inactive, and so are entries that the list hides; they are unmarked all the same.
    Object& list = Owner().Parent() ? *Owner().Parent() : Owner();
    for (auto* item : list.GetAllInChildren<ListItemSelectionVisual>(Search::IncludeInactive)) {
        item->SetSelected(item == this);
    }
}

void ListItemSelectionVisual::Describe(Fields& fields) {
    fields("selectedVisual", selectedVisual);
    fields("ArrayIndex", arrayIndex_);
}

}  // namespace velmora
