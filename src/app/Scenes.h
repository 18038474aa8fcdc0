#pragma once

#include "accounts/BackendConfig.h"
#include "catalog/CompanyLoader.h"
#include "platform/scene/Runtime.h"

namespace velmora {

/// Reads a company folder with every component that the app knows. Throws ContentError.
CompanyContent LoadCompanyFolder(const QString& folder, ModelReading models = ModelReading::Now);

/// Makes the company's scenes loadable by their names. Without a backend configuration the scenes take the defaults.
void RegisterScenes(Runtime& runtime, const CompanyContent& content, BackendConfigPtr backend = nullptr);
/// The company's login scene, "Login" when it names none.
QString LoginSceneName(const CompanyScriptableObject& company);
/// The login scene, which goes straight on in standalone mode.
void LoadFirstScene(Runtime& runtime, const CompanyContent& content);

/// What every scene begins with: the run mode, the frame rate and the selection.
void AddSceneBasics(Scene& scene, const CompanyPtr& company);

}  // namespace velmora
