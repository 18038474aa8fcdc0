#pragma once

#include "platform/physics/Collider.h"

namespace velmora {

/// Marks on a grave model the area that the inscription grid covers, for a grave whose face the grid could not find
/// by itself. The grid takes this object's pose, and the size of its box when it has one.
class LettoraGridOverride : public Component {
public:
    Ref<BoxCollider> spaceCollider;

    BoxCollider* SpaceCollider() const { return spaceCollider; }
    /// In metres of the world.
    float Width() const;
    float Height() const;

    void Describe(Fields& fields) override;
};

}  // namespace velmora
