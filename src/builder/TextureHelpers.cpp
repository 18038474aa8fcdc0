/*
 * Adjusts how textures lie on a single renderer. The map override and the UV rotator change the
 * renderer's own material or mesh, while the auto scaler reads the shared material and writes only
 * to the renderer's property block. The scaler also listens to the builder's material changes
 * between OnEnable and OnDisable, so that its tiling follows a newly chosen material.
 */
#include "builder/TextureHelpers.h"

#include "builder/Builder.h"
#include "platform/scene/Fields.h"

namespace velmora {

void RuntimeMaterialMapOverride::Describe(Fields& fields) {
    fields("materialIndex", materialIndex);
    fields("albedoMap", albedoMap);
    fields("normalMap", normalMap);
    fields("aoMap", aoMap);
    fields("normalStrength", normalStrength);
    fields("aoStrength", aoStrength);
}

void RuntimeMaterialMapOverride::ApplySpecialMaterial() {
    auto* renderer = Owner().Get<Renderer>();
    const MaterialPtr material = renderer ? renderer->OwnMaterial(materialIndex) : nullptr;
    if (!material) return Log::Warning(Owner().name + ": Material index out of range.");

    // The check keeps the name from gaining another suffix at each call.
    if (const QString suffix = " (Runtime Instance)"; !material->name.endsWith(suffix)) material->name += suffix;
    // A map left null keeps what the material already has, and a strength is written only together
    // with its map.
    if (albedoMap) material->Set("_MainTex", albedoMap);
    if (normalMap) {
        material->Set("_BumpMap", normalMap);
        material->Set("_BumpScale", normalStrength);
        material->EnableKeyword("_NORMALMAP");
    }
    if (aoMap) {
        material->Set("_OcclusionMap", aoMap);
        material->Set("_OcclusionStrength", aoStrength);
        material->EnableKeyword("_OCCLUSIONMAP");
    }
}

void UVRotator::Describe(Fields& fields) { fields("rotation", rotation, UVRotation::Rotate270); }

void UVRotator::Start() {
    auto* renderer = Owner().Get<Renderer>();
    const MeshPtr mesh = renderer ? renderer->OwnMesh() : nullptr;
    if (!mesh) return Log::Warning("[UVRotator] The mesh is missing on " + Owner().name + ".");
    auto uv = mesh->Data().uv;
    for (Vec2& point : uv) {
        // The enum value is the number of quarter turns, so its order matters. One turn takes
        // (0.25, 0) to (0, 0.75), a second to (0.75, 1).
        for (int turn = 0; turn < static_cast<int>(rotation); ++turn) point = {point.y, 1 - point.x};
    }
    mesh->SetUv(std::move(uv));
}

void UVAutoScalerAllMaps::Describe(Fields& fields) {
    fields("uvMultiplier", uvMultiplier);
    fields("useParentScale", useParentScale);
}

void UVAutoScalerAllMaps::OnEnable() {
    Builder::OnMaterialChanged.Subscribe(*this, &UVAutoScalerAllMaps::Recalculate);
    // Changes announced while the component was disabled did not reach it, so it catches up at
    // once.
    Recalculate();
}

void UVAutoScalerAllMaps::OnDisable() { Builder::OnMaterialChanged.Unsubscribe(*this); }

void UVAutoScalerAllMaps::Recalculate() {
    auto* renderer = Owner().Get<Renderer>();
    const MaterialPtr material = renderer ? renderer->SharedMaterial() : nullptr;
    if (!material) return;
    const Vec3 scale = (useParentScale && Owner().Parent() ? *Owner().Parent() : Owner()).LocalScale();
    // A part that is not scaled in height lies flat, so its second direction is the depth.
    const Vec2 stretch = uvMultiplier * Vec2(scale.x, Approximately(scale.y, 1) ? scale.z : scale.y);
    for (const QString property : TextureProps) {
        // Skips slots without a texture and those for which the material has no tiling property.
        if (!material->Get<TexturePtr>(property) || !material->Has(property + "_ST")) continue;
        // Starts from the material's own tiling each time, so repeated calls do not add up. Only x
        // and y are stretched, the offset in z and w stays: a scale of (2, 1, 3) with multiplier 1
        // gives 2 and 3, a scale of (2, 0.5, 3) gives 2 and 0.5.
        renderer->propertyBlock.Set(property + "_ST",
                                    material->Get(property + "_ST", Material::kUntiled) * Vec4(stretch, 1, 1));
    }
}

}  // namespace velmora
