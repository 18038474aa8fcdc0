/*
 * Checks the arithmetic behind moving, scaling and turning an inscription, and the saving of its
 * placement, by calling the rule functions directly with no pointer input. The first fixture feeds
 * one pin's plane, content box and bounds to the clamping, and tests then change the box or pose
 * and ask again. The free tests need no scene and pass plain numbers. The last two fixtures also
 * set static state of the cache and the builder, which the snapping and saving read, so that state
 * must be in place before each call.
 */
#include "builder/Builder.h"
#include "inscription/placement/PlacementRules.h"
#include "inscription/state/LettoraCache.h"
#include "support/Pins.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::FloatEq;
using testing::FloatNear;

/// A pin whose bounds are 0.6 x 0.4 about its origin and whose content is 0.2 x 0.1; the pin itself stands turned in
/// the world, which no result may notice.
class Clamping : public SceneTest {
protected:
    Clamping() {
        pin.pin.SetPosition({0.4f, 1.1f, -0.2f});
        pin.pin.SetRotation(FromEuler({-10, 30, 0}));
    }

    // Asked and returned positions are local to the pin, like the plane's local position. The
    // result depends on the plane's turn and scale and on the content box at the moment of the
    // call, so a test sets those first.
    Vec3 Clamp(Vec3 asked) { return ClampInsideBounds(pin.plane, pin.content, pin.bounds, asked); }

    PinPlane pin{Root()};
};

// Upright at scale 1 the centre may go to 0.3 - 0.1 = 0.2 across and 0.2 - 0.05 = 0.15 up. At half
// scale the box shrinks too, which gives 0.25 and 0.175. The depth asked for passes through
// unchanged, even 0.3.
TEST_F(Clamping, TheContentStaysInsideItsBoundsTurnedAsItIs) {
    struct Case {
        float turn;
        float scale;
        Vec3 asked, kept;
    };
    // Half extents 0.1 and 0.05; turned by 90° they change places, and at 45° both reach 0.15 x 0.7071.
    const Case cases[] = {
        {0, 1, {0.1f, -0.05f, 0.02f}, {0.1f, -0.05f, 0.02f}},
        {0, 1, {1, 1, 0.02f}, {0.2f, 0.15f, 0.02f}},
        {0, 1, {-1, -1, 0.3f}, {-0.2f, -0.15f, 0.3f}},
        {90, 1, {1, 1, 0.02f}, {0.25f, 0.1f, 0.02f}},
        {45, 1, {1, -1, 0.02f}, {0.3f - 0.106066f, -0.2f + 0.106066f, 0.02f}},
        {0, 0.5f, {1, 1, 0.02f}, {0.25f, 0.175f, 0.02f}},
    };
    for (const Case& c : cases) {
        pin.plane.SetLocalEulerAngles({0, 0, c.turn});
        pin.plane.SetLocalScale(Vec3(c.scale));
        EXPECT_THAT(Clamp(c.asked), IsAt(c.kept.x, c.kept.y, c.kept.z))
            << c.turn << "° at " << c.scale << ", asked " << c.asked.x << ", " << c.asked.y;
    }
}

// The limits apply to the middle of the box, not to the plane's origin. That middle may reach
// ±0.2, and taking off its offset of 0.05 leaves the plane a range from -0.25 to 0.15.
TEST_F(Clamping, ContentBesideThePlanesOriginIsKeptInByItsOwnCentre) {
    // The layout is shifted 5 cm to the right on its plane, so the plane itself may go only 15 cm right.
    pin.content.center = {0.05f, 0, 0};
    EXPECT_THAT(Clamp({1, 0, 0}), IsAt(0.15f, 0, 0));
    EXPECT_THAT(Clamp({-1, 0, 0}), IsAt(-0.25f, 0, 0));
}

