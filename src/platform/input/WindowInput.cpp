#include "platform/input/WindowInput.h"

#include <QCoreApplication>
#include <QQuickItem>

namespace velmora {
namespace {

bool CatchesPointer(const QQuickItem& item, QPointF scenePosition) {
    if (!item.isVisible()) return false;
    const bool inside = item.contains(item.mapFromScene(scenePosition));
    if (item.clip() && !inside) return false;
    // Text items accept the left button for the sake of links.
    if (inside && item.acceptedMouseButtons() != Qt::NoButton && !item.inherits("QQuickText")) return true;
    return std::ranges::any_of(item.childItems(),
                               [&](const QQuickItem* child) { return CatchesPointer(*child, scenePosition); });
}

TouchPhase PhaseOf(const QEventPoint& point) {
    switch (point.state()) {
        case QEventPoint::Pressed: return TouchPhase::Began;
        case QEventPoint::Updated: return TouchPhase::Moved;
        case QEventPoint::Released: return TouchPhase::Ended;
        default: return TouchPhase::Stationary;
    }
}

}  // namespace

WindowInput::WindowInput(QQuickWindow& window, Input& input) : window_(window), input_(input) {
    // On the application, because it sees an event before the window's own filters: an open popup's filter takes
    // the press that closes it, and the scene would never learn that a finger came down.
    QCoreApplication::instance()->installEventFilter(this);
}

bool WindowInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: Post(*static_cast<QMouseEvent*>(event)); break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: Post(*static_cast<QTouchEvent*>(event)); break;
        case QEvent::TouchCancel:
        case QEvent::FocusOut: input_.PostCancel(); break;
        case QEvent::Wheel: {
            const auto& wheel = *static_cast<QWheelEvent*>(event);
            const float notches = static_cast<float>(wheel.angleDelta().y()) / float{QWheelEvent::DefaultDeltasPerStep};
            input_.PostWheel(notches, FromBottomLeft(wheel.position()), IsOverUi(wheel.position()));
            break;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            const auto code = key.key() == Qt::Key_Backtab ? Qt::Key_Tab : static_cast<Qt::Key>(key.key());
            if (!key.isAutoRepeat()) input_.PostKey(code, event->type() == QEvent::KeyPress);
            break;
        }
        default: break;
    }
    return false;
}

Vec2 WindowInput::FromBottomLeft(QPointF position) const { return {position.x(), window_.height() - position.y()}; }

bool WindowInput::IsOverUi(QPointF position) const {
    return std::ranges::any_of(window_.contentItem()->childItems(),
                               [&](const QQuickItem* item) { return CatchesPointer(*item, position); });
}

void WindowInput::Post(const QMouseEvent& event) {
    // Qt makes mouse events of touches that no item wants; the touches have been posted already.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) return;
    const Vec2 position = FromBottomLeft(event.position());
    const bool overUi = IsOverUi(event.position());
    const bool down = event.type() == QEvent::MouseButtonPress;
    switch (event.button()) {
        case Qt::LeftButton: return input_.PostMouseButton(MouseButton::Left, down, position, overUi);
        case Qt::RightButton: return input_.PostMouseButton(MouseButton::Right, down, position, overUi);
        case Qt::MiddleButton: return input_.PostMouseButton(MouseButton::Middle, down, position, overUi);
        default: return input_.PostMouseMove(position, overUi);
    }
}

void WindowInput::Post(const QTouchEvent& event) {
    std::vector<Touch> touches;
    for (const QEventPoint& point : event.points()) {
        const QPointF position = point.scenePosition();
        touches.push_back({point.id(), PhaseOf(point), FromBottomLeft(position), {}, IsOverUi(position)});
    }
    input_.PostTouches(std::move(touches));
}

}  // namespace velmora
