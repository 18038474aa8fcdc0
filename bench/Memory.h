#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/App.h"

namespace velmora {

/// Resident memory while the grave is made again 500 times and the inscription editor is opened and confirmed 30
/// times, in ten equal rounds: the growth from the end of the first round to the end of the last, in percent.
std::map<std::string, double> MeasureSoak(App& app, int grave);

/// The peak resident memory of a process of its own, this executable started again with a probe argument, that
/// shows the fullest double grave with an inscription on each of the seven text places, at 1280 × 800.
std::map<std::string, double> MeasurePeak(const char* executable);

/// In a child started by MeasurePeak: shows that design and prints its peak, or answers nothing when the arguments
/// name another probe.
std::optional<int> RunPeakProbe(int argc, char** argv);

}  // namespace velmora
