#pragma once

#include "platform/assets/Mesh.h"
#include "platform/scene/Object.h"

namespace velmora {

/// A shape that rays can hit while it is active and enabled. It always stands where its object stands.
class Collider : public Tracked<Collider> {
public:
    struct LocalHit {
        /// In lengths of the ray's direction.
        float distance;
        Vec3 normal;
    };

    Bounds WorldBounds() const { return LocalBounds().Transformed(Owner().LocalToWorld()); }
    virtual Bounds LocalBounds() const = 0;
    /// Where a ray in the object's own space first meets the shape from outside.
    virtual std::optional<LocalHit> Intersect(const Ray& ray, float maxDistance) const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 center = kZero;
    Vec3 size = kOne;

    Bounds LocalBounds() const override { return {center, glm::abs(size) * 0.5f}; }
    std::optional<LocalHit> Intersect(const Ray& ray, float maxDistance) const override;
    void Describe(Fields& fields) override;
};

class MeshCollider : public Collider {
public:
    MeshPtr mesh;

    Bounds LocalBounds() const override { return mesh ? mesh->LocalBounds() : Bounds(); }
    std::optional<LocalHit> Intersect(const Ray& ray, float maxDistance) const override;

protected:
    void CopyFrom(const Component& original) override { mesh = static_cast<const MeshCollider&>(original).mesh; }
};

}  // namespace velmora
