/*
 * Checks how renderers share materials and meshes, and when they get copies of their own. Two
 * renderers start out with the same granite and the same square, so a change to either resource
 * shows in both until one of them asks for its own. Property blocks override values for one
 * renderer without touching the material. The later tests follow the mesh data into normals, local
 * bounds and the combined bounds of an object tree.
 */
#include "platform/assets/Texture.h"
#include "platform/render/Renderer.h"
#include "support/Support.h"

namespace velmora {
namespace {

MeshPtr Square() {
    MeshData data;
    data.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    // The winding decides the side that the normals face: for 0, 2, 1 the edges (1, 1, 0) and (1,
    // 0, 0) have the cross product (0, 0, -1), so the square faces -z.
    data.triangles = {0, 2, 1, 0, 3, 2};
    return std::make_shared<Mesh>(std::move(data));
}

class Materials : public SceneTest {
protected:
    Materials() {
        granite->name = "Granite";
        granite->Set("_Color", Color{0.2f, 0.2f, 0.2f, 1});
        for (Renderer* renderer : {&left, &right}) {
            renderer->mesh = square;
            renderer->SetSharedMaterial(granite);
        }
    }

    Renderer& Add(const QString& name) { return Root().AddChild(name).Add<Renderer>(); }

    MaterialPtr granite = std::make_shared<Material>();
    MeshPtr square = Square();
    Renderer& left = Add("left");
    Renderer& right = Add("right");
};

TEST_F(Materials, ChangingTheSharedMaterialChangesEveryRendererThatUsesIt) {
    granite->Set("_Color", kWhite);
    EXPECT_EQ(left.SharedMaterial()->Get<Color>("_Color"), kWhite);
    EXPECT_EQ(right.SharedMaterial()->Get<Color>("_Color"), kWhite);
}

TEST_F(Materials, AnOwnMaterialIsACopyMadeOnceThatChangesOnlyItsRenderer) {
    // The version is noted before the copy is made, to show that neither copying nor changing the
    // copy counts as a change to the granite.
    const int version = granite->Version();
    MaterialPtr own = left.OwnMaterial();
    ASSERT_NE(own, granite);
    EXPECT_EQ(own->name, "Granite");
    // A second call returns the copy already made; a fresh one each time would lose the values set
    // on the first.
    EXPECT_EQ(left.OwnMaterial(), own);

    own->Set("_Color", Color{1, 0, 0, 1});
    EXPECT_EQ(left.SharedMaterial()->Get<Color>("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(right.SharedMaterial()->Get<Color>("_Color"), (Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(granite->Version(), version);

    // Given a shared material again, the renderer copies that one on the next call.
    left.SetSharedMaterial(granite);
    EXPECT_NE(left.OwnMaterial(), own);
    EXPECT_EQ(left.SharedMaterial()->Get<Color>("_Color"), (Color{0.2f, 0.2f, 0.2f, 1}));

    // A slot beyond the list and a slot that holds null both give null, and no material is made
    // for them.
    EXPECT_EQ(right.OwnMaterial(3), nullptr);
    right.materials.push_back(nullptr);
    EXPECT_EQ(right.OwnMaterial(1), nullptr);
}

TEST_F(Materials, APropertyBlockOverridesValuesForOneRendererAndLeavesTheMaterialAlone) {
    left.propertyBlock.Set("_Color", Color{0, 0, 1, 1});
    EXPECT_EQ(left.propertyBlock.Get<Color>("_Color"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(left.SharedMaterial()->Get<Color>("_Color"), (Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_FALSE(right.propertyBlock.Has("_Color"));
    // A value of another type reads as the fallback.
    EXPECT_EQ(left.propertyBlock.Get<float>("_Color", 7), 7);
}

TEST_F(Materials, ATextureBringsItsTilingAndAnOffsetKeepsTheTiling) {
    Material material;
    material.Set("_MainTex", Texture::FromImage(QImage(2, 2, QImage::Format_RGB32), {}));
    // Setting a texture also adds the matching "_ST" value, with the untiled default when none is
    // there yet.
    EXPECT_EQ(material.Get<Vec4>("_MainTex_ST"), Material::kUntiled);
    material.Set("_MainTex_ST", Vec4(2, 3, 0, 0));
    material.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    // The first two numbers are the tiling and the last two the offset, so setting the offset must
    // leave 2 and 3 alone.
    EXPECT_EQ(material.Get<Vec4>("_MainTex_ST"), Vec4(2, 3, 0.25f, 0.5f));
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vec2(0.25f, 0.5f));

    // A new texture keeps the tiling that was set.
    material.Set("_MainTex", Texture::FromImage(QImage(2, 2, QImage::Format_RGB32), {}));
    EXPECT_EQ(material.Get<Vec4>("_MainTex_ST"), Vec4(2, 3, 0.25f, 0.5f));
}

TEST_F(Materials, ACopiedRendererSharesMaterialsAndMeshUntilItTakesItsOwn) {
    left.propertyBlock.Set("_Smoothness", 0.8f);
    Object& copy = Root().Instantiate(left.Owner());
    auto* twin = copy.Get<Renderer>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->SharedMaterial(), granite);
    EXPECT_EQ(twin->mesh, square);
    EXPECT_EQ(twin->propertyBlock, left.propertyBlock);

    // The copied renderer still points at the common square, so its vertices may be changed only
    // after this call has given it a mesh of its own.
    MeshPtr ownMesh = twin->OwnMesh();
    EXPECT_NE(ownMesh, square);
    EXPECT_EQ(twin->OwnMesh(), ownMesh);
    std::vector<Vec3> vertices = ownMesh->Data().vertices;
    for (Vec3& vertex : vertices) vertex.x *= 3;
    ownMesh->SetVertices(vertices);
    EXPECT_THAT(square->LocalBounds().Size(), IsAt(1, 1, 0));
    // Only the twin's mesh was stretched: its width goes from 1 to 3, while the common square
    // stays 1 wide.
    EXPECT_THAT(twin->WorldBounds().Size(), IsAt(3, 1, 0));
}

TEST_F(Materials, MovedVerticesBringNewNormalsAndBounds) {
    EXPECT_THAT(square->Data().normals[0], IsAt(0, 0, -1));
    // Laid flat, the square faces up.
    std::vector<Vec3> vertices = square->Data().vertices;
    // Swapping y and z turns the winding's cross product into (0, 1, 0), so the recomputed normals
    // point up.
    for (Vec3& vertex : vertices) vertex = {vertex.x, vertex.z, vertex.y};
    const int version = square->Version();
    square->SetVertices(vertices);
    EXPECT_GT(square->Version(), version);
    for (Vec3 normal : square->Data().normals) EXPECT_THAT(normal, IsAt(0, 1, 0));
    EXPECT_THAT(square->LocalBounds().Size(), IsAt(1, 0, 1));
}

TEST_F(Materials, TheVisibleBoundsTakeInEveryEnabledRendererBelowAnObject) {
    Object& monument = Root().AddChild("monument");
    left.Owner().SetParent(monument);
    right.Owner().SetParent(monument);
    right.Owner().SetLocalPosition({2, 0, 0});
    // The left square covers x from -0.5 to 0.5 and the right one, moved by 2, from 1.5 to 2.5, so
    // together they reach from -0.5 to 2.5.
    auto bounds = VisibleBounds(monument);
    ASSERT_TRUE(bounds);
    EXPECT_THAT(bounds->Min(), IsAt(-0.5f, -0.5f, 0));
    EXPECT_THAT(bounds->Max(), IsAt(2.5f, 0.5f, 0));

    right.SetEnabled(false);
    EXPECT_THAT(VisibleBounds(monument)->Max(), IsAt(0.5f, 0.5f, 0));
    left.Owner().SetActive(false);
    // With one renderer disabled and the other on an inactive object, nothing is left to measure,
    // and the result is empty rather than a box of size zero.
    EXPECT_FALSE(VisibleBounds(monument));
}

}  // namespace
}  // namespace velmora
