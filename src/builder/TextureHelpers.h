#pragma once

#include "platform/render/Renderer.h"

// Components that fit a layer's material to the part of a model that they sit on.
namespace velmora {

/// Gives an add's metal its own maps, such as a relief.
class RuntimeMaterialMapOverride : public Component {
public:
    int materialIndex = 0;
    TexturePtr albedoMap, normalMap, aoMap;
    float normalStrength = 1, aoStrength = 1;

    /// Puts the maps on the renderer's own copy of the material.
    void ApplySpecialMaterial();

    void Describe(Fields& fields) override;
};

/// Turns the grain of this one part when it starts.
class UVRotator : public Component {
public:
    enum class UVRotation { None, Rotate90, Rotate180, Rotate270 };

    UVRotation rotation = UVRotation::None;

    void Describe(Fields& fields) override;

protected:
    void Start() override;
};

/// Keeps the grain at its true size on a part that is scaled.
class UVAutoScalerAllMaps : public Component {
public:
    static constexpr std::array TextureProps{"_MainTex",      "_BaseMap",     "_BumpMap",         "_MetallicGlossMap",
                                             "_OcclusionMap", "_ParallaxMap", "_DetailAlbedoMap", "_DetailNormalMap"};

    Vec2 uvMultiplier{1, 1};
    bool useParentScale = false;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Recalculate();
};

}  // namespace velmora
