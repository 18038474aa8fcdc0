#pragma once

#include <functional>
#include <optional>

#include "platform/ui/Graphics.h"

/// The fade of an image, and the full-screen overlay fade that hides scene changes.
namespace velmora::UIAnimations {

/// Fades the image's alpha linearly on real time, after stopping whatever else was fading it; ends silently when the
/// image goes. A missing image is a programming error (std::invalid_argument).
Tween Fade(Image* image, float duration, float targetAlpha, std::function<void()> onComplete = {});

/// Shows the overlay, which blocks input through its fader group, and plays on game time: a fade to opaque when
/// `fadeIn`, then the callback, then, when `fadeOut`, a fade to transparent after which the overlay lets input
/// through and hides. Without an overlay or a fader group the callback still runs at once, and nothing is answered.
std::optional<Tween> FadeOverlay(Object* overlay, bool fadeIn, bool fadeOut, float duration,
                                 std::function<void()> callback = {});

}  // namespace velmora::UIAnimations
