/*
 * Checks the fades of a single image and of a full overlay by starting one, moving time on with
 * Advance, and reading alpha, activity and input blocking. Callbacks record when they ran, which
 * matters because a scene change hangs on the overlay's callback. Waiting times lie a little
 * before or after the end of a fade, so that both sides of the end are seen.
 */
#include <stdexcept>

#include "common/UIAnimations.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::FloatNear;

class Fades : public SceneTest {
protected:
    Image& image = Root().AddChild("Picture").Add<Image>();
};

TEST_F(Fades, AnImageFadesLinearlyOnRealTimeEvenWhileTheGameIsPaused) {
    // A time scale of 0 stops game time, so a fade that moves all the same must run on real time.
    runtime.clock.timeScale = 0;
    bool done = false;
    UIAnimations::Fade(&image, 1, 0, [&] { done = true; });
    Advance(0.5f);
    // No duration is given, and the default is one second: half of it takes alpha from 1 to 0.5.
    // The tolerance allows for time passing in whole frames.
    EXPECT_THAT(image.GetColor().a, FloatNear(0.5f, 0.02f));
    EXPECT_FALSE(done);
    Advance(0.55f);
    EXPECT_EQ(image.GetColor().a, 0);
    EXPECT_TRUE(done);
}

TEST_F(Fades, ANewFadeOfTheSameImageStopsTheOldOneWithoutItsCallback) {
    bool firstDone = false, secondDone = false;
    UIAnimations::Fade(&image, 1, 0, [&] { firstDone = true; });
    Advance(0.5f);
    UIAnimations::Fade(&image, 0.5f, 1, [&] { secondDone = true; });
    // Long enough for both fades to end, so a first callback that has not run by now was really
    // cancelled.
    Advance(1.5f);
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(image.GetColor().a, 1);
}

TEST_F(Fades, FadingNoImageIsAProgrammingError) {
    EXPECT_THROW(UIAnimations::Fade(nullptr, 1, 0), std::invalid_argument);
}

class OverlayFades : public SceneTest {
protected:
    // The overlay starts hidden, so FadeOverlay has to activate it itself.
    OverlayFades() { overlay.SetActive(false); }

    Object& overlay = Root().AddChild("Overlay");
    FaderGroup& group = overlay.Add<FaderGroup>();
};

TEST_F(OverlayFades, ASceneLoadBehindTheOverlayWaitsUntilItIsOpaque) {
    // No alpha is ever -1, so this value means that the callback has not run.
    float alphaAtLoad = -1;
    // The two flags ask for a fade in and a fade out, in that order, and 0.5 is the length in
    // seconds of one fade.
    const auto fade = UIAnimations::FadeOverlay(&overlay, true, false, 0.5f, [&] { alphaAtLoad = group.Alpha(); });
    ASSERT_TRUE(fade);
    EXPECT_TRUE(overlay.IsActiveSelf());
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_EQ(group.Alpha(), 0);
    Advance(0.25f);
    EXPECT_GT(group.Alpha(), 0);
    EXPECT_LT(group.Alpha(), 1);
    EXPECT_EQ(alphaAtLoad, -1);
    // Brings the total to 0.55 s, just past the end of the fade in.
    Advance(0.3f);
    EXPECT_EQ(alphaAtLoad, 1);
    // Without a fade out it stays up and keeps the input.
    Advance(1);
    EXPECT_TRUE(overlay.IsActiveSelf());
    EXPECT_TRUE(group.BlocksRaycasts());
}

TEST_F(OverlayFades, AFadeOutBlocksInputUntilItHasEndedAndThenHidesTheOverlay) {
    // Deliberately the wrong starting values, to show that a fade out begins by setting alpha to 1
    // and blocking input.
    group.SetBlocksRaycasts(false);
    group.SetAlpha(0.3f);
    UIAnimations::FadeOverlay(&overlay, false, true, 0.5f);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.BlocksRaycasts());
    // 0.05 s of pause, then half a second of fading.
    Advance(0.5f);
    // At 0.5 s the whole run of 0.55 s is not yet over; the further 0.1 s below goes past its end.
    EXPECT_GT(group.Alpha(), 0);
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_TRUE(overlay.IsActiveSelf());
    Advance(0.1f);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_FALSE(group.IsInteractable());
    EXPECT_FALSE(overlay.IsActiveSelf());
}

TEST_F(OverlayFades, FadingInAndOutRunsTheCallbackAtTheOpaqueMoment) {
    std::vector<float> alphas;
    UIAnimations::FadeOverlay(&overlay, true, true, 0.5f, [&] { alphas.push_back(group.Alpha()); });
    Advance(2);
    // A single element proves two things: the callback ran once, and alpha was 1 at that moment.
    EXPECT_THAT(alphas, testing::ElementsAre(1));
    EXPECT_FALSE(overlay.IsActiveSelf());
}

TEST_F(OverlayFades, ANewOverlayFadeStopsTheOldOneWhereItIs) {
    int loads = 0;
    UIAnimations::FadeOverlay(&overlay, false, true, 0.5f);
    // The old fade is about half done: (0.3 - 0.05) / 0.5 = 0.5. Were it left running, it would
    // hide the overlay about a quarter of a second later, and the checks below would fail.
    Advance(0.3f);
    UIAnimations::FadeOverlay(&overlay, true, false, 0.5f, [&] { ++loads; });
    Advance(1.5f);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(overlay.IsActiveSelf());
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_EQ(loads, 1);
}

TEST_F(OverlayFades, WithNeitherFadeTheOverlayIsShownAsItIsAndTheCallbackRuns) {
    group.SetAlpha(0.4f);
    group.SetInteractable(false);
    int calls = 0;
    UIAnimations::FadeOverlay(&overlay, false, false, 0.5f, [&] { ++calls; });
    Advance(1);
    EXPECT_EQ(calls, 1);
    // Alpha keeps its 0.4, while the overlay is still shown, made interactable and set to block
    // input.
    EXPECT_EQ(group.Alpha(), 0.4f);
    EXPECT_TRUE(overlay.IsActiveSelf());
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_TRUE(group.IsInteractable());
}

TEST_F(OverlayFades, WithoutAnOverlayOrAFaderGroupTheSceneChangeStillHappensAtOnce) {
    Object& bare = Root().AddChild("Bare");
    int calls = 0;
    // No time is advanced in this test, so the callbacks must run inside the call itself. The
    // third call passes none, which has to be allowed.
    EXPECT_FALSE(UIAnimations::FadeOverlay(nullptr, true, false, 0.5f, [&] { ++calls; }));
    EXPECT_FALSE(UIAnimations::FadeOverlay(&bare, true, false, 0.5f, [&] { ++calls; }));
    EXPECT_FALSE(UIAnimations::FadeOverlay(&bare, true, true, 0.5f));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Has("[StaticMethods] FadeOverlay: Bare"));
}

}  // namespace
}  // namespace velmora
