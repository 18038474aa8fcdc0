#pragma once

#include <QQuaternion>
#include <QVector3D>
#include <QVector4D>

#include "platform/Math.h"

// Qt Quick 3D is right-handed: its space is the scene's with x mirrored.
namespace velmora {

inline constexpr Vec3 kMirrorX{-1, 1, 1};

inline QVector3D ToQt(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline QVector4D ToQt(Vec4 vector) { return {vector.x, vector.y, vector.z, vector.w}; }
inline QQuaternion ToQt(Quat rotation) { return {rotation.w, rotation.x, rotation.y, rotation.z}; }

/// A world matrix as two nested nodes, since one node cannot shear: innerRotation, then scale, rotation and position.
struct ViewPose {
    explicit ViewPose(const Mat4& localToWorld);

    /// Whether the mesh has to be mirrored. It has not where the matrix is a mirror image itself.
    bool mirrorsMesh;
    Vec3 position, scale;
    Quat rotation, innerRotation;
};

}  // namespace velmora