TEST_F(Clamping, AnInscriptionLeaningInItsBoundsIsKeptInWhereverItsBendLies) {
    // The content's depth is where its bend lies before or behind the plane, which depends on what the plane was
    // last bent onto. A plane leaning back 30° in its bounds must stand in the same place however deep it is bent.
    pin.plane.SetLocalEulerAngles({30, 0, 0});
    pin.content.center = {0.05f, 0, 0};
    // The flat box sets the reference: 0.2 - 0.05 = 0.15 both across and up. The lean does not
    // shorten the half height of 0.05 to 0.05 x cos 30° = 0.043, which would let the plane rise to
    // 0.157.
    const Vec3 flat = Clamp({1, 1, 0.02f});
    EXPECT_THAT(flat, IsAt(0.15f, 0.15f, 0.02f));
    for (float depth : {-0.03f, 0.01f, 0.036f}) {
        pin.content.center.z = depth;
        EXPECT_THAT(Clamp({1, 1, 0.02f}), IsAt(flat.x, flat.y, flat.z)) << depth;
    }
}

// The limits cross when the content is too wide: -0.3 + 0.4 = 0.1 and 0.3 - 0.4 = -0.1. The lower
// limit is compared first, so 0 and 0.05, which lie above the upper limit as well, still give 0.1.
// Only a position past 0.1 reaches the upper comparison.
TEST_F(Clamping, ContentWiderThanItsBoundsSticksToTheLowerLimitFromBelowAndToTheUpperOtherwise) {
    // 0.8 wide in 0.6: the lower limit is 0.1 and the upper -0.1.
    pin.content.size = {0.8f, 0.1f, 0.001f};
    for (auto [asked, kept] : {std::pair{-0.5f, 0.1f}, {0.0f, 0.1f}, {0.05f, 0.1f}, {0.5f, -0.1f}}) {
        EXPECT_THAT(Clamp({asked, 0, 0}).x, FloatNear(kept, 1e-6f)) << asked;
    }
}

// Each side allows bounds over content, and the smaller ratio wins: 0.6 / 0.2 = 3 against 0.4 /
// 0.1 = 4. With the sides swapped it is 6 against 2.
TEST_F(Clamping, TheLargestScaleFillsTheTighterSideOfTheBounds) {
    EXPECT_THAT(MaxScaleInBounds(pin.plane, pin.content, pin.bounds), FloatNear(3, 1e-5f));
    pin.content.size = {0.1f, 0.2f, 0.001f};
    EXPECT_THAT(MaxScaleInBounds(pin.plane, pin.content, pin.bounds), FloatNear(2, 1e-5f));
    // A scaled model scales its pins' bounds and planes alike.
    pin.pin.SetLocalScale(Vec3(2));
    EXPECT_THAT(MaxScaleInBounds(pin.plane, pin.content, pin.bounds), FloatNear(2, 1e-5f));
    // Content without width or height limits nothing, so the answer is infinity and callers must
    // accept it as a maximum.
    pin.content.size = {0, 0, 0.001f};
    EXPECT_EQ(MaxScaleInBounds(pin.plane, pin.content, pin.bounds), std::numeric_limits<float>::infinity());
}

TEST_F(Clamping, TheOutlineFramesTheContentBoxJustInFrontOfItAndFollowsItsSize) {
    LettoraOutline& outline = pin.plane.Add<LettoraOutline>();
    StepFrame();
    EXPECT_FALSE(outline.IsShown());
    outline.Show();
    EXPECT_TRUE(outline.IsShown());
    const Object& line = *pin.plane.Child("Outline");
    // The mesh is looked up again at every call, so the bounds are those of the mesh in use after
    // the latest frame.
    const auto frame = [&] { return line.Get<Renderer>()->mesh->LocalBounds(); };
    EXPECT_THAT(frame().Min(), IsAt(-0.1f, -0.05f, 0.001f));
    EXPECT_THAT(frame().Max(), IsAt(0.1f, 0.05f, 0.001f));

    // A new layout resizes the box.
    pin.content.center = {0.01f, 0, 0};
    pin.content.size = {0.3f, 0.12f, 0.001f};
    // The outline takes up the changed box in the frame step, so the bounds are read after it.
    // Across they are 0.01 - 0.15 = -0.14 and 0.01 + 0.15 = 0.16.
    StepFrame();
    EXPECT_THAT(frame().Min(), IsAt(-0.14f, -0.06f, 0.001f));
    EXPECT_THAT(frame().Max(), IsAt(0.16f, 0.06f, 0.001f));
    outline.Hide();
    EXPECT_FALSE(outline.IsShown());
}

