#pragma once

#include "builder/LettoraPin.h"

namespace velmora {

/// A flat square facing +z, with uv from 0 to 1, as the model templates give a pin's plane.
MeshPtr PlaneQuad(float side = 0.3f);
/// The mantle of an upright cylinder about the y axis, its faces looking out.
MeshPtr Cylinder(float radius, float height, int segments);

/// A pin with its plane, built as a model template builds it: the plane has its quad, a content box, a projector
/// that looks for the layer "Memorial", and the pin has movement bounds.
struct PinPlane {
    explicit PinPlane(Object& parent, LettoraPin::PinContentType type = LettoraPin::PinContentType::Text,
                      QString id = "lettora-0");

    Object& pin;
    LettoraPin& lettoraPin;
    Object& plane;
    Renderer& renderer;
    BoxCollider& content;
    SurfaceProjector& projector;
    BoxCollider& bounds;

    /// The plane's vertices as they are shown, in world space.
    std::vector<Vec3> WorldVertices() const;
};

}  // namespace velmora
