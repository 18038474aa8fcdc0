#pragma once

#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/scene/Runtime.h"

namespace velmora {

/// The AR scene: the design rebuilt from the 3D scene's selection, hidden until a floor is found under the middle of
/// the screen, then stood there to be moved, turned, lifted, put down, photographed and reset.
void CreateARScene(Scene& scene, const CompanyPtr& company);

}  // namespace velmora
