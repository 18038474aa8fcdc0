/*
 * Plays animations as timelines of timed tracks. A tween handle shares its timeline by pointer:
 * Sequence makes one and registers it with the runtime's runner, Animate adds a single track, and
 * Insert hangs one timeline in another as a track that seeks it. At each step the runner moves on
 * the timelines that are not nested, and these apply their tracks and end at their full duration.
 * The building methods need a handle that has a timeline, so not a default-constructed one.
 */
#include "platform/tween/Tween.h"

#include "platform/scene/Runtime.h"

namespace velmora {

struct Tween::Timeline {
    struct Track {
        float start, duration;
        QEasingCurve ease;
        std::function<void(float)> apply;
        bool done = false;
    };

    Ref<Entity> target;
    std::vector<Track> tracks;
    QEasingCurve ease;
    float duration = 0, lastStart = 0, elapsed = 0;
    bool realTime = false, ended = false;
    /// Played by the sequence that took it in, not by the runner.
    bool nested = false;
    std::function<void()> onComplete, onKill;

    bool IsActive() const { return !ended && target; }

    void Advance(float seconds) { Seek(elapsed + seconds); }

    /// Time only moves forward.
    void Seek(float at) {
        elapsed = at;
        const bool last = elapsed >= duration;
        // A timeline of no length is already at its last step, so it never divides by zero. With
        // OutQuad, 1 second of 2 gives 0.75, so the tracks see position 1.5.
        const float position =
            last ? duration : duration * static_cast<float>(ease.valueForProgress(elapsed / duration));
        for (Track& track : tracks) {
            // Asked again before each track, since the one before may have killed this tween or
            // destroyed its target.
            if (!IsActive()) return;
            if (track.done || position < track.start) continue;
            // Set before the track is applied, so a finished track gets progress 1 exactly once. A
            // track of no length is done as soon as it is reached, which also avoids dividing by
            // its duration.
            track.done = last || position >= track.start + track.duration;
            const qreal progress =
                track.done ? 1 : track.ease.valueForProgress((position - track.start) / track.duration);
            Log::Guarded([&] { track.apply(static_cast<float>(progress)); });
        }
        if (last) End(onComplete);
    }

    void End(const std::function<void()>& callback) {
        if (!IsActive()) return;
        // Set before the callback, so that a Kill from inside it does nothing, and completion and
        // killing exclude each other.
        ended = true;
        if (callback) Log::Guarded(callback);
    }
};

Tween Tween::Sequence(Entity& target) {
    Tween tween;
    tween.timeline_ = std::make_shared<Timeline>();
    tween.timeline_->target = target;
    Runtime::Get().tweens.active_.push_back(tween);
    return tween;
}

Tween Tween::Animate(Entity& target, float duration, std::function<void(float)> apply) {
    Tween tween = Sequence(target).SetEase(Ease::OutQuad);
    // The track's own curve stays linear. The easing sits on the timeline, where a later SetEase
    // replaces it.
    tween.timeline_->tracks.push_back({0, duration, {}, std::move(apply)});
    tween.timeline_->duration = duration;
    return tween;
}

void Tween::KillAll(const Entity& target) {
    // Goes through a copy, because an onKill callback may start tweens and so change the runner's
    // list.
    for (Tween& tween : std::vector(Runtime::Get().tweens.active_)) {
        if (tween.timeline_->target == &target) tween.Kill();
    }
}

Tween& Tween::Insert(float start, const Tween& tween) {
    const auto inner = tween.timeline_;
    if (!inner || inner == timeline_ || inner->nested || !inner->IsActive() || inner->elapsed > 0) {
        Log::Error("Only a tween that has not begun can join a sequence, and only one sequence.");
        return *this;
    }
    inner->nested = true;
    // Linear, since the inner tween's own easing bends its time.
    timeline_->tracks.push_back(
        {start, inner->duration, {}, [inner](float progress) { inner->Seek(progress * inner->duration); }});
    timeline_->lastStart = start;
    // Appending 1 second to a sequence of 2 starts at 2 and makes it 3; joining 1.5 seconds then
    // starts at 2 too and makes it 3.5.
    timeline_->duration = std::max(timeline_->duration, start + inner->duration);
    return *this;
}

Tween& Tween::Append(const Tween& tween) { return Insert(timeline_->duration, tween); }

Tween& Tween::Join(const Tween& tween) { return Insert(timeline_->lastStart, tween); }

Tween& Tween::AppendInterval(float seconds) {
    // The last start stays, so a Join after a pause still runs with the tween before the pause.
    timeline_->duration += seconds;
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    timeline_->tracks.push_back({timeline_->duration, 0, {}, [callback = std::move(callback)](float) { callback(); }});
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    timeline_->ease = ease;
    return *this;
}

Tween& Tween::UseRealTime() {
    timeline_->realTime = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    timeline_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    timeline_->onKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return timeline_ && timeline_->IsActive(); }

void Tween::Kill() {
    // The local pointer keeps the timeline alive while onKill runs, even if that drops this
    // handle.
    if (const auto timeline = timeline_) timeline->End(timeline->onKill);
}

void TweenRunner::Advance(const Clock& clock) {
    // Also a copy: tweens that callbacks start wait for the next step.
    for (const Tween& tween : std::vector(active_)) {
        if (tween.IsActive() && !tween.timeline_->nested)
            tween.timeline_->Advance(tween.timeline_->realTime ? clock.realDeltaTime : clock.deltaTime);
    }
    std::erase_if(active_, [](const Tween& tween) { return !tween.IsActive() || tween.timeline_->nested; });
}

}  // namespace velmora
