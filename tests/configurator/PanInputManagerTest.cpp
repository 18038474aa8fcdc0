/*
 * Feeds mouse and touch events to a PanInputManager and checks where the orbit's target ends up
 * and who owns the touch input. While two fingers pan, the manager disables OrbitTouch, and it has
 * to give it back when the gesture ends, turns into a pinch or panning is switched off. The target
 * is held inside the memorial's box if there is one. Events are posted to the runtime's input and
 * take effect with the next frame, so the helpers step a frame after each post. The last test uses
 * a real design to check where that box comes from.
 */
#include "app/Scenes.h"
#include "configurator/PanInputManager.h"
#include "support/Designs.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::FloatNear;

/// The detail view of a memorial whose size box spans x -0.3..0.3 and y 0.6..1.4, with the orbit's target at its
/// middle, 0.2 in front of it. A pixel moves the target by a centimetre.
class Panning : public SceneTest {
protected:
    // The object is inactive until its fields are set, so the manager wakes fully wired. Panning
    // itself is switched on separately, by the last call, after the first frame.
    Panning() {
        target.SetLocalPosition({0, 1, 0.2f});
        Object& size = Root().AddChild("MemorialSize");
        auto& box = size.Add<BoxCollider>();
        box.center = {0, 1, 0};
        box.size = {0.6f, 0.8f, 0.1f};

        Object& camera = Root().AddChild("Camera");
        camera.Add<OrbitCamera>().target = target;
        orbitTouch = &camera.Add<OrbitTouch>();

        Object& object = Root().AddChild("Pan");
        object.SetActive(false);
        pan = &object.Add<PanInputManager>();
        pan->targetTransform = target;
        pan->orbitTouch = orbitTouch;
        pan->memorialCollider = box;
        pan->configuratorManager = Root().AddChild("Configurator").Add<ConfiguratorManager>();
        object.SetActive(true);
        StepFrame();
        pan->SetActive(true);
    }

    // Press, move and release get a frame each. The release is at the point of the last move, so
    // it adds no movement of its own.
    void DragRight(Vec2 from, Vec2 to) {
        input.PostMouseButton(MouseButton::Right, true, from);
        StepFrame();
        input.PostMouseMove(to);
        StepFrame();
        input.PostMouseButton(MouseButton::Right, false, to);
        StepFrame();
    }

    // The ids 1 and 2 stay the same between calls, so a Moved event continues the fingers of the
    // earlier Began.
    void Fingers(TouchPhase phase, Vec2 first, Vec2 second) {
        input.PostTouches({{1, phase, first}, {2, phase, second}});
        StepFrame();
    }

    Object& target = Root().AddChild("Target");
    Input& input = runtime.input;
    OrbitTouch* orbitTouch;
    PanInputManager* pan;
};

TEST_F(Panning, ARightDragMovesTheTargetMirroredSidewaysAndAgainstTheDragUpAndDown) {
    // 10 pixels right and 20 in y give x = -0.1 and y = 1 - 0.2 = 0.8; both axes run against the
    // drag.
    DragRight({600, 400}, {610, 420});
    EXPECT_THAT(target.Position(), IsAt(-0.1f, 0.8f, 0.2f));
    // The left button is the orbit's.
    input.PostMouseButton(MouseButton::Left, true, {600, 400});
    StepFrame();
    input.PostMouseMove({650, 400});
    StepFrame();
    EXPECT_THAT(target.Position(), IsAt(-0.1f, 0.8f, 0.2f));
}

TEST_F(Panning, TheTargetNeverLeavesTheMemorialsSizeBoxAndKeepsItsDepth) {
    // The drags build on one another. The first clamps x and leaves y at 1, the second reaches the
    // opposite corner, and the third keeps x at 0.3 while y falls to 0.6. The depth of 0.2 lies
    // outside the box's own z range of -0.05 to 0.05 and must still not be clamped.
    for (auto [drag, x, y] :
         {std::tuple{Vec2(1000, 0), -0.3f, 1.0f}, {Vec2(-5000, -5000), 0.3f, 1.4f}, {Vec2(0, 5000), 0.3f, 0.6f}}) {
        DragRight({600, 400}, Vec2(600, 400) + drag);
        EXPECT_THAT(target.Position(), IsAt(x, y, 0.2f)) << drag.x << ", " << drag.y;
    }
}

TEST_F(Panning, WithoutAMemorialTheTargetMovesFreely) {
    pan->memorialCollider = nullptr;
    DragRight({600, 400}, {700, 300});
    EXPECT_THAT(target.Position(), IsAt(-1, 2, 0.2f));
    // Without a box there is nothing to return to, so this must not start a glide.
    pan->MoveToBounds();
    Advance(1);
    EXPECT_THAT(target.Position(), IsAt(-1, 2, 0.2f));
}

TEST_F(Panning, NothingMovesWhilePanningIsOff) {
    pan->SetActive(false);
    DragRight({600, 400}, {700, 300});
    Fingers(TouchPhase::Began, {500, 400}, {600, 400});
    Fingers(TouchPhase::Moved, {520, 410}, {620, 410});
    EXPECT_THAT(target.Position(), IsAt(0, 1, 0.2f));
}

