#pragma once

#include "accounts/BackendConfig.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/scene/Runtime.h"

namespace velmora {

/// The 3D scene: the design on its ground, the cameras, and the screen that changes it.
void CreateConfiguratorScene(Scene& scene, const CompanyPtr& company, const BackendConfigPtr& backend);

}  // namespace velmora
