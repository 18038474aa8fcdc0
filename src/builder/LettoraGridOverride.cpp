/*
 * Gives the box's size times the object's world scale, its sign dropped so that a mirrored grave
 * still yields positive lengths, and 0 without a box.
 */
#include "builder/LettoraGridOverride.h"

#include "platform/scene/Fields.h"

namespace velmora {

float LettoraGridOverride::Width() const {
    return spaceCollider ? spaceCollider->size.x * std::abs(Owner().LossyScale().x) : 0;
}

float LettoraGridOverride::Height() const {
    return spaceCollider ? spaceCollider->size.y * std::abs(Owner().LossyScale().y) : 0;
}

void LettoraGridOverride::Describe(Fields& fields) { fields("spaceCollider", spaceCollider); }

}  // namespace velmora
