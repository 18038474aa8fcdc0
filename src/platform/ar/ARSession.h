#pragma once

#include <vector>

#include "platform/render/Camera.h"

namespace velmora {

/// A level surface that the AR tracking has found: a rectangle about its centre, turned about the vertical.
struct ARPlane {
    int id = 0;
    Vec3 center = kZero;
    /// Half the rectangle's size along its own x and z.
    Vec2 extents{};
    /// Degrees about the vertical.
    float yaw = 0;

    /// Whether a point at the plane's height lies inside its outline.
    bool Contains(Vec3 point) const;
};

/// A place on a found plane, with the pose that a design standing there takes.
struct ARRaycastHit {
    int planeId = 0;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    /// Metres along the ray.
    float distance = 0;
};

/// The device's AR tracking: the planes that it has found so far. A phone's tracking reports them; on a desktop a
/// simulated room does. The planes may grow and new ones come while the scene runs.
class ARSession : public Tracked<ARSession> {
public:
    virtual const std::vector<ARPlane>& Planes() const = 0;
    /// Whether this is a stand-in for a camera and tracking, which the screen says.
    virtual bool IsSimulated() const = 0;
};

/// Casts rays of the AR tracking against the found planes, counting only hits inside a plane's outline.
class ARRaycastManager : public Component {
public:
    /// The first active session in the scene when none is set.
    Ref<ARSession> session;

    /// The hits of the ray, nearest first; false, and an empty list, when there is none.
    bool Raycast(const Ray& ray, std::vector<ARRaycastHit>& hits) const;
    /// Along the main camera's ray through a screen point, in pixels from the bottom left.
    bool Raycast(Vec2 screenPoint, std::vector<ARRaycastHit>& hits) const;

private:
    const ARSession* Session() const;
};

}  // namespace velmora
