/*
 * Finds scene objects by tag or name and recolours buttons. The searches differ in whether
 * inactive objects count and whether the parent itself can match, so one cannot simply replace
 * another.
 */
#include "common/StaticMethods.h"

#include "platform/ui/Graphics.h"

namespace velmora {

Object* StaticMethods::FindFirstChildByTag(Object& parent, const QString& tag) {
    return parent.Find(Search::ActiveOnly,
                       [&](const Object& object) { return &object != &parent && object.tag == tag; });
}

Object* StaticMethods::FindFirstInactiveChildByTag(Object& parent, const QString& tag) {
    return parent.FindByTag(tag, Search::IncludeInactive);
}

Object* StaticMethods::FindGameObjectByName(Object& parent, const QString& name) {
    return parent.Find(Search::IncludeInactive,
                       [&](const Object& object) { return &object != &parent && object.name == name; });
}

std::vector<Object*> StaticMethods::FindAllChildrenByTag(Object& parent, const QString& tag) {
    auto all = parent.FindAllByTag(tag, Search::IncludeInactive);
    // The search by tag can include the parent itself, which is not its own descendant.
    std::erase(all, &parent);
    return all;
}

void StaticMethods::SetButtonColor(Button* button, Color color, Color highlightColor) {
    if (!button) return;
    ColorBlock colors = button->Colors();
    // Idle and selected share one colour, hover and pressed the other; the rest of the copied
    // block, such as the disabled colour, is kept.
    colors.normalColor = colors.selectedColor = color;
    colors.highlightedColor = colors.pressedColor = highlightColor;
    button->SetColors(colors);
}

void StaticMethods::SetButtonSpriteColor(Selectable* button, Color color) {
    // Tints the image itself and leaves the colour block alone.
    if (auto* image = button ? button->Owner().Get<Image>() : nullptr) image->SetColor(color);
}

}  // namespace velmora
