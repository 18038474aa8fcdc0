#pragma once

#include "platform/scene/Object.h"

namespace velmora {

/// Hides the add pins of the AR design when the adds were off in the 3D scene, whatever the model carries.
class AddsARManager : public Component {
public:
    /// Searched for the pins.
    Ref<Object> _AddsParent;
    Ref<Object> dummyARL, dummyARR, dummyARC;

protected:
    void Start() override;
};

}  // namespace velmora
