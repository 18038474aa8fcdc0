/*
 * Casts rays at box and mesh colliders placed in a scene, and turns screen points into world rays
 * and back through a camera, comparing the results with positions worked out by hand. The ray
 * tests put named objects under the scene's root, so a hit is told by its owner's name and a miss
 * reads as "nothing". Their common probe starts at z = -5 and meets a default box at the origin at
 * z = -0.5, after 4.5 units. The camera tests share a screen of 800 by 600 pixels and a 90° view.
 * Steps within a test build on the scene that earlier steps left, so their order matters.
 */
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "support/Shapes.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::FloatNear;

/// A sphere of radius 0.5 as a mesh, whose triangles stand inside the sphere's box.
MeshPtr Ball() {
    // The rings run from pole to pole inclusive, which gives 17 rows of 24 vertices, 408 in all.
    // At a pole the whole row falls on one point, up to rounding.
    MeshData data;
    constexpr int kRings = 16, kSegments = 24;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float polar = glm::pi<float>() * float(ring) / kRings;
        for (int segment = 0; segment < kSegments; ++segment) {
            const float around = glm::two_pi<float>() * float(segment) / kSegments;
            data.vertices.push_back(
                0.5f * Vec3(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)));
        }
    }
    for (int ring = 0; ring < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            // The modulo closes the seam: segment 23 + 1 gives column 0 of the same row. The row
            // is not wrapped, so the loop stops before the last ring, and ring + 1 reaches 16 at
            // most.
            const auto at = [&](int r, int s) { return std::uint32_t(r * kSegments + s % kSegments); };
            const std::uint32_t a = at(ring, segment), b = at(ring, segment + 1), c = at(ring + 1, segment + 1),
                                d = at(ring + 1, segment);
            // Two triangles fill each quad. Their corner order decides which side counts as
            // outside, and a mesh collider is hit from outside only, so reversing it would let
            // rays through the front of the ball. At the poles one triangle of each pair has two
            // corners at one point and covers no area.
            for (std::uint32_t corner : {a, b, c, a, c, d}) data.triangles.push_back(corner);
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

class Raycasts : public SceneTest {
protected:
    Layer stone = Layer::Define("TestStone");
    Layer marker = Layer::Define("TestMarker");

    // The collider keeps its default size, and the expected points rely on that being a unit cube
    // around the object's position. The returned reference lets a test turn, scale or switch off
    // the object afterwards.
    Object& Box(const QString& name, Vec3 position, Layer layer = {}) {
        Object& object = Root().AddChild(name);
        object.SetLocalPosition(position);
        object.layer = layer;
        object.Add<BoxCollider>();
        return object;
    }

    Object& MeshObject(const QString& name, MeshPtr mesh, Vec3 position) {
        Object& object = Root().AddChild(name);
        object.SetLocalPosition(position);
        object.Add<MeshCollider>().mesh = std::move(mesh);
        return object;
    }

    // Takes the optional itself so that a miss gives a readable name instead of dereferencing an
    // empty value. No test object may therefore be called "nothing".
    static QString NameOf(const std::optional<RaycastHit>& hit) {
        return hit ? hit->collider->Owner().name : QString("nothing");
    }

    const Ray forward{{0, 0, -5}, kForward};
};

TEST_F(Raycasts, TheNearestColliderInTheMaskIsHitOnItsFacingSide) {
    Box("near", {0, 0, 0}, stone);
    Box("far", {0, 0, 3}, marker);

    const auto hit = Physics::Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit), "near");
    EXPECT_THAT(hit->point, IsAt(0, 0, -0.5f));
    EXPECT_THAT(hit->normal, IsAt(0, 0, -1));
    EXPECT_THAT(hit->distance, FloatNear(4.5f, 1e-5f));

    // The mask passes over the nearer box instead of letting it block the ray. The inverted mask
    // below leaves every layer but these two, and no box stands on those.
    EXPECT_EQ(NameOf(Physics::Raycast(forward, Physics::kUnlimited, {marker})), "far");
    EXPECT_EQ(NameOf(Physics::Raycast(forward, Physics::kUnlimited, ~LayerMask{stone, marker})), "nothing");
    // The near face is 4.5 away, so a limit of 4.4 ends just short of it.
    EXPECT_EQ(NameOf(Physics::Raycast(forward, 4.4f)), "nothing");
    EXPECT_EQ(NameOf(Physics::Raycast({{0, 0, -5}, -kForward})), "nothing");
    // The direction need not be of unit length.
    EXPECT_THAT(Physics::Raycast({{0, 0, -5}, {0, 0, 10}})->distance, FloatNear(4.5f, 1e-5f));
}

