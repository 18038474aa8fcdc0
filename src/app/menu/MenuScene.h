#pragma once

#include "accounts/BackendConfig.h"
#include "catalog/CatalogSources.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/scene/Runtime.h"

namespace velmora {

/// The menu: the three kinds of grave, the catalog synchronisation behind its cover, and the settings. The fixed
/// entries go ahead of the picked products in every list that a synchronisation fills.
void CreateMenuScene(Scene& scene, const CompanyPtr& company, const BackendConfigPtr& backend,
                     const std::shared_ptr<RuntimeFixedCatalogSO>& fixedCatalog);

}  // namespace velmora
