#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace velmora::backend {

/// Milliseconds since the epoch, which the test control may move on so that tokens expire without a wait.
class Clock {
public:
    int64_t Now() const {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + offset_;
    }
    void Advance(int64_t milliseconds) { offset_ += milliseconds; }

private:
    std::atomic<int64_t> offset_ = 0;
};

}  // namespace velmora::backend
