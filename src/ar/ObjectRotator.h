#pragma once

#include "platform/render/Camera.h"

namespace velmora {

/// Turns the hovering design about its up axis with one finger that starts beside it: a swipe over the whole screen
/// width is one turn, to the right against the clock seen from above. It sits on the design's root.
class ObjectRotator : public Component {
protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Camera> _arCamera;
    bool _rotating = false;
};

}  // namespace velmora
