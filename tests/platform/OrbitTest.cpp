/*
 * Drives an orbiting camera through its view calls and through posted input, then compares its
 * goal or its position. Input is posted to the runtime and takes effect in the next StepFrame,
 * where the goal moves; the camera then glides after it over several frames. Tests of input can
 * therefore read Goal at once, while tests of the position call Rest first. Angles are in degrees,
 * and a view is written as yaw, pitch and distance.
 */
#include "platform/input/Orbit.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/Shapes.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::FloatNear;

/// A camera orbiting a point half a metre above the ground, on a screen 800 pixels high, where a drag across the
/// whole height turns it by 200°.
class Orbiting : public SceneTest {
protected:
    Orbiting() {
        // With 200° over 800 pixels, a drag turns the camera by 0.25° for each pixel, the figure
        // behind the angles expected below.
        runtime.screenSize = {1280, 800};
        target.SetLocalPosition({0, 0.5f, 0});
        orbit.target = target;
        eye.Add<Camera>();
        eye.Add<OrbitTouch>();
        // JumpTo skips the glide, so a single frame is enough to put the camera in its starting
        // place.
        orbit.JumpTo({0, 20, 3});
        StepFrame();
    }

    void Rest() { Advance(3); }

    // Works out the resting place independently of the camera: forward is turned by the view's
    // angles and scaled by the distance. The pitch is negated because a positive turn about x tips
    // forward down, while a positive pitch lifts the camera.
    Vec3 Seen(OrbitCamera::View view) const {
        return target.Position() + FromEuler({-view.pitch, view.yaw, 0}) * kForward * view.distance;
    }

    Object& target = Root().AddChild("target");
    Object& eye = Root().AddChild("eye");
    // Must stay below the eye, since members are initialised in the order of their declaration and
    // this one is added to the eye.
    OrbitCamera& orbit = eye.Add<OrbitCamera>();
    Input& input = runtime.input;
};

TEST_F(Orbiting, TheCameraLooksAtTheTargetFromItsViewAndComesToRest) {
    // Yaw 0 looks at the front from +z, 20° above the horizon.
    EXPECT_THAT(eye.Position(), IsAt(0, 0.5f + 3 * std::sin(glm::radians(20.0f)), 3 * std::cos(glm::radians(20.0f))));
    EXPECT_THAT(eye.Forward(), IsAt(0, -std::sin(glm::radians(20.0f)), -std::cos(glm::radians(20.0f))));

    orbit.GlideTo({90, 20, 3});
    StepFrame();
    EXPECT_FALSE(orbit.IsResting());
    const Vec3 underway = eye.Position();
    Rest();
    EXPECT_TRUE(orbit.IsResting());
    EXPECT_NE(underway, eye.Position());
    EXPECT_THAT(eye.Position(), IsAt(Seen({90, 20, 3}).x, Seen({90, 20, 3}).y, Seen({90, 20, 3}).z));
    const Vec3 resting = eye.Position();
    StepFrame();
    // Compared exactly, not within a tolerance: a camera at rest must not creep.
    EXPECT_EQ(eye.Position(), resting);
}

TEST_F(Orbiting, AMouseDragTurnsTheCameraAndTheWheelZoomsIt) {
    input.PostMouseButton(MouseButton::Left, true, {600, 400});
    StepFrame();
    for (int step = 1; step <= 4; ++step) {
        input.PostMouseMove({600 + 32.0f * step, 400});
        StepFrame();
    }
    input.PostMouseButton(MouseButton::Left, false, {728, 400});
    StepFrame();
    // 128 pixels of 800 turn by 32°.
    EXPECT_THAT(orbit.Goal().yaw, FloatNear(32, 1e-3f));

    input.PostWheel(2, {600, 400});
    StepFrame();
    // Each notch multiplies the distance by 0.88, so two bring 3 down to about 2.32.
    EXPECT_THAT(orbit.Goal().distance, FloatNear(3 * 0.88f * 0.88f, 1e-4f));
    Rest();
    const Vec3 seen = Seen(orbit.Goal());
    EXPECT_THAT(eye.Position(), IsAt(seen.x, seen.y, seen.z));

    // Moving without a button held turns nothing.
    input.PostMouseMove({100, 100});
    StepFrame();
    EXPECT_THAT(orbit.Goal().yaw, FloatNear(32, 1e-3f));
}

TEST_F(Orbiting, GesturesThatBeginOnAControlAreLeftToIt) {
    input.PostMouseButton(MouseButton::Left, true, {600, 400}, true);
    StepFrame();
    input.PostMouseMove({700, 400}, true);
    input.PostWheel(1, {700, 400}, true);
    StepFrame();
    input.PostTouches({{1, TouchPhase::Began, {300, 300}, {}, true}});
    StepFrame();
    // This move carries no interface mark, yet it still turns nothing: the place where the finger
    // came down decides for the whole gesture.
    input.PostTouches({{1, TouchPhase::Moved, {400, 300}}});
    StepFrame();
    EXPECT_EQ(orbit.Goal(), (OrbitCamera::View{0, 20, 3}));
}

