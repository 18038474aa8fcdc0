#pragma once

#include <algorithm>
#include <cstdint>

namespace velmora {

/// Time in seconds. It moves only when the runtime is stepped.
struct Clock {
    static constexpr double kPhysicsStep = 0.02;
    /// A stalled frame counts as this much scaled time, so that a fade is still seen after a long load.
    static constexpr float kLongestFrame = 1.0f / 3;

    float timeScale = 1;
    std::int64_t frame = 0;
    float deltaTime = 0;
    float realDeltaTime = 0;
    double time = 0;
    double realTime = 0;

    void Advance(float seconds) {
        ++frame;
        realDeltaTime = seconds;
        deltaTime = std::min(seconds, kLongestFrame) * timeScale;
        realTime += realDeltaTime;
        time += deltaTime;
    }
};

/// The running runtime's clock.
const Clock& Time();

}  // namespace velmora
