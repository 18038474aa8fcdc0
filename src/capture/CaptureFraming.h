#pragma once

#include "platform/Math.h"

namespace velmora {

/// How far the main capture camera stands and how low it aims, as the design's size says.
struct CaptureFramingSettings {
    /// Diagonals in metres at or below which the small values apply, and at or above which the large ones do.
    float minSize = 0.75f, maxSize = 3.28f;
    /// Times the distance at which the diagonal fills the view's height.
    float minMultiplier = 2, maxMultiplier = 1;
    /// Metres below the centre of the bounds.
    float minOffsetY = 0, maxOffsetY = 0.6f;
};

struct CaptureFraming {
    float multiplier = 1;
    float offsetY = 0;
};

/// Small designs are filmed from further off, relative to their size, and aimed at their centre; large ones from the
/// fitting distance and aimed lower, growing with the square of the size's share of the range.
CaptureFraming AdaptiveFraming(float diagonal, const CaptureFramingSettings& settings);

/// Metres from the centre at which a diagonal fills the vertical field of view (degrees), times the multiplier.
float FramingDistance(float diagonal, float fieldOfView, float multiplier);

/// The marker's x angle between 50 and 100 degrees (both exclusive) looks down steeply: the camera is raised.
bool RaisesSecondCamera(float markerAngleX);

}  // namespace velmora