TEST_F(Raycasts, AllHitsComeNearestFirstOnePerCollider) {
    // Added out of order, so that the order of creation cannot pass for the order of distance.
    Box("middle", {0, 0, 2});
    Box("last", {0, 0, 4});
    Box("first", {0, 0, 0});
    // Spans x = 2.5 to 3.5, clear of the ray along x = 0.
    Box("aside", {3, 0, 0});

    std::vector<QString> names;
    for (const RaycastHit& hit : Physics::RaycastAll(forward)) names.push_back(hit.collider->Owner().name);
    EXPECT_THAT(names, testing::ElementsAre("first", "middle", "last"));
    // The faces lie 4.5, 6.5 and 8.5 away, so 6.6 reaches the first two.
    EXPECT_EQ(Physics::RaycastAll(forward, 6.6f).size(), 2u);
}

TEST_F(Raycasts, ARayPassesACollidersThatItStartsInOrThatIsOff) {
    // The ray starts at this box's centre. If its inside counted, it would be reported ahead of
    // the box in front.
    Box("around the eye", {0, 0, -5});
    Object& ahead = Box("ahead", {0, 0, 0});
    EXPECT_EQ(NameOf(Physics::Raycast(forward)), "ahead");

    auto* collider = ahead.Get<BoxCollider>();
    collider->SetEnabled(false);
    EXPECT_EQ(NameOf(Physics::Raycast(forward)), "nothing");
    // Each switch is turned back on before the next is tried, so every miss has one cause. The hit
    // after the last one shows that both are restored.
    collider->SetEnabled(true);
    ahead.SetActive(false);
    EXPECT_EQ(NameOf(Physics::Raycast(forward)), "nothing");
    ahead.SetActive(true);
    EXPECT_EQ(NameOf(Physics::Raycast(forward)), "ahead");
    ahead.DestroyImmediate();
    EXPECT_EQ(NameOf(Physics::Raycast(forward)), "nothing");
}

TEST_F(Raycasts, ATurnedAndScaledBoxIsHitWhereItStands) {
    Object& slab = Box("slab", {0, 1, 0});
    slab.Get<BoxCollider>()->size = {2, 0.2f, 1};
    slab.Get<BoxCollider>()->center = {0.5f, 0, 0};
    slab.SetLocalEulerAngles({0, 90, 0});
    // The scale works along the slab's own z, before the turn, so its depth of 1 becomes 0.5 and
    // ends up along the world's x.
    slab.SetLocalScale({1, 1, 0.5f});

    // Turned 90° about y, the slab's x runs along the world's -z, so it reaches from z = -1.5 to 0.5.
    const auto hit = Physics::Raycast({{0, 1, -5}, kForward});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsAt(0, 1, -1.5f));
    EXPECT_THAT(hit->normal, IsAt(0, 0, -1));
    // The bounds follow the turned box: 0.5 across x from the scaled depth, 0.2 in height, and the
    // length of 2 now along z.
    EXPECT_THAT(slab.Get<BoxCollider>()->WorldBounds().Size(), IsAt(0.5f, 0.2f, 2));

    const auto fromAbove = Physics::Raycast({{0, 5, 0}, -kUp});
    ASSERT_TRUE(fromAbove);
    // The object stands at y = 1 and half the height of 0.2 lies above it, hence 1.1.
    EXPECT_THAT(fromAbove->point, IsAt(0, 1.1f, 0));
    EXPECT_THAT(fromAbove->normal, IsAt(0, 1, 0));
}

