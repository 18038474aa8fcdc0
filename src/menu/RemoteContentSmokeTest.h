#pragma once

#include "menu/RemoteCatalogSource.h"
#include "platform/Log.h"
#include "platform/scene/Component.h"

namespace velmora {

/// A developer probe: before its scene's first frame it asks the remote content for one address and logs what it
/// finds, and places the model of a grave, memorial or add in the scene. The load it keeps is held to the end.
class RemoteContentSmokeTest : public Component {
public:
    QString testAddress = "VLSG_0001";
    bool instantiateGrave = true;

    /// What it placed; null before, or when it placed nothing.
    Object* Placed() const { return placed_; }
    bool IsFinished() const { return finished_; }

protected:
    void Start() override;
    void OnDestroy() override { loadHandle_.Release(); }

private:
    Routine Probe();

    CatalogHandle loadHandle_;
    Ref<Object> placed_;
    bool finished_ = false;
};

}  // namespace velmora
