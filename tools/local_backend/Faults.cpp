/*
 * Holds the faults that a test asks for until matching requests come. Add and AddCounted fill two
 * lists, and Take draws from both, the counted ones first. Sleep lets a stalled request wait
 * without holding up the others, and Stop wakes it early; one mutex guards the lists and the stop
 * flag. CutConnection stands apart and works on the process's open sockets.
 */
#include "Faults.h"

#include <chrono>
#include <filesystem>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace velmora::backend {
namespace {

int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

int PortOfEnd(int socket, bool peer) {
    sockaddr_storage address{};
    socklen_t size = sizeof(address);
    const int result = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size)
                            : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    // A plain file or a listening socket has no peer, so the call fails and gives -1, which lets
    // CutConnection probe descriptors of other sorts too.
    return result == 0 ? PortOf(address) : -1;
}

}  // namespace

void Faults::Add(const std::string& path, Fault fault) {
    const std::lock_guard lock(mutex_);
    waiting_[path].push_back(std::move(fault));
}

void Faults::AddCounted(const std::string& prefix, int nth, Fault fault) {
    const std::lock_guard lock(mutex_);
    counted_.push_back({prefix, nth, std::move(fault)});
}

void Faults::Clear() {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
    counted_.clear();
}

std::optional<Fault> Faults::Take(const std::string& path) {
    const std::lock_guard lock(mutex_);
    std::optional<Fault> due;
    for (auto counted = counted_.begin(); counted != counted_.end();) {
        // With nth 3 the count goes to 2, 1, then 0, so the third matching request is hit. The
        // loop goes on after a hit, because the other counted faults must count this request too.
        if (path.starts_with(counted->prefix) && --counted->remaining <= 0) {
            if (!due) due = counted->fault;
            counted = counted_.erase(counted);
        } else {
            ++counted;
        }
    }
    if (due) return due;
    const auto found = waiting_.find(path);
    if (found == waiting_.end()) return std::nullopt;
    auto& queue = found->second;
    Fault fault = queue.front();
    // The count falls in the queue, not in the copy returned. A fault given with times 0 still
    // serves one request.
    if (--queue.front().times <= 0) queue.pop_front();
    if (queue.empty()) waiting_.erase(found);
    return fault;
}

bool Faults::Sleep(int seconds) {
    std::unique_lock lock(mutex_);
    return !stopped_.wait_for(lock, std::chrono::seconds(seconds), [this] { return stopping_; });
}

void Faults::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
}

void CutConnection(const httplib::Request& request) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const int socket = std::atoi(entry.path().filename().c_str());
        if (PortOfEnd(socket, true) == request.remote_port && PortOfEnd(socket, false) == request.local_port) {
            // Shutdown ends the traffic but leaves the descriptor open for the server library,
            // which still owns it.
            shutdown(socket, SHUT_RDWR);
            return;
        }
    }
}

}  // namespace velmora::backend
