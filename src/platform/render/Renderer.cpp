/*
 * Gives a renderer its own copies of shared materials and meshes on demand, and measures what is
 * drawn. Weak pointers remember which copies it made itself, so a later call returns the same copy
 * until someone assigns another asset.
 */
#include "platform/render/Renderer.h"

#include "platform/Lists.h"

namespace velmora {

void Renderer::SetSharedMaterial(MaterialPtr material) {
    // Only the first entry is replaced; materials of further parts stay.
    if (materials.empty()) materials.emplace_back();
    materials[0] = std::move(material);
}

MaterialPtr Renderer::OwnMaterial(int index) {
    MaterialPtr* material = EntryAt(materials, index);
    if (!material || !*material) return nullptr;
    ownMaterials_.resize(materials.size());
    // An entry that was assigned since the last call no longer matches its weak pointer and is
    // copied afresh.
    if (ownMaterials_[index].lock() != *material) {
        ownMaterials_[index] = *material = std::make_shared<Material>(**material);
    }
    return *material;
}

MeshPtr Renderer::OwnMesh() {
    if (mesh && ownMesh_.lock() != mesh) ownMesh_ = mesh = std::make_shared<Mesh>(mesh->Data());
    return mesh;
}

Bounds Renderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(Owner().LocalToWorld());
}

void Renderer::CopyFrom(const Component& original) {
    const auto& other = static_cast<const Renderer&>(original);
    mesh = other.mesh;
    materials = other.materials;
    propertyBlock = other.propertyBlock;
    castShadows = other.castShadows;
}

std::optional<Bounds> VisibleBounds(Object& root) {
    std::optional<Bounds> all;
    // Stays empty when no enabled renderer has a mesh.
    for (const Renderer* renderer : root.GetAllInChildren<Renderer>()) {
        if (!renderer->mesh || !renderer->IsEnabled()) continue;
        all = all ? all->United(renderer->WorldBounds()) : renderer->WorldBounds();
    }
    return all;
}

}  // namespace velmora