TEST(ScaleClamp, BelowTheMinimumGivesTheMinimumElseAboveTheMaximumTheMaximum) {
    struct Case {
        float scale, min, max, clamped;
    };
    // Bounds too small for the smallest scale allow only the largest scale that fits them, whatever is asked: the
    // content stays inside its place, and clamping it again does not move it back and forth.
    for (Case c : {Case{0.3f, 0.5f, 1, 0.5f},
                   {0.7f, 0.5f, 1, 0.7f},
                   {2, 0.5f, 1, 1},
                   {0.45f, 0.5f, 0.4f, 0.4f},
                   {0.3f, 0.5f, 0.4f, 0.4f},
                   {0.5f, 0.5f, 0.4f, 0.4f},
                   {2, 0.5f, 0.4f, 0.4f}}) {
        const float clamped = ClampScaleValue(c.scale, c.min, c.max);
        EXPECT_EQ(clamped, c.clamped) << c.scale << " in " << c.min << ".." << c.max;
        EXPECT_EQ(ClampScaleValue(clamped, c.min, c.max), clamped)
            << "again, " << c.scale << " in " << c.min << ".." << c.max;
    }
    // The tolerance grows with the values compared. Neighbouring floats at 1, about 1.2e-7 apart,
    // count as equal, while 1e-30 differs from 0.
    EXPECT_FALSE(ScaleDiffers(1, std::nextafter(1.0f, 2.0f)));
    EXPECT_TRUE(ScaleDiffers(1, 1.0001f));
    EXPECT_TRUE(ScaleDiffers(0, 1e-30f));
}

TEST(PlaneCollider, TakesTheSizeOfTheLaidOutFieldsInTrueMillimetres) {
    // The 2048 canvas spans the 0.3 m plane: a layout 1024 x 512 wide is 150 x 75 mm, and 100 units of offset to
    // the right move the box 14.65 mm left.
    Object plane;
    BoxCollider& collider = plane.Add<BoxCollider>();
    collider.size = {1, 1, 0.004f};
    collider.center = {0.5f, 0.02f, 0.003f};
    LettoraBlock block;
    block.totalFieldsWidth = 1024;
    block.totalFieldsHeight = 512;
    block.contentOffsetX = 100;
    // Only the width, the height and the sideways centre are taken from the layout: 100 / 2048 x
    // 0.3 = 0.01465, with the sign turned. The old sideways centre of 0.5 is replaced, not added
    // to. The box's depth and the other two parts of its centre stay as they were.
    FitColliderToLayout(collider, PlaneQuad()->LocalBounds(), block, 2048);
    EXPECT_THAT(collider.size, IsAt(0.15f, 0.075f, 0.004f));
    EXPECT_THAT(collider.center, IsAt(-0.0146484f, 0.02f, 0.003f));
}

TEST(DragPlane, APointerRayMeetsItOnlyInFrontAndNeverAlongIt) {
    // The plane z = 0.5.
    const Vec3 normal = kForward;
    // A point p is on the plane when dot(normal, p) + distance is 0, so z = 0.5 needs a distance
    // of -0.5.
    const float distance = -0.5f;
    EXPECT_THAT(*MeetPlane({{0.1f, 0.2f, 2}, {0, 0, -1}}, normal, distance), IsAt(0.1f, 0.2f, 0.5f));
    EXPECT_FALSE(MeetPlane({{0, 0, 2}, {0, 0, 1}}, normal, distance));
    // A ray along the plane has no component towards it, so there is no distance to divide out and
    // the result is empty.
    EXPECT_FALSE(MeetPlane({{0, 0, 2}, {1, 0, 0}}, normal, distance));
}

