/*
 * Queues pointer, key and touch events with the Post calls and checks what one Input reports after
 * each BeginFrame. Posted events wait in the object until BeginFrame takes them in, and the
 * queries then describe that frame alone. Moves and wheel notches posted together merge into one
 * frame, while a press and its release, or two key presses, are spread over successive frames.
 * Touches also drive the left mouse button unless that link is switched off, so the touch tests
 * read the mouse state too.
 */
#include <gmock/gmock.h>

#include "platform/input/Input.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

TEST(Input, AClickQuickerThanAFrameIsAPressInOneFrameAndAReleaseInTheNext) {
    Input input;
    input.PostMouseButton(MouseButton::Left, true, {10, 20});
    input.PostMouseButton(MouseButton::Left, false, {30, 40});

    // Both events are already waiting, yet this call stops before the release. Taking both at once
    // would leave the button up again, and a caller polling IsHeld would miss the click.
    input.BeginFrame();
    EXPECT_TRUE(input.WasPressed(MouseButton::Left));
    EXPECT_TRUE(input.IsHeld(MouseButton::Left));
    EXPECT_FALSE(input.WasReleased(MouseButton::Left));
    // The position waits along with the release: it stays at the point of the press until the
    // frame that takes the release in.
    EXPECT_EQ(input.MousePosition(), Vec2(10, 20));

    input.BeginFrame();
    EXPECT_FALSE(input.WasPressed(MouseButton::Left));
    EXPECT_FALSE(input.IsHeld(MouseButton::Left));
    EXPECT_TRUE(input.WasReleased(MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), Vec2(30, 40));

    input.BeginFrame();
    EXPECT_FALSE(input.WasReleased(MouseButton::Left));
}

TEST(Input, MovesAndWheelNotchesOfAFrameAddUp) {
    Input input;
    input.PostMouseMove({1, 1});
    input.PostWheel(1, {2, 2});
    // The last argument marks the pointer as being over the interface. The latest event decides
    // both this and the position, while the notches sum: 1 + 0.5 = 1.5.
    input.PostWheel(0.5f, {3, 3}, true);
    input.BeginFrame();
    EXPECT_EQ(input.Wheel(), 1.5f);
    EXPECT_EQ(input.MousePosition(), Vec2(3, 3));
    EXPECT_TRUE(input.IsPointerOverUi());
    input.BeginFrame();
    EXPECT_EQ(input.Wheel(), 0);
}

TEST(Input, AKeyIsPressedInTheFrameItGoesDownAndHeldUntilItComesUp) {
    Input input;
    input.PostKey(Qt::Key_Return, true);
    input.PostKey(Qt::Key_Escape, true);
    input.BeginFrame();
    EXPECT_TRUE(input.WasPressed(Qt::Key_Return));
    // Escape was posted before the frame too, but the Return press has used that frame up, so
    // Escape goes down in the next one.
    EXPECT_FALSE(input.IsHeld(Qt::Key_Escape));

    input.BeginFrame();
    EXPECT_FALSE(input.WasPressed(Qt::Key_Return));
    EXPECT_TRUE(input.IsHeld(Qt::Key_Return));
    EXPECT_TRUE(input.WasPressed(Qt::Key_Escape));

    input.PostKey(Qt::Key_Return, false);
    input.BeginFrame();
    EXPECT_FALSE(input.IsHeld(Qt::Key_Return));
    EXPECT_TRUE(input.IsHeld(Qt::Key_Escape));
}

TEST(Input, SeveralTouchesKeepTheirIdsAndCarryTheirMovementSinceTheLastFrame) {
    Input input;
    input.PostTouches({{1, TouchPhase::Began, {100, 100}}, {2, TouchPhase::Began, {200, 100}}});
    input.BeginFrame();
    EXPECT_THAT(input.Touches(), ElementsAre(Field(&Touch::id, 1), Field(&Touch::id, 2)));

    // Two moves of one finger in one frame add up; the other finger stands still.
    input.PostTouches({{1, TouchPhase::Moved, {110, 100}}});
    input.PostTouches({{1, TouchPhase::Moved, {130, 90}}});
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    // The delta runs from the position at the last frame to the newest one: (130, 90) - (100, 100)
    // = (30, -10).
    EXPECT_EQ(input.Touches()[0].delta, Vec2(30, -10));
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[1].delta, Vec2(0, 0));

    // An ended touch is listed for one more frame.
    input.PostTouches({{2, TouchPhase::Ended, {210, 100}}});
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Ended);
    // Finger 1 has no event in this frame, so its old delta must not linger.
    EXPECT_EQ(input.Touches()[0].delta, Vec2(0, 0));
    input.BeginFrame();
    EXPECT_THAT(input.Touches(), ElementsAre(Field(&Touch::id, 1)));

    // A move of a finger that never came down is ignored.
    input.PostTouches({{7, TouchPhase::Moved, {0, 0}}});
    input.BeginFrame();
    EXPECT_EQ(input.Touches().size(), 1u);
}

TEST(Input, TheFirstFingerActsAsTheLeftButtonAndASecondDoesNot) {
    Input input;
    input.PostTouches({{4, TouchPhase::Began, {50, 60}}});
    input.BeginFrame();
    EXPECT_TRUE(input.WasPressed(MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), Vec2(50, 60));

    input.PostTouches({{5, TouchPhase::Began, {300, 300}}});
    input.PostTouches({{5, TouchPhase::Ended, {300, 300}}});
    // The second finger's coming and going may need a frame each, so two pass before the left
    // button is checked.
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_TRUE(input.IsHeld(MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), Vec2(50, 60));

    input.PostTouches({{4, TouchPhase::Ended, {55, 65}}});
    input.BeginFrame();
    EXPECT_TRUE(input.WasReleased(MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), Vec2(55, 65));

    Input untied;
    // The switch is set before the touch is posted, so the whole touch runs without the mouse
    // link.
    untied.simulateMouseWithTouches = false;
    untied.PostTouches({{1, TouchPhase::Began, {50, 60}}});
    untied.BeginFrame();
    EXPECT_FALSE(untied.IsHeld(MouseButton::Left));
}

TEST(Input, ACancelLetsGoOfEverythingAndItsReleaseIsNoTap) {
    Input input;
    input.PostMouseButton(MouseButton::Right, true, {5, 5});
    input.PostKey(Qt::Key_Shift, true);
    input.PostTouches({{1, TouchPhase::Began, {5, 5}}});
    // Three presses are queued, and presses may take a frame each, so three frames bring all of
    // them down before the cancel.
    for (int frame = 0; frame < 3; ++frame) input.BeginFrame();
    ASSERT_TRUE(input.IsHeld(MouseButton::Right));

    input.PostCancel();
    input.BeginFrame();
    EXPECT_FALSE(input.IsHeld(MouseButton::Right));
    EXPECT_TRUE(input.WasReleased(MouseButton::Right));
    EXPECT_FALSE(input.IsHeld(MouseButton::Left));
    EXPECT_FALSE(input.IsHeld(Qt::Key_Shift));
    // The release that a cancel causes counts as being over the interface, so code that ignores
    // such releases does not take it for a tap.
    EXPECT_TRUE(input.IsPointerOverUi());
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Canceled);
    // Like an ended touch, a cancelled one is listed for a single frame and then dropped.
    input.BeginFrame();
    EXPECT_THAT(input.Touches(), IsEmpty());
}

}  // namespace
}  // namespace velmora
