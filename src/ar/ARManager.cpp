/*
 * Places the AR design on the first plane hit under the middle of the screen. Start hides the
 * design; Update then casts a ray each frame until Place shows it, and ResetAR starts the search
 * again.
 */
#include "ar/ARManager.h"

#include "common/UIAnimations.h"
#include "platform/device/Device.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ARManager::Awake() { _arCamera = Camera::Main(); }

void ARManager::Start() {
    UIAnimations::FadeOverlay(panelOverlay, false, true, kFadeSeconds);
    _3DSceneName = _selectedCompany ? _selectedCompany->CurrentCompany().scene_3D : QString();
    if (_generatedObject) _generatedObject->SetActive(false);
}

void ARManager::Update() {
    // The design's own active flag is the state: once it is shown, the search stops.
    if (!_generatedObject || _generatedObject->IsActiveSelf() || !_arRaycastManager) return;
    if (!_arCamera) _arCamera = Camera::Main();
    if (!_arCamera) return;
    const Vec2 middle = Runtime::Get().screenSize * 0.5f;
    if (_arRaycastManager->Raycast(_arCamera->ScreenPointToRay(middle), _hits)) Place(_hits.front());
}

// A camera yaw of 30 degrees gives the design 210; pitch and roll are dropped, so it stands
// upright.
void ARManager::Place(const ARRaycastHit& hit) {
    _generatedObject->SetPosition(hit.position);
    // The camera looks along its forward axis, and the design's front faces its own: half a turn faces the viewer.
    _generatedObject->SetRotation(FromEuler({0, ToEuler(_arCamera->Owner().Rotation()).y + 180, 0}));
    _generatedObject->SetActive(true);
    if (_infoText) _infoText->SetActive(false);
    Device::Vibrate();
}

void ARManager::ResetAR() {
    if (_generatedObject) _generatedObject->SetActive(false);
    if (_infoText) _infoText->SetActive(true);
    if (objectPlacer) objectPlacer->ResetPlacerToDefault();
}

void ARManager::Load3D() {
    // A second tap during the fade returns here, so the scene is loaded once.
    if (std::exchange(leaving_, true)) return;
    UIAnimations::FadeOverlay(panelOverlay, true, false, kFadeSeconds,
                              [scene = _3DSceneName] { Runtime::Get().LoadScene(scene); });
}

}  // namespace velmora
