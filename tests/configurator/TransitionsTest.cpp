/*
 * Plays the configurator's screen transitions from start to end in the sample company's 3D scene.
 * A tap or click starts one, the busy flag rises at once, and the mode changes only later, behind
 * the overlay, so the tests look both before and after Settle(). Other tests cover the detail
 * view's zoom and framing, and the return from the editor through a static flag that outlives the
 * scene. The last test takes long random walks over the controls and calls ExpectConsistent after
 * each step and on each frame of a transition.
 */
#include <random>

#include "common/StaticMethods.h"
#include "configurator/ScreenFixture.h"
#include "inscription/state/LettoraCache.h"
#include "platform/input/Orbit.h"

namespace velmora {
namespace {

using Mode = ConfiguratorManager::Mode;

class Transitions : public ScreenTest {
protected:
    // 1 while the overlay covers the screen, 0 once it has cleared.
    float OverlayAlpha() { return Exposed<Object>("overlay").Get<Image>()->GetColor().a; }
    float FieldOfView() { return Camera::Main()->fieldOfView; }
};

TEST_F(Transitions, ATapOnAnAddOpensItsListBehindTheOverlayWithTheCameraAtItsMarker) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    Object& add = LeftAdd();
    Tap(*add.GetInChildren<BoxCollider>());
    EXPECT_TRUE(screen.IsTransitionBusy());
    // The tap has only started the overlay; the mode must not change while the customer can still
    // see the old screen.
    EXPECT_EQ(screen.CurrentMode(), Mode::None);
    Settle();
    EXPECT_FALSE(screen.IsTransitionBusy());
    EXPECT_EQ(screen.CurrentMode(), Mode::AddLeft);
    EXPECT_EQ(OverlayAlpha(), 0);
    EXPECT_EQ(Items().size(), Company().AddsLeft().size() - 1);
    // An enabled orbit would go on placing the camera itself, so it is off while the camera stands
    // at the pin's marker and comes back when the list closes.
    EXPECT_FALSE(Root().GetInChildren<OrbitCamera>()->IsEnabled());
    EXPECT_THAT(Camera::Main()->Owner().Position(),
                IsAt(screen.pinCamera->Position().x, screen.pinCamera->Position().y, screen.pinCamera->Position().z));

    // The memorial is tested against the add layer while an add list is open; tapping the same add plays nothing.
    Tap(*TheBuilder().sizeColliderMemorial);
    EXPECT_EQ(screen.CurrentMode(), Mode::AddLeft);
    Tap(*Root().FindByTag(Tags::kAddPin[AddSlot::Left])->Children().front()->GetInChildren<BoxCollider>());
    EXPECT_FALSE(screen.IsTransitionBusy());

    TapEmptySky();
    EXPECT_TRUE(screen.IsTransitionBusy());
    Settle();
    EXPECT_EQ(screen.CurrentMode(), Mode::None);
    EXPECT_TRUE(Root().GetInChildren<OrbitCamera>()->IsEnabled());
}

TEST_F(Transitions, AskingTwiceForAMissingArSceneStartsOneLoadAndLeavesTheScreenUsable) {
    // A company may name an AR scene that the app does not have; its button is then not offered.
    Company().scene_AR = "Elsewhere";
    ConfiguratorManager& screen = Enter(kSingleGrave);
    EXPECT_FALSE(Exposed<Button>("arButton").Owner().IsActiveSelf());
    // Called directly because the button is hidden. The second call arrives while the first one's
    // transition is still running and must be dropped, which the single log line below confirms.
    screen.LoadAR();
    screen.LoadAR();
    Settle();
    EXPECT_EQ(log.lines.filter("There is no scene \"Elsewhere\"").size(), 1);
    EXPECT_FALSE(screen.IsTransitionBusy());
    EXPECT_EQ(OverlayAlpha(), 0);
    // A transparent overlay that still caught rays would block the whole screen, so a failed load
    // has to release this as well as the alpha.
    EXPECT_FALSE(Exposed<Object>("overlay").Get<Image>()->IsRaycastTarget());
    CategoryButton(0).click();
    EXPECT_EQ(screen.CurrentMode(), Mode::MaterialMain);
}

TEST_F(Transitions, WithoutTheOverlayImagesNothingIsCoveredAndTheActionDoesNotRun) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    Object& add = LeftAdd();
    // Losing the logo alone is enough to refuse the transition. The action is then skipped, not
    // run uncovered, and the busy flag must not stay set, or later presses would be ignored.
    screen.overlayLogo = nullptr;
    Tap(*add.GetInChildren<BoxCollider>());
    Settle();
    EXPECT_TRUE(log.Has("[ConfiguratorManager] Overlay image/logo is missing."));
    EXPECT_EQ(screen.CurrentMode(), Mode::None);
    EXPECT_FALSE(screen.IsTransitionBusy());
}

