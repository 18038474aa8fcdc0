#pragma once

#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/scene/Runtime.h"

namespace velmora {

/// The inscription editor: the palette of field templates and fonts, the canvas with the inscription's column, and
/// the confirm that renders and stores it for the pin being edited.
void CreateLettoraScene(Scene& scene, const CompanyPtr& company);

}  // namespace velmora
