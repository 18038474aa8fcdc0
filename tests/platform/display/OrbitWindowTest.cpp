/*
 * Sends mouse, wheel and touch events to a real window and checks where an orbiting camera heads
 * and where it ends up. WindowInput passes the events to the runtime's input, and stepping a frame
 * lets the orbit act on them. The orbit's goal jumps with the input while the camera follows over
 * later frames, so tests read Goal() right after a gesture and the eye's position after many
 * frames.
 */
#include <QQuickWindow>
#include <QTest>

#include "platform/input/Orbit.h"
#include "platform/input/WindowInput.h"
#include "platform/render/Camera.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::FloatNear;

// Made on first use, when Qt's application is running, and shared by the tests from then on.
QPointingDevice* TouchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

/// A real window whose mouse, wheel and touch events drive an orbiting camera. A drag over the window's 800 pixels of
/// height turns it by 200°.
class OrbitWindow : public SceneTest {
protected:
    OrbitWindow() {
        window.resize(1000, 800);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        runtime.screenSize = {window.width(), window.height()};
        target.SetLocalPosition({0, 0.5f, 0});
        orbit.target = target;
        eye.Add<Camera>();
        eye.Add<OrbitTouch>();
        // Yaw 0°, pitch 20° and distance 3: the tests' expected figures all count from here.
        orbit.JumpTo({0, 20, 3});
        Frame();
    }

    /// Lets Qt deliver what is queued, then steps one frame.
    void Frame() {
        QCoreApplication::processEvents();
        StepFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Builds the event by hand and delivers it at once. A positive count zooms in, a negative one
    // out.
    void Wheel(QPoint point, int notches) {
        QWheelEvent event(point, window.mapToGlobal(point), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, {},
                          {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &event);
        Frame();
    }

    QQuickWindow window;
    // Declared after the window it refers to, so it is destroyed before it.
    WindowInput windowInput{window, runtime.input};
    Object& target = Root().AddChild("target");
    Object& eye = Root().AddChild("eye");
    OrbitCamera& orbit = eye.Add<OrbitCamera>();
};

TEST_F(OrbitWindow, AMouseDragTurnsTheCameraWhichThenComesToRest) {
    // 80 pixels to the right turn by 20°, 40 pixels down, which the window counts from the top, raise it by 10°.
    QTest::mouseMove(&window, {500, 400});
    QTest::mousePress(&window, Qt::LeftButton, {}, {500, 400});
    // The press gets a frame of its own, before the first movement.
    Frame();
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(&window, {500 + 20 * step, 400 + 10 * step});
        Frame();
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {580, 440});
    Frame();
    EXPECT_THAT(orbit.Goal().yaw, FloatNear(20, 1e-3f));
    EXPECT_THAT(orbit.Goal().pitch, FloatNear(30, 1e-3f));
    // The goal is reached already, but the camera is still on its way.
    EXPECT_FALSE(orbit.IsResting());

    Frames(180);
    EXPECT_TRUE(orbit.IsResting());
    const Vec3 resting = eye.Position();
    Frames(5);
    // Compared exactly: at rest the camera must not creep at all.
    EXPECT_EQ(eye.Position(), resting);
    EXPECT_THAT(glm::distance(resting, target.Position()), FloatNear(3, 1e-4f));
}

TEST_F(OrbitWindow, TheWheelZoomsInTowardsTheTargetAndOutAgain) {
    Wheel({500, 400}, 1);
    EXPECT_THAT(orbit.Goal().distance, FloatNear(3 * 0.88f, 1e-4f));
    Wheel({500, 400}, -2);
    // Each notch is a factor of 0.88: one in gives 2.64, two out divide that by 0.88 twice, about
    // 3.41.
    EXPECT_THAT(orbit.Goal().distance, FloatNear(3 / 0.88f, 1e-4f));
    Frames(180);
    EXPECT_THAT(glm::distance(eye.Position(), target.Position()), FloatNear(3 / 0.88f, 1e-3f));
}

TEST_F(OrbitWindow, OneFingerTurnsAndAPinchZooms) {
    QTest::touchEvent(&window, TouchScreen()).press(0, {500, 400});
    Frame();
    for (int step = 1; step <= 4; ++step) {
        QTest::touchEvent(&window, TouchScreen()).move(0, {500 - 10 * step, 400});
        Frame();
    }
    QTest::touchEvent(&window, TouchScreen()).release(0, {460, 400});
    Frames(2);
    // 40 pixels to the left at a quarter of a degree each.
    EXPECT_THAT(orbit.Goal().yaw, FloatNear(-10, 1e-3f));

    // From 100 to 200 pixels apart: half the distance.
    QTest::touchEvent(&window, TouchScreen()).press(0, {450, 400}).press(1, {550, 400});
    Frame();
    for (int step = 1; step <= 5; ++step) {
        QTest::touchEvent(&window, TouchScreen()).move(0, {450 - 10 * step, 400}).move(1, {550 + 10 * step, 400});
        Frame();
    }
    QTest::touchEvent(&window, TouchScreen()).release(0, {400, 400}).release(1, {600, 400});
    Frames(2);
    EXPECT_THAT(orbit.Goal().distance, FloatNear(1.5f, 1e-3f));
    // Each finger moved 50 pixels, which alone would turn by 12.5°, but during a pinch the yaw
    // stays put.
    EXPECT_THAT(orbit.Goal().yaw, FloatNear(-10, 1e-3f));
}

// The drag of 600 pixels asks for 150° downwards from 20°, far past the limit, so the pitch stops
// at minPitch.
TEST_F(OrbitWindow, DraggingFarUpNeverTakesTheCameraBelowTheGround) {
    QTest::mouseMove(&window, {500, 700});
    QTest::mousePress(&window, Qt::LeftButton, {}, {500, 700});
    Frame();
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(&window, {500, 700 - 50 * step});
        Frame();
        // Checked at every step, since the camera could dip on its way and still end up above the
        // ground.
        EXPECT_GT(eye.Position().y, 0.1f) << step;
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {500, 100});
    Frames(180);
    EXPECT_EQ(orbit.Goal().pitch, orbit.minPitch);
    EXPECT_GT(eye.Position().y, 0.1f);
    // The target's height of 0.5 plus the rise of a 3 m arm at the lowest pitch.
    EXPECT_THAT(eye.Position().y, FloatNear(0.5f + 3 * std::sin(glm::radians(orbit.minPitch)), 1e-3f));
}

}  // namespace
}  // namespace velmora
