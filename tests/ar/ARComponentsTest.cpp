/*
 * Checks the parts of the AR scene without a camera: which planes a ray hits, how a design is put
 * down, lifted and shifted in height, when add pins are hidden, and how photos are named and
 * saved. Planes come from a session that the test fills by hand. The placer's objects are wired
 * while inactive and then woken together. Most checks step a frame first, as the components react
 * to changes in the scene when it runs.
 */
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "ar/AddsARManager.h"
#include "ar/ObjectPlacer.h"
#include "ar/ScreenshotAR.h"
#include "builder/Builder.h"
#include "catalog/ModelContract.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// A session of the tracking that has found what the test says.
class FoundPlanes : public ARSession {
public:
    // Set directly by a test. The raycast manager reads them through Planes(), as it would those
    // of a real session.
    std::vector<ARPlane> planes;
    const std::vector<ARPlane>& Planes() const override { return planes; }
    bool IsSimulated() const override { return true; }
};

class ARComponents : public SceneTest {
protected:
    ARComponents() {
        runtime.RegisterScene("AR", [](Scene&) {});
        runtime.LoadSceneNow("AR");
    }
};

TEST_F(ARComponents, ARayCountsOnlyPlanesWhoseOutlineItCrossesNearestFirst) {
    auto& planes = Root().AddChild("Tracking").Add<FoundPlanes>();
    // A floor, and a table top turned a quarter about the vertical: 1.6 long along x once turned.
    planes.planes = {{1, kZero, {3, 3}, 0}, {2, {1, 0.75f, 0}, {0.4f, 0.8f}, 90}};
    auto& raycaster = Root().AddChild("Origin").Add<ARRaycastManager>();
    std::vector<ARRaycastHit> hits;
    // Starts at height 2, above both planes, so the table top at 0.75 is 1.25 away and the floor
    // is 2 away.
    const auto down = [](float x, float z) { return Ray{{x, 2, z}, -kUp}; };

    // Sizes count from the centre. Turned, the table top spans x from 0.2 to 1.8 and z from -0.4
    // to 0.4. So x = 1.7 hits it and then the floor, z = 0.5 misses it, and x = 3.5 is past the
    // floor's edge at 3. The last ray points up, with both planes behind or beside its path.
    for (auto [ray, ids] : {std::pair{down(1.7f, 0), std::vector<int>{2, 1}},
                            {down(1, 0.5f), {1}},
                            {down(3.5f, 0), {}},
                            {Ray{{0, 1, 0}, kUp}, {}}}) {
        // The same vector serves each ray, so Raycast has to replace its contents. Hits left from
        // the ray before would show up in the ids.
        raycaster.Raycast(ray, hits);
        std::vector<int> got;
        for (const auto& hit : hits) got.push_back(hit.planeId);
        EXPECT_EQ(got, ids) << ray.origin.x << ", " << ray.origin.z;
    }
    raycaster.Raycast(down(1.7f, 0), hits);
    EXPECT_THAT(hits.front().position, IsAt(1.7f, 0.75f, 0)) << "the design stands on the table top";
}

// Builds the objects that ObjectPlacer moves, nested so that each height has its own: Placement
// carries the mover and rotator, Tweak the slider's shift, and Design the hovering.
struct Placer {
    explicit Placer(Object& scene) {
        // Nothing wakes before the scene has wired it.
        Object& root = scene.AddChild("Wired");
        root.SetActive(false);
        Object& placement = root.AddChild("Placement");
        tweak = placement.AddChild("Tweak");
        // Starts off zero, so that a slider which forgot the starting height would be noticed.
        tweak->SetLocalPosition({0, 0.1f, 0});
        lift = tweak->AddChild("Design");
        placer = root.AddChild("Placer").Add<ObjectPlacer>();
        placer->objectParent = lift;
        placer->tweakRoot = tweak;
        placer->objectMover = placement.Add<ObjectMover>();
        placer->objectRotator = placement.Add<ObjectRotator>();
        placer->placeButton = root.AddChild("Place");
        placer->liftButton = root.AddChild("Lift");
        placer->place = placer->placeButton->Add<Button>();
        placer->screenShot = root.AddChild("Photo").Add<Button>();
        placer->placementSlider = root.AddChild("Height").Add<Slider>();
        // Wakes everything at once, when all the references above are set.
        root.SetActive(true);
    }

    Ref<Object> tweak, lift;
    Ref<ObjectPlacer> placer;
};