TEST_F(Raycasts, AMeshColliderIsHitOnItsTrianglesWhereItsBoxWouldBeHitAtTheCorner) {
    // Aimed at the corner of the ball's box, past the ball itself.
    const Ray corner{{0.45f, 0.45f, -5}, kForward};
    Box("box", {0, 0, 0});
    // The ray is 0.45 off the axis both ways, inside the box's half size of 0.5, but about 0.64
    // from the axis, outside the ball's radius of 0.5.
    EXPECT_EQ(NameOf(Physics::Raycast(corner)), "box");
    // The box has to go first, or it would answer the same ray in the ball's place.
    Root().Child("box")->DestroyImmediate();

    MeshObject("ball", Ball(), {0, 0, 0});
    EXPECT_EQ(NameOf(Physics::Raycast(corner)), "nothing");

    // Between vertices, the ball's facets lie a little inside its radius and lean a little.
    const auto hit = Physics::Raycast({{0.02f, 0.03f, -5}, kForward});
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit), "ball");
    EXPECT_THAT(hit->point.z, FloatNear(-0.5f, 0.01f));
    EXPECT_LT(hit->normal.z, -0.98f);
    EXPECT_THAT(glm::length(hit->normal), FloatNear(1, 1e-5f));
    EXPECT_THAT(hit->distance, FloatNear(4.5f, 0.01f));
}

TEST_F(Raycasts, AMeshColliderIsHitOnTheOutsideOnlyAndFollowsItsMovedVertices) {
    Object& cube = MeshObject("cube", Cube(), {0, 0, 0});
    // Each ray meets its face squarely, so the expected normal is the ray's direction reversed.
    for (auto [ray, point] : {std::pair{Ray{{0, 0, -5}, kForward}, Vec3(0, 0, -0.5f)},
                              {Ray{{0, 5, 0.2f}, -kUp}, Vec3(0, 0.5f, 0.2f)},
                              {Ray{{-5, 0.1f, 0}, kRight}, Vec3(-0.5f, 0.1f, 0)}}) {
        const auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit) << point.x << ' ' << point.y << ' ' << point.z;
        EXPECT_THAT(hit->point, IsAt(point.x, point.y, point.z));
        EXPECT_THAT(hit->normal, IsAt(-ray.direction.x, -ray.direction.y, -ray.direction.z));
    }
    // From inside, every face is seen from behind.
    EXPECT_EQ(NameOf(Physics::Raycast({{0, 0, 0}, kForward})), "nothing");

    // The mesh is shared: moving its vertices moves what rays hit.
    auto mesh = cube.Get<MeshCollider>()->mesh;
    // This is a copy. The doubled vertices take effect through SetVertices, and the collider
    // itself is not touched; its front face moves from z = -0.5 to -1.
    std::vector<Vec3> vertices = mesh->Data().vertices;
    for (Vec3& vertex : vertices) vertex *= 2.0f;
    mesh->SetVertices(vertices);
    EXPECT_THAT(Physics::Raycast(forward)->point, IsAt(0, 0, -1));
}

TEST_F(Raycasts, AnObjectScaledToNothingIsNeverHit) {
    // A scale of 0 on one axis gives a transform without an inverse, and the ray runs within the
    // plane of the flattened box. The cast must still come back as a plain miss.
    Box("flat", {0, 0, 0}).SetLocalScale({1, 0, 1});
    EXPECT_EQ(NameOf(Physics::Raycast(forward)), "nothing");
    MeshObject("empty", std::make_shared<Mesh>(MeshData{}), {0, 0, 0});
    EXPECT_EQ(NameOf(Physics::Raycast(forward)), "nothing");
}

