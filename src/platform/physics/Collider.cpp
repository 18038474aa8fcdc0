/*
 * Finds where a ray in an object's own space enters a box or meets the front of a mesh's
 * triangles. A box is settled by its bounds alone. A mesh first clips the ray to its bounds, then
 * asks a Bullet tree, which is built by the first cast that needs it and kept on the mesh for
 * later ones.
 */
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/Lists.h"
#include "platform/scene/Fields.h"

namespace velmora {
namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

class NearestFront : public btTriangleRaycastCallback {
public:
    // Without back faces, a ray that starts inside a closed mesh leaves it without a hit.
    NearestFront(Vec3 from, Vec3 to) : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = Vec3(hitNormal.x(), hitNormal.y(), hitNormal.z());
        // Bullet takes the returned fraction as its new limit, so each later report is nearer and
        // the last normal belongs to the nearest hit.
        return fraction;
    }

    std::optional<Vec3> normal;
};

}  // namespace

/// Points into its mesh, which drops it whenever the geometry changes.
class TriangleTree {
public:
    explicit TriangleTree(const MeshData& data) {
        btIndexedMesh part;
        part.m_numTriangles = Count(data.triangles) / 3;
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data.triangles.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = Count(data.vertices);
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(data.vertices.data());
        part.m_vertexStride = sizeof(Vec3);
        triangles_.addIndexedMesh(part);
        shape = std::make_unique<btBvhTriangleMeshShape>(&triangles_, false);
    }

private:
    // Declared before shape, which points to it, so that it is destroyed after shape.
    btTriangleIndexVertexArray triangles_;

public:
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

std::optional<Collider::LocalHit> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    const auto crossing = LocalBounds().Cross(ray);
    // A ray that starts inside the box has its entry behind it, at a negative distance.
    if (!crossing || crossing->enter < 0 || crossing->enter > maxDistance) return std::nullopt;
    return LocalHit{crossing->enter, crossing->normal};
}

void BoxCollider::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
}

std::optional<Collider::LocalHit> MeshCollider::Intersect(const Ray& ray, float maxDistance) const {
    if (!mesh || mesh->Data().triangles.size() < 3) return std::nullopt;
    // The stretch inside the padded bounds keeps an endless ray finite and the arithmetic precise.
    const auto crossing = Bounds{LocalBounds().center, LocalBounds().extents + 0.001f}.Cross(ray);
    if (!crossing) return std::nullopt;
    const float from = std::max(crossing->enter, 0.0f), to = std::min(crossing->exit, maxDistance);
    // Negated so that NaN is refused along with an empty stretch.
    if (!(from < to)) return std::nullopt;

    if (!mesh->triangleTree) mesh->triangleTree = std::make_shared<TriangleTree>(mesh->Data());
    NearestFront nearest(ray.At(from), ray.At(to));
    mesh->triangleTree->shape->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return std::nullopt;
    // The fraction counts along the clipped stretch: from 2 to 6, a fraction of 0.25 is distance
    // 3.
    return LocalHit{glm::mix(from, to, nearest.m_hitFraction), *nearest.normal};
}

}  // namespace velmora
