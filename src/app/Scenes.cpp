#include "app/Scenes.h"

#include <QDir>

#include "app/configurator/ConfiguratorScene.h"
#include "app/lettora/LettoraScene.h"
#include "builder/Builder.h"
#include "builder/ModelComponents.h"
#include "common/SceneUtilities.h"
#include "platform/content/ContentError.h"

namespace velmora {

CompanyContent LoadCompanyFolder(const QString& folder) {
    const QString problem = "The company folder " + QDir::toNativeSeparators(folder) + " cannot be shown: ";
    if (!QFileInfo(folder).isDir()) throw std::runtime_error((problem + "there is no such folder.").toStdString());
    try {
        const auto library = std::make_shared<AssetLibrary>(folder, ModelComponents());
        return LoadCompany(*library);
    } catch (const ContentError& error) {
        throw std::runtime_error(problem.toStdString() + error.what());
    }
}

void RegisterScenes(Runtime& runtime, const CompanyContent& content) {
    const CompanyPtr& selected = content.selectedCompany;
    const auto& company = selected->CurrentCompany();
    runtime.RegisterScene(company.scene_3D, [selected](Scene& scene) { CreateConfiguratorScene(scene, selected); });
    if (!company.scene_Lettora.isEmpty())
        runtime.RegisterScene(company.scene_Lettora, [selected](Scene& scene) { CreateLettoraScene(scene, selected); });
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
