#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QEasingCurve>

#include "platform/scene/Clock.h"
#include "platform/scene/Entity.h"

namespace velmora {

using Ease = QEasingCurve::Type;

/// A handle to a running animation: one value, or a sequence of tweens, pauses and callbacks.
///
/// A tween runs from the next tween step on, whether or not its handle is kept. It ends without completing, and
/// silently, when its target is destroyed.
class Tween {
public:
    Tween() = default;

    /// Moves a value from what it is when the tween begins to an end value. Eases out unless told otherwise.
    template <class Get, class Set, class T>
    static Tween To(Entity& target, Get get, Set set, T end, float duration) {
        return Animate(target, duration, [=, start = std::optional<T>()](float progress) mutable {
            if (!start) start = get();
            set(progress >= 1 ? end : *start + (end - *start) * progress);
        });
    }
    /// An empty sequence. Its easing, linear at first, bends the time of the whole.
    static Tween Sequence(Entity& target);
    /// Stops the tweens of a target without completing them.
    static void KillAll(const Entity& target);

    /// Takes a tween or a sequence that has not begun into the sequence, after everything so far. From then on the
    /// sequence plays it, callbacks included.
    Tween& Append(const Tween& tween);
    /// Takes a tween in, to run together with the one appended last.
    Tween& Join(const Tween& tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    Tween& SetEase(Ease ease);
    /// Runs on real time, whatever the time scale.
    Tween& UseRealTime();
    Tween& OnComplete(std::function<void()> callback);
    /// Runs when the tween is killed before it has completed.
    Tween& OnKill(std::function<void()> callback);

    bool IsActive() const;
    void Kill();

private:
    friend class TweenRunner;
    struct Timeline;

    static Tween Animate(Entity& target, float duration, std::function<void(float)> apply);
    Tween& Insert(float start, const Tween& tween);

    std::shared_ptr<Timeline> timeline_;
};

/// The runtime's active tweens.
class TweenRunner {
public:
    void Advance(const Clock& clock);

private:
    friend class Tween;
    std::vector<Tween> active_;
};

}  // namespace velmora
