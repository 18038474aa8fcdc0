#pragma once

#include <map>
#include <string>

#include "app/App.h"

namespace velmora {

/// The figures of whole frames on the screen as it stands: the app's own work while the camera orbits, a whole frame
/// against the 3D view alone, and what the app does at rest. Milliseconds, a ratio, a count and a share of one core.
std::map<std::string, double> MeasureFrames(App& app);

/// Lets the app run on its own timer from now on; nothing can be measured step by step afterwards.
std::map<std::string, double> MeasureRest(App& app);

}  // namespace velmora
