/*
 * Runs the whole app in a test window and plays a customer's input into it, stepping the runtime
 * between events. Input goes through Press, MoveTo and Release, which share the last position and
 * button. Finding a target by name settles the screen first, so that layout, animations and
 * pictures have caught up. Shot saves numbered pictures and checks their look, and the destructor
 * fails the test when something was logged.
 */
#include "support/Journey.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include "platform/render/Camera.h"
#include "support/Look.h"

namespace velmora {
namespace {

constexpr int kMoveSteps = 8;
// Settle waits this long in real time, so a longer animation can still be moving when it returns.
constexpr int kLongestAnimationMs = 320;
// A picture that is still on its way after this long counts as not coming.
constexpr int kLongestPictureMs = 5000;

QPointingDevice* TouchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// Depth first, with the first match winning. A hidden item ends the search below it, so a name
// inside a closed panel is not found.
QQuickItem* FindVisible(QQuickItem& item, const QString& objectName) {
    if (!item.isVisible()) return nullptr;
    if (item.objectName() == objectName) return &item;
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = FindVisible(*child, objectName)) return found;
    }
    return nullptr;
}

void ScrollIntoView(QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        // Measured anew for each enclosing view, because scrolling an inner one has already moved
        // the item.
        const QRectF box = item.mapRectToItem(view, item.boundingRect());
        const auto scroll = [&](const char* property, qreal start, qreal end, qreal size) {
            // In a view 400 high, an item from 450 to 490 scrolls on by 90 and one starting at -30
            // scrolls back by 30. An item already inside gives 0 and leaves the view alone.
            const qreal by = start < 0 ? start : std::max(end - size, 0.0);
            if (by != 0) view->setProperty(property, view->property(property).toReal() + by);
        };
        scroll("contentX", box.left(), box.right(), view->width());
        scroll("contentY", box.top(), box.bottom(), view->height());
    }
}

/// A visible picture that is still being read, such as a product's on a card of a list.
bool AnyPictureLoading(const QQuickItem& item) {
    if (!item.isVisible()) return false;
    // Image.Loading
    if (item.inherits("QQuickImageBase") && item.property("status").toInt() == 2) return true;
    const auto children = item.childItems();
    return std::any_of(children.begin(), children.end(),
                       [](const QQuickItem* child) { return AnyPictureLoading(*child); });
}

// Multiplies before dividing, so that step 8 lands exactly on the end; a move of 3 pixels divided
// first would round to 0 at each step. From (0, 0) to (80, 40), step 2 is (20, 10).
QPoint Along(QLine line, int step) { return line.p1() + (line.p2() - line.p1()) * step / kMoveSteps; }

}  // namespace

Journey::Journey(const QString& name, QSize size, const QString& prefix, Options options, bool stayInMenu)
    : folder_(VELMORA_BUILD_DIR "/shots/" + name),
      prefix_(QString("%1%2x%3").arg(prefix.isEmpty() ? prefix : prefix + '-').arg(size.width()).arg(size.height())) {
    QDir().mkpath(folder_);
    // Pictures of an earlier run with this prefix are removed, so a shorter run leaves none of
    // them behind.
    for (const QFileInfo& old : QDir(folder_).entryInfoList({prefix_ + "-*.png"})) QFile::remove(old.filePath());

    // Comes before the app is built, so that the app does not start on the state of the journey
    // before.
    ResetSession();
    options.windowSize = size;
    if (options.dataFolder.isEmpty()) options.dataFolder = data_.path();
    app_.emplace(options);
    Window().requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window(), 60'000));
    Wait(1);
    // Options may start the app in another scene, where there is no menu to go through.
    if (stayInMenu || Runtime::Get().ActiveScene().Name() != Company().menuScene) return;
    // The menu's cover fades out before the kinds of grave can be chosen.
    Wait(1.5f);
    Settle();
    Tap("category1");
    Wait(1.5f);
}

