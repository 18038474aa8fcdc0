#include "builder/Builder.h"
#include "platform/render/Camera.h"
#include "support/Journey.h"

namespace velmora {
namespace {

OrbitCamera& Orbit() { return *Camera::Main()->Owner().Get<OrbitCamera>(); }

/// What a customer does first: look at the grave from every side, with the mouse and with the fingers.
void LookAround(Journey& journey) {
    const QPoint middle(journey.Window().width() / 2, journey.Window().height() / 2);
    journey.Shot("opened");
    EXPECT_EQ(Builder::currentGraveDescription->Label, journey.Company().GraveSingle().front()->Label);

    const float yaw = Orbit().Goal().yaw;
    journey.Drag(middle, middle + QPoint(journey.Window().width() / 4, 0));
    journey.Wait(1);
    EXPECT_GT(std::abs(Orbit().Goal().yaw - yaw), 20) << "a drag to the side turns the grave";
    EXPECT_TRUE(Orbit().IsResting());
    journey.Shot("turned");

    journey.Drag(middle - QPoint(0, journey.Window().height() / 3), middle + QPoint(0, journey.Window().height() / 3));
    journey.Wait(1);
    EXPECT_GE(Orbit().Goal().pitch, Orbit().minPitch);
    EXPECT_GT(Camera::Main()->Owner().Position().y, 0) << "the camera stays above the ground";
    journey.Shot("from-above");

    const float distance = Orbit().Goal().distance;
    journey.Wheel(middle, 3);
    journey.Wait(1);
    EXPECT_LT(Orbit().Goal().distance, distance) << "the wheel brings the grave nearer";
    journey.Shot("nearer");

    journey.pointer = Journey::Pointer::Finger;
    const int spread = journey.Window().height() / 5;
    const float near = Orbit().Goal().distance;
    journey.TwoFingers({middle - QPoint(spread, 0), middle - QPoint(spread * 2 / 3, 0)},
                       {middle + QPoint(spread, 0), middle + QPoint(spread * 2 / 3, 0)});
    journey.Wait(1);
    EXPECT_NEAR(Orbit().Goal().distance, near * 1.5f, near * 0.1f)
        << "a pinch moves the grave away as far as the fingers close";
    journey.Drag(middle, middle - QPoint(journey.Window().width() / 5, journey.Window().height() / 8));
    journey.Wait(1);
    journey.Shot("by-finger");
}

TEST(Tour, Tablet) {
    Journey journey("tour", kTablet);
    LookAround(journey);
}

TEST(Tour, Phone) {
    Journey journey("tour", kPhone);
    LookAround(journey);
}

}  // namespace
}  // namespace velmora
