#pragma once

#include <vector>

#include "platform/input/Input.h"

namespace velmora {

/// The fingers on the screen in this frame. Where none touches it, as on a desktop, the left mouse button acts as
/// one finger, with the mouse's movement since the last frame as its delta.
std::vector<Touch> Fingers();

}  // namespace velmora
