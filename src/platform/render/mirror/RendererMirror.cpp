/*
 * Keeps one Qt model in step with whichever renderer it is given. Show compares pose, mesh and
 * materials with what was last sent and passes on the differences; mesh and material versions
 * reveal assets that were edited in place. The pose goes first because it decides whether the mesh
 * is mirrored, and the geometry precedes the materials because the mesh's parts set their number.
 */
#include "platform/render/mirror/RendererMirror.h"

#include <QQmlListReference>

#include "platform/render/mirror/ViewSpace.h"

namespace velmora {

RendererMirror::RendererMirror(const Stage& stage, AssetCache& assets)
    : stage_(stage), assets_(assets), node_(stage.Create("modelNode")), model_(ObjectAt(*node_, "model")) {}

void RendererMirror::Show(const Renderer& renderer) {
    // Kept from before ShowPose, which may change the flag and so call for the other form of the
    // geometry.
    const bool mirroredMesh = mirrorsMesh_;
    if (const Mat4& matrix = renderer.Owner().LocalToWorld(); localToWorld_ != matrix) ShowPose(matrix);
    // After Hide mesh_ is null and differs from the renderer's mesh, so the version test never
    // dereferences it.
    if (mesh_ != renderer.mesh || meshVersion_ != mesh_->Version() || mirrorsMesh_ != mirroredMesh) {
        mesh_ = renderer.mesh;
        meshVersion_ = mesh_->Version();
        ShowGeometry(assets_.GeometryOf(mesh_, mirrorsMesh_));
    }
    ShowMaterials(renderer);
}

void RendererMirror::Hide() {
    if (!mesh_) return;
    mesh_.reset();
    ShowGeometry(nullptr);
    overrides_ = {};
    for (Part& part : parts_) {
        // Showing no material makes the mirrors drop their textures for neutral ones, while the
        // nodes stay for reuse.
        part.mirror->Show(nullptr, overrides_);
        part.material.reset();
        // An empty version equals no number, so the next Show sends every part again, even one
        // without a material.
        part.version.reset();
    }
}

DrawnModel RendererMirror::Drawn() const {
    DrawnModel drawn{
        .mesh = geometry_ ? mesh_ : nullptr, .overrides = overrides_, .localToWorld = localToWorld_.value_or(Mat4(1))};
    drawn.materials.reserve(parts_.size());
    for (const Part& part : parts_) drawn.materials.push_back(part.material);
    return drawn;
}

void RendererMirror::ShowPose(const Mat4& localToWorld) {
    localToWorld_ = localToWorld;
    const ViewPose pose(localToWorld);
    mirrorsMesh_ = pose.mirrorsMesh;
    node_->setProperty("position", ToQt(pose.position));
    node_->setProperty("rotation", ToQt(pose.rotation));
    node_->setProperty("scale", ToQt(pose.scale));
    model_->setProperty("rotation", ToQt(pose.innerRotation));
}

void RendererMirror::ShowGeometry(AssetCache::Resource geometry) {
    model_->setProperty("geometry", QVariant::fromValue(static_cast<QQuick3DGeometry*>(geometry.get())));
    node_->setProperty("visible", geometry != nullptr);
    // The old geometry is released only now that the model no longer points at it.
    geometry_ = std::move(geometry);
}

void RendererMirror::ShowMaterials(const Renderer& renderer) {
    const bool overridesChanged = overrides_ != renderer.propertyBlock;
    if (overridesChanged) overrides_ = renderer.propertyBlock;

    const size_t count = mesh_->Data().parts.size();
    bool listChanged = parts_.size() != count;
    parts_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        static const MaterialPtr kMissing;
        // A mesh with three parts and two materials gets a grey third part; surplus materials are
        // ignored.
        const MaterialPtr& material = i < renderer.materials.size() ? renderer.materials[i] : kMissing;
        Part& part = parts_[i];
        if (const Shader shader = ShaderOf(material.get()); !part.mirror || part.mirror->GetShader() != shader) {
            // The new part has no version yet, so the check below cannot skip it.
            part = {std::make_unique<MaterialMirror>(stage_, assets_, shader)};
            listChanged = true;
        }
        const int version = material ? material->Version() : 0;
        // Changed overrides reach every part, since each combines them with its own material.
        if (!overridesChanged && part.material == material && part.version == version) continue;
        part.material = material;
        part.version = version;
        part.mirror->Show(material.get(), overrides_);
    }
    if (!listChanged) return;

    // The nodes are listed in the order of the mesh's parts, which is how Qt matches materials to
    // subsets.
    QQmlListReference list(model_, "materials");
    list.clear();
    for (const Part& part : parts_) list.append(part.mirror->Node());
}

}  // namespace velmora
