/*
 * Bends the plane of a text or ornament onto the stone behind it, while a photo frame stays flat
 * and is moved and turned as a whole. CollectVertices keeps the unbent mesh in baseVertices, and
 * each projection starts from it, so repeated snaps do not add up. Rays run from in front of the
 * plane backwards, and their hits are brought back into the plane's space. A completed snap stores
 * the depth at the content's middle, also in the box collider. Start snaps twice, and a plane that
 * is shown again snaps in LateUpdate.
 */
#include "builder/LettoraPin.h"
#include "platform/Log.h"
#include "platform/scene/Fields.h"

namespace velmora {
namespace {

/// A plain quad cannot bend, so it is cut into this many strips each way: on a column of 0.5 m radius a 0.3 m plane
/// then keeps within a tenth of a millimetre of the stone between its vertices.
constexpr int kQuadSteps = 20;

// Four corners, two triangles, a uv for each corner and one common z. A grid made by GridFromQuad
// fails this test, so it is not cut a second time.
bool IsPlainQuad(const MeshData& data) {
    if (data.vertices.size() != 4 || data.triangles.size() != 6 || data.uv.size() != 4) return false;
    return std::ranges::all_of(data.vertices, [&](Vec3 v) { return std::abs(v.z - data.vertices[0].z) < 1e-6f; });
}

/// The same rectangle as a grid, with the uv that the quad gives each point and the quad's facing.
MeshPtr GridFromQuad(const MeshData& quad) {
    const auto& v = quad.vertices;
    // The uv is affine across a flat rectangle: solve it from the first triangle's corners.
    const Vec3 a = v[quad.triangles[0]], b = v[quad.triangles[1]], c = v[quad.triangles[2]];
    const Vec2 ua = quad.uv[quad.triangles[0]], ub = quad.uv[quad.triangles[1]], uc = quad.uv[quad.triangles[2]];
    const glm::mat2 edges(Vec2(b - a), Vec2(c - a));
    const glm::mat2 uvEdges(ub - ua, uc - ua);
    // Turns a step in x and y into a step in uv. On a rectangle 2 wide whose u runs from 0 to 1, a
    // step of 1 in x gives 0.5 in u. Mirrored or turned uv come out right as well.
    const glm::mat2 toUv = uvEdges * glm::inverse(edges);
    // Positive when the triangle runs counter-clockwise seen from +z; it picks the winding of the
    // grid's triangles.
    const bool facesUp = glm::cross(b - a, c - a).z > 0;

    Vec3 low = v[0], high = v[0];
    for (Vec3 p : v) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    MeshData grid;
    // The last step is included, which gives 21 by 21, or 441, vertices for 20 by 20 cells.
    for (int row = 0; row <= kQuadSteps; ++row) {
        for (int column = 0; column <= kQuadSteps; ++column) {
            const Vec2 at = glm::mix(Vec2(low), Vec2(high), Vec2(column, row) / float(kQuadSteps));
            grid.vertices.emplace_back(at, low.z);
            grid.uv.push_back(ua + toUv * (at - Vec2(a)));
        }
    }
    const auto index = [](int row, int column) { return static_cast<std::uint32_t>(row * (kQuadSteps + 1) + column); };
    for (int row = 0; row < kQuadSteps; ++row) {
        for (int column = 0; column < kQuadSteps; ++column) {
            const std::uint32_t p = index(row, column), q = index(row, column + 1), r = index(row + 1, column + 1),
                                s = index(row + 1, column);
            // The corners p, q, r, s go round the cell counter-clockwise. The second order
            // reverses both triangles, so that the grid faces the way the quad did.
            for (std::uint32_t corner : facesUp ? std::array{p, q, r, p, r, s} : std::array{p, r, q, p, s, r}) {
                grid.triangles.push_back(corner);
            }
        }
    }
    return std::make_shared<Mesh>(std::move(grid));
}

bool Overlaps(Vec2 lowA, Vec2 highA, Vec2 lowB, Vec2 highB) {
    // Rectangles that only touch count as overlapping.
    return lowA.x <= highB.x && highA.x >= lowB.x && lowA.y <= highB.y && highA.y >= lowB.y;
}

}  // namespace

void SurfaceProjector::Describe(Fields& fields) {
    fields("surfaceLayer", surfaceLayer);
    fields("rayDistance", rayDistance);
    fields("surfaceOffset", surfaceOffset);
    fields("rayStartForwardOffset", rayStartForwardOffset);
    fields("limitSnapToContentCollider", limitSnapToContentCollider);
    fields("projectionAreaPadding", projectionAreaPadding);
    fields("requireSameSnapCollider", requireSameSnapCollider);
    fields("outline", outline);
    fields("boxCollider", boxCollider);
    fields("lettoraPin", lettoraPin);
}

void SurfaceProjector::Awake() {
    // A negative start would put the ray's origin behind the plane, and a negative padding would
    // shrink the projected area.
    rayStartForwardOffset = std::max(rayStartForwardOffset, 0.0f);
    projectionAreaPadding = std::max(projectionAreaPadding, 0.0f);
    CollectVertices();
    if (!outline) {
        Object* found = Owner().Find(Search::IncludeInactive, [this](Object& object) {
            return &object != &Owner() && object.name == u"Outline";
        });
        if (found) outline = *found;
    }
    if (!boxCollider) boxCollider = Owner().Get<BoxCollider>();
    // The resting depth and rotation, from which StandOnSurface starts each time.
    _defaultLocalPosition = Owner().LocalPosition();
    _defaultLocalRotation = Owner().LocalRotation();
}

void SurfaceProjector::Start() {
    // Rays meet the colliders where they stand now, so a plane shown with a new grave or memorial is bent before it is
    // first drawn; once more after the physics step, for colliders that start later in this frame.
    SnapToSurface();
    // The projector is passed as a parameter and not captured: a coroutine keeps its parameters,
    // while captures would end with the temporary lambda.
    StartRoutine([](SurfaceProjector& self) -> Routine {
        co_await NextPhysicsStep();
        self.SnapToSurface();
    }(*this));
}

// The first time, Start does the snapping itself.
void SurfaceProjector::OnEnable() {
    // A plane hidden with its memorial keeps the bend of where it stood then, and the stone may have changed since.
    if (HasStarted()) snapWhenShown = true;
}

void SurfaceProjector::LateUpdate() {
    // Clearing the flag gives one snap per frame, however often the plane was enabled in it.
    if (std::exchange(snapWhenShown, false)) SnapToSurface();
}

void SurfaceProjector::CollectVertices() {
    Renderer* renderer = Owner().Get<Renderer>();
    if (!renderer || !renderer->mesh) return;
    if (IsPlainQuad(renderer->mesh->Data())) renderer->mesh = GridFromQuad(renderer->mesh->Data());
    // The plane's own copy, so that planes of one template bend each on its own.
    mesh = renderer->OwnMesh();
    const MeshData& data = mesh->Data();
    // Whatever shape the mesh has now becomes the base of later snaps and of ResetMesh, so call
    // this while the plane is flat.
    baseVertices = data.vertices;
    baseTriangles = data.triangles;
    const size_t count = baseVertices.size();
    workingVertices = baseVertices;
    verticesToProject.assign(count, 0);
    successfullySnappedVertices.assign(count, 0);
    neighborDepthSums.assign(count, 0);
    neighborWeightSums.assign(count, 0);
    Log::Info(QString("Počet vertexov pre snap: %1").arg(count));
}

void SurfaceProjector::SnapToCollider(bool reset) {
    if (reset) {
        ResetMesh();
    } else {
        SnapToSurface();
    }
}

// With the defaults a ray starts 0.3 in front of the plane and is 0.5 long, so it ends 0.2 behind
// it. Both distances are world lengths and do not shrink with the plane's scale.
std::optional<RaycastHit> SurfaceProjector::SurfaceRay(Vec3 localPoint) const {
    const Vec3 forward = Owner().Forward();
    const Vec3 start = Owner().TransformPoint(localPoint) + forward * rayStartForwardOffset;
    return Physics::Raycast({start, Normalized(-forward)}, rayStartForwardOffset + rayDistance, surfaceLayer);
}

float SurfaceProjector::LocalOffset() const {
    // The gap is meant on the stone, whatever the plane's scale.
    const float scale = std::abs(Owner().LossyScale().z);
    // At a scale of 0.5 the offset 0.001 becomes 0.002 local units, which is 0.001 on the stone
    // again. A scale near zero is not divided by.
    return scale > 1e-6f ? surfaceOffset / scale : surfaceOffset;
}

float SurfaceProjector::CenterDepth() const {
    const bool content = lettoraPin && lettoraPin->ContentType != LettoraPin::PinContentType::PhotoFrame;
    // The z is 0 and not the collider's, because SnapToSurface writes the last depth there and the
    // next ray would start from it.
    const Vec3 point = content && boxCollider ? Vec3(boxCollider->center.x, boxCollider->center.y, 0) : kZero;
    const auto hit = SurfaceRay(point);
    return hit ? Owner().InverseTransformPoint(hit->point).z + LocalOffset() : 0;
}

bool SurfaceProjector::HasOwnMesh() {
    // The plane may have been given another mesh since it woke; bend that one.
    const Renderer* renderer = Owner().Get<Renderer>();
    if (renderer && renderer->mesh && renderer->mesh != mesh) CollectVertices();
    return mesh && !baseVertices.empty() && !workingVertices.empty();
}

void SurfaceProjector::SnapToSurface() {
    if (!HasOwnMesh()) return;
    if (!lettoraPin) {
        Log::Warning("[SurfaceProjector] Missing LettoraPin on " + Owner().name);
        return;
    }
    if (lettoraPin->ContentType == LettoraPin::PinContentType::PhotoFrame) {
        StandOnSurface();
    } else {
        // Vertices that no ray places this time lie flat again and do not keep their former bend.
        workingVertices = baseVertices;
        if (limitSnapToContentCollider && !boxCollider) {
            Log::Warning("[SurfaceProjector] Content bounds enabled but BoxCollider is missing on " + Owner().name);
            return;
        }
        ProjectVertices();
        mesh->SetVertices(workingVertices);
    }
    // Measured after the plane has been posed. A photo frame centred on its origin thus gets about
    // 0 on a flat face, as it already stands off by the offset.
    const float depth = CenterDepth();
    visualCenterOffset = {0, 0, depth};
    forwardOffset = depth;
    if (boxCollider) boxCollider->center.z = depth;
}

void SurfaceProjector::ProjectVertices() {
    const Vec2 centre = boxCollider ? Vec2(boxCollider->center) : Vec2(0);
    // A content box of 0.4 by 0.2 with padding 0.05 reaches 0.25 and 0.15 from its centre.
    const Vec2 half = (boxCollider ? Vec2(boxCollider->size) * 0.5f : Vec2(0)) + projectionAreaPadding;
    if (limitSnapToContentCollider) {
        std::ranges::fill(verticesToProject, 0);
        for (size_t t = 0; t + 2 < baseTriangles.size(); t += 3) {
            Vec2 low(baseVertices[baseTriangles[t]]), high = low;
            for (size_t k = 1; k < 3; ++k) {
                low = glm::min(low, Vec2(baseVertices[baseTriangles[t + k]]));
                high = glm::max(high, Vec2(baseVertices[baseTriangles[t + k]]));
            }
            if (!Overlaps(low, high, centre - half, centre + half)) continue;
            // All three corners are marked, also those outside the content, so that the triangles
            // under its edge bend as a whole.
            for (size_t k = 0; k < 3; ++k) verticesToProject[baseTriangles[t + k]] = 1;
        }
    }

    const Collider* reference = nullptr;
    if (requireSameSnapCollider) {
        std::ranges::fill(successfullySnappedVertices, 0);
        if (const auto hit = SurfaceRay({centre, 0})) {
            reference = hit->collider;
            // A hit arms the warning again. Until then it is logged once and not at every snap.
            warnedMissingReferenceCollider = false;
        } else if (!std::exchange(warnedMissingReferenceCollider, true)) {
            Log::Warning(
                "[SurfaceProjector] Require Same Snap Collider enabled, but no reference surface was hit "
                "beneath content center on " +
                Owner().name + ". Projection remains undeformed until a reference surface is found.");
        }
        // The working vertices are still the flat ones here, so the plane stays unbent.
        if (!reference) return;
    }

    const float offset = LocalOffset();
    for (size_t v = 0; v < baseVertices.size(); ++v) {
        if (limitSnapToContentCollider && !verticesToProject[v]) continue;
        const auto hit = SurfaceRay(baseVertices[v]);
        // With a reference, a miss or a hit on another collider leaves the vertex to
        // FillFromNeighbours; without one, a missed vertex stays flat.
        if (!hit || (reference && hit->collider != reference)) continue;
        workingVertices[v] = Owner().InverseTransformPoint(hit->point) + Vec3(0, 0, offset);
        if (reference) successfullySnappedVertices[v] = 1;
    }
    if (reference) FillFromNeighbours();
}

// Gives the vertices that were not snapped the mean depth of their snapped neighbours. It is a
// single pass that draws on snapped vertices only, so one without such a neighbour stays flat.
void SurfaceProjector::FillFromNeighbours() {
    std::ranges::fill(neighborDepthSums, 0);
    std::ranges::fill(neighborWeightSums, 0);
    const auto mayProject = [this](std::uint32_t v) { return !limitSnapToContentCollider || verticesToProject[v]; };
    const auto add = [&](std::uint32_t target, std::uint32_t source) {
        if (successfullySnappedVertices[target] || !successfullySnappedVertices[source] || !mayProject(target)) return;
        const Vec2 apart = Vec2(baseVertices[target]) - Vec2(baseVertices[source]);
        // Nearer neighbours count more: at distances 0.1 and 0.2 the weights are 100 and 25, so
        // depths -0.02 and -0.01 give -0.018. The lower bound avoids a division by zero where two
        // vertices coincide.
        const float weight = 1 / std::max(glm::dot(apart, apart), 1e-6f);
        neighborDepthSums[target] += weight * (workingVertices[source].z - baseVertices[source].z);
        neighborWeightSums[target] += weight;
    };
    for (size_t t = 0; t + 2 < baseTriangles.size(); t += 3) {
        const std::uint32_t a = baseTriangles[t], b = baseTriangles[t + 1], c = baseTriangles[t + 2];
        // Each edge is tried both ways. An edge shared by two triangles is added twice, to the
        // depths and the weights alike, so the mean stays a mean.
        add(a, b), add(b, a), add(a, c), add(c, a), add(b, c), add(c, b);
    }
    for (size_t v = 0; v < baseVertices.size(); ++v) {
        if (!mayProject(v) || successfullySnappedVertices[v] || neighborWeightSums[v] <= 0) continue;
        workingVertices[v] = baseVertices[v] + Vec3(0, 0, neighborDepthSums[v] / neighborWeightSums[v]);
    }
}

void SurfaceProjector::StandOnSurface() {
    Object& plane = Owner();
    Vec3 local = plane.LocalPosition();
    // Only the depth and the rotation go back to rest, so that the rays do not start from the last
    // snap. Where the frame was moved to in x and y is kept.
    local.z = _defaultLocalPosition.z;
    plane.SetLocalPosition(local);
    plane.SetLocalRotation(_defaultLocalRotation);

    const Vec3 middle = mesh->LocalBounds().center;
    const auto hit = SurfaceRay(middle);
    // Without a hit the plane stays in its resting depth and rotation.
    if (!hit) return;
    const Vec3 normal = Normalized(hit->normal);
    const auto across = [&](Vec3 up) { return Normalized(up - normal * glm::dot(up, normal)); };
    Vec3 up = across(plane.Parent() ? plane.Parent()->Up() : kUp);
    // On a level slab under an upright parent, up runs along the normal and nothing of it is left
    // across the face. The plane's own up then sets the direction.
    if (glm::dot(up, up) < 1e-4f) up = across(plane.Up());
    plane.SetRotation(LookRotation(normal, up));
    // The rotation must be set first, because it moves the point where the middle lies. The shift
    // then brings that middle to surfaceOffset in front of the hit, in world units.
    plane.SetPosition(plane.Position() + (hit->point + normal * surfaceOffset) - plane.TransformPoint(middle));
}

void SurfaceProjector::ResetMesh() {
    if (!HasOwnMesh()) return;
    Log::Info(QString("Actual Surface Distance: %1").arg(CenterDepth()));
    visualCenterOffset = kZero;
    // Gives back the vertices that CollectVertices last took.
    mesh->SetVertices(baseVertices);
    if (outline) outline->SetLocalPosition(kZero);
}

}  // namespace velmora
