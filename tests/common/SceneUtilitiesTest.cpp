/*
 * Checks components that look after something scene-wide: a guard that leaves one event system
 * active, a manager that sets the frame rate, and a handler that moves the font camera to an
 * active pin or else to a default pose. Guard and manager act as soon as they are added to an
 * active object. The font camera handler needs its references first, so it is added to a
 * switched-off object, and once awake it is reachable through a static Instance. Destroyed objects
 * are gone after the next frame, which is why those tests step once before looking.
 */
#include "catalog/ModelContract.h"
#include "common/SceneUtilities.h"
#include "platform/device/Device.h"
#include "platform/ui/Control.h"
#include "support/Support.h"

namespace velmora {
namespace {

TEST_F(SceneTest, OfTwoGuardedEventSystemsTheFirstToWakeStepsAside) {
    runtime.RegisterScene("Menu", [](Scene& scene) {
        // When the first guard wakes it already finds two event systems and switches its own
        // object off. The second then finds only its own and stays.
        for (const char* name : {"First", "Second"}) {
            Object& system = scene.Root().AddChild(name);
            system.Add<EventSystem>();
            system.Add<EventSystemGuard>();
        }
    });
    runtime.LoadSceneNow("Menu");
    EXPECT_FALSE(Root().Child("First")->IsActiveSelf());
    EXPECT_TRUE(Root().Child("Second")->IsActiveInHierarchy());
    EXPECT_EQ(EventSystem::Current(), Root().Child("Second")->Get<EventSystem>());
}

TEST_F(SceneTest, AnEventSystemThatOutlivesTheSceneCountsToo) {
    // This one has no guard, so the guarded system in the scene is the one that has to give way.
    runtime.Kept().AddChild("Kept").Add<EventSystem>();
    Object& system = Root().AddChild("System");
    system.Add<EventSystem>();
    system.Add<EventSystemGuard>();
    EXPECT_FALSE(system.IsActiveSelf());

    Object& alone = Root().AddChild("Alone");
    // The object has no event system itself. With System switched off, the kept one is the only
    // one left, so the guard has no reason to step aside.
    alone.Add<EventSystemGuard>();
    EXPECT_TRUE(alone.IsActiveSelf()) << "one event system is as it should be";
}

TEST_F(SceneTest, TheFrameRateIsThePhonesWithVerticalSync) {
    Device::vSyncCount = 0;
    Device::targetFrameRate = 60;
    Root().AddChild("App").Add<FrameRateManager>();
    EXPECT_EQ(Device::vSyncCount, 1);
    EXPECT_EQ(Device::targetFrameRate, 30);
}

/// A font camera, its default pose, and a model with a camera pin that is switched off.
class FontCamera : public SceneTest {
protected:
    FontCamera() {
        defaultPose.SetPosition({0, 1, -3});
        pin.tag = Tags::kPinCamera;
        pin.SetLocalPosition({0.2f, 0.9f, -1.5f});
        pin.SetLocalEulerAngles({10, 0, 0});
        pin.SetActive(false);
        model.SetPosition({1, 0, 0});
    }

    FontCameraHandler& AddHandler(Object& object) {
        // Waking is when a handler claims Instance or, if that is taken, removes its own object,
        // so the fields are filled in before the object is switched on.
        object.SetActive(false);
        auto& handler = object.Add<FontCameraHandler>();
        handler.fontCamera = &camera;
        handler.fontCameraDefaultPosition = &defaultPose;
        handler.root = &model;
        object.SetActive(true);
        return handler;
    }

    Object& camera = Root().AddChild("FontCamera");
    Object& defaultPose = Root().AddChild("Default");
    Object& model = Root().AddChild("Model");
    Object& pin = model.AddChild("Front").AddChild("CameraPin");
};

TEST_F(FontCamera, ASecondHandlerRemovesItsOwnObject) {
    FontCameraHandler& first = AddHandler(Root().AddChild("Handler"));
    Object& second = Root().AddChild("Another");
    AddHandler(second);
    StepFrame();
    EXPECT_EQ(FontCameraHandler::Instance.Get(), &first);
    EXPECT_EQ(Root().Child("Another"), nullptr);
}

TEST_F(FontCamera, TheCameraGoesToTheActivePinOrElseToItsDefaultPose) {
    FontCameraHandler& handler = AddHandler(Root().AddChild("Handler"));
    handler.On2DCameraClick();
    EXPECT_THAT(camera.Position(), IsAt(0, 1, -3)) << "the only pin is switched off";
    EXPECT_EQ(handler.cameraPin.Get(), nullptr);

    pin.SetActive(true);
    handler.On2DCameraClick();
    // The model stands at (1, 0, 0) and Front adds no offset, so the pin's local (0.2, 0.9, -1.5)
    // becomes (1.2, 0.9, -1.5) in the world.
    EXPECT_THAT(camera.Position(), IsAt(1.2f, 0.9f, -1.5f));
    EXPECT_NEAR(glm::angle(camera.Rotation() * glm::inverse(pin.Rotation())), 0, 1e-4f);
    EXPECT_EQ(handler.cameraPin.Get(), &pin);
}

TEST_F(FontCamera, AHandlerWithoutItsObjectsSaysSoInsteadOfFailing) {
    FontCameraHandler& handler = AddHandler(Root().AddChild("Handler"));
    handler.root = nullptr;
    handler.On2DCameraClick();
    EXPECT_THAT(camera.Position(), IsAt(0, 1, -3)) << "no root, so no pin";

    handler.fontCameraDefaultPosition = nullptr;
    handler.On2DCameraClick();
    EXPECT_TRUE(log.Has("[FontCameraHandler] The font camera or its default pose is missing."));
}

TEST_F(FontCamera, TheInstanceGoesWithItsObject) {
    Object& object = Root().AddChild("Handler");
    AddHandler(object);
    object.Destroy();
    StepFrame();
    EXPECT_EQ(FontCameraHandler::Instance.Get(), nullptr);
    // A destroyed handler must not hold on to Instance, or this new one would take itself for a
    // second and remove its object.
    FontCameraHandler& next = AddHandler(Root().AddChild("Next"));
    EXPECT_EQ(FontCameraHandler::Instance.Get(), &next);
}

}  // namespace
}  // namespace velmora
