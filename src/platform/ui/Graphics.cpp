/*
 * Fades graphics and panels through tweens, lists their stored fields and prepares label text for
 * styled display.
 */
#include "platform/ui/Graphics.h"

#include "platform/assets/Texture.h"
#include "platform/scene/Fields.h"

namespace velmora {

Tween Graphic::FadeTo(float alpha, float duration) {
    // The graphic is its own target, so the tween ends with it and the lambdas do not outlive it
    // in use.
    return Tween::To(*this, [this] { return color_.a; }, [this](float value) { SetAlpha(value); }, alpha, duration);
}

void Graphic::Describe(Fields& fields) { fields("color", color_); }

QUrl Image::Source() const { return sprite_ ? sprite_->Url() : QUrl(); }

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite_);
    fields("raycastTarget", raycastTarget_);
}

QString Label::StyledText() const {
    QString styled = text_.toHtmlEscaped();
    // Everything is escaped first, then these four are turned back: "<b>a</b><i>" becomes
    // "<b>a</b>&lt;i&gt;".
    for (const QString markup : {"<br>", "<b>", "</b>", "&nbsp;"}) styled.replace(markup.toHtmlEscaped(), markup);
    return styled;
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text_);
}

Tween FaderGroup::FadeTo(float alpha, float duration) {
    return Tween::To(*this, [this] { return alpha_; }, [this](float value) { SetAlpha(value); }, alpha, duration);
}

}  // namespace velmora
