#pragma once

#include "platform/assets/Material.h"
#include "platform/assets/Mesh.h"
#include "platform/scene/Object.h"

namespace velmora {

/// Shows a mesh at its object, with one material for each part of the mesh.
class Renderer : public Tracked<Renderer> {
public:
    MeshPtr mesh;
    /// Shared with other renderers, unless they came from OwnMaterial.
    std::vector<MaterialPtr> materials;
    /// Values that override those of the materials for this renderer alone.
    PropertyBlock propertyBlock;
    bool castShadows = true;

    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials[0]; }
    void SetSharedMaterial(MaterialPtr material);
    /// The material at an index, copied on first use so that changing it affects no other renderer.
    MaterialPtr OwnMaterial(int index = 0);
    /// The mesh, copied on first use likewise.
    MeshPtr OwnMesh();

    Bounds WorldBounds() const;

protected:
    void CopyFrom(const Component& original) override;

private:
    std::vector<std::weak_ptr<Material>> ownMaterials_;
    std::weak_ptr<Mesh> ownMesh_;
};

/// The box around everything that is drawn at and below an object.
std::optional<Bounds> VisibleBounds(Object& root);

}  // namespace velmora