Journey::~Journey() {
    // The app goes first, so that what it logs while shutting down counts too. A test that expects
    // a log line has to take it out of the log before this.
    app_.reset();
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

void Journey::Wait(float seconds) {
    QCoreApplication::processEvents();
    Advance(seconds);
    QCoreApplication::processEvents();
    // processEvents leaves out objects marked with deleteLater when no event loop runs around it,
    // so they are deleted explicitly here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Journey::Settle() {
    Wait();
    QTest::qWait(kLongestAnimationMs);
    QElapsedTimer pictures;
    pictures.start();
    while (AnyPictureLoading(*Window().contentItem()) && pictures.elapsed() < kLongestPictureMs) QTest::qWait(20);
    // Drawing is what lays items out and moves animations on.
    Window().grabWindow();
    // Handles what the drawing itself has set off.
    Wait();
}

QImage Journey::Shot(const QString& step) {
    Settle();
    const QImage picture = Window().grabWindow();
    // With no prefix, a window of 800 by 600 and two shots taken, the step "login" gives
    // "800x600-03-login.png".
    const QString file = QString("%1-%2-%3.png").arg(prefix_).arg(++shots_, 2, 10, QChar('0')).arg(step);
    EXPECT_TRUE(picture.save(folder_ + '/' + file, nullptr, 80));
    // Every picture is one that a customer may see.
    if (!step.startsWith("missing-")) EXPECT_THAT(LookProblems(Window()), testing::IsEmpty()) << file.toStdString();
    return picture;
}

QQuickItem* Journey::Find(const QString& objectName) { return FindVisible(*Window().contentItem(), objectName); }

QPoint Journey::Locate(const QString& objectName) {
    Settle();
    QQuickItem* item = Find(objectName);
    if (!item) {
        // The picture is taken before the throw, to show what was there instead of the item.
        Shot("missing-" + objectName);
        throw std::runtime_error("Nothing on the screen is named " + objectName.toStdString());
    }
    ScrollIntoView(*item);
    // Mapped after the scrolling, which may have moved the item.
    return item->mapToScene(item->boundingRect().center()).toPoint();
}

QPoint Journey::OnScreen(Vec3 world) {
    Settle();
    const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
    // The camera measures y up from the bottom and the window down from the top: in a window 600
    // high, 150 becomes 450.
    return QPointF(point.x, static_cast<float>(Window().height()) - point.y).toPoint();
}

void Journey::Tap(QPoint point) {
    Press(point);
    Release();
}

void Journey::Press(QPoint point, Qt::MouseButton button) {
    // Kept for MoveTo, which starts from here, and for Release, which must let go of the same
    // button. A finger ignores the button.
    position_ = point;
    button_ = button;
    if (pointer == Pointer::Finger) {
        QTest::touchEvent(&Window(), TouchScreen()).press(0, point);
    } else {
        QTest::mouseMove(&Window(), point);
        QTest::mousePress(&Window(), button, {}, point);
    }
    Wait(kFrame);
}

void Journey::MoveTo(QPoint point) {
    // Fixed before the loop, because position_ changes with each step.
    const QLine path(position_, point);
    for (int step = 1; step <= kMoveSteps; ++step) {
        position_ = Along(path, step);
        if (pointer == Pointer::Finger) {
            QTest::touchEvent(&Window(), TouchScreen()).move(0, position_);
        } else {
            QTest::mouseMove(&Window(), position_);
        }
        Wait(kFrame);
    }
}

void Journey::Release() {
    if (pointer == Pointer::Finger) {
        QTest::touchEvent(&Window(), TouchScreen()).release(0, position_);
    } else {
        QTest::mouseRelease(&Window(), button_, {}, position_);
    }
    Wait();
}

void Journey::Drag(QPoint from, QPoint to, Qt::MouseButton button) {
    Press(from, button);
    MoveTo(to);
    Release();
}

void Journey::TwoFingers(QLine first, QLine second) {
    // Uses touch whatever the pointer is set to. The points chained in one statement are sent as
    // one event, so both fingers move together.
    QTest::touchEvent(&Window(), TouchScreen()).press(0, first.p1()).press(1, second.p1());
    Wait(kFrame);
    for (int step = 1; step <= kMoveSteps; ++step) {
        QTest::touchEvent(&Window(), TouchScreen()).move(0, Along(first, step)).move(1, Along(second, step));
        Wait(kFrame);
    }
    QTest::touchEvent(&Window(), TouchScreen()).release(0, first.p2()).release(1, second.p2());
    Wait();
}

void Journey::Wheel(QPoint point, int notches) {
    // A notch is 120 units in Qt, so 2 notches send 240; a negative count turns the wheel the
    // other way.
    QWheelEvent event(point, Window().mapToGlobal(point), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Window(), &event);
    Wait();
}

void Journey::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&Window(), key, modifiers);
    Wait(3 * kFrame);
}

void Journey::Type(const QString& text) {
    for (const QChar character : text) {
        // The key code comes from the upper-case letter while the text keeps its case: "a" is sent
        // as Key_A with the text "a". The loop goes by UTF-16 units, so a character outside the
        // basic plane would arrive as two halves.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &Window(), key, QString(character), Qt::NoModifier);
        Wait(kFrame);
    }
}

void Journey::SignInWithEmail(const QString& email, const QString& password) {
    Settle();
    Tap("emailFieldInput");
    Type(email);
    Tap("passwordFieldInput");
    Type(password);
    // Returns without waiting for the sign-in's outcome, which is left to the caller.
    Tap("emailSignIn");
}

}  // namespace velmora
