/*
 * Owns the started routines: Start runs one up to its first wait, and Resume continues those whose
 * phase and condition fit, then drops the stopped ones.
 */
#pragma once

#include <vector>

#include "platform/routine/Routine.h"

namespace velmora {

/// The runtime's started routines.
class RoutineRunner {
public:
    RoutineHandle Start(const Entity& owner, Routine routine);
    void StopAll(const Entity& owner);
    void Resume(RoutinePhase phase);

private:
    static void Continue(RoutineHandle::Running& running);

    std::vector<std::shared_ptr<RoutineHandle::Running>> running_;
};

}  // namespace velmora
