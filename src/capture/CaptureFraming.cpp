/*
 * Turns a design's diagonal into camera distance and aim, and a marker's angle into the choice of
 * a raised camera, all without stored state.
 */
#include "capture/CaptureFraming.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

/// Where the value lies from `from` to `to`, clamped to 0..1; 0 for an empty range.
float Share(float value, float from, float to) {
    return from == to ? 0 : std::clamp((value - from) / (to - from), 0.f, 1.f);
}

}  // namespace

CaptureFraming AdaptiveFraming(float diagonal, const CaptureFramingSettings& s) {
    const float t = Share(diagonal, s.maxSize, s.minSize);
    const float u = Share(diagonal, s.minSize, s.maxSize);
    // With the default settings a diagonal of 2.015 is halfway: the multiplier is 1.5 and the
    // offset 0.6 * 0.25 = 0.15.
    return {s.maxMultiplier + t * (s.minMultiplier - s.maxMultiplier),
            s.minOffsetY + (s.maxOffsetY - s.minOffsetY) * u * u};
}

float FramingDistance(float diagonal, float fieldOfView, float multiplier) {
    return multiplier * diagonal / (2 * std::tan(glm::radians(fieldOfView) / 2));
}

bool RaisesSecondCamera(float markerAngleX) {
    // Brings negative angles into 0 to 360 first: -300 becomes 60 and raises the camera.
    const float angle = std::fmod(std::fmod(markerAngleX, 360.f) + 360.f, 360.f);
    return angle > 50 && angle < 100;
}

}  // namespace velmora
