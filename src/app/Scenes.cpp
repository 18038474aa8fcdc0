/*
 * Reads a company folder and registers its screens with the runtime as named factories.
 * RegisterScenes has to run before LoadFirstScene, which asks for the login scene by name; both
 * take that name from LoginSceneName, so its fallback holds for both. The factories capture the
 * company and backend pointers by value, so scenes built later work on the same objects.
 * AddSceneBasics gives a scene the objects it starts with.
 */
#include "app/Scenes.h"

#include <QDir>

#include "app/ar/ARScene.h"
#include "app/configurator/ConfiguratorScene.h"
#include "app/lettora/LettoraScene.h"
#include "app/login/LoginScene.h"
#include "app/menu/MenuScene.h"
#include "builder/Builder.h"
#include "builder/ModelComponents.h"
#include "common/SceneUtilities.h"
#include "menu/MenuManager.h"
#include "menu/SettingsManager.h"
#include "platform/content/ContentError.h"

namespace velmora {

CompanyContent LoadCompanyFolder(const QString& folder, ModelReading models) {
    const QString problem = "The company folder " + QDir::toNativeSeparators(folder) + " cannot be shown: ";
    if (!QFileInfo(folder).isDir()) throw std::runtime_error((problem + "there is no such folder.").toStdString());
    try {
        const auto library = std::make_shared<AssetLibrary>(folder, ModelComponents());
        return LoadCompany(*library, models);
    } catch (const ContentError& error) {
        // A ContentError leaves as a std::runtime_error with the folder's path before the reason;
        // other exceptions pass through unchanged.
        throw std::runtime_error(problem.toStdString() + error.what());
    }
}

void RegisterScenes(Runtime& runtime, const CompanyContent& content, BackendConfigPtr backend) {
    const CompanyPtr& selected = content.selectedCompany;
    const auto& company = selected->CurrentCompany();
    // Made once, before the captures, so that the login, menu and configurator scenes share one
    // default configuration.
    if (!backend) backend = std::make_shared<BackendConfig>();
    runtime.RegisterScene(LoginSceneName(company),
                          [selected, backend](Scene& scene) { CreateLoginScene(scene, selected, backend); });
    const auto fixed = std::make_shared<RuntimeFixedCatalogSO>(content.fixedCatalog);
    runtime.RegisterScene(
        company.menuScene.isEmpty() ? "Menu" : company.menuScene,
        [selected, backend, fixed](Scene& scene) { CreateMenuScene(scene, selected, backend, fixed); });
    runtime.RegisterScene(company.scene_3D,
                          [selected, backend](Scene& scene) { CreateConfiguratorScene(scene, selected, backend); });
    // An empty AR or Lettora name means that the company has no such scene and none is registered,
    // whereas empty login and menu names fall back to "Login" and "Menu".
    if (!company.scene_AR.isEmpty())
        runtime.RegisterScene(company.scene_AR, [selected](Scene& scene) { CreateARScene(scene, selected); });
    if (!company.scene_Lettora.isEmpty())
        runtime.RegisterScene(company.scene_Lettora, [selected](Scene& scene) { CreateLettoraScene(scene, selected); });
}

QString LoginSceneName(const CompanyScriptableObject& company) {
    return company.loginScene.isEmpty() ? "Login" : company.loginScene;
}

void LoadFirstScene(Runtime& runtime, const CompanyContent& content) {
    // The first design is a fresh one, as a category button of the menu would start it.
    Builder::firstRun = true;
    // Before the first scene: no catalog record of an earlier run, and the user's language choice.
    MenuManager::ResetCatalogSyncTracking();
    SettingsManager::LoadLanguageSettings();
    runtime.LoadSceneNow(LoginSceneName(content.selectedCompany->CurrentCompany()));
}

void AddSceneBasics(Scene& scene, const CompanyPtr& company) {
    Object& app = scene.Root().AddChild("App");
    app.Add<ApplicationStateSet>()._selectedCompany = company;
    app.Add<FrameRateManager>();

    Object& selection = scene.Root().AddChild("EventSystem");
    selection.Add<EventSystemGuard>();
    selection.Add<EventSystem>();
}

}  // namespace velmora
