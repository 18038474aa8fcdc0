#include "common/UIAnimations.h"

#include <stdexcept>

#include "platform/Log.h"

namespace velmora::UIAnimations {

Tween Fade(Image* image, float duration, float targetAlpha, std::function<void()> onComplete) {
    if (!image) throw std::invalid_argument("image");
    Tween::KillAll(*image);
    Tween fade = image->FadeTo(targetAlpha, duration).SetEase(QEasingCurve::Linear).UseRealTime();
    if (onComplete) fade.OnComplete(std::move(onComplete));
    return fade;
}

std::optional<Tween> FadeOverlay(Object* overlay, bool fadeIn, bool fadeOut, float duration,
                                 std::function<void()> callback) {
    auto* group = overlay ? overlay->Get<FaderGroup>() : nullptr;
    if (!group) {
        if (overlay) Log::Warning("[StaticMethods] FadeOverlay: " + overlay->name + " has no fader group");
        // A scene change bound to the fade still happens, only without the fade.
        if (callback) callback();
        return std::nullopt;
    }

    Tween::KillAll(*group);
    overlay->SetActive(true);
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);

    // The fades are linear; the sequence's easing shapes them as a whole.
    Tween sequence = Tween::Sequence(*group);
    if (fadeIn) {
        group->SetAlpha(0);
        sequence.Append(group->FadeTo(1, duration).SetEase(QEasingCurve::Linear));
    } else if (fadeOut) {
        group->SetAlpha(1);
    }
    // QML lays the controls out before it next draws, so the callback's changes need no layout pass of their own.
    if (callback) sequence.AppendCallback(std::move(callback));
    if (fadeOut) {
        sequence.AppendInterval(0.05f);
        sequence.Append(group->FadeTo(0, duration).SetEase(QEasingCurve::Linear));
        sequence.AppendCallback([overlay = Ref(overlay), group = Ref(group)] {
            if (group) {
                group->SetBlocksRaycasts(false);
                group->SetInteractable(false);
            }
            if (overlay) overlay->SetActive(false);
        });
    }
    sequence.SetEase(QEasingCurve::InOutSine);
    return sequence;
}

}  // namespace velmora::UIAnimations
