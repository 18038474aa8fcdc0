#pragma once

#include "platform/content/ComponentRegistry.h"

namespace velmora {

/// Every component that a company's models may carry.
ComponentRegistry ModelComponents();

}  // namespace velmora
