/*
 * Checks the components that turn or scale an object to suit the camera, and one that undoes the
 * scale of another object. Each test places the objects, lets StepFrame run the components once,
 * and reads the label's rotation or scale. The last frame of several tests is a degenerate case,
 * in which the label must keep what the frame before gave it.
 */
#include "common/Billboards.h"
#include "platform/render/Camera.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// A camera at (0, 1.5, -4) that looks down at the origin, and a label at the origin.
class Billboard : public SceneTest {
protected:
    Billboard() {
        eye.SetPosition({0, 1.5f, -4});
        // The target is the origin, so the direction to it is the negated position.
        eye.SetRotation(LookRotation(-eye.Position()));
        eye.Add<Camera>();
    }

    /// The angle in degrees between the label's rotation and another.
    float DegreesFrom(Quat rotation) const {
        // Multiplying by the inverse leaves the turn between the two rotations, whose angle is 0
        // when they agree.
        return glm::degrees(glm::angle(label.Rotation() * glm::inverse(rotation)));
    }

    Object& eye = Root().AddChild("Camera");
    Object& label = Root().AddChild("Label");
};

TEST_F(Billboard, LookAtTakesTheCamerasOrientation) {
    label.SetPosition({3, 0, 2});
    label.Add<LookAt>();
    StepFrame();
    EXPECT_LT(DegreesFrom(eye.Rotation()), 0.01f);
}

TEST_F(Billboard, LookForwardTurnsOnlyAboutTheVertical) {
    label.SetPosition({4, 0, -4});
    label.Add<LookForward>();
    StepFrame();
    // The camera is at (-4, 1.5, 0) as seen from the label. Without the height that is (-4, 0, 0),
    // which has the direction (-1, 0, 0).
    EXPECT_THAT(label.Forward(), IsAt(-1, 0, 0)) << "level, towards the camera";

    const Quat turned = label.Rotation();
    // Level with the ground the camera is now 0.005 away, too little for a direction, so the label
    // must not turn.
    eye.SetPosition({4, 5, -4.005f});
    StepFrame();
    EXPECT_LT(DegreesFrom(turned), 0.01f) << "a camera straight above gives no direction";
}

TEST_F(Billboard, ACanvasKeepsItsApparentSize) {
    label.Add<WorldSpaceCanvasScaler>();
    StepFrame();
    EXPECT_THAT(label.LocalScale(), IsAt(0.001f, 0.001f, 0.001f));

    // The point opposite the camera, seen from the origin, doubles the distance from about 4.27 to
    // 8.54 and with it the scale.
    label.SetPosition(eye.Position() * -1.0f);
    StepFrame();
    EXPECT_THAT(label.LocalScale(), IsAt(0.002f, 0.002f, 0.002f)) << "twice as far away";

    label.SetPosition(eye.Position());
    StepFrame();
    EXPECT_THAT(label.LocalScale(), IsAt(0.002f, 0.002f, 0.002f)) << "no scale of 0 at the camera";
}

TEST_F(SceneTest, ACanvasThatWokeWithoutACameraIsLeftAlone) {
    Object& label = Root().AddChild("Label");
    // The order matters: at this point the scene has no camera yet.
    label.Add<WorldSpaceCanvasScaler>();
    Object& eye = Root().AddChild("Camera");
    eye.SetPosition({0, 0, -2});
    eye.Add<Camera>();
    StepFrame();
    EXPECT_THAT(label.LocalScale(), IsAt(1, 1, 1));
}

TEST_F(SceneTest, ALabelUndoesTheScaleOfItsSource) {
    Object& source = Root().AddChild("Source");
    Object& inner = source.AddChild("Inner");
    Object& label = Root().AddChild("Label");
    source.SetLocalScale({2, 3, 4});
    inner.SetLocalScale({2, 1, 1});
    label.Add<InverseScaleUI>().scaleSource = &inner;
    StepFrame();
    // The world scale in x is 2 * 2 = 4, and 1 / 4 goes to all three axes. The y scale of 3 plays
    // no part.
    EXPECT_THAT(label.LocalScale(), IsAt(0.25f, 0.25f, 0.25f)) << "by the x of the world scale";

    // The world scale in x becomes 0, which has no inverse.
    source.SetLocalScale({0, 1, 1});
    StepFrame();
    EXPECT_THAT(label.LocalScale(), IsAt(0.25f, 0.25f, 0.25f)) << "unchanged for a scale of 0";
}

}  // namespace
}  // namespace velmora