TEST_F(Transitions, TheDetailViewNarrowsTheViewExceptInAnAddsCloseUp) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    Button& detail = CategoryButton(ConfiguratorManager::kDetailViewButton);
    detail.click();
    Advance(0.6f);
    // 30 degrees in the detail view against 60 outside it; 0.6 s is enough for the zoom either
    // way.
    EXPECT_FLOAT_EQ(FieldOfView(), 30);
    EXPECT_TRUE(screen.isDetailView);
    EXPECT_FALSE(Exposed<Toggle>("memorialToggle").IsInteractable());
    detail.click();
    Advance(0.6f);
    EXPECT_FLOAT_EQ(FieldOfView(), 60);

    Tap(*LeftAdd().GetInChildren<BoxCollider>());
    Settle();
    ASSERT_EQ(screen.CurrentMode(), Mode::AddLeft);
    // In an add's close-up the choice is only remembered: actualFOV becomes 30 while the camera
    // keeps 60. Leaving the close-up applies it, as the last line shows.
    screen.OnButtonDetailView();
    Advance(0.6f);
    EXPECT_FLOAT_EQ(FieldOfView(), 60);
    EXPECT_EQ(screen.actualFOV, 30);
    TapEmptySky();
    Settle();
    EXPECT_FLOAT_EQ(FieldOfView(), 30);
}

TEST_F(Transitions, AMemorialPlacedDuringTheDetailViewLeavesTheMemorialToggleAsItWas) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    Toggle& toggle = Exposed<Toggle>("memorialToggle");
    CategoryButton(ConfiguratorManager::kDetailViewButton).click();
    Advance(0.6f);
    ASSERT_TRUE(screen.isDetailView);
    // Both states are tried, because a placement that simply enabled or disabled the toggle would
    // pass with one of them.
    for (const bool usable : {false, true}) {
        toggle.SetInteractable(usable);
        TheBuilder().ChangeMemorial(1);
        EXPECT_TRUE(TheBuilder().isMemorialInScene);
        EXPECT_EQ(toggle.IsInteractable(), usable);
    }
    CategoryButton(ConfiguratorManager::kDetailViewButton).click();
    Advance(0.6f);
    EXPECT_TRUE(toggle.IsInteractable()) << "leaving the close-up gives it back";
    TheBuilder().ChangeMemorial(0);
    EXPECT_TRUE(toggle.IsInteractable());
}

TEST_F(Transitions, TheDetailViewShowsTheWholeMemorialHoweverNearOrFarTheCustomerHadBrought) {
    Enter(kSingleGrave);
    OrbitCamera& orbit = *Camera::Main()->Owner().Get<OrbitCamera>();
    const BoxCollider& memorial = *TheBuilder().sizeColliderMemorial;
    // The nearest and farthest distances the orbit allows; whatever lies between starts from a
    // milder position.
    for (const float distance : {orbit.minDistance, orbit.maxDistance}) {
        orbit.JumpTo({0, 20, distance});
        Button& detail = CategoryButton(ConfiguratorManager::kDetailViewButton);
        detail.click();
        Advance(1.5f);
        const Bounds box = memorial.WorldBounds();
        // Started at the opposite ends of the 0 to 1 range, so that corners inside the picture
        // replace both.
        float lowest = 1, highest = 0;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the corner's number choose the signs of x, y and z: corner 5,
            // binary 101, is (1, -1, 1). The eight numbers give the eight corners of the box.
            const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const Vec3 seen = Camera::Main()->WorldToScreenPoint(box.center + sign * box.extents);
            const float height = seen.y / Runtime::Get().screenSize.y;
            lowest = std::min(lowest, height), highest = std::max(highest, height);
            // A positive depth means the corner is in front of the camera; without this, the
            // screen position of a point behind it could pass for a visible one.
            EXPECT_GT(seen.z, 0) << distance;
            EXPECT_GE(seen.x, 0) << distance;
            EXPECT_LE(seen.x, Runtime::Get().screenSize.x) << distance;
        }
        EXPECT_GE(lowest, 0) << "from " << distance << " m, the foot is in the picture";
        EXPECT_LE(highest, 1) << "from " << distance << " m, the top is in the picture";
        EXPECT_GT(highest - lowest, 0.5f) << "from " << distance << " m, the memorial fills the close-up";
        detail.click();
        // Lets the zoom return before the next distance is set, so the second round also starts
        // outside the detail view.
        Advance(0.6f);
    }
}