// A difference beyond half a turn is wrapped by 360: from 170 to -170 is -340, which becomes 20.
// Exactly half a turn comes out as +180 whichever way it is asked, so results lie above -180 and
// up to 180.
TEST(Turning, ThePointerTurnsByTheShortestWay) {
    for (auto [from, to, turn] : {std::tuple{0.0f, 90.0f, 90.0f},
                                  {170.0f, -170.0f, 20.0f},
                                  {-170.0f, 170.0f, -20.0f},
                                  {10.0f, -170.0f, 180.0f},
                                  {-90.0f, 90.0f, 180.0f}}) {
        EXPECT_THAT(ShortestTurn(from, to), FloatNear(turn, 1e-4f)) << from << " to " << to;
    }
}

TEST(CornerScaling, StartsOnlyInTheOuterPartOfBothHalfSizesAndHoldsTheOppositeCorner) {
    Object plane;
    BoxCollider& content = plane.Add<BoxCollider>();
    content.size = {0.2f, 0.1f, 0.001f};
    content.center = {0.01f, 0, 0.005f};
    // u and v are 0.7 and 0.8 of the half sizes: a corner drag about the lower left corner.
    EXPECT_THAT(*OppositeCorner(content, {0.01f + 0.07f, 0.04f, 0}, 0.65f), IsAt(0.01f - 0.1f, -0.05f, 0.005f));
    EXPECT_THAT(*OppositeCorner(content, {0.01f - 0.09f, -0.04f, 0}, 0.65f), IsAt(0.11f, 0.05f, 0.005f));
    EXPECT_FALSE(OppositeCorner(content, {0.01f + 0.06f, 0.04f, 0}, 0.65f));
    EXPECT_FALSE(OppositeCorner(content, {0.01f + 0.09f, 0.02f, 0}, 0.65f));
    // An empty box has no half sizes to measure by, so no press on it counts as a corner.
    content.size = {};
    EXPECT_FALSE(OppositeCorner(content, {0, 0, 0}, 0.65f));
}

// Only the part of the movement along the line from the pivot to the press counts, times the
// speed. The first drag goes 0.02 outward and 0.05 sideways, so the scale is 1 + 0.02 x 15 = 1.3.
// Moving 0.02 inward at speed 5 gives 0.9.
TEST(DragScaling, GrowsWithTheMovementAwayFromThePivot) {
    const Vec3 pivot = kZero, start{0.1f, 0, 0};
    EXPECT_THAT(DraggedScale(1, pivot, start, {0.12f, 0.05f, 0}, 15), FloatNear(1.3f, 1e-5f));
    EXPECT_THAT(DraggedScale(1, pivot, start, {0.08f, 0, 0}, 5), FloatNear(0.9f, 1e-5f));
    // Pressed on the pivot itself, any movement grows it.
    EXPECT_THAT(DraggedScale(1, pivot, pivot, {-0.03f, 0.04f, 0}, 15), FloatNear(1.75f, 1e-5f));
}

class FrameSteps : public SceneTest {
protected:
    FrameSteps() {
        // This local description hides the fixture's pin of the same name inside the constructor.
        CompanyLettoraDescriptionSO::PhotoFrameDescription frame;
        frame.actualRealWidth = 10;
        frame.useSnapScaling = true;
        frame.sizeSteps = {{"8 cm", 8}, {"10 cm", 10}, {"12 cm", 12}};
        catalog.PhotoFrames = {{}, frame};
        // The key 1 belongs to the pin "photoframe-1", and the value 1 picks the second catalog
        // entry, the one with the steps.
        LettoraCache::actualPhotoframeIndex[1] = 1;
    }

    CompanyLettoraDescriptionSO catalog;
    PinPlane frame{Root(), LettoraPin::PinContentType::PhotoFrame, "photoframe-1"};
};

