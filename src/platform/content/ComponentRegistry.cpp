/*
 * Maps component names from content to factories that add the component to an object and set it up
 * from what the object already has.
 */
#include "platform/content/ComponentRegistry.h"

#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenAnchor.h"

namespace velmora {
namespace {

// A collider takes the mesh that the renderer has at that moment, so the renderer and its mesh
// must be there before the collider is added.
MeshPtr MeshOf(const Object& object) {
    const auto* renderer = object.Get<Renderer>();
    return renderer ? renderer->mesh : nullptr;
}

}  // namespace

ComponentRegistry::ComponentRegistry() {
    factories_["BoxCollider"] = [](Object& object) -> Component& {
        auto& box = object.Add<BoxCollider>();
        // Without a mesh the box keeps its default centre and size.
        if (const auto mesh = MeshOf(object)) {
            box.center = mesh->LocalBounds().center;
            box.size = mesh->LocalBounds().Size();
        }
        return box;
    };
    factories_["MeshCollider"] = [](Object& object) -> Component& {
        auto& collider = object.Add<MeshCollider>();
        collider.mesh = MeshOf(object);
        return collider;
    };
    factories_["Image"] = [](Object& object) -> Component& {
        object.Add<ScreenAnchor>();
        // The Image is what the caller gets back; the ScreenAnchor comes along unasked.
        return object.Add<Image>();
    };
}

Component* ComponentRegistry::AddTo(Object& object, const QString& name) const {
    const auto found = factories_.find(name);
    return found == factories_.end() ? nullptr : &found->second(object);
}

}  // namespace velmora
