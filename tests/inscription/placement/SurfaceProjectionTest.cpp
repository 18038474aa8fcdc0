#include "catalog/ModelContract.h"
#include "inscription/placement/LettoraGridStencilPass.h"
#include "inscription/placement/PlacementRules.h"
#include "platform/assets/Texture.h"
#include "support/Pins.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::FloatNear;

constexpr float kOffset = 0.001f;

/// The world normal of each triangle of the plane as it is shown.
std::vector<Vec3> TriangleNormals(const PinPlane& pin) {
    const std::vector<Vec3> world = pin.WorldVertices();
    const auto& triangles = pin.renderer.mesh->Data().triangles;
    std::vector<Vec3> normals;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const Vec3 a = world[triangles[t]], b = world[triangles[t + 1]], c = world[triangles[t + 2]];
        normals.push_back(Normalized(glm::cross(b - a, c - a)));
    }
    return normals;
}

/// A stone whose front is at the origin; pins are made in an inactive holder, so that they wake in the pose the test
/// gives them, as a model's pins do.
class SurfaceProjection : public SceneTest {
protected:
    SurfaceProjection() { holder.SetActive(false); }

    PinPlane& MakePin(LettoraPin::PinContentType type = LettoraPin::PinContentType::Text) {
        pins.push_back(std::make_unique<PinPlane>(holder, type));
        PinPlane& pin = *pins.back();
        pin.plane.SetLocalPosition({0, 0, 0.02f});
        return pin;
    }

    void Wake() {
        holder.SetActive(true);
        StepFrame();
    }

    /// A box whose front face passes through the origin and looks along the turned forward axis.
    Object& Face(Vec3 euler, Vec3 size = {2, 2, 0.2f}, Vec3 at = kZero) {
        Object& turn = Root().AddChild("Turn");
        turn.SetLocalPosition(at);
        turn.SetLocalEulerAngles(euler);
        Object& box = turn.AddChild("Face");
        box.layer = Layers::kMemorial;
        box.SetLocalPosition({0, 0, -size.z / 2});
        box.Add<BoxCollider>().size = size;
        return turn;
    }

    Object& holder = Root().AddChild("Model");
    std::vector<std::unique_ptr<PinPlane>> pins;
};

TEST_F(SurfaceProjection, OnAFlatFaceTheContentLiesJustInFrontAndTheRestStaysFlat) {
    Face(kZero);
    PinPlane& pin = MakePin();
    Wake();
    pin.projector.SnapToSurface();

    // The content box is 0.2 x 0.1; triangles that touch it lie within one grid step of 15 mm of it.
    int onStone = 0, flat = 0;
    for (Vec3 v : pin.WorldVertices()) {
        if (std::abs(v.x) <= 0.1f && std::abs(v.y) <= 0.05f) {
            EXPECT_THAT(v.z, FloatNear(kOffset, 1e-5f)) << v.x << ", " << v.y;
            ++onStone;
        } else if (std::abs(v.x) > 0.1f + 0.016f || std::abs(v.y) > 0.05f + 0.016f) {
            EXPECT_THAT(v.z, FloatNear(0.02f, 1e-6f)) << v.x << ", " << v.y;
            ++flat;
        }
    }
    EXPECT_GT(onStone, 50);
    EXPECT_GT(flat, 50);
    // Only the ring of triangles between the two leans, across the clear margin of the plane, and none faces away.
    const std::vector<Vec3> normals = TriangleNormals(pin);
    EXPECT_GT(std::ranges::count_if(normals, [](Vec3 n) { return n.z > 0.9999f; }), 0.75 * normals.size());
    EXPECT_TRUE(std::ranges::all_of(normals, [](Vec3 n) { return n.z > 0.3f; }));

    // The collider, and with it the outline and the gizmo, stand at the content's depth.
    EXPECT_THAT(pin.projector.visualCenterOffset, IsAt(0, 0, kOffset - 0.02f));
    EXPECT_THAT(pin.content.center.z, FloatNear(kOffset - 0.02f, 1e-6f));

    // The quad became a grid of 21 x 21 points, its pictures spread over it as before.
    const MeshData& grid = pin.renderer.mesh->Data();
    ASSERT_EQ(grid.vertices.size(), 441);
    EXPECT_EQ(grid.uv[0], Vec2(0, 0));
    EXPECT_EQ(grid.uv[220], Vec2(0.5f, 0.5f));
    EXPECT_EQ(grid.uv[440], Vec2(1, 1));

    pin.projector.ResetMesh();
    EXPECT_THAT(pin.projector.visualCenterOffset, IsAt(0, 0, 0));
    for (Vec3 v : pin.WorldVertices()) EXPECT_THAT(v.z, FloatNear(0.02f, 1e-6f));
}

