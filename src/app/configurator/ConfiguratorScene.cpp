#include "app/configurator/ConfiguratorScene.h"

#include "app/Scenes.h"
#include "builder/Builder.h"
#include "platform/render/Camera.h"
#include "platform/render/Ground.h"

namespace velmora {

void CreateConfiguratorScene(Scene& scene, const CompanyPtr& company) {
    scene.page = "ConfiguratorPage.qml";
    AddSceneBasics(scene, company);
    Object& design = scene.Root().AddChild("Design");
    scene.Root().AddChild("Ground").Add<Ground>().subject = design;

    Object& rig = scene.Root().AddChild("Rig");
    rig.SetLocalPosition({0, 0.35f, 0});
    auto& builder = rig.AddChild("Builder").Add<Builder>();
    builder._selectedCompany = company;
    builder._parent = design;

    Object& camera = scene.Root().AddChild("Main Camera");
    camera.Add<Camera>();
    builder._orbitTouch = camera.Add<OrbitTouch>();
    auto& orbit = camera.Add<OrbitCamera>();
    orbit.target = builder.Owner();
    orbit.obstacles = design;
    orbit.JumpTo({-32, 20, Builder::GraveType == kUrnGrave ? 1.7f : 2.9f});
}

}  // namespace velmora
