/*
 * Keeps the selection and works out the tint and picture that a control shows. Changes of state
 * emit Changed, on which QML reads CurrentColor and CurrentSprite again.
 */
#include "platform/ui/Control.h"

#include "platform/assets/Texture.h"
#include "platform/ui/Graphics.h"

namespace velmora {

void EventSystem::SetSelected(Object* object) {
    if (!Current() || Selected() == object) return;
    // The new selection is stored before either control is told, so both already read the new
    // state.
    for (Object* changed : {std::exchange(Current()->selected_, object).Get(), object}) {
        if (auto* control = changed ? changed->Get<Selectable>() : nullptr) Q_EMIT control->Changed();
    }
}

void Selectable::Awake() {
    // The control's colour is derived from the image's, so a change of the image must count as a
    // change of the control.
    if (const auto* image = Owner().Get<Image>()) connect(image, &Control::Changed, this, &Control::Changed);
}

void Selectable::CopyFrom(const Component& original) {
    // The original must be a Selectable. Pointer state is not copied.
    const auto& other = static_cast<const Selectable&>(original);
    interactable_ = other.interactable_;
    colors_ = other.colors_;
    sprites_ = other.sprites_;
}

void Selectable::SetSpriteStates(const SpriteState& sprites) {
    sprites_ = sprites;
    Q_EMIT Changed();
}

QUrl Selectable::CurrentSprite() const {
    // The first state that holds decides. A pressed control without a pressed picture shows the
    // image's own, even while highlighted.
    const TexturePtr& sprite = !interactable_   ? sprites_.disabledSprite
                               : pointerDown_   ? sprites_.pressedSprite
                               : pointerInside_ ? sprites_.highlightedSprite
                               : IsSelected()   ? sprites_.selectedSprite
                                                : nullptr;
    return sprite ? sprite->Url() : QUrl();
}

QColor Selectable::CurrentColor() const {
    const auto* image = Owner().Get<Image>();
    if (!image) return Qt::transparent;
    const Color tint = !interactable_   ? colors_.disabledColor
                       : pointerDown_   ? colors_.pressedColor
                       : pointerInside_ ? colors_.highlightedColor
                       : IsSelected()   ? colors_.selectedColor
                                        : colors_.normalColor;
    const Color base = image->GetColor();
    // An image channel of 0.5 under a tint of 0.95 gives 0.475; a multiplier of 3 would give
    // 1.425, which is cut to 1.
    const auto mix = [&](float a, float b) { return std::clamp(a * b * colors_.colorMultiplier, 0.0f, 1.0f); };
    return ToQColor({mix(base.r, tint.r), mix(base.g, tint.g), mix(base.b, tint.b), mix(base.a, tint.a)});
}

void Selectable::setPointerInside(bool inside, int pointerId) {
    // Changed goes out before the pointer event, and a repeated report raises neither.
    if (Assign(pointerInside_, inside)) (inside ? onPointerEnter : onPointerExit)(pointerId);
}

void Selectable::setPointerDown(bool down, int pointerId) {
    if (Assign(pointerDown_, down)) (down ? onPointerDown : onPointerUp)(pointerId);
}

}  // namespace velmora
