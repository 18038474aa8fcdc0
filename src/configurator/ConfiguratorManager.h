#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Object.h"

namespace velmora {

/// The controller of the 3D configurator screen: its mode, the category buttons, the item lists, the tap selection
/// of model parts and the overlay transitions. One sits in the 3D scene beside the Builder.
class ConfiguratorManager : public Component {
public:
    /// The panning acts only while this is true; a release of the pointer outside an add mode sets it again.
    bool IsOrbitInputAllowed() const { return isOrbitInputAllowed_; }
    void SetOrbitInputAllowed(bool allowed) { isOrbitInputAllowed_ = allowed; }

    /// Raised after the category buttons were shown or hidden.
    Event<> OnButtonsRefreshed;

private:
    bool isOrbitInputAllowed_ = true;
};

}  // namespace velmora
