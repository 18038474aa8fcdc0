#pragma once

#include <QQuickWindow>

#include "platform/input/Input.h"

namespace velmora {

/// Copies a window's mouse, touch and key events into the input, without taking them from the controls.
///
/// The pointer is over the UI wherever a visible item accepts mouse buttons, enabled or not.
class WindowInput : public QObject {
public:
    WindowInput(QQuickWindow& window, Input& input);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Vec2 FromBottomLeft(QPointF position) const;
    bool IsOverUi(QPointF position) const;
    void Post(const QMouseEvent& event);
    void Post(const QTouchEvent& event);

    QQuickWindow& window_;
    Input& input_;
};

}  // namespace velmora
