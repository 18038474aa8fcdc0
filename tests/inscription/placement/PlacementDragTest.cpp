// The gestures run in the engraving mode's per-frame step and start from its selection.

#include "builder/Builder.h"
#include "catalog/ModelContract.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "support/Pins.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::FloatNear;

/// A camera 1 m in front of a flat stone; on it a selected pin whose layout is 1024 x 512, so 150 x 75 mm, in bounds
/// of 0.6 x 0.4. The grave record takes the placements.
class Gestures : public SceneTest {
protected:
    Gestures() {
        runtime.screenSize = {1000, 800};
        Object& stone = Root().AddChild("Stone");
        stone.layer = Layers::kMemorial;
        stone.SetLocalPosition({0, 0, -0.1f});
        stone.Add<BoxCollider>().size = {2, 2, 0.2f};
        eye.SetLocalPosition({0, 0, 1});
        eye.SetRotation(LookRotation({0, 0, -1}));

        LettoraBlock& block = company.selectedCompany->CurrentLettoraDescription()->SetActiveBlock("lettora-0");
        block.totalFieldsWidth = 1024;
        block.totalFieldsHeight = 512;
        Builder::Instance = builderHolder.Add<Builder>();
        Builder::currentGraveDescription = grave;

        Object& object = Root().AddChild("Lettora");
        object.SetActive(false);
        manager = &object.Add<LettoraPlacementManager>();
        manager->_selectedCompany = company.selectedCompany;
        manager->gizmo = Root().AddChild("Gizmo");
        manager->fieldsRoot = pin.pin;
        object.SetActive(true);
        StepFrame();
        manager->maxScale = 3;
        manager->SelectPin(pin.lettoraPin, true);
    }

    Vec2 OnScreen(Vec3 world) const { return Vec2(camera.WorldToScreenPoint(world)); }

    void Drag(Vec3 from, Vec3 to) {
        const Vec2 a = OnScreen(from), b = OnScreen(to);
        Input::Get().PostMouseButton(MouseButton::Left, true, a);
        StepFrame();
        for (int step = 1; step <= 5; ++step) {
            Input::Get().PostMouseMove(glm::mix(a, b, step / 5.0f));
            StepFrame();
        }
        Input::Get().PostMouseButton(MouseButton::Left, false, b);
        StepFrame();
    }

    CompanyContent company = LoadSampleCompany();
    Object& eye = Root().AddChild("Eye");
    Camera& camera = eye.Add<Camera>();
    Object builderHolder;
    std::shared_ptr<GraveDescription> grave = std::make_shared<GraveDescription>();
    PinPlane pin{Root()};
    LettoraPlacementManager* manager = nullptr;
};

TEST_F(Gestures, AMoveFollowsThePointerStaysInsideTheBoundsAndIsSavedOnRelease) {
    manager->SetMoveMode();
    Drag(pin.plane.Position(), pin.plane.Position() + Vec3(0.1f, 0.05f, 0));
    EXPECT_THAT(pin.plane.LocalPosition(), IsAt(0.1f, 0.05f, 0));
    // The content lies on the stone and the collider with it.
    EXPECT_THAT(pin.content.size, IsAt(0.15f, 0.075f, 0.001f));
    EXPECT_THAT(pin.content.center.z, FloatNear(0.001f, 1e-5f));
    ASSERT_EQ(grave->lettoraPlacements.size(), 1);
    EXPECT_THAT(grave->lettoraPlacements[0].localPosition, IsAt(0.1f, 0.05f, 0));

    Drag(pin.plane.Position(), pin.plane.Position() + Vec3(1, 1, 0));
    EXPECT_THAT(pin.plane.LocalPosition(), IsAt(0.3f - 0.075f, 0.2f - 0.0375f, 0));
}

TEST_F(Gestures, ACentreDragScalesFastAndACornerDragSlowlyAboutTheOppositeCorner) {
    manager->SetScaleMode();
    const Vec3 centre = pin.plane.Position();
    Drag(centre + Vec3(0.02f, 0, 0), centre + Vec3(0.04f, 0, 0));
    EXPECT_THAT(pin.plane.LocalScale().x, FloatNear(1.3f, 1e-4f));

    pin.plane.SetLocalScale(kOne);
    pin.plane.SetLocalPosition(kZero);
    // Pressed at 0.93 of both half sizes; the pivot is the lower left corner, and the drag moves 22.4 mm away from
    // it.
    Drag(centre + Vec3(0.07f, 0.035f, 0), centre + Vec3(0.09f, 0.045f, 0));
    EXPECT_THAT(pin.plane.LocalScale().x, FloatNear(1.1118f, 1e-4f));
    EXPECT_THAT(pin.plane.TransformPoint({-0.075f, -0.0375f, 0}), IsAt(-0.075f, -0.0375f, 0));
}

TEST_F(Gestures, AQuarterTurnOfThePointerTurnsTheContentAnEighthTheSameWay) {
    pin.lettoraPin.allowRotate = true;
    manager->SetRotateMode();
    // 40 pixels are 58 mm here, so the press stays on the content and keeps it selected.
    const Vec2 centre = OnScreen(pin.plane.Position());
    Input::Get().PostMouseButton(MouseButton::Left, true, centre + Vec2(40, 0));
    StepFrame();
    Input::Get().PostMouseMove(centre + Vec2(0, 40));
    StepFrame();
    Input::Get().PostMouseButton(MouseButton::Left, false, centre + Vec2(0, 40));
    StepFrame();
    EXPECT_THAT(pin.plane.LocalEulerAngles().z, FloatNear(315, 1e-3f));
    // On the screen the content's right edge turned counter-clockwise, as the pointer did.
    const Vec2 before = OnScreen(pin.plane.Position() + Vec3(0.1f, 0, 0)) - centre;
    const Vec2 after = OnScreen(pin.plane.Position() + pin.plane.Right() * 0.1f) - centre;
    const float turned = std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after));
    EXPECT_THAT(glm::degrees(turned), FloatNear(45, 0.5f));
}

}  // namespace
}  // namespace velmora
