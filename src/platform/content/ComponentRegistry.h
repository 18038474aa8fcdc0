#pragma once

#include <functional>
#include <map>

#include "platform/scene/Object.h"

namespace velmora {

/// The components that content may put on an object, by name. It starts with the platform's own.
class ComponentRegistry {
public:
    using Factory = std::function<Component&(Object&)>;

    ComponentRegistry();

    template <class T>
    void Register(const QString& name) {
        factories_[name] = [](Object& object) -> Component& { return object.Add<T>(); };
    }

    /// Null for an unknown name.
    Component* AddTo(Object& object, const QString& name) const;

private:
    std::map<QString, Factory> factories_;
};

}  // namespace velmora
