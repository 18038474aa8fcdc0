#pragma once

#include <map>
#include <string>

#include "app/App.h"

namespace velmora {

/// Reopens a saved design with seven inscription texts from a local backend, as the menu's panel asks the loader to,
/// until the 3D scene shows all seven rendered again. Answers reopen_7_blocks_s, the median of three, in wall-clock
/// seconds with the prescribed waits. Leaves the app in the 3D scene.
std::map<std::string, double> MeasureReopen(App& app);

}  // namespace velmora
