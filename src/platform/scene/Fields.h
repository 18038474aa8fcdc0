#pragma once

#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Math.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Object.h"

namespace velmora {

/// The settings of a component, listed once by Component::Describe. Content fills them by name, and a copy of the
/// component takes them over.
class Fields {
public:
    /// Refers to an object, or to one of its components.
    struct Reference {
        std::function<Object*()> get;
        /// False when the object lacks the component.
        std::function<bool(Object&)> set;
    };
    /// An enumeration whose codes run from 0 to last.
    struct Choice {
        std::function<int()> get;
        std::function<void(int)> set;
        int last;
    };
    using ObjectList = std::vector<Ref<Object>>;
    using Target = std::variant<bool*, int*, float*, QString*, Vec2*, Vec3*, Color*, LayerMask*, TexturePtr*,
                                MaterialPtr*, TemplatePtr*, std::vector<TemplatePtr>*, ObjectList*, Reference, Choice>;
    struct Field {
        const char* name;
        Target target;
    };

    template <class T>
    void operator()(const char* name, T& value) {
        list.push_back({name, &value});
    }

    template <class T>
    void operator()(const char* name, Ref<T>& reference) {
        if constexpr (std::is_same_v<T, Object>) {
            list.push_back({name, Reference{[&] { return reference.Get(); },
                                            [&](Object& object) { return (reference = object) != nullptr; }}});
        } else {
            list.push_back({name, Reference{[&] { return reference ? &reference->Owner() : nullptr; },
                                            [&](Object& object) { return (reference = object.Get<T>()) != nullptr; }}});
        }
    }

    template <class Enum>
    void operator()(const char* name, Enum& value, Enum last) {
        list.push_back({name, Choice{[&] { return static_cast<int>(value); },
                                     [&](int code) { value = static_cast<Enum>(code); }, static_cast<int>(last)}});
    }

    std::vector<Field> list;
};

}  // namespace velmora
