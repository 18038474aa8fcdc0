#pragma once

#include <QUrl>

#include "platform/assets/Assets.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Control.h"

namespace velmora {

/// A control that only shows something, in a colour.
class Graphic : public Control {
    Q_OBJECT
    Q_PROPERTY(QColor color READ QtColor NOTIFY Changed)

public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Assign(color_, color); }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
    Tween FadeTo(float alpha, float duration);

    void Describe(Fields& fields) override;

protected:
    explicit Graphic(Color color) : color_(color) {}

private:
    QColor QtColor() const { return ToQColor(color_); }

    Color color_;
};

class Image : public Graphic {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ Source NOTIFY Changed)
    Q_PROPERTY(bool raycastTarget READ IsRaycastTarget NOTIFY Changed)

public:
    explicit Image(Color color = kWhite) : Graphic(color) {}

    const TexturePtr& Sprite() const { return sprite_; }
    void SetSprite(const TexturePtr& sprite) { Assign(sprite_, sprite); }
    QUrl Source() const;

    /// The image catches the pointer, so that nothing behind it can be operated.
    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool catches) { Assign(raycastTarget_, catches); }

    void Describe(Fields& fields) override;

private:
    TexturePtr sprite_;
    bool raycastTarget_ = false;
};

/// A text. While its colour is transparent, as it is at first, the theme chooses one.
class Label : public Graphic {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY Changed)
    Q_PROPERTY(QString styledText READ StyledText NOTIFY Changed)

public:
    Label() : Graphic({}) {}

    const QString& Text() const { return text_; }
    void SetText(const QString& text) { Assign(text_, text); }
    /// The text for Text.StyledText, with no markup left alive but <br>, <b> and &nbsp;.
    QString StyledText() const;

    void Describe(Fields& fields) override;

private:
    QString text_;
};

/// Fades a whole panel and decides whether it takes input.
class FaderGroup : public Control {
    Q_OBJECT
    Q_PROPERTY(float alpha READ Alpha NOTIFY Changed)
    Q_PROPERTY(bool blocksRaycasts READ BlocksRaycasts NOTIFY Changed)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY Changed)

public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { Assign(alpha_, alpha); }
    Tween FadeTo(float alpha, float duration);

    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { Assign(blocksRaycasts_, blocks); }
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { Assign(interactable_, interactable); }

private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

/// Starts the animations of a QML item by name.
class Animator : public Control {
    Q_OBJECT

public:
    void SetTrigger(const QString& name) { Q_EMIT triggered(name); }

Q_SIGNALS:
    void triggered(const QString& name);
};

}  // namespace velmora
