/*
 * Derives a component's running state from its own flag, its owner's activity and its destruction,
 * and calls the lifecycle hooks when that state changes.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Runtime.h"

namespace velmora {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_) return {};
    hasRoutines_ = true;
    return Runtime::Get().routines.Start(*this, std::move(routine));
}

void Component::Reconcile() {
    if (!awake_) {
        // The enabled flag is not asked here, so a disabled component still wakes.
        if (destroyed_ || !owner_->IsActiveInHierarchy() || !Runtime::Get().MayWake(*this)) return;
        awake_ = true;
        Runtime::Get().Enlist(*this);
        Log::Guarded([this] { Awake(); });
    }
    const bool running = !destroyed_ && enabled_ && owner_->IsActiveInHierarchy();
    if (running == running_) return;
    running_ = running;
    Log::Guarded([this] { running_ ? OnEnable() : OnDisable(); });
    Q_EMIT RunningChanged();
}

// OnDisable runs only if the component was running, and OnDestroy only if it ever woke; a second
// call does nothing.
void Component::Retire() {
    if (destroyed_) return;
    if (std::exchange(running_, false)) Log::Guarded([this] { OnDisable(); });
    if (hasRoutines_) Runtime::Get().routines.StopAll(*this);
    if (awake_) Log::Guarded([this] { OnDestroy(); });
    destroyed_ = true;
}

}  // namespace velmora