class Cameras : public SceneTest {
protected:
    Cameras() {
        runtime.screenSize = {800, 600};
        eye.SetLocalPosition({0, 1, -4});
        camera.fieldOfView = 90;
    }

    // Members are initialised in the order of declaration, before the constructor's body: the
    // camera is added to the eye, and the body sets up both. Swapping these two lines would use
    // the eye before it is bound.
    Object& eye = Root().AddChild("eye");
    Camera& camera = eye.Add<Camera>();
};

TEST_F(Cameras, TheScreenCentreLooksAlongTheCameraAndTheTopEdgeIsHalfTheFieldOfViewUp) {
    const Ray centre = camera.ScreenPointToRay({400, 300});
    EXPECT_THAT(centre.origin, IsAt(0, 1, -4));
    EXPECT_THAT(centre.direction, IsAt(0, 0, 1));

    // 90° vertically: the top edge is 45° up; 600 pixels high, 800 wide: the right edge lies 4/3 to the side.
    const Ray top = camera.ScreenPointToRay({400, 600});
    EXPECT_THAT(top.direction, IsAt(0, std::sqrt(0.5f), std::sqrt(0.5f)));
    const Ray bottomRight = camera.ScreenPointToRay({800, 0});
    // The unscaled direction is (4/3, -1, 1), or (4, -3, 3) with length √34.
    EXPECT_THAT(bottomRight.direction, IsAt(4 / std::sqrt(34.0f), -3 / std::sqrt(34.0f), 3 / std::sqrt(34.0f)));
}

TEST_F(Cameras, APointProjectsToTheScreenAndBackOntoTheSameRay) {
    eye.SetLocalEulerAngles({10, 30, 0});
    for (Vec3 point : {Vec3(0, 0, 0), Vec3(0.3f, 1.2f, 0.5f), Vec3(-1, 0.5f, 2)}) {
        const Vec3 screen = camera.WorldToScreenPoint(point);
        // The third component is the depth along the camera's forward axis, not the distance to
        // the point. The way back below therefore uses the distance, which also relies on the
        // ray's direction having unit length.
        EXPECT_THAT(screen.z, FloatNear(glm::dot(point - eye.Position(), eye.Forward()), 1e-4f));
        const Ray ray = camera.ScreenPointToRay(Vec2(screen));
        EXPECT_THAT(ray.At(glm::distance(point, eye.Position())), IsAt(point.x, point.y, point.z));
    }
    // Something one metre ahead and one metre up is at the top edge of a 90° view.
    eye.SetLocalEulerAngles({0, 0, 0});
    EXPECT_THAT(camera.WorldToScreenPoint({0, 2, -3}), IsAt(400, 600, 1));
}

TEST_F(Cameras, PanelsOverTheScreenMoveTheCentreOfViewIntoWhatStaysFree) {
    // A panel covers the left 200 pixels: the free part's centre, x = 500, looks straight ahead.
    camera.covered = QMarginsF(200, 0, 0, 0);
    EXPECT_THAT(camera.ScreenPointToRay({500, 300}).direction, IsAt(0, 0, 1));
    // Level with the eye and 4 units ahead of it, so it falls on the shifted centre with a depth
    // of 4.
    EXPECT_THAT(camera.WorldToScreenPoint({0, 1, 0}), IsAt(500, 300, 4));
}

TEST_F(Cameras, TheMainCameraIsTheFirstActiveOneThatDrawsToTheScreen) {
    Object& other = Root().AddChild("other");
    auto& pictures = other.Add<Camera>();
    pictures.drawsToScreen = false;
    EXPECT_EQ(Camera::Main(), &camera);
    eye.SetActive(false);
    // With the eye inactive, the camera that is left does not draw to the screen, so there is no
    // main camera until that flag is set.
    EXPECT_EQ(Camera::Main(), nullptr);
    pictures.drawsToScreen = true;
    EXPECT_EQ(Camera::Main(), &pictures);
}

}  // namespace
}  // namespace velmora
