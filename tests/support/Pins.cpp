/*
 * Builds small meshes in code, and a pin whose components already point at each other. PinPlane
 * first creates the objects and components in its initializer list and then links them in its
 * body, so that a test can start from a complete pin. What it holds are references into the scene
 * tree under the parent, which has to outlive it.
 */
#include "support/Pins.h"

#include <numbers>

#include "catalog/ModelContract.h"

namespace velmora {

MeshPtr PlaneQuad(float side) {
    const float h = side / 2;
    MeshData data;
    data.vertices = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    data.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    data.triangles = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Mesh>(std::move(data));
}

MeshPtr Cylinder(float radius, float height, int segments) {
    MeshData data;
    // Runs one step past the last segment: the closing column repeats the first one's position but
    // has u = 1 instead of 0, so that the texture does not run backwards over the last segment.
    // Four segments give five columns, ten vertices.
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / float(segments);
        const Vec3 out{std::sin(angle), 0, std::cos(angle)};
        data.vertices.push_back(out * radius + Vec3(0, -height / 2, 0));
        data.vertices.push_back(out * radius + Vec3(0, height / 2, 0));
        data.uv.emplace_back(float(i) / float(segments), 0);
        data.uv.emplace_back(float(i) / float(segments), 1);
    }
    for (std::uint32_t i = 0; i < std::uint32_t(segments); ++i) {
        const std::uint32_t low = 2 * i, high = low + 1, nextLow = low + 2, nextHigh = low + 3;
        // Counter-clockwise seen from outside. The first segment gives (0, 3, 1) and (0, 2, 3).
        for (std::uint32_t corner : {low, nextHigh, high, low, nextLow, nextHigh}) data.triangles.push_back(corner);
    }
    return std::make_shared<Mesh>(std::move(data));
}

namespace {

Object& PlaneOf(Object& pin) {
    Object& plane = pin.AddChild("Plane");
    plane.layer = Layers::kLettora;
    plane.Add<Renderer>().mesh = PlaneQuad();
    // Smaller than the quad: the box reaches 0.1 and 0.05 from the centre, the quad 0.15.
    plane.Add<BoxCollider>().size = {0.2f, 0.1f, 0.001f};
    return plane;
}

}  // namespace

PinPlane::PinPlane(Object& parent, LettoraPin::PinContentType type, QString id)
    : pin(parent.AddChild("Pin")),
      lettoraPin(pin.Add<LettoraPin>()),
      plane(PlaneOf(pin)),
      renderer(*plane.Get<Renderer>()),
      content(*plane.Get<BoxCollider>()),
      projector(plane.Add<SurfaceProjector>()),
      bounds(pin.AddChild("Bounds").Add<BoxCollider>()) {
    lettoraPin.pinId = std::move(id);
    lettoraPin.ContentType = type;
    lettoraPin.universalPlanePrefab = plane;
    lettoraPin.movementBounds = bounds;
    lettoraPin.surfaceProjector = projector;
    projector.lettoraPin = lettoraPin;
    projector.surfaceLayer = {Layers::kMemorial};
    bounds.size = {0.6f, 0.4f, 0.05f};
    bounds.SetEnabled(false);
}

std::vector<Vec3> PinPlane::WorldVertices() const {
    std::vector<Vec3> world;
    // Reads the renderer's mesh and the plane's transform at the time of the call, so ask again
    // after either has changed.
    for (Vec3 v : renderer.mesh->Data().vertices) world.push_back(plane.TransformPoint(v));
    return world;
}

}  // namespace velmora
