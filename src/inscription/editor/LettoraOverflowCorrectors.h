#pragma once

#include "platform/Math.h"
#include "platform/scene/Object.h"
#include "platform/ui/Layout.h"

namespace velmora {

class LettoraFieldData;

/// Lets a date line that is wider than the column grow out of it on the side that its alignment leaves open, so that
/// a long pair of dates is shown whole rather than cut at the column's edge. It sits on the date line's object.
class LettoraFlexOverflowCorrector : public Component {
    Q_OBJECT

public:
    enum class Align : int { Left = 0, Center = 1, Right = 2 };

    Align alignment = Align::Center;
    /// The visible width: the line's own box.
    Ref<RectBox> parentGroup;
    /// The row that holds the line's parts.
    Ref<RectBox> contentGroup;
    Ref<LettoraFieldData> fieldData;
    Ref<LayoutGroup> hGroup;
    /// The row's left and right edges, from the parent's, as they were before the first frame: x left, y right.
    Vec2 baseOffsetMin{0, 0}, baseOffsetMax{0, 0};

    /// Sets the row's edges for the widths that its parts have now.
    void Correct();
    /// The alignment that a date line's anchor code asks for; other codes keep the current one.
    static Align FromAnchor(int anchor, Align current);

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override { Correct(); }
    void OnDisable() override;

private:
    void OnAlignmentChanged(int anchor) { alignment = FromAnchor(anchor, alignment); }
    bool recorded_ = false;
};

/// Keeps the parts of a horizontal group that no longer fit within its box centred on it, or against its right edge,
/// instead of running out on the right. It adds to the positions that the group last set.
class LettoraOverflowCorrector : public Component {
    Q_OBJECT

public:
    enum class OverflowAlignment : int { Left = 0, Center = 1, Right = 2 };

    OverflowAlignment alignment = OverflowAlignment::Center;
    Ref<LayoutGroup> group;
    Ref<RectBox> rt;

    /// Moves the group's active children left by what they overflow, or half of it.
    void Correct();

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void LateUpdate() override { Correct(); }
};

}  // namespace velmora
