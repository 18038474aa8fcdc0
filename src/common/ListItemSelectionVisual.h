#pragma once

#include "platform/scene/Object.h"

namespace velmora {

/// The marker of the chosen entry in one of the configurator's lists. Each copied list item carries one; the
/// template item sets `selectedVisual`, and copies point it at their own marker.
class ListItemSelectionVisual : public Component {
public:
    Ref<Object> selectedVisual;

    /// The catalog index that the item stands for.
    int ArrayIndex() const { return arrayIndex_; }
    void Initialize(int arrayIndex, bool isSelected);
    /// Nothing without a marker.
    void SetSelected(bool selected);
    /// Marks this item and unmarks every other one under the same parent, inactive ones included.
    void Select();

    void Describe(Fields& fields) override;

private:
    int arrayIndex_ = 0;
};

}  // namespace velmora
