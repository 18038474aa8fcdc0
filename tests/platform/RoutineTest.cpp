/*
 * Runs coroutines owned by a component and steps the scene's clock by hand to see when each wait
 * lets them go on. A started routine runs at once up to its first wait; later frames resume it,
 * until it finishes, throws, is stopped or loses its owner. The routines note their progress in a
 * shared list of steps, and a busy flag held by a scope object shows whether a routine that was
 * cut short has been cleaned up.
 */
#include "support/Support.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The owner of the routines. What they do is written into the test, which outlives the owner.
class Worker : public Component {};

class Routines : public SceneTest {
protected:
    Worker& worker = Root().AddChild("worker").Add<Worker>();
    QStringList steps;
    bool busy = false;

    // The wait is taken by value because a coroutine keeps copies of its parameters in its frame,
    // where they survive the suspension.
    Routine WaitOnce(Wait wait) {
        steps.append("before");
        co_await wait;
        steps.append("after");
    }

    Routine HoldBusy(QString done) {
        // The scope lives in the coroutine's frame, so the flag is cleared however the routine
        // ends: by finishing, by an exception, or by the frame being destroyed during the wait.
        const BusyScope scope(busy);
        co_await Seconds(10);
        steps.append(done);
    }
};

TEST_F(Routines, EachKindOfWaitResumesWhenItsMomentHasCome) {
    // The frames of kFrame seconds that pass before the routine goes on.
    struct Case {
        const char* name;
        // A function rather than a finished wait, so that each wait is made just before its
        // routine starts.
        std::function<Wait()> wait;
        int frames;
    };
    const Case cases[] = {
        {"next frame", [] { return NextFrame(); }, 1},
        {"a tenth of a second", [] { return Seconds(0.1f); }, 6},
        {"no time at all", [] { return Seconds(0); }, 0},
        {"a tenth of a real second", [] { return RealSeconds(0.1f); }, 6},
    };
    for (const auto& [name, wait, frames] : cases) {
        steps.clear();
        worker.StartRoutine(WaitOnce(wait()));
        // With 0 frames the loop is skipped, so both steps must be there as soon as StartRoutine
        // returns.
        for (int frame = 0; frame < frames; ++frame) {
            EXPECT_THAT(steps, ElementsAre("before")) << name << " after " << frame << " frames";
            StepFrame();
        }
        EXPECT_THAT(steps, ElementsAre("before", "after")) << name;
    }
}

TEST_F(Routines, ScaledSecondsStandStillWhileTimeIsStoppedAndRealSecondsDoNot) {
    runtime.clock.timeScale = 0;
    QStringList scaled;
    // The lambda is kept in a named variable because the captures of a coroutine lambda live in
    // the lambda object, not in the coroutine's frame. Called as a temporary, it would be gone by
    // the time the routine resumes.
    auto waitScaled = [&]() -> Routine {
        co_await Seconds(0.1f);
        scaled.append("scaled");
    };
    worker.StartRoutine(waitScaled());
    worker.StartRoutine(WaitOnce(RealSeconds(0.1f)));
    // Half a second is ample for the real wait of 0.1 s, while at a time scale of 0 the scaled one
    // makes no progress.
    Advance(0.5f);
    EXPECT_THAT(scaled, IsEmpty());
    EXPECT_THAT(steps, ElementsAre("before", "after"));
    runtime.clock.timeScale = 1;
    Advance(0.1f);
    EXPECT_THAT(scaled, ElementsAre("scaled"));
}

TEST_F(Routines, AnEndOfFrameWaitResumesAfterTheDrawOfTheSameFrame) {
    QObject::connect(&runtime, &Runtime::Draw, [&] { steps.append("draw"); });
    auto routine = [&]() -> Routine {
        // Waiting for a frame first puts the routine inside the single step below, so that step's
        // own draw must come between its two notes.
        co_await NextFrame();
        steps.append("frame");
        co_await EndOfFrame();
        steps.append("end of frame");
    };
    worker.StartRoutine(routine());
    StepFrame();
    EXPECT_THAT(steps, ElementsAre("frame", "draw", "end of frame"));
}

TEST_F(Routines, APhysicsStepWaitGoesOnInTheFrameThatReachesTheNextFixedStep) {
    // Fixed steps are 0.02 s apart; from 0.001 s, frames of 0.005 s reach the one at 0.02 s in the fourth.
    auto routine = [&]() -> Routine {
        co_await NextPhysicsStep();
        steps.append(QString::number(Time().time, 'f', 3));
    };
    runtime.Step(0.001f);
    worker.StartRoutine(routine());
    for (int frame = 0; frame < 5; ++frame) runtime.Step(0.005f);
    // 0.001 + 4 × 0.005 = 0.021, the first frame time past 0.02. The fifth frame would expose a
    // late or repeated resumption.
    EXPECT_THAT(steps, ElementsAre("0.021"));
}