// A scale is turned into a width through the real width of 10 cm, and the nearest step gives the
// scale back. For 1.11 that is 11.1 cm, which is 0.9 from 12 and 1.1 from 10, so 1.2. The step
// index is overwritten each time, as the last case shows by going from 2 back to 0.
TEST_F(FrameSteps, APhotoFrameSnapsToTheNearestSizeStepAndKeepsIt) {
    for (auto [scale, snapped, step] :
         {std::tuple{0.5f, 0.8f, 0}, {0.95f, 1.0f, 1}, {1.11f, 1.2f, 2}, {0.85f, 0.8f, 0}}) {
        EXPECT_THAT(SnapToFrameSize(scale, frame.lettoraPin, &catalog), FloatNear(snapped, 1e-6f)) << scale;
        EXPECT_EQ(LettoraCache::actualPhotoframeStepIndex[1], step) << scale;
    }
}

TEST_F(FrameSteps, OtherContentAndUnknownFramesScaleFreely) {
    // The steps are measured from the pin's own default scale.
    frame.lettoraPin.defaultLocalScale = Vec3(2);
    // 1.9 over the default of 2 is 0.95, so 9.5 cm, which snaps to 10 cm and returns as 1.0 x 2.
    // The calls below would give 1.6 for 0.93 if they snapped, so an unchanged 0.93 shows that
    // they do not.
    EXPECT_THAT(SnapToFrameSize(1.9f, frame.lettoraPin, &catalog), FloatNear(2.0f, 1e-6f));
    EXPECT_THAT(SnapToFrameSize(0.93f, frame.lettoraPin, nullptr), FloatEq(0.93f));
    frame.lettoraPin.pinId = "lettora-1";
    EXPECT_THAT(SnapToFrameSize(0.93f, frame.lettoraPin, &catalog), FloatEq(0.93f));
    frame.lettoraPin.pinId = "photoframe-1";
    // The catalog has two entries, so index 5 is out of range and must be caught before the
    // lookup. Index 0 below is in range but picks the blank entry.
    LettoraCache::actualPhotoframeIndex[1] = 5;
    EXPECT_THAT(SnapToFrameSize(0.93f, frame.lettoraPin, &catalog), FloatEq(0.93f));
    LettoraCache::actualPhotoframeIndex[1] = 0;
    EXPECT_THAT(SnapToFrameSize(0.93f, frame.lettoraPin, &catalog), FloatEq(0.93f));
}

/// A grave record and a memorial record, and a builder that has the memorial shown or not.
class PlacementSave : public SceneTest {
protected:
    PlacementSave() {
        Builder::Instance = builderHolder.Add<Builder>();
        Builder::currentGraveDescription = grave;
        Builder::currentMemorialDescription = memorial;
        pin.plane.SetLocalPosition({0.05f, -0.02f, 0.01f});
        pin.plane.SetLocalEulerAngles({0, 0, 30});
        pin.plane.SetLocalScale(Vec3(0.8f));
    }

    Object builderHolder;
    std::shared_ptr<GraveDescription> grave = std::make_shared<GraveDescription>();
    std::shared_ptr<MemorialDescription> memorial = std::make_shared<MemorialDescription>();
    PinPlane pin{Root()};
};