TEST_F(Orbiting, OneFingerTurnsAndTwoFingersPinchToZoom) {
    input.PostTouches({{1, TouchPhase::Began, {600, 400}}});
    StepFrame();
    input.PostTouches({{1, TouchPhase::Moved, {600, 440}}});
    StepFrame();
    // 40 pixels up lower the view by 10°.
    EXPECT_THAT(orbit.Goal().pitch, FloatNear(10, 1e-3f));

    // Spreading two fingers from 100 to 125 pixels apart brings the camera to 100/125 of its distance.
    input.PostTouches({{2, TouchPhase::Began, {700, 440}}});
    StepFrame();
    // The fingers are now at x = 590 and 715, 125 apart, so the distance becomes 3 * 100 / 125 =
    // 2.4. Finger 1 has moved as well, but with two fingers down that does not turn the view.
    input.PostTouches({{1, TouchPhase::Moved, {590, 440}}, {2, TouchPhase::Moved, {715, 440}}});
    StepFrame();
    EXPECT_THAT(orbit.Goal().distance, FloatNear(3 * 0.8f, 1e-4f));
    EXPECT_THAT(orbit.Goal().pitch, FloatNear(10, 1e-3f));
}

TEST_F(Orbiting, TheViewStaysWithinItsLimitsAndTheCameraAboveTheGround) {
    orbit.GlideTo({0, -60, 100});
    // The goal itself is clamped, not just the camera: the pitch of -60 is raised to the minimum
    // and the distance of 100 cut to the maximum.
    EXPECT_EQ(orbit.Goal(), (OrbitCamera::View{0, orbit.minPitch, orbit.maxDistance}));

    // However low the view may go, the camera stays above the ground.
    orbit.minPitch = -45;
    orbit.GlideTo({0, -45, 3});
    Rest();
    // Unchecked, the view would put the camera at 0.5 - 3 * sin 45°, about 1.6 below the ground.
    EXPECT_GT(eye.Position().y, 0.1f);
    EXPECT_THAT(eye.Forward(),
                IsAt(Normalized(target.Position() - eye.Position()).x, Normalized(target.Position() - eye.Position()).y,
                     Normalized(target.Position() - eye.Position()).z));
}

TEST_F(Orbiting, TheCameraStaysOutsideWhatItIsToKeepClearOf) {
    // A one-metre block stands between z = 2 and 3, where the camera would be; it keeps 0.15 m off the block.
    Object& scenery = Root().AddChild("scenery");
    Object& block = scenery.AddChild("block");
    block.SetLocalPosition({0, 0.5f, 2.5f});
    block.Add<Renderer>().mesh = Cube();
    orbit.obstacles = scenery;
    orbit.minPitch = 0;
    orbit.JumpTo({0, 0, 3});
    StepFrame();
    // The camera would sit on the block's far face at z = 3, so it moves outwards to 3 + 0.15 and
    // not in front of the block.
    EXPECT_THAT(eye.Position(), IsAt(0, 0.5f, 3.15f));
    block.SetActive(false);
    StepFrame();
    // An inactive block no longer counts as an obstacle, and the camera returns to its goal
    // distance.
    EXPECT_THAT(eye.Position(), IsAt(0, 0.5f, 3));
}

TEST_F(Orbiting, TheStartCoverFadesOutUnlessTheFadeIsSwitchedOff) {
    for (bool fade : {true, false}) {
        Object& camera = Root().AddChild("camera");
        auto& cover = Root().AddChild("cover").Add<FaderGroup>();
        auto& control = camera.Add<OrbitCamera>();
        control.startCover = cover;
        control.fadeAtStart = fade;
        control.target = target;
        StepFrame();
        // After one frame a fading cover is still nearly opaque, while without the fade it is no
        // longer so. Both have reached 0 after the advance below.
        EXPECT_EQ(cover.Alpha() > 0.9f, fade) << fade;
        Advance(0.6f);
        EXPECT_EQ(cover.Alpha(), 0) << fade;
    }
}

TEST_F(Orbiting, OnAPhoneTheMouseIsNotRead) {
    orbit.mobileInput = true;
    input.PostMouseButton(MouseButton::Left, true, {600, 400});
    StepFrame();
    input.PostMouseMove({700, 400});
    input.PostWheel(1, {700, 400});
    StepFrame();
    // Neither the drag nor the wheel has changed the goal, so it is still the view the fixture
    // jumped to.
    EXPECT_EQ(orbit.Goal(), (OrbitCamera::View{0, 20, 3}));
}

}  // namespace
}  // namespace velmora