TEST_F(SurfaceProjection, OnAColumnTheContentBendsWithTheStoneFacingOutAndNeverDippingIn) {
    Object& column = Root().AddChild("Column");
    column.layer = Layers::kMemorial;
    column.SetPosition({0, 0, -0.5f});
    column.Add<MeshCollider>().mesh = Cylinder(0.5f, 1, 720);
    PinPlane& pin = MakePin();
    pin.projector.limitSnapToContentCollider = false;
    Wake();
    // The same result frame after frame, so nothing flickers while a drag snaps every frame.
    pin.projector.SnapToSurface();
    const std::vector<Vec3> first = pin.WorldVertices();
    pin.projector.SnapToSurface();
    EXPECT_EQ(pin.WorldVertices(), first);

    const auto fromAxis = [](Vec3 v) { return glm::length(Vec2(v.x, v.z + 0.5f)); };
    const auto& triangles = pin.renderer.mesh->Data().triangles;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const Vec3 a = first[triangles[t]], b = first[triangles[t + 1]], c = first[triangles[t + 2]];
        for (Vec3 v : {a, b, c}) {
            EXPECT_GT(fromAxis(v), 0.5f + 0.0009f);
            EXPECT_LT(fromAxis(v), 0.5f + kOffset + 1e-5f);
        }
        // Between the vertices, too, the content stays off the stone.
        const Vec3 middle = (a + b + c) / 3.0f;
        EXPECT_GT(fromAxis(middle), 0.5f + 0.0007f);
        const Vec3 outward = Normalized(Vec3(middle.x, 0, middle.z + 0.5f));
        EXPECT_GT(glm::dot(Normalized(glm::cross(b - a, c - a)), outward), 0.99f);
    }
}

TEST_F(SurfaceProjection, OnALeaningFaceTheContentTakesItsSlope) {
    const Object& face = Face({-15, 0, 0});
    PinPlane& pin = MakePin();
    pin.projector.limitSnapToContentCollider = false;
    Wake();
    pin.projector.SnapToSurface();

    // The gap is kept along the plane's own axis, so across the slope it is cos 15° of it.
    for (Vec3 v : pin.WorldVertices()) {
        EXPECT_THAT(glm::dot(v, face.Forward()), FloatNear(kOffset * std::cos(glm::radians(15.0f)), 2e-6f));
    }
    for (Vec3 normal : TriangleNormals(pin)) EXPECT_GT(glm::dot(normal, face.Forward()), 0.9999f);
}

TEST_F(SurfaceProjection, OverAPlinthTheContentKeepsToTheMemorialUnderItsCentre) {
    Face(kZero, {2, 1, 0.2f}, {0, 0.5f, 0});
    // The plinth stands 5 cm out of the memorial's face below y = 0.
    Face(kZero, {2, 1, 0.2f}, {0, -0.5f, 0.05f});
    PinPlane& pin = MakePin();
    pin.plane.SetLocalPosition({0, 0.1f, 0.1f});
    pin.content.size = {0.3f, 0.3f, 0.001f};
    pin.projector.limitSnapToContentCollider = false;
    pin.projector.requireSameSnapCollider = true;
    Wake();
    pin.projector.SnapToSurface();

    // Rows lie 15 mm apart from y = -0.05. The first row over the plinth, at -0.005, takes the depth of its
    // neighbours on the memorial; those beyond have no snapped neighbour and stay flat.
    for (Vec3 v : pin.WorldVertices()) {
        if (v.y > -0.016f) {
            EXPECT_THAT(v.z, FloatNear(kOffset, 1e-5f)) << v.y;
        } else {
            EXPECT_THAT(v.z, FloatNear(0.1f, 1e-5f)) << v.y;
        }
    }
}

