#pragma once

#include <vector>

#include "platform/content/ContentReader.h"
#include "platform/scene/Object.h"

namespace velmora {

/// A node of a template with what its file says about it: tag, layer, active flag and components.
struct NodeSettings {
    Object* node;
    ContentReader settings;
};

/// Applies the settings of all nodes of one template, whose components may refer to each other by node name.
void ApplySettings(Object& root, const std::vector<NodeSettings>& nodes);

}  // namespace velmora
