#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/scene/Entity.h"

namespace velmora {

enum class RoutinePhase { Update, EndOfFrame };

/// Where a started routine, with the tasks it awaits, stands.
struct RoutineState {
    std::coroutine_handle<> waiting;
    RoutinePhase phase = RoutinePhase::Update;
    std::function<bool()> ready;
};

namespace detail {

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
    void Rethrow() const {
        if (error) std::rethrow_exception(error);
    }

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    // The routine has returned before its caller takes the value.
    T Take() { return std::move(*result); }  // NOLINT(bugprone-unchecked-optional-access)
    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// Work that spans frames. It does nothing until a component starts it or another task awaits it. Take parameters
/// by value: references do not survive the first wait.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        handle_.promise().state = caller.promise().state;
        handle_.promise().caller = caller;
        return handle_;
    }
    T await_resume() {
        handle_.promise().Rethrow();
        return handle_.promise().Take();
    }

private:
    friend class RoutineRunner;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

using Routine = Task<void>;

/// What the functions below give to co_await.
struct [[nodiscard]] Wait {
    RoutinePhase phase;
    std::function<bool()> ready;

    bool await_ready() const { return phase == RoutinePhase::Update && ready(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) {
        *self.promise().state = {self, phase, std::move(ready)};
    }
    void await_resume() const {}
};

Wait NextFrame();
/// After this frame has been drawn.
Wait EndOfFrame();
Wait NextPhysicsStep();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tested at once, and then once a frame.
Wait Until(std::function<bool()> condition);

/// Runs the action once the routine that runs now, and those that it resumed by answering them, have gone on to their
/// next wait or ended, as a callback that comes after the caller's own; outside a routine, at once. Actions run in
/// the order in which they came.
void AfterThisStep(std::function<void()> action);

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    struct Running;

    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Running> running) : running_(std::move(running)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<Running> running_;
};

/// Holds a busy flag for a scope, so that a routine that is cut short does not leave it set.
class [[nodiscard]] BusyScope {
public:
    explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
    BusyScope(const BusyScope&) = delete;
    ~BusyScope() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace velmora