TEST_F(SurfaceProjection, APhotoFrameStandsOnTheSurfaceAlongItsNormal) {
    const Object& face = Face({-30, 0, 0});
    PinPlane& frame = MakePin(LettoraPin::PinContentType::PhotoFrame);
    Wake();
    frame.projector.SnapToSurface();
    EXPECT_THAT(frame.plane.Forward(), IsAt(0, 0.5f, std::sqrt(0.75f)));
    EXPECT_THAT(frame.plane.Up(), IsAt(0, std::sqrt(0.75f), -0.5f));
    EXPECT_THAT(glm::dot(frame.plane.Position(), face.Forward()), FloatNear(kOffset, 1e-5f));
    // A frame stays flat.
    for (Vec3 normal : TriangleNormals(frame)) EXPECT_THAT(normal, IsAt(0, 0.5f, std::sqrt(0.75f)));
}

TEST_F(SurfaceProjection, APhotoFrameOnAFaceLookingStraightUpKeepsItsOwnUp) {
    Face({-90, 0, 0});
    PinPlane& frame = MakePin(LettoraPin::PinContentType::PhotoFrame);
    frame.plane.SetLocalEulerAngles({-90, 0, 0});
    frame.plane.SetLocalPosition({0, 0.05f, 0});
    Wake();
    frame.projector.SnapToSurface();
    EXPECT_THAT(frame.plane.Forward(), IsAt(0, 1, 0));
    EXPECT_THAT(frame.plane.Up(), IsAt(0, 0, -1));
    EXPECT_THAT(frame.plane.Position().y, FloatNear(kOffset, 1e-5f));
}

TEST_F(SurfaceProjection, WithoutAStoneBehindItOrWithoutItsPinThePlaneStaysAsItIs) {
    PinPlane& pin = MakePin();
    Wake();
    pin.projector.SnapToSurface();
    for (Vec3 v : pin.WorldVertices()) EXPECT_THAT(v.z, FloatNear(0.02f, 1e-6f));
    EXPECT_THAT(pin.projector.visualCenterOffset, IsAt(0, 0, 0));

    Face(kZero);
    pin.projector.lettoraPin = nullptr;
    pin.projector.SnapToSurface();
    EXPECT_TRUE(log.Has("[SurfaceProjector] Missing LettoraPin on Plane"));
    for (Vec3 v : pin.WorldVertices()) EXPECT_THAT(v.z, FloatNear(0.02f, 1e-6f));
}

TEST_F(SurfaceProjection, APlaneGivenAnotherMeshBendsThatOne) {
    Face(kZero);
    PinPlane& pin = MakePin();
    Wake();
    pin.renderer.mesh = PlaneQuad(0.1f);
    pin.projector.SnapToSurface();
    const std::vector<Vec3> shown = pin.WorldVertices();
    ASSERT_EQ(shown.size(), 441);
    EXPECT_THAT(shown[220].z, FloatNear(kOffset, 1e-5f));
    EXPECT_THAT(shown[0].x, FloatNear(-0.05f, 1e-6f));
}

TEST_F(SurfaceProjection, PlanesOfOneTemplateBendEachOnItsOwn) {
    Face(kZero);
    PinPlane& near = MakePin();
    PinPlane& far = MakePin();
    far.renderer.mesh = near.renderer.mesh;
    far.plane.SetLocalPosition({0, 0, 0.5f});
    far.projector.rayDistance = 0.1f;
    Wake();
    near.projector.SnapToSurface();
    far.projector.SnapToSurface();
    EXPECT_NE(near.renderer.mesh, far.renderer.mesh);
    EXPECT_THAT(near.WorldVertices()[220].z, FloatNear(kOffset, 1e-5f));
    EXPECT_THAT(far.WorldVertices()[220].z, FloatNear(0.5f, 1e-6f));
}

TEST_F(SurfaceProjection, TheGridIsClearOverEachPlaneAndTwoCentimetresAround) {
    // The grid lies 2 mm in front of the stone and 5 cm left of the pin; the plane's content is 0.2 x 0.1, scaled by
    // 0.5 and turned by 30°.
    Object& grid = Root().AddChild("Grid");
    grid.SetPosition({-0.05f, 0, 0.002f});
    PinPlane& pin = MakePin();
    pin.plane.SetLocalEulerAngles({0, 0, 30});
    pin.plane.SetLocalScale(Vec3(0.5f));
    const GridHole hole = GridHoleFor(grid, pin.content, 0.02f);
    EXPECT_THAT(Vec3(hole.rectangle), IsAt(0.05f, 0, 0.07f));
    EXPECT_THAT(hole.rectangle.w, FloatNear(0.045f, 1e-6f));
    EXPECT_THAT(Vec3(hole.turn), IsAt(std::cos(glm::radians(30.0f)), std::sin(glm::radians(30.0f)), 0.1f / 0.14f));
    EXPECT_THAT(hole.turn.w, FloatNear(0.05f / 0.09f, 1e-6f));

    // A scaled grid measures the feather in its own units.
    grid.SetLocalScale(Vec3(2));
    EXPECT_THAT(GridHoleFor(grid, pin.content, 0.02f).rectangle.z, FloatNear(0.035f, 1e-6f));
}