TEST(CloseUpDistance, FitsTheTallerOfTheMemorialsHeightAndItsWidthForTheFreeShape) {
    // tan 15 degrees is 0.26795; with 15 % of air a metre's half height needs 0.5 x 1.15 / 0.26795 = 2.146 m, and
    // the camera stands that far from the memorial's face, half its depth in front of its middle.
    for (auto [size, free, distance] : {std::tuple{Vec3(0.6f, 1, 0.1f), Vec2(1000, 700), 2.196f},
                                        {Vec3(2, 1, 0.1f), Vec2(666, 325), 2.196f},
                                        {Vec3(3, 1, 0.1f), Vec2(666, 325), 3.19f}})
        EXPECT_NEAR(CloseUpDistance(size, 30, free), distance, 0.01f) << size.x << " m wide";
}

TEST_F(Transitions, ReturningFromTheEditorShowsTheCoveredScreenForHalfASecondThenTheInscriptionMode) {
    Enter(kSingleGrave);
    // The flag is static, so it survives the scene load below, where the new screen reads it.
    LettoraCache::returnToLettoraMode = true;
    runtime.LoadSceneNow(Company().scene_3D);
    StepFrame();
    // Fetched again after the load, because the controller that Enter() returned belonged to the
    // scene just replaced.
    ConfiguratorManager& screen = Controller();
    EXPECT_EQ(OverlayAlpha(), 1);
    // At 0.4 s the mode is still unset and at 0.6 s it is the inscription, so the change falls
    // between them; the overlay needs the remaining 0.6 s to clear.
    Advance(0.4f);
    EXPECT_EQ(screen.CurrentMode(), Mode::None);
    Advance(0.2f);
    EXPECT_EQ(screen.CurrentMode(), Mode::Lettora);
    EXPECT_TRUE(screen.fontCameraIsActive);
    Advance(0.6f);
    EXPECT_EQ(OverlayAlpha(), 0);
    EXPECT_FALSE(screen.IsTransitionBusy());
}

TEST_F(Transitions, AMemorialChangeWithoutAPickedMemorialDisablesTheInscriptionButtonOnTheNextFrame) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    Button& lettora = CategoryButton(ConfiguratorManager::kLettoraButton);
    ASSERT_TRUE(lettora.IsInteractable());
    screen.LettoraDisable();
    // The button changes a frame after the call, so code that reads it in the same frame still
    // sees the old state.
    EXPECT_TRUE(lettora.IsInteractable());
    StepFrame();
    EXPECT_FALSE(lettora.IsInteractable());
}

/// What a random walk must never break.
void ExpectConsistent(ConfiguratorManager& screen, Builder& builder, int step) {
    const auto& graves = builder.GraveList();
    ASSERT_TRUE(Builder::GraveType2() >= 0 && Builder::GraveType2() < Count(graves)) << step;
    const auto& memorials = builder.MemorialList();
    ASSERT_TRUE(Builder::MemorialType2 >= -1 && Builder::MemorialType2 < Count(memorials)) << step;
    if (builder.isMemorialInScene && Builder::currentMemorialDescription) {
        const int memorial = Builder::currentMemorialDescription->memorialCompatibility;
        const int socket = graves[Builder::GraveType2()]->socketCompatibility;
        // A memorial fits if its number equals the grave's socket or is at least kFitsEverySocket.
        EXPECT_TRUE(memorial == socket || memorial >= kFitsEverySocket) << step;
    }
    for (AddSlot slot : kAddSlots) {
        EXPECT_TRUE(Builder::addTypes[slot] >= 0 && Builder::addTypes[slot] < Count(builder.Company().Adds(slot)));
        // One instance for each pin.
        for (Object* pin : Runtime::Get().ActiveScene().Root().FindAllByTag(Tags::kAddPin[slot])) {
            int shown = 0;
            // Counts only active children with the add's tag, so a hidden instance or another
            // object under the pin does not matter. An empty pin is fine too.
            for (Object* child : pin->Children()) shown += child->IsActiveSelf() && child->tag == Tags::kSideAdd;
            EXPECT_LE(shown, 1) << step;
        }
    }
    EXPECT_LE(Runtime::Get().ActiveScene().Root().FindAllByTag(Tags::kMemorial).size(), 1u) << step;
    for (MaterialLayer layer : kMaterialLayers) {
        const int index = Builder::materialTypes[layer];
        const int count = Count(builder.Company().Materials(layer));
        // A layer for which the company has no materials may hold any index, since there is
        // nothing to point at.
        EXPECT_TRUE(count == 0 || (index >= 0 && index < count)) << step;
    }
    (void)screen;
}

