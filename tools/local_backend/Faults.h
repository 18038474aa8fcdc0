#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace httplib {
struct Request;
}

namespace velmora::backend {

/// What the test control makes the next requests to a path do instead of, or before, their usual answer.
struct Fault {
    enum class Kind { Answer, Stall, Cut };
    Kind kind = Kind::Answer;
    int status = 500;
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    int seconds = 0;
    int times = 1;
};

/// The faults waiting for their paths, each spent by as many requests as its `times`; those for one path take
/// their turns in the order in which they were given. A counted fault waits instead for the n-th request, from the
/// time it was given, whose path begins with a prefix; it is spent by that one request. Thread-safe.
class Faults {
public:
    void Add(const std::string& path, Fault fault);
    void AddCounted(const std::string& prefix, int nth, Fault fault);
    void Clear();
    std::optional<Fault> Take(const std::string& path);

    /// Waits so long, or until Stop. False when stopped.
    bool Sleep(int seconds);
    void Stop();

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, std::deque<Fault>> waiting_;
    struct Counted {
        std::string prefix;
        int remaining = 1;
        Fault fault;
    };
    std::vector<Counted> counted_;
};

/// Closes the connection on which the request came, without a byte of answer. The server library does not hand
/// its sockets out, so this finds the socket by its two ends.
void CutConnection(const httplib::Request& request);

}  // namespace velmora::backend
