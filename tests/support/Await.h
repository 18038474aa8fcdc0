#pragma once

#include <functional>
#include <optional>

#include "platform/routine/Routine.h"
#include "platform/scene/Runtime.h"

namespace velmora {

/// Steps the runtime a frame at a time, with Qt's events in between as in the app, until the condition holds or the
/// wall clock has passed the limit. False when it did not hold.
bool RunUntil(const std::function<bool()>& done, double seconds = 20);

/// A component that only carries routines.
class RoutineHost : public Component {};

/// Starts the routine on a component of its own in the active scene.
RoutineHandle StartOnHost(Routine routine);

/// Runs a task to its end as a routine would, and fails the test when it takes longer than the limit.
template <class T>
T Await(Task<T> task, double seconds = 20) {
    std::optional<T> result;
    RoutineHandle handle = StartOnHost([](Task<T> awaited, std::optional<T>* out) -> Routine {
        *out = co_await std::move(awaited);
    }(std::move(task), &result));
    RunUntil([&] { return result.has_value(); }, seconds);
    handle.Stop();
    if (!result) throw std::runtime_error("The task did not end in time.");
    return std::move(*result);
}

inline void Await(Routine routine, double seconds = 20) {
    bool ended = false;
    RoutineHandle handle = StartOnHost([](Routine awaited, bool* out) -> Routine {
        co_await std::move(awaited);
        *out = true;
    }(std::move(routine), &ended));
    RunUntil([&] { return ended; }, seconds);
    handle.Stop();
    if (!ended) throw std::runtime_error("The routine did not end in time.");
}

}  // namespace velmora
