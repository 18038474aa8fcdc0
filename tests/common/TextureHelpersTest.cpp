/*
 * Checks two components that fit textures to a part without touching shared assets. UVRotator
 * turns the texture coordinates at the next frame and leaves the renderer with a mesh of its own.
 * UVAutoScalerAllMaps writes tilings to the renderer's property block, once when it is added and
 * again at each material notification while it is enabled. The shared mesh and material are
 * therefore compared as well, since other objects may use them.
 */
#include "builder/Builder.h"
#include "builder/TextureHelpers.h"
#include "platform/assets/Texture.h"
#include "support/Support.h"

namespace velmora {
namespace {

MeshPtr Quad(std::vector<Vec2> uv) {
    MeshData data;
    data.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    data.uv = std::move(uv);
    data.triangles = {0, 2, 1, 0, 3, 2};
    return std::make_shared<Mesh>(std::move(data));
}

TEST_F(SceneTest, UVRotatorTurnsTheCoordinatesOfItsOwnMeshOnly) {
    using enum UVRotator::UVRotation;
    struct Case {
        UVRotator::UVRotation rotation;
        std::vector<Vec2> turned;
    };
    const std::vector<Vec2> uv{{0, 0}, {1, 0}, {0.25f, 0.75f}, {0.5f, 0}};
    // A quarter turn maps (u, v) to (v, 1 - u), so (0.5, 0) becomes (0, 0.5). The half turn gives
    // (1 - u, 1 - v) and the three-quarter turn (1 - v, u).
    for (const auto& [rotation, turned] : {Case{None, uv}, Case{Rotate90, {{0, 1}, {0, 0}, {0.75f, 0.75f}, {0, 0.5f}}},
                                           Case{Rotate180, {{1, 1}, {0, 1}, {0.75f, 0.25f}, {0.5f, 1}}},
                                           Case{Rotate270, {{1, 0}, {1, 1}, {0.25f, 0.25f}, {1, 0.5f}}}}) {
        const MeshPtr shared = Quad(uv);
        Object& part = Root().AddChild("Part");
        part.Add<Renderer>().mesh = shared;
        part.Add<UVRotator>().rotation = rotation;
        StepFrame();
        EXPECT_EQ(part.Get<Renderer>()->mesh->Data().uv, turned) << static_cast<int>(rotation);
        EXPECT_EQ(shared->Data().uv, uv) << "the shared mesh";
    }
}

TEST_F(SceneTest, UVRotatorWithoutAMeshOnlyWarns) {
    // Empty has no renderer at all, while Bare has one without a mesh. Both must end in the same
    // warning.
    Root().AddChild("Empty").Add<UVRotator>().rotation = UVRotator::UVRotation::Rotate90;
    Root().AddChild("Bare").Add<Renderer>();
    Root().Child("Bare")->Add<UVRotator>();
    StepFrame();
    EXPECT_TRUE(log.Has("[UVRotator] The mesh is missing on Empty."));
    EXPECT_TRUE(log.Has("[UVRotator] The mesh is missing on Bare."));
}

/// A tile whose material has a base map and a main map slot without a picture.
class Tiling : public SceneTest {
protected:
    Tiling() {
        material->Set("_BaseMap", Texture::FromImage(QImage(2, 2, QImage::Format_RGB32), {}));
        material->Set("_MainTex_ST", Vec4(3, 3, 0, 0));
        material->Set("_BumpMap_ST", Vec4(0.5f, 0.5f, 0.1f, 0.2f));
        tile.Add<Renderer>().SetSharedMaterial(material);
    }

    // A property missing from the block reads as -1 in all four parts. No tiling expected here has
    // that value, so it shows that nothing was written.
    Vec4 Written(const QString& property) const { return tile.Get<Renderer>()->propertyBlock.Get(property, Vec4(-1)); }

    MaterialPtr material = std::make_shared<Material>();
    Object& paving = Root().AddChild("Paving");
    Object& tile = paving.AddChild("Tile");
};

TEST_F(Tiling, ATileStretchesItsGrainWithItsScale) {
    material->Set("_BaseMap_ST", Vec4(1, 1, 0.5f, 0.25f));
    tile.Add<UVAutoScalerAllMaps>();
    // The first tiling number is the x scale. The second is z while the height y is 1, and y
    // otherwise: (2, 1, 3) gives 2 and 3, but (2, 2, 3) gives 2 and 2. The last case is the float
    // just above 1, which must still count as 1. The offset 0.5, 0.25 passes through unchanged.
    for (auto [scale, tiling] : {std::pair{Vec3(2, 1, 3), Vec4(2, 3, 0.5f, 0.25f)},
                                 {Vec3(2, 2, 3), Vec4(2, 2, 0.5f, 0.25f)},
                                 {Vec3(2, 1.0000001f, 3), Vec4(2, 3, 0.5f, 0.25f)}}) {
        tile.SetLocalScale(scale);
        Builder::NotifyMaterialChanged();
        EXPECT_EQ(Written("_BaseMap_ST"), tiling) << ToText(scale).toStdString();
    }
}

TEST_F(Tiling, OnlyMapsThatHoldAPictureAreTiled) {
    tile.Add<UVAutoScalerAllMaps>();
    EXPECT_EQ(Written("_BaseMap_ST"), Vec4(1, 1, 0, 0));
    EXPECT_EQ(Written("_MainTex_ST"), Vec4(-1)) << "a tiling without a picture";
    EXPECT_EQ(Written("_BumpMap_ST"), Vec4(-1));
    EXPECT_EQ(material->Get<Vec4>("_BaseMap_ST"), Vec4(1, 1, 0, 0)) << "the shared material";
}

TEST_F(Tiling, TheParentsScaleCanStandForTheTiles) {
    auto& scaler = tile.Add<UVAutoScalerAllMaps>();
    scaler.useParentScale = true;
    scaler.uvMultiplier = {0.5f, 2};
    paving.SetLocalScale({4, 1, 2});
    tile.SetLocalScale({9, 9, 9});
    Builder::NotifyMaterialChanged();
    // The parent's height is 1, so its x and z count: 4 times 0.5 is 2, and 2 times 2 is 4. The
    // tile's own scale of 9 would have given 4.5 and 18.
    EXPECT_EQ(Written("_BaseMap_ST"), Vec4(2, 4, 0, 0));

    scaler.SetEnabled(false);
    paving.SetLocalScale({8, 1, 2});
    Builder::NotifyMaterialChanged();
    // Had the scaler still listened, the new width would have made the first number 8 times 0.5,
    // which is 4.
    EXPECT_EQ(Written("_BaseMap_ST"), Vec4(2, 4, 0, 0)) << "a disabled scaler no longer listens";
}

}  // namespace
}  // namespace velmora
