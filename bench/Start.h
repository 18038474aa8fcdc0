#pragma once

#include <map>
#include <optional>
#include <string>

namespace velmora {

/// The app's start to the menu's first frame, against a bare Qt Quick window with one lit cube. Each is a process of
/// its own, this executable started again with a probe argument, and both are timed by this process from the start
/// of the child to the line it prints on its first frame. The figure is the ratio of the medians.
std::map<std::string, double> MeasureStart(const char* executable);

/// In a child started by MeasureStart: runs the probe that the arguments name and answers its exit status, or
/// nothing when they name none of its probes.
std::optional<int> RunStartProbe(int argc, char** argv);

}  // namespace velmora
