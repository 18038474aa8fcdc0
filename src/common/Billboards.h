#pragma once

#include "platform/scene/Object.h"

// Components that keep an object readable from wherever the main camera is.
namespace velmora {

/// Takes the camera's orientation.
class LookAt : public Component {
protected:
    void LateUpdate() override;
};

/// Faces the camera by turning about the vertical only.
class LookForward : public Component {
protected:
    void LateUpdate() override;
};

/// Undoes the scale of another object.
class InverseScaleUI : public Component {
public:
    Ref<Object> scaleSource;

    void Describe(Fields& fields) override;

protected:
    void LateUpdate() override;
};

/// Keeps its object's apparent size, with 1000 of its units to a metre at the distance at which it woke.
class WorldSpaceCanvasScaler : public Component {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float initDist = 0;
};

}  // namespace velmora
