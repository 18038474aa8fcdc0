#include "app/Scenes.h"

#include "app/configurator/ConfiguratorScene.h"
#include "builder/Builder.h"
#include "builder/ModelComponents.h"
#include "common/SceneUtilities.h"

namespace velmora {

CompanyContent LoadCompanyFolder(const QString& folder) {
    const auto library = std::make_shared<AssetLibrary>(folder, ModelComponents());
    library->allowMissingPictures = true;
    return LoadCompany(*library);
}

void RegisterScenes(Runtime& runtime, const CompanyContent& content) {
    const CompanyPtr& selected = content.selectedCompany;
    const auto& company = selected->CurrentCompany();
    runtime.RegisterScene(company.scene_3D, [selected](Scene& scene) { CreateConfiguratorScene(scene, selected); });
}

void LoadFirstScene(Runtime& runtime, const CompanyContent& content) {
    Builder::firstRun = true;
    runtime.LoadSceneNow(content.selectedCompany->CurrentCompany().scene_3D);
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
