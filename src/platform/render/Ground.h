#pragma once

#include "platform/scene/Object.h"

namespace velmora {

/// A level floor at its object's height that fades out into the backdrop, and the soft shadows that a subject casts
/// on it and on itself. A camera shows the first active ground in its culling mask; without one nothing has a shadow.
class Ground : public Tracked<Ground> {
public:
    /// The opaque renderers at and below this object cast the shadows.
    Ref<Object> subject;
};

}  // namespace velmora
