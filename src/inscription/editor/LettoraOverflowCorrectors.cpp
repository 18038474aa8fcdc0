/*
 * Handles content that is wider than its box, once per frame after the other updates. The first
 * component rewrites the row's left and right edges from offsets recorded at the start, so
 * repeated calls give the same result. The second subtracts a shift from wherever the children
 * stand, so it relies on the group having placed them afresh. Both count a negative or non-finite
 * width as 0, but the first counts hidden parts and the second does not.
 */
#include "inscription/editor/LettoraOverflowCorrectors.h"

#include "inscription/editor/LettoraFieldData.h"
#include "platform/scene/Fields.h"

namespace velmora {

void LettoraFlexOverflowCorrector::Awake() {
    if (!fieldData) fieldData = Owner().Get<LettoraFieldData>();
    if (!parentGroup) parentGroup = Owner().Get<RectBox>();
}

void LettoraFlexOverflowCorrector::OnEnable() {
    if (fieldData) fieldData->OnAlignmentChanged.Subscribe(*this, &LettoraFlexOverflowCorrector::OnAlignmentChanged);
}

void LettoraFlexOverflowCorrector::OnDisable() {
    if (fieldData) fieldData->OnAlignmentChanged.Unsubscribe(*this);
}

void LettoraFlexOverflowCorrector::Start() {
    if (!hGroup && contentGroup) hGroup = contentGroup->Owner().Get<LayoutGroup>();
    // The edges are taken once, relative to the parent: a row at x 10 and 180 wide in a parent 200
    // wide gives a left offset of 10 and a right offset of -10. Without recorded_, a row that was
    // already widened could be taken as the base.
    if (parentGroup && contentGroup && !recorded_) {
        baseOffsetMin = {contentGroup->position.x, 0};
        baseOffsetMax = {contentGroup->position.x + contentGroup->size.x - parentGroup->size.x, 0};
        recorded_ = true;
    }
    // The event reports later changes alone, so the present anchor is read here.
    if (fieldData) alignment = FromAnchor(fieldData->dateLineAlignment, alignment);
}

LettoraFlexOverflowCorrector::Align LettoraFlexOverflowCorrector::FromAnchor(int anchor, Align current) {
    switch (anchor) {
        case LayoutGroup::kMiddleLeft: return Align::Left;
        case LayoutGroup::kMiddleCenter: return Align::Center;
        case LayoutGroup::kMiddleRight: return Align::Right;
        default: return current;
    }
}

void LettoraFlexOverflowCorrector::Correct() {
    if (!parentGroup || !contentGroup) return;
    Object& row = contentGroup->Owner();
    if (!hGroup) hGroup = row.Get<LayoutGroup>();
    // Every part counts, shown or not, so that the row does not jump as parts are switched.
    float content = 0;
    int parts = 0;
    for (Object* child : row.Children()) {
        if (const auto* box = child->Get<RectBox>()) {
            content += std::isfinite(box->size.x) ? std::max(box->size.x, 0.0f) : 0;
            ++parts;
        }
    }
    if (parts >= 2 && hGroup) content += hGroup->spacing * static_cast<float>(parts - 1);
    const float width = parentGroup->size.x;
    const float overflow = content - width;
    float left = baseOffsetMin.x, right = width + baseOffsetMax.x;
    // With offsets of 0, a parent of 200 and parts of 260 the overflow is 60. Left gives the edges
    // 0 and 260, Center -30 and 230, Right -60 and 200. A row that fits goes back to its recorded
    // offsets.
    if (overflow > 0) {
        switch (alignment) {
            case Align::Left: right += overflow; break;
            case Align::Center:
                left -= overflow / 2;
                right += overflow / 2;
                break;
            case Align::Right: left -= overflow; break;
        }
    }
    contentGroup->position.x = left;
    contentGroup->size.x = right - left;
}

void LettoraFlexOverflowCorrector::Describe(Fields& fields) {
    fields("alignment", alignment, Align::Right);
    fields("parentGroup", parentGroup);
    fields("contentGroup", contentGroup);
    fields("fieldData", fieldData);
    fields("hGroup", hGroup);
}

void LettoraOverflowCorrector::Awake() {
    if (!group) group = Owner().Get<LayoutGroup>();
    if (!rt) rt = Owner().Get<RectBox>();
}

void LettoraOverflowCorrector::Correct() {
    if (!group || !rt || alignment == OverflowAlignment::Left) return;
    const float available = rt->size.x - group->paddingLeft - group->paddingRight;
    float total = 0;
    std::vector<RectBox*> children;
    for (Object* child : Owner().Children()) {
        auto* box = child->Get<RectBox>();
        if (!box || !child->IsActiveSelf()) continue;
        const auto* element = child->Get<LayoutElement>();
        // A child that opts out of the layout takes no room in the group, so it is neither
        // measured nor moved.
        if (element && element->IsEnabled() && element->ignoreLayout) continue;
        if (!children.empty()) total += group->spacing;
        total += std::isfinite(box->size.x) ? std::max(box->size.x, 0.0f) : 0;
        children.push_back(box);
    }
    // A box of 100 with a padding of 5 on each side leaves 90. Children of 60 and 50 with a
    // spacing of 10 need 120, so the excess is 30: Right moves them by 30, Center by 15.
    const float excess = total - available;
    if (excess <= 0) return;
    const float shift = alignment == OverflowAlignment::Right ? excess : excess / 2;
    for (RectBox* box : children) box->position.x -= shift;
}

void LettoraOverflowCorrector::Describe(Fields& fields) {
    fields("alignment", alignment, OverflowAlignment::Right);
    fields("group", group);
    fields("rt", rt);
}

}  // namespace velmora
