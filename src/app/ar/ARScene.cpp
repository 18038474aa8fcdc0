#include "app/ar/ARScene.h"

#include "app/Scenes.h"
#include "ar/ARManager.h"
#include "ar/AddsARManager.h"
#include "ar/ScreenshotAR.h"
#include "builder/Builder.h"
#include "platform/ar/SimulatedRoom.h"

namespace velmora {
namespace {

Button& AddButton(Scene& scene, Object& parent, const QString& key) {
    return scene.Expose(key, parent.AddChild(key).Add<Button>());
}

/// The placement's chain: the root that the tracking places and the gestures move, the slider's tweak, and the lift
/// under which the Builder makes the design.
struct Placement {
    Object& root;
    Object& tweak;
    Object& design;
};

Placement DesignChain(Scene& scene) {
    Object& root = scene.Root().AddChild("Placement");
    Object& tweak = root.AddChild("Tweak");
    Object& design = tweak.AddChild("Design");
    return {root, tweak, design};
}

Object& Overlay(Scene& scene, const CompanyScriptableObject& company) {
    Object& overlay = scene.Root().AddChild("Overlay");
    overlay.Add<Image>(company.ColorNormal);
    scene.Expose("overlay", overlay.Add<FaderGroup>());
    return overlay;
}

}  // namespace

void CreateARScene(Scene& scene, const CompanyPtr& company) {
    const CompanyScriptableObject& settings = company->CurrentCompany();
    scene.page = "ARPage.qml";
    AddSceneBasics(scene, company);

    // A desktop has neither a camera nor tracking, and a phone's tracking is the platform's: the room stands in.
    // It wakes first, so that its camera is the main one when the others look for it.
    auto& room = scene.Root().AddChild("Simulated Room").Add<SimulatedRoom>();
    scene.Expose("room", room);
    auto& raycaster = scene.Root().AddChild("AR Session Origin").Add<ARRaycastManager>();
    raycaster.session = room;

    const Placement placement = DesignChain(scene);
    auto& builder = scene.Root().AddChild("Builder").Add<Builder>();
    builder._selectedCompany = company;
    builder._parent = placement.design;
    auto& adds = scene.Root().AddChild("AddsARManager").Add<AddsARManager>();
    adds._AddsParent = placement.design;

    auto& mover = placement.root.Add<ObjectMover>();
    mover._arRaycastManager = raycaster;
    auto& rotator = placement.root.Add<ObjectRotator>();

    Object& controls = scene.Root().AddChild("Controls");
    Object& actions = scene.Expose("actionsPanel", controls.AddChild("Actions"));
    Button& back = AddButton(scene, actions, "backButton");
    Button& reset = AddButton(scene, actions, "resetButton");
    Object& placing = scene.Expose("placingPanel", controls.AddChild("Placing"));
    Button& place = AddButton(scene, placing, "placeButton");
    Button& lift = AddButton(scene, placing, "liftButton");
    Button& photo = AddButton(scene, placing, "photoButton");
    Slider& height = scene.Expose("heightSlider", placing.AddChild("heightSlider").Add<Slider>());
    Object& info = scene.Expose("infoText", controls.AddChild("Info"));

    auto& placer = scene.Root().AddChild("ObjectPlacer").Add<ObjectPlacer>();
    placer.objectMover = mover;
    placer.objectRotator = rotator;
    placer.objectParent = placement.design;
    placer.placeButton = place.Owner();
    placer.liftButton = lift.Owner();
    placer.place = place;
    placer.screenShot = photo;
    placer.placementSlider = height;
    placer.tweakRoot = placement.tweak;
    // Half a metre either way is what a floor that is not quite level or a sunken grave needs.
    placer.verticalRange = 0.5f;
    place.onClick.Subscribe(placer, &ObjectPlacer::ObjectPlace);
    lift.onClick.Subscribe(placer, &ObjectPlacer::ObjectLift);

    auto& manager = scene.Root().AddChild("ARManager").Add<ARManager>();
    manager._generatedObject = placement.root;
    manager._arRaycastManager = raycaster;
    manager._infoText = info;
    manager._selectedCompany = company;
    manager.objectPlacer = placer;
    manager.panelOverlay = Overlay(scene, settings);
    reset.onClick.Subscribe(manager, &ARManager::ResetAR);
    back.onClick.Subscribe(manager, &ARManager::Load3D);

    auto& camera = scene.Root().AddChild("ScreenshotAR").Add<ScreenshotAR>();
    camera.deactivateOnScreenshot = {controls};
    photo.onClick.Subscribe(camera, &ScreenshotAR::CaptureScreenshot);
}

}  // namespace velmora
