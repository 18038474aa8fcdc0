#pragma once

#include "accounts/BackendConfig.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/scene/Runtime.h"

namespace velmora {

/// The menu: the three kinds of grave, the catalog synchronisation behind its cover, and the settings.
void CreateMenuScene(Scene& scene, const CompanyPtr& company, const BackendConfigPtr& backend);

}  // namespace velmora