TEST_F(Routines, AConditionIsTestedAtOnceAndThenOnceAFrame) {
    int tests = 0;
    bool open = false;
    worker.StartRoutine(WaitOnce(Until([&] {
        ++tests;
        return open;
    })));
    EXPECT_EQ(tests, 1);
    StepFrame();
    StepFrame();
    // One test at the start and one in each of the two frames.
    EXPECT_EQ(tests, 3);
    open = true;
    StepFrame();
    EXPECT_THAT(steps, ElementsAre("before", "after"));
    StepFrame();
    // The fourth test found the condition true, and it is not asked again after that.
    EXPECT_EQ(tests, 4);
}

TEST_F(Routines, ARoutineAwaitsANestedTaskForItsResult) {
    // Captures nothing and takes its number as a parameter, so the task's frame holds all that it
    // needs after the wait.
    auto twice = [](int value) -> Task<int> {
        co_await NextFrame();
        co_return value * 2;
    };
    auto routine = [&]() -> Routine {
        const int result = co_await twice(21);
        steps.append(QString::number(result));
    };
    worker.StartRoutine(routine());
    EXPECT_THAT(steps, IsEmpty());
    StepFrame();
    EXPECT_THAT(steps, ElementsAre("42"));
}

TEST_F(Routines, DestroyingTheOwnerCutsTheRoutineShortAndLeavesNoBusyFlagSet) {
    const RoutineHandle handle = worker.StartRoutine(HoldBusy("finished"));
    StepFrame();
    EXPECT_TRUE(busy);
    EXPECT_TRUE(handle.IsRunning());

    worker.Owner().DestroyImmediate();
    EXPECT_FALSE(busy);
    EXPECT_FALSE(handle.IsRunning());
    // Longer than the wait of 10 s, so a routine that had survived its owner would have added its
    // step by now.
    Advance(11);
    EXPECT_THAT(steps, IsEmpty());
}

TEST_F(Routines, StoppingAHandleEndsOnlyThatRoutine) {
    RoutineHandle first = worker.StartRoutine(HoldBusy("first"));
    const RoutineHandle second = worker.StartRoutine(WaitOnce(Seconds(1)));
    first.Stop();
    EXPECT_FALSE(busy);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    // Past the first routine's 10 s as well as the second's 1 s, so the missing "first" shows that
    // stopping was final.
    Advance(10.1f);
    EXPECT_THAT(steps, ElementsAre("before", "after"));
}

TEST_F(Routines, ARoutineThatDestroysItsOwnerRunsOnToItsNextWaitAndNoFurther) {
    auto routine = [&]() -> Routine {
        const BusyScope scope(busy);
        // The routine is running while its owner goes, so it cannot be cut off here; the next
        // co_await is where it ends.
        worker.Owner().DestroyImmediate();
        steps.append("still running");
        co_await NextFrame();
        steps.append("resumed");
    };
    worker.StartRoutine(routine());
    // Already cleared when StartRoutine returns, with no frame in between.
    EXPECT_FALSE(busy);
    Advance(0.1f);
    EXPECT_THAT(steps, ElementsAre("still running"));
}

TEST_F(Routines, AnExceptionEndsOnlyItsRoutineAndIsLogged) {
    auto failing = [&]() -> Routine {
        const BusyScope scope(busy);
        co_await NextFrame();
        throw std::runtime_error("The stone is cracked.");
    };
    auto nested = []() -> Task<int> {
        co_await NextFrame();
        throw std::runtime_error("The inner task failed.");
    };
    auto caller = [&]() -> Routine {
        try {
            co_await nested();
        } catch (const std::runtime_error& error) {
            steps.append(error.what());
        }
    };
    worker.StartRoutine(failing());
    worker.StartRoutine(caller());
    // A bystander that must finish although another routine throws in the first frame.
    worker.StartRoutine(WaitOnce(Seconds(0.05f)));
    Advance(0.1f);
    EXPECT_TRUE(log.Has("The stone is cracked."));
    EXPECT_FALSE(busy);
    // The nested task's exception surfaces at the caller's co_await, where it can be caught like
    // any other. It comes in the first frame, before the 0.05 s wait is over.
    EXPECT_THAT(steps, ElementsAre("before", "The inner task failed.", "after"));

    auto badCondition = [&]() -> Routine {
        co_await Until([]() -> bool { throw std::runtime_error("The condition broke."); });
    };
    const RoutineHandle handle = worker.StartRoutine(badCondition());
    // The condition is first tested during the start, so its error is logged before any frame has
    // passed.
    EXPECT_TRUE(log.Has("The condition broke."));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AComponentThatIsGoneStartsNothing) {
    worker.Owner().DestroyImmediate();
    EXPECT_FALSE(worker.StartRoutine(WaitOnce(NextFrame())).IsRunning());
    // Not even "before" is noted: calling the coroutine only creates it, and its body waits for
    // StartRoutine to run it.
    EXPECT_THAT(steps, IsEmpty());
}

}  // namespace
}  // namespace velmora
