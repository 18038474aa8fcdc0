#pragma once

#include "Node.h"

namespace velmora {

/// Low flowering cushions, one standing on each of the places.
void AddCushions(Node& parent, const std::vector<vec3>& places, float radius);

/// A bunch of tulips whose stems meet at `foot`.
void AddTulips(Node& parent, vec3 foot, float height);

}  // namespace velmora
