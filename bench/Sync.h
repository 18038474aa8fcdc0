#pragma once

#include <map>
#include <string>

namespace velmora {

/// Synchronises 1,000 generated products, and 100 for the scaling, through the menu's bridge from the local backend's
/// content host: cold into an empty cache, then warm as a second start does. Answers the sync_ figures.
std::map<std::string, double> MeasureSync();

}  // namespace velmora
