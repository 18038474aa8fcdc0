#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Log.h"
#include "platform/scene/Entity.h"

namespace velmora {

/// Listeners, called in the order in which they subscribed. A listener lasts as long as its owner, and one that
/// throws is logged without stopping the others.
template <class... Args>
class Event {
public:
    void Subscribe(Entity& owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
        listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }

    template <class Owner, class Class>
    void Subscribe(Owner& owner, void (Class::*method)(Args...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Unsubscribe(const Entity& owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner == &owner) listener->owner = nullptr;
        }
    }

    /// Whether a listener whose owner lives would hear it.
    bool IsHeard() const {
        return std::any_of(listeners_.begin(), listeners_.end(), [](const auto& listener) { return listener->owner; });
    }

    void operator()(Args... args) const {
        // A copy, since a listener may subscribe others.
        for (const auto& listener : std::vector(listeners_)) {
            if (listener->owner) Log::Guarded([&] { listener->callback(args...); });
        }
    }

private:
    struct Listener {
        Ref<Entity> owner;
        std::function<void(Args...)> callback;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace velmora