TEST_F(Panning, TwoFingersMovingTogetherPanAndTakeTheOrbitsTouchUntilOneLifts) {
    Fingers(TouchPhase::Began, {500, 400}, {600, 400});
    EXPECT_TRUE(orbitTouch->IsEnabled());
    // Both fingers move by (20, 10), and so does their midpoint: x = -0.2, y = 1 - 0.1 = 0.9.
    Fingers(TouchPhase::Moved, {520, 410}, {620, 410});
    EXPECT_THAT(target.Position(), IsAt(-0.2f, 0.9f, 0.2f));
    EXPECT_FALSE(orbitTouch->IsEnabled());

    // The finger that stays may still be moving.
    input.PostTouches({{1, TouchPhase::Moved, {530, 410}}, {2, TouchPhase::Ended, {620, 410}}});
    StepFrame();
    EXPECT_TRUE(orbitTouch->IsEnabled());
    EXPECT_THAT(target.Position(), IsAt(-0.2f, 0.9f, 0.2f));
}

TEST_F(Panning, APinchOrFingersHeldStillAreLeftToTheOrbit) {
    Fingers(TouchPhase::Began, {500, 400}, {600, 400});
    StepFrame();
    StepFrame();
    EXPECT_THAT(target.Position(), IsAt(0, 1, 0.2f));

    // Apart by 10 pixels still pans; by 15 more it is a pinch.
    Fingers(TouchPhase::Moved, {500, 400}, {610, 400});
    // The midpoint went from 550 to 555, and 5 pixels make 0.05.
    EXPECT_THAT(target.Position(), IsAt(-0.05f, 1, 0.2f));
    EXPECT_FALSE(orbitTouch->IsEnabled());
    Fingers(TouchPhase::Moved, {490, 400}, {615, 400});
    // The midpoint moved back by 2.5 pixels, which would have shown as 0.025 had this frame still
    // panned.
    EXPECT_THAT(target.Position(), IsAt(-0.05f, 1, 0.2f));
    EXPECT_TRUE(orbitTouch->IsEnabled());
}

TEST_F(Panning, LeavingTheDetailViewGivesTheOrbitItsTouchBack) {
    Fingers(TouchPhase::Began, {500, 400}, {600, 400});
    Fingers(TouchPhase::Moved, {520, 400}, {620, 400});
    ASSERT_FALSE(orbitTouch->IsEnabled());
    // The fingers are still down, so no lift will hand the touch back; switching panning off has
    // to do it, or the orbit would stay without touch.
    pan->SetActive(false);
    EXPECT_TRUE(orbitTouch->IsEnabled());
}

TEST_F(Panning, TouchesAreNotReadWhileTheScreenHoldsTheOrbitInput) {
    pan->configuratorManager->SetOrbitInputAllowed(false);
    Fingers(TouchPhase::Began, {500, 400}, {600, 400});
    Fingers(TouchPhase::Moved, {520, 400}, {620, 400});
    EXPECT_THAT(target.Position(), IsAt(0, 1, 0.2f));
    // A gesture that is not read must not take the touch from the orbit either.
    EXPECT_TRUE(orbitTouch->IsEnabled());
}

TEST_F(Panning, AfterAMemorialChangeTheTargetGlidesBackInsideTheNewBox) {
    target.SetPosition({0.5f, 1.6f, 0.2f});
    pan->MoveToBounds();
    // The nearest point of the box is (0.3, 1.4). After 0.4 s the target is halfway there, at
    // (0.4, 1.5), and 0.45 s later it has arrived.
    Advance(0.4f);
    EXPECT_THAT(target.Position().x, FloatNear(0.4f, 0.01f));
    EXPECT_THAT(target.Position().y, FloatNear(1.5f, 0.01f));
    Advance(0.45f);
    EXPECT_THAT(target.Position(), IsAt(0.3f, 1.4f, 0.2f));

    // Less than a centimetre out is close enough.
    target.SetPosition({0.308f, 1, 0.2f});
    pan->MoveToBounds();
    Advance(1);
    EXPECT_THAT(target.Position(), IsAt(0.308f, 1, 0.2f));
}

class PanningADesign : public SceneTest {};

TEST_F(PanningADesign, TheClampTargetIsTheBuildersMemorialBoxAndNoneWithoutAMemorial) {
    const CompanyContent content = LoadSampleCompany();
    RegisterScenes(runtime, content);
    Builder& builder = EnterDesign(content.selectedCompany->CurrentCompany(), kSingleGrave);
    ASSERT_TRUE(builder.sizeColliderMemorial);
    auto& pan = Root().AddChild("Pan").Add<PanInputManager>();
    // The manager takes the builder's box by itself in its first frame; after a later change
    // UpdateClampTarget has to be called, as below.
    StepFrame();
    EXPECT_EQ(pan.memorialCollider.Get(), builder.sizeColliderMemorial.Get());

    builder.sizeColliderMemorial = nullptr;
    builder.isMemorialInScene = false;
    pan.UpdateClampTarget();
    EXPECT_EQ(pan.memorialCollider.Get(), nullptr);
}

}  // namespace
}  // namespace velmora
