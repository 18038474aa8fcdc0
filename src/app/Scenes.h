#pragma once

#include "catalog/CompanyLoader.h"
#include "platform/scene/Runtime.h"

namespace velmora {

/// Reads a company folder with every component that the app knows. Throws ContentError.
CompanyContent LoadCompanyFolder(const QString& folder);

/// Makes the company's scenes loadable by their names.
void RegisterScenes(Runtime& runtime, const CompanyContent& content);
void LoadFirstScene(Runtime& runtime, const CompanyContent& content);

/// What every scene begins with: the run mode, the frame rate and the selection.
void AddSceneBasics(Scene& scene, const CompanyPtr& company);

}  // namespace velmora