TEST(GridHoles, ClearEveryPlaneWhereItLiesAndFadeInAcrossItsBorder) {
    // An area 1 m wide and 0.5 m high standing on the middle of its lower edge, with ten planes along its upper half
    // and one turned by 90° low on its left (least x), each cleared wholly within half its outer size.
    std::vector<GridHole> holes;
    for (int i = 0; i < 10; ++i) holes.push_back({{-0.45f + 0.1f * i, 0.4f, 0.04f, 0.02f}, {1, 0, 0.5f, 0.5f}});
    holes.push_back({{-0.3f, 0.1f, 0.08f, 0.02f}, {0, 1, 0.5f, 0.5f}});
    const QImage map = LettoraGridStencilPass::Holes({-0.5f, 0, 1, 0.5f}, holes)->Pixels();
    ASSERT_EQ(map.size(), QSize(500, 250));
    // The map's first row is the area's top; x grows to the right.
    const auto kept = [&](float x, float y) {
        return map.pixelColor(static_cast<int>((x + 0.5f) / 0.002f), static_cast<int>((0.5f - y) / 0.002f)).red();
    };
    for (const GridHole& hole : holes) EXPECT_EQ(kept(hole.rectangle.x, hole.rectangle.y), 0) << hole.rectangle.x;
    // Across a border the grid fades in, and beyond it all of it shows.
    EXPECT_GT(kept(-0.45f + 0.03f, 0.4f), kept(-0.45f + 0.025f, 0.4f));
    EXPECT_GT(kept(-0.45f + 0.035f, 0.4f), kept(-0.45f + 0.03f, 0.4f));
    EXPECT_EQ(kept(-0.45f + 0.05f, 0.32f), 255);
    EXPECT_EQ(kept(0.3f, 0.1f), 255) << "the mirror image of the turned plane";
    EXPECT_EQ(kept(-0.3f, 0.1f + 0.035f), 0) << "turned, the plane is tall";
    EXPECT_EQ(kept(-0.3f + 0.07f, 0.1f), 255) << "turned, the plane is narrow";
    EXPECT_EQ(kept(0, 0.25f), 255);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(SurfaceProjection, TheGridCoversOnlyTheStoneBehindIt) {
    // A stone 0.6 wide and 0.5 high under a grid area 0.6 by 1 that stands on the stone's foot: the upper half of the
    // area is air, and so are a rim's width of the memorial's extent box and any inscription plane in front of it.
    Face(kZero, {0.6f, 0.5f, 0.2f}, {0, 0.25f, 0});
    Object& extent = Root().AddChild("Extent");
    extent.layer = Layers::kLettora;
    extent.SetLocalPosition({0, 0.5f, 0});
    extent.Add<BoxCollider>().size = {0.6f, 1, 0.4f};
    Object& grid = Root().AddChild("Grid");
    grid.SetLocalPosition({0, 0, 0.002f});
    StepFrame();

    const TexturePtr coverage = LettoraGridStencilPass::Coverage(grid, {0.6f, 1}, LayerMask{Layers::kMemorial});
    const QImage pixels = coverage->Pixels();
    ASSERT_EQ(pixels.width(), pixels.height());
    const int side = pixels.height();
    const auto stone = [&](double across, double up) {
        return qRed(pixels.pixel(static_cast<int>(across * side), static_cast<int>((1 - up) * side))) > 127;
    };
    for (const double across : {0.05, 0.5, 0.95}) {
        EXPECT_TRUE(stone(across, 0.1)) << across;
        EXPECT_TRUE(stone(across, 0.45)) << across;
        EXPECT_FALSE(stone(across, 0.55)) << across;
        EXPECT_FALSE(stone(across, 0.95)) << across;
    }
}

}  // namespace
}  // namespace velmora
