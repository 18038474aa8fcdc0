#include "platform/routine/Routine.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Clock.h"

namespace velmora {

struct RoutineHandle::Running {
    const Entity* owner;
    std::optional<Routine> routine;
    RoutineState state;
    bool executing = false;
    bool stopped = false;

    /// A routine that stops itself, or destroys its owner, runs on to its next wait.
    void Stop() {
        if (std::exchange(stopped, true) || executing) return;
        routine.reset();
    }
};

bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop() {
    if (const auto running = running_.lock()) running->Stop();
}

RoutineHandle RoutineRunner::Start(const Entity& owner, Routine routine) {
    const auto handle = routine.handle_;
    auto running = std::make_shared<RoutineHandle::Running>(&owner, std::move(routine));
    handle.promise().state = &running->state;
    running->state.waiting = handle;
    running_.push_back(running);
    Continue(*running);
    return RoutineHandle(running);
}

void RoutineRunner::StopAll(const Entity& owner) {
    for (const auto& running : std::vector(running_)) {
        if (running->owner == &owner) running->Stop();
    }
}

void RoutineRunner::Resume(RoutinePhase phase) {
    for (const auto& running : std::vector(running_)) {
        if (running->stopped || running->state.phase != phase) continue;
        bool ready = false;
        if (!Log::Guarded([&] { ready = running->state.ready(); })) running->Stop();
        if (ready && !running->stopped) Continue(*running);
    }
    std::erase_if(running_, [](const auto& running) { return running->stopped; });
}

namespace {

/// How many routines run inside one another now, since starting a routine runs it up to its first wait.
int steps = 0;
std::vector<std::function<void()>> afterStep;

}  // namespace

void AfterThisStep(std::function<void()> action) {
    if (steps == 0) {
        Log::Guarded(action);
        return;
    }
    afterStep.push_back(std::move(action));
}

void RoutineRunner::Continue(RoutineHandle::Running& running) {
    {
        const BusyScope executing(running.executing);
        ++steps;
        running.state.waiting.resume();
        --steps;
    }
    if (steps == 0) {
        // An action may start routines that add actions of their own.
        while (!afterStep.empty()) {
            const std::function<void()> action = afterStep.front();
            afterStep.erase(afterStep.begin());
            Log::Guarded(action);
        }
    }
    // Only a routine that has not stopped is continued, and one that stops itself meanwhile keeps its frame till here.
    if (running.routine && running.routine->handle_.done()) {
        running.stopped = true;
        Log::Guarded([&] { running.routine->handle_.promise().Rethrow(); });
    }
    if (running.stopped) running.routine.reset();
}

Wait Until(std::function<bool()> condition) { return {RoutinePhase::Update, std::move(condition)}; }

Wait NextFrame() {
    return Until([frame = Time().frame] { return Time().frame > frame; });
}

Wait EndOfFrame() {
    return {RoutinePhase::EndOfFrame, [] { return true; }};
}

Wait NextPhysicsStep() {
    const double next = (std::floor(Time().time / Clock::kPhysicsStep) + 1) * Clock::kPhysicsStep;
    return Until([next, frame = Time().frame] { return Time().frame > frame && Time().time >= next; });
}

Wait Seconds(float seconds) {
    return Until([end = Time().time + seconds] { return Time().time >= end; });
}

Wait RealSeconds(float seconds) {
    return Until([end = Time().realTime + seconds] { return Time().realTime >= end; });
}

}  // namespace velmora
