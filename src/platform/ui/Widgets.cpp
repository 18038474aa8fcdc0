#include "platform/ui/Widgets.h"

#include "platform/Lists.h"

namespace velmora {

void Button::click() {
    if (IsUsable()) onClick();
}

void Toggle::SetOn(bool on, Notify notify) {
    if (Assign(on_, on) && notify == Notify::Yes) onValueChanged(on);
}

void Toggle::click() {
    if (IsUsable()) SetOn(!on_);
}

void Slider::SetValue(float value, Notify notify) {
    if (std::isnan(value)) return;
    if (Assign(value_, std::max(minValue_, std::min(value, maxValue_))) && notify == Notify::Yes)
        onValueChanged(value_);
}

void Slider::SetRange(float minValue, float maxValue) {
    Assign(minValue_, minValue);
    Assign(maxValue_, maxValue);
    SetValue(value_, Notify::No);
}

void Slider::move(float value) {
    if (IsUsable()) SetValue(value);
}

void InputField::SetText(const QString& text, Notify notify) {
    if (Assign(text_, text) && notify == Notify::Yes) onValueChanged(text);
}

void InputField::Activate() {
    select();
    Q_EMIT activated();
}

void InputField::edit(const QString& text) {
    if (IsUsable()) SetText(text);
}

void Dropdown::SetOptions(const QStringList& options) {
    options_ = options;
    Q_EMIT optionsChanged();
    SetValue(value_, Notify::No);
}

void Dropdown::SetValue(int index, Notify notify) {
    if (Assign(value_, std::max(0, std::min(index, Count(options_) - 1))) && notify == Notify::Yes)
        onValueChanged(value_);
}

void Dropdown::choose(int index) {
    if (IsUsable()) SetValue(index);
}

void ScrollView::SetPosition(QPointF position) {
    position_ = position;
    Q_EMIT positionSet();
}

void ScrollView::reportSizes(QSizeF content, QSizeF viewport) {
    if (content == contentSize_ && viewport == viewportSize_) return;
    contentSize_ = content;
    viewportSize_ = viewport;
    onResized();
}

}  // namespace velmora
