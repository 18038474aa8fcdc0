/*
 * Animates plain floats through getter and setter functions and steps time in tenths of a second,
 * checking the values on the way and at the end. A tween belongs to a target component, reads its
 * starting value when it begins, and ends by completing, by being killed or with its target.
 * Sequences string tweens, pauses and callbacks along one timeline, and can be eased or nested as
 * a whole. Callbacks write to a shared list of events, which shows both their order and that none
 * comes twice.
 */
#include "support/Support.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Panel : public Component {
public:
    float alpha = 0;
};

class Tweens : public SceneTest {
protected:
    Panel& panel = Root().AddChild("panel").Add<Panel>();
    QStringList events;

    // Reads and writes the panel's alpha through the fixture, with the duration in seconds. No
    // easing is set, so a test that needs straight-line values must ask for Linear.
    Tween Fade(float to, float duration) {
        return Tween::To(
            panel, [this] { return panel.alpha; }, [this](float value) { panel.alpha = value; }, to, duration);
    }

    /// Steps whole frames of a tenth of a second, which divide the durations below evenly.
    void Tenths(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(0.1f);
    }
};

TEST_F(Tweens, AValueTweenFollowsItsEasingAndEndsExactlyOnItsValue) {
    // Halfway through, out-quad has covered 1 - 0.5² = 0.75, in-out sine (1 - cos 90°) / 2 = 0.5 and linear 0.5;
    // at a quarter in-out sine has covered (1 - cos 45°) / 2.
    struct Case {
        std::optional<Ease> ease;
        float atQuarter, atHalf;
    };
    // No easing given means out-quad: at a quarter it has covered 1 - 0.75² = 0.4375, so a fade to
    // 2 stands at 0.875.
    const Case cases[] = {{std::nullopt, 1 - 0.75f * 0.75f, 0.75f},
                          {Ease::Linear, 0.25f, 0.5f},
                          {Ease::InOutSine, (1 - std::sqrt(0.5f)) / 2, 0.5f}};
    for (const auto& [ease, atQuarter, atHalf] : cases) {
        panel.alpha = 0;
        Tween tween = Fade(2, 0.4f);
        if (ease) tween.SetEase(*ease);
        Tenths(1);
        EXPECT_THAT(panel.alpha, FloatNear(2 * atQuarter, 1e-4f));
        Tenths(1);
        EXPECT_THAT(panel.alpha, FloatNear(2 * atHalf, 1e-4f));
        // Two tenths would reach the end at 0.4 s; the third goes past it, so the exact comparison
        // also rules out overshooting.
        Tenths(3);
        EXPECT_EQ(panel.alpha, 2);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(Tweens, ATweenStartsFromTheValueThatItFindsWhenItBegins) {
    Fade(1, 0.2f).SetEase(Ease::Linear);
    // Set after the tween was made but before its first step. Halfway from 0.5 to 1 is 0.75; a
    // start read at creation would give 0.5.
    panel.alpha = 0.5f;
    Tenths(1);
    EXPECT_THAT(panel.alpha, FloatNear(0.75f, 1e-5f));
}

TEST_F(Tweens, CompletingCallsBackOnceAndKillingStopsWithoutCompleting) {
    Fade(1, 0.2f).OnComplete([&] { events.append("faded in"); }).OnKill([&] { events.append("killed"); });
    Tenths(5);
    // Completing does not count as being killed, so the second callback stays silent.
    EXPECT_THAT(events, ElementsAre("faded in"));

    events.clear();
    Tween fadeOut =
        Fade(0, 0.4f).OnComplete([&] { events.append("faded out"); }).OnKill([&] { events.append("killed"); });
    Tenths(1);
    const float stopped = panel.alpha;
    fadeOut.Kill();
    // The second call must do nothing: "killed" is expected once.
    fadeOut.Kill();
    Tenths(5);
    EXPECT_EQ(panel.alpha, stopped);
    EXPECT_LT(stopped, 1);
    EXPECT_FALSE(fadeOut.IsActive());
    EXPECT_THAT(events, ElementsAre("killed"));
}

TEST_F(Tweens, KillAllStopsEveryTweenOfTheTargetAndNoOther) {
    Panel& other = Root().AddChild("other").Add<Panel>();
    Tween mine = Fade(1, 1);
    Tween theirs = Tween::To(other, [&] { return other.alpha; }, [&](float value) { other.alpha = value; }, 1.0f, 1);
    // Called before the first step, so the panel's alpha must still be exactly 0 at the end.
    Tween::KillAll(panel);
    Tenths(10);
    EXPECT_EQ(panel.alpha, 0);
    EXPECT_EQ(other.alpha, 1);
    EXPECT_FALSE(mine.IsActive());
}

TEST_F(Tweens, ATweenWhoseTargetIsDestroyedEndsSilently) {
    Tween tween = Fade(1, 1).OnComplete([&] { events.append("complete"); }).OnKill([&] { events.append("killed"); });
    Tenths(1);
    panel.Owner().DestroyImmediate();
    Tenths(20);
    EXPECT_FALSE(tween.IsActive());
    // Losing the target calls neither the completion nor the kill callback, unlike Kill.
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(Tweens, ASequencePlaysItsPartsInTurnWithJoinedOnesTogether) {
    float other = 0;
    auto sequence = Tween::Sequence(panel);
    // The timeline in seconds: first fade 0 to 0.2, callback at 0.2, pause to 0.4, second fade 0.4
    // to 0.6. The joined tween also starts at 0.4 but lasts until 0.8, which sets the length of
    // the whole sequence.
    sequence.Append(Fade(1, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([&] { events.append("between"); })
        .AppendInterval(0.2f)
        .Append(Fade(0, 0.2f).SetEase(Ease::Linear))
        .Join(Tween::To(
                  panel, [&] { return other; }, [&](float value) { other = value; }, 4.0f, 0.4f)
                  .SetEase(Ease::Linear))
        .OnComplete([&] { events.append("done"); });

    Tenths(1);
    EXPECT_THAT(panel.alpha, FloatNear(0.5f, 1e-5f));
    EXPECT_THAT(events, ElementsAre());
    Tenths(1);
    EXPECT_THAT(panel.alpha, FloatNear(1, 1e-5f));
    EXPECT_THAT(events, ElementsAre("between"));
    Tenths(2);
    // The pause is over; the second fade and the joined tween begin together.
    EXPECT_THAT(panel.alpha, FloatNear(1, 1e-5f));
    EXPECT_THAT(other, FloatNear(0, 1e-5f));
    Tenths(1);
    EXPECT_THAT(panel.alpha, FloatNear(0.5f, 1e-5f));
    // A quarter of the joined tween's 0.4 s has passed, so it stands at 4 × 0.25 = 1, while the
    // shorter fade is already halfway.
    EXPECT_THAT(other, FloatNear(1, 1e-5f));
    Tenths(1);
    EXPECT_THAT(panel.alpha, FloatNear(0, 1e-5f));
    EXPECT_THAT(other, FloatNear(2, 1e-5f));
    EXPECT_THAT(events, ElementsAre("between"));
    // Goes on to 0.9 s, past the end at 0.8 s, so the completion callback has had its turn.
    Tenths(3);
    EXPECT_EQ(panel.alpha, 0);
    EXPECT_EQ(other, 4);
    EXPECT_THAT(events, ElementsAre("between", "done"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, ASequenceEasesItsWholeTimeAndCanBeKilledHalfway) {
    // In-out sine over 0.8 s reaches (1 - cos 45°) / 2 ≈ 0.146 of its time after 0.2 s, inside the first fade.
    auto sequence = Tween::Sequence(panel);
    sequence.Append(Fade(1, 0.4f).SetEase(Ease::Linear)).Append(Fade(0, 0.4f).SetEase(Ease::Linear));
    sequence.SetEase(Ease::InOutSine).OnComplete([&] { events.append("done"); });
    Tenths(2);
    // 0.146 of 0.8 s is about 0.117 s on the sequence's own timeline, which is 0.29 of the first
    // fade's 0.4 s.
    EXPECT_THAT(panel.alpha, FloatNear(0.8f * (1 - std::sqrt(0.5f)) / 2 / 0.4f, 1e-4f));
    sequence.Kill();
    const float stopped = panel.alpha;
    Tenths(10);
    EXPECT_EQ(panel.alpha, stopped);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(Tweens, ASequenceInsideASequencePlaysAllItsPartsAndCallbacks) {
    auto inner = Tween::Sequence(panel);
    inner.Append(Fade(1, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([&] { events.append("inner"); })
        .Append(Fade(0.5f, 0.2f).SetEase(Ease::Linear))
        .OnComplete([&] { events.append("inner done"); });
    auto outer = Tween::Sequence(panel);
    // The inner sequence lasts 0.4 s and so fills 0.2 to 0.6 s here. The empty sequence after it
    // takes no time, and the last callback falls at 0.6 s.
    outer.AppendInterval(0.2f).Append(inner).Append(Tween::Sequence(panel)).AppendCallback([&] {
        events.append("outer");
    });

    Tenths(3);
    EXPECT_THAT(panel.alpha, FloatNear(0.5f, 1e-5f));
    Tenths(1);
    EXPECT_THAT(panel.alpha, FloatNear(1, 1e-5f));
    EXPECT_THAT(events, ElementsAre("inner"));
    Tenths(1);
    // At 0.5 s the inner sequence is 0.3 s in, halfway through its fade from 1 to 0.5.
    EXPECT_THAT(panel.alpha, FloatNear(0.75f, 1e-5f));
    Tenths(2);
    EXPECT_EQ(panel.alpha, 0.5f);
    // The inner sequence's own completion is called when it ends as a part, ahead of what follows
    // it in the outer one.
    EXPECT_THAT(events, ElementsAre("inner", "inner done", "outer"));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(Tweens, ATweenThatHasBegunOrBelongsToASequenceCannotJoinAnother) {
    Tween fade = Fade(1, 0.4f).SetEase(Ease::Linear);
    auto first = Tween::Sequence(panel);
    first.Append(fade);
    // The fade already belongs to the first sequence, so this one is refused with a message in the
    // log.
    Tween::Sequence(panel).Append(fade);
    EXPECT_TRUE(log.Has("can join a sequence"));
    float other = 0;
    Tween begun = Tween::To(panel, [&] { return other; }, [&](float value) { other = value; }, 1.0f, 0.4f);
    Tenths(1);
    // Emptied so that the next check cannot be met by the earlier message.
    log.lines.clear();
    first.Append(begun);
    EXPECT_TRUE(log.Has("can join a sequence"));
    // The fade is played once, by the first sequence.
    Tenths(1);
    // 0.2 s of 0.4 s have passed; the refused tween has not disturbed the sequence.
    EXPECT_THAT(panel.alpha, FloatNear(0.5f, 1e-5f));
}

TEST_F(Tweens, RealTimeTweensRunWhileTimeIsStopped) {
    runtime.clock.timeScale = 0;
    Fade(1, 0.2f);
    float other = 0;
    // The handles of both tweens are dropped, and a tween runs on without one.
    Tween::To(panel, [&] { return other; }, [&](float value) { other = value; }, 1.0f, 0.2f).UseRealTime();
    Tenths(3);
    EXPECT_EQ(panel.alpha, 0);
    EXPECT_EQ(other, 1);
}

TEST_F(Tweens, AnExceptionInACallbackIsLoggedAndTheTweenStillEnds) {
    Tween tween = Fade(1, 0.1f).OnComplete([] { throw std::runtime_error("The callback broke."); });
    // One tenth completes the tween. The second shows that the stepping goes on after the
    // exception.
    Tenths(2);
    EXPECT_TRUE(log.Has("The callback broke."));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(panel.alpha, 1);
}

}  // namespace
}  // namespace velmora