TEST_F(ARComponents, PuttingDownLiftingAndTheHeightSliderMoveOnlyTheirOwnParts) {
    Placer scene(Root());
    ObjectPlacer& placer = *scene.placer;
    StepFrame();
    EXPECT_THAT(scene.lift->LocalPosition(), IsAt(0, 0.2f, 0)) << "a new design hovers";
    EXPECT_FALSE(placer.place->IsInteractable()) << "there is nothing to put down or photograph yet";
    EXPECT_FALSE(placer.screenShot->IsInteractable());
    EXPECT_FALSE(placer.placementSlider->IsInteractable());

    // Any child under the design's parent counts as a design. The placer notices it on the next
    // frame and only then enables the buttons.
    scene.lift->AddChild("Grave");
    StepFrame();
    EXPECT_TRUE(placer.place->IsInteractable());
    EXPECT_TRUE(placer.screenShot->IsInteractable());

    placer.ObjectPlace();
    // Putting down takes the hover height from the design alone. The tweak root above it keeps its
    // own height, so the two do not disturb each other.
    EXPECT_THAT(scene.lift->LocalPosition(), IsAt(0, 0, 0));
    EXPECT_FALSE(placer.objectMover->IsEnabled());
    EXPECT_FALSE(placer.objectRotator->IsEnabled());
    EXPECT_FALSE(placer.placeButton->IsActiveSelf());
    EXPECT_TRUE(placer.liftButton->IsActiveSelf());
    // The range is half a metre either way from where the tweak root began, 0.1 up.
    placer.verticalRange = 0.5f;
    EXPECT_TRUE(placer.placementSlider->IsInteractable());
    // The middle of the slider, 0.5, is the starting height. The result is 0.1 + (value - 0.5) * 2
    // * 0.5, so 0 gives -0.4, 1 gives 0.6 and 0.75 gives 0.35.
    for (auto [value, height] : {std::pair{0.0f, -0.4f}, {1.0f, 0.6f}, {0.75f, 0.35f}}) {
        placer.placementSlider->move(value);
        EXPECT_THAT(scene.tweak->LocalPosition(), IsAt(0, height, 0)) << value;
    }

    // The slider was left at 0.75. Its return to the middle and the tweak root's return to 0.1
    // have to agree, or the next move would make the design jump.
    placer.ResetPlacerToDefault();
    EXPECT_EQ(placer.placementSlider->Value(), 0.5f);
    EXPECT_THAT(scene.tweak->LocalPosition(), IsAt(0, 0.1f, 0));
    EXPECT_THAT(scene.lift->LocalPosition(), IsAt(0, 0.2f, 0));
    EXPECT_TRUE(placer.objectMover->IsEnabled());
    EXPECT_TRUE(placer.placeButton->IsActiveSelf());
    EXPECT_FALSE(placer.liftButton->IsActiveSelf());
}

TEST_F(ARComponents, AddPinsHideOnlyWhenTheAddsWereOff) {
    for (int state : {Builder::kAddsOff, Builder::kAddsOnWithAdd, Builder::kAddsOnWithoutAdd}) {
        Object& design = Root().AddChild("Design");
        std::vector<Object*> pins;
        for (AddSlot slot : kAddSlots) {
            // Each pin sits a level below the design's own children, so the manager has to look
            // deeper than those.
            pins.push_back(&design.AddChild("Part").AddChild(Tags::kAddPin[slot]));
            pins.back()->tag = Tags::kAddPin[slot];
        }
        Builder::lastAddsState = state;
        // The parent is set before the frame runs, so the manager has it when it looks for the
        // pins.
        design.Add<AddsARManager>()._AddsParent = design;
        StepFrame();
        for (Object* pin : pins) EXPECT_EQ(pin->IsActiveSelf(), state != Builder::kAddsOff) << state;
        EXPECT_EQ(Builder::lastAddsState, state) << "the 3D scene reads it when the user goes back";
        // Destroyed at once and not at the end of a frame, so the next state starts without this
        // design and its manager.
        design.DestroyImmediate();
    }
}

TEST(ARPhoto, TwoPhotosInOneSecondAskForOneNameAndTheGalleryKeepsBoth) {
    const QDateTime time(QDate(2025, 3, 1), QTime(14, 5, 9, 120));
    EXPECT_EQ(ScreenshotAR::FileName(time), "Image2025-03-01_14-05-09.png");
    // 9.120 seconds plus 800 ms is 9.920, still the same second. The name has no milliseconds, so
    // both photos ask for the same one.
    EXPECT_EQ(ScreenshotAR::FileName(time.addMSecs(800)), ScreenshotAR::FileName(time));

    QTemporaryDir data;
    Device::SetDataRoot(data.path());
    QStringList answered;
    for (const char* bytes : {"first", "second"}) {
        Gallery::SaveImage(bytes, "Velmora", "Image2025-03-01_14-05-09.png",
                           [&](bool saved, const QString& path) { answered.append(saved ? path : "not saved"); });
    }
    // An image without bytes is answered with a failure. The other one has its album and name cut
    // down to their last parts, so the leading dots cannot lead out of the Pictures folder.
    for (const char* bytes : {"", "elsewhere"}) {
        Gallery::SaveImage(bytes, "../Velmora", "../../Image.png",
                           [&](bool saved, const QString& path) { answered.append(saved ? path : "not saved"); });
    }
    EXPECT_TRUE(answered.isEmpty()) << "the gallery answers later";
    // The answers wait in the event loop and arrive in the order of the calls, which lets the list
    // below be compared as a whole.
    QCoreApplication::processEvents();
    const QString album = data.path() + "/Pictures/Velmora/";
    EXPECT_EQ(answered, QStringList({album + "Image2025-03-01_14-05-09.png", album + "Image2025-03-01_14-05-09 (2).png",
                                     "not saved", album + "Image.png"}));
    QFile first(answered[0]);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), "first") << "nothing is overwritten";
    Device::SetDataRoot({});
}

}  // namespace
}  // namespace velmora