TEST_F(PlacementSave, GoesToTheGraveUnlessAMemorialIsShownAndThePinDoesNotKeepToTheGrave) {
    struct Case {
        bool memorialShown, keepsToGrave;
        int onGrave, onMemorial;
    };
    for (Case c : {Case{false, false, 1, 0}, {true, false, 0, 1}, {true, true, 1, 0}}) {
        // Both records are emptied in each round, so a count of 1 can only come from this round's
        // save.
        grave->RemoveAllPlacementData();
        memorial->RemoveAllPlacementData();
        Builder::Instance->isMemorialInScene = c.memorialShown;
        pin.lettoraPin.forceUseGraveToSavePosition = c.keepsToGrave;
        SavePinPlacement(pin.lettoraPin, false);
        EXPECT_EQ(grave->lettoraPlacements.size(), c.onGrave) << c.memorialShown << c.keepsToGrave;
        EXPECT_EQ(memorial->lettoraPlacements.size(), c.onMemorial) << c.memorialShown << c.keepsToGrave;
    }
    // The last case kept to the grave, so its entry is still there to be read.
    const LettoraPlacementData& saved = grave->lettoraPlacements[0];
    EXPECT_EQ(saved.pinId, "lettora-0");
    EXPECT_THAT(saved.localPosition, IsAt(0.05f, -0.02f, 0.01f));
    EXPECT_THAT(saved.localRotation, IsAt(0, 0, 30));
    EXPECT_THAT(saved.localScale, IsAt(0.8f, 0.8f, 0.8f));
    EXPECT_TRUE(log.lines.isEmpty());
}

// An entry is found by the pin's id together with its variant flag. The plain entry therefore
// keeps its first position, while the third save replaces the variant's 0.1 by 0.12 instead of
// adding another entry.
TEST_F(PlacementSave, AVariantPinWritesItsOwnEntryAndLaterSavesUpdateIt) {
    Builder::Instance->isMemorialInScene = true;
    SavePinPlacement(pin.lettoraPin, false);
    pin.lettoraPin.useVariantPlacementData = true;
    pin.plane.SetLocalPosition({0, 0.1f, 0});
    SavePinPlacement(pin.lettoraPin, false);
    pin.plane.SetLocalPosition({0, 0.12f, 0});
    SavePinPlacement(pin.lettoraPin, false);
    ASSERT_EQ(memorial->lettoraPlacements.size(), 2);
    EXPECT_FALSE(memorial->lettoraPlacements[0].useVariantPlacementData);
    EXPECT_THAT(memorial->lettoraPlacements[0].localPosition, IsAt(0.05f, -0.02f, 0.01f));
    EXPECT_TRUE(memorial->lettoraPlacements[1].useVariantPlacementData);
    EXPECT_THAT(memorial->lettoraPlacements[1].localPosition, IsAt(0, 0.12f, 0));
}

TEST_F(PlacementSave, KeepsTheColouringOnlyWhenAsked) {
    auto material = std::make_shared<Material>();
    material->Set("_Color", Color{0.8f, 0.6f, 0.2f, 1});
    material->Set("_Metallic", 0.9f);
    material->Set("_Smoothness", 0.7f);
    material->SetTextureOffset("_MainTex", {0, 0.25f});
    pin.renderer.SetSharedMaterial(material);
    // Saved without colouring, the entry stays white although the material is already set. The
    // second save fills the colouring into the same entry.
    SavePinPlacement(pin.lettoraPin, false);
    EXPECT_EQ(grave->lettoraPlacements[0].overlayColor, kWhite);
    SavePinPlacement(pin.lettoraPin, true);
    const LettoraPlacementData& saved = grave->lettoraPlacements[0];
    EXPECT_EQ(saved.overlayColor, (Color{0.8f, 0.6f, 0.2f, 1}));
    EXPECT_EQ(saved.metallic, 0.9f);
    EXPECT_EQ(saved.smoothness, 0.7f);
    EXPECT_EQ(saved.texOffest, Vec2(0, 0.25f));
}

TEST_F(PlacementSave, NothingIsWrittenWhileADesignIsRestoredOrWithoutARecord) {
    LettoraCache::restoreSavedDesignLettora = true;
    SavePinPlacement(pin.lettoraPin, true);
    // The flag is cleared first, so that the second save is held back by the missing record alone.
    // No memorial is shown, and the save does not turn to the memorial record when the grave's is
    // absent.
    LettoraCache::restoreSavedDesignLettora = false;
    Builder::currentGraveDescription = nullptr;
    SavePinPlacement(pin.lettoraPin, true);
    EXPECT_TRUE(grave->lettoraPlacements.empty());
    EXPECT_TRUE(memorial->lettoraPlacements.empty());
}

}  // namespace
}  // namespace velmora
