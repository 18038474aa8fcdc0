/*
 * Copies an object subtree in two passes. CopyTree first builds all objects and components, noting
 * which copy stands for which original; only then are the described fields copied, since a
 * reference may point to an object later in the tree. The copy has no active parent until
 * Instantiate adopts it, so its components wake with their fields filled.
 */
#include <stdexcept>
#include <unordered_map>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"

namespace velmora {

struct Object::Copies {
    std::unordered_map<const Object*, Object*> objects;
    std::vector<std::pair<Component*, Component*>> components;

    /// A reference that leaves the copied subtree keeps its target.
    Object* Of(Object* original) const {
        const auto found = objects.find(original);
        return found == objects.end() ? original : found->second;
    }

    template <class T>
    void Assign(T* from, T* to) const {
        *to = *from;
    }
    void Assign(Fields::ObjectList* from, Fields::ObjectList* to) const {
        to->clear();
        // A null entry stays null, so the list keeps its length and order.
        for (Object* original : *from) to->emplace_back(Of(original));
    }
    // A component is looked up again by type on the target object. A null source leaves the copy's
    // reference as it was.
    void Assign(const Fields::Reference& from, const Fields::Reference& to) const {
        if (Object* target = Of(from.get())) to.set(*target);
    }
    void Assign(const Fields::Choice& from, const Fields::Choice& to) const { to.set(from.get()); }

    void CopyFields(Component& original, Component& copy) const {
        Fields from, to;
        original.Describe(from);
        copy.Describe(to);
        // Pairs fields by position, so Describe must list the same fields in the same order for
        // both; std::get throws if the types differ.
        for (size_t i = 0; i < from.list.size(); ++i) {
            std::visit([&]<class T>(const T& source) { Assign(source, std::get<T>(to.list[i].target)); },
                       from.list[i].target);
        }
    }
};

std::unique_ptr<Object> Object::CopyTree(Copies& copies) const {
    auto copy = std::make_unique<Object>(name);
    copy->tag = tag;
    copy->layer = layer;
    copy->activeSelf_ = activeSelf_;
    copy->localPosition_ = localPosition_;
    copy->localRotation_ = localRotation_;
    copy->localScale_ = localScale_;
    copies.objects[this] = copy.get();

    for (const auto& component : components_) {
        if (!component->addAnother_) throw std::logic_error("A component of " + name.toStdString() + " has no copy.");
        Component& twin = component->addAnother_(*copy);
        twin.enabled_ = component->enabled_;
        twin.CopyFrom(*component);
        copies.components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : children_) copy->Adopt(child->CopyTree(copies));
    return copy;
}

Object& Object::Instantiate(const Object& original) {
    Copies copies;
    auto copy = original.CopyTree(copies);
    for (auto [from, to] : copies.components) copies.CopyFields(*from, *to);
    return Adopt(std::move(copy));
}

}  // namespace velmora
