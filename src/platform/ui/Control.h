#pragma once

#include <QColor>
#include <QUrl>

#include "platform/assets/Assets.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"

namespace velmora {

inline QColor ToQColor(Color color) { return QColor::fromRgbF(color.r, color.g, color.b, color.a); }

/// State that a QML item shows. The item owns geometry and focus; the rules stay on this side.
class Control : public Component {
    Q_OBJECT
    Q_PROPERTY(bool shown READ IsActiveAndEnabled NOTIFY RunningChanged)

Q_SIGNALS:
    void Changed();

protected:
    /// True when the value is new.
    template <class T>
    bool Assign(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        Q_EMIT Changed();
        return true;
    }
};

/// Keeps a scene's selected control, which has the keyboard.
class EventSystem : public Tracked<EventSystem> {
public:
    static EventSystem* Current() { return Active().empty() ? nullptr : Active().front(); }
    /// Null without an event system, too.
    static Object* Selected() { return Current() ? Current()->selected_.Get() : nullptr; }
    /// Nothing happens without an event system.
    static void SetSelected(Object* object);

private:
    Ref<Object> selected_;
};

/// The tints that a control's image takes in each state.
struct ColorBlock {
    Color normalColor = kWhite;
    Color highlightedColor{0.95f, 0.95f, 0.95f, 1};
    Color pressedColor{0.82f, 0.82f, 0.82f, 1};
    Color selectedColor = kWhite;
    Color disabledColor{1, 1, 1, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

/// The pictures that a control's image shows in each state in place of its own; none keeps the image's own.
struct SpriteState {
    TexturePtr highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

/// A control that the user operates.
class Selectable : public Control {
    Q_OBJECT
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY Changed)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY Changed)
    Q_PROPERTY(QColor color READ CurrentColor NOTIFY Changed)
    Q_PROPERTY(QUrl sprite READ CurrentSprite NOTIFY Changed)
    Q_PROPERTY(float fadeDuration READ FadeDuration NOTIFY Changed)

public:
    /// The pointer id that events of the mouse carry; a finger's is 0 or more.
    static constexpr int kMouse = -1;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { Assign(interactable_, interactable); }
    /// Shown and interactable.
    bool IsUsable() const { return interactable_ && IsActiveAndEnabled(); }

    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { Assign(colors_, colors); }
    /// The colour of the image on the same object, tinted for the present state. Transparent without an image.
    QColor CurrentColor() const;
    float FadeDuration() const { return colors_.fadeDuration; }
    const SpriteState& SpriteStates() const { return sprites_; }
    void SetSpriteStates(const SpriteState& sprites);
    /// The picture of the present state; empty while the image shows its own.
    QUrl CurrentSprite() const;

    bool IsSelected() const { return EventSystem::Selected() == &Owner(); }
    Q_INVOKABLE void select() { EventSystem::SetSelected(&Owner()); }
    /// The QML item took the keyboard. The selection follows once the event at hand is over, since the keyboard can
    /// move while a binding to this control is being evaluated, and the selection's change would re-enter it.
    Q_INVOKABLE void tookKeyboard() { QMetaObject::invokeMethod(this, &Selectable::select, Qt::QueuedConnection); }

    Q_INVOKABLE void setPointerInside(bool inside, int pointerId);
    Q_INVOKABLE void setPointerDown(bool down, int pointerId);
    Event<int> onPointerEnter, onPointerExit, onPointerDown, onPointerUp;

protected:
    void Awake() override;
    void CopyFrom(const Component& original) override;

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    ColorBlock colors_;
    SpriteState sprites_;
};

}  // namespace velmora
