#pragma once

#include <QMarginsF>

#include "platform/scene/Object.h"

namespace velmora {

/// A perspective camera that looks along its object's forward axis.
class Camera : public Tracked<Camera> {
public:
    /// The active camera that the window shows.
    static Camera* Main();

    /// Off for a camera that only takes off-screen pictures.
    bool drawsToScreen = true;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.05f;
    float farClip = 100;
    LayerMask cullingMask = LayerMask::All();
    /// The pixels along each edge of the window that panels cover. The field of view spans what stays free, so the
    /// subject is centred there, and the picture goes on beneath the panels.
    QMarginsF covered;

    /// A picture's edges on the plane one metre in front of the camera, along its right and up axes.
    struct Frustum {
        float left, right, bottom, top;
        bool operator==(const Frustum&) const = default;
    };
    Frustum ScreenFrustum() const;
    /// For an off-screen picture, where nothing is covered.
    Frustum PictureFrustum(Vec2 size) const;

    Ray ScreenPointToRay(Vec2 point) const;
    /// Pixels from the bottom left, and in z the metres in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;

private:
    Frustum FrustumFor(Vec2 size, const QMarginsF& margins) const;
};

}  // namespace velmora
