#pragma once

#include "accounts/BackendConfig.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/scene/Runtime.h"

namespace velmora {

/// The first scene: the sign-in at the backend, or straight on in standalone mode.
void CreateLoginScene(Scene& scene, const CompanyPtr& company, const BackendConfigPtr& backend);

}  // namespace velmora