TEST_F(Transitions, ARandomWalkOfTapsPicksAndTogglesKeepsTheDesignConsistent) {
    for (int kind : {kSingleGrave, kDoubleGrave, kUrnGrave}) {
        // Builder keeps its picks in statics, so without a reset the walk for one grave kind would
        // start from the design the previous one left.
        ResetSession();
        ConfiguratorManager& screen = Enter(kind);
        Builder& builder = TheBuilder();
        // A fixed seed for each kind makes a failing step repeatable with the same standard
        // library.
        std::mt19937 random(20261229 + kind);
        // Gives 0 to n - 1 with both ends included, so n must be at least 1; the list case checks
        // for an empty list before it asks.
        const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        int covered = 0;
        for (int step = 0; step < 1200; ++step) {
            // A press during an overlay transition is ignored, so each step acts on a screen at rest.
            ASSERT_FALSE(screen.IsTransitionBusy()) << "step " << step << " would be ignored";
            // Eight equally likely actions: 0 to 6 have their own case, and 7 falls to the
            // default, a tap on an add.
            switch (below(8)) {
                case 0: Tap(*builder.sizeColliderGrave); break;
                case 1:
                    if (builder.sizeColliderMemorial) Tap(*builder.sizeColliderMemorial);
                    break;
                case 2: Tap({float(below(1280)), float(below(800))}); break;
                case 3: {
                    const auto items = Items();
                    if (!items.empty() && Exposed<Object>("listPanel").IsActiveInHierarchy())
                        Press(below(Count(items)));
                    break;
                }
                case 4: {
                    Button& button = CategoryButton(below(ConfiguratorManager::kButtonCount));
                    // Hidden or disabled controls are skipped, since click() here does not go
                    // through the input as a tap does.
                    if (button.IsUsable()) button.click();
                    break;
                }
                case 5: {
                    const char* keys[] = {"memorialToggle", "bottomToggle", "addsToggle", "hintToggle"};
                    Toggle& toggle = Exposed<Toggle>(keys[below(4)]);
                    if (toggle.IsUsable()) toggle.click();
                    break;
                }
                case 6: {
                    const char* keys[] = {"listClose", "resetButton", "cycleButton"};
                    Button& button = Exposed<Button>(keys[below(3)]);
                    if (button.IsUsable()) button.click();
                    break;
                }
                default: {
                    auto pins = Root().FindAllByTag(Tags::kAddPin[kAddSlots[below(3)]]);
                    if (!pins.empty() && pins.front()->ChildCount() > 0) {
                        if (auto* box = pins.front()->Children().front()->GetInChildren<BoxCollider>()) Tap(*box);
                    }
                }
            }
            // Gives changes that are put off to the next frame, such as the inscription button's,
            // time to land before the check.
            StepFrame();
            ExpectConsistent(screen, builder, step);
            covered += screen.IsTransitionBusy();
            // A transition lasts about a second; the design must hold together through every frame of it.
            for (int frame = 0; frame < 300 && screen.IsTransitionBusy(); ++frame) {
                StepFrame();
                ExpectConsistent(screen, builder, step);
            }
            // Stops at the first broken step, whose number is in the message, because later steps
            // would only repeat the failure.
            if (testing::Test::HasFailure()) return;
        }
        // Guards against an empty success: if most actions missed their targets, the walk would
        // pass without having tested the transitions.
        EXPECT_GT(covered, 100) << "steps that started a transition, of 1200";
        RecordProperty("coveredSteps" + std::to_string(kind), covered);
        Settle();
        EXPECT_FALSE(screen.IsTransitionBusy()) << kind;
        EXPECT_EQ(Exposed<Object>("overlay").Get<Image>()->GetColor().a, 0) << kind;
    }
}

}  // namespace
}  // namespace velmora
