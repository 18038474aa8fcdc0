/*
 * Covers the screen with a fading overlay while scenes load or modes change, and moves the camera
 * between normal view and close-up. Overlay fades go through TryPlayOverlayTransition, which
 * admits one at a time through _overlayTransitionBusy and numbers it, so that ReleaseTransition
 * can ignore the end of an older one. SwitchDetailView flips the detail state, then glides the
 * field of view and, outside the add modes, the orbit distance. Methods that change other state
 * before a fade test the busy flag first.
 */
#include "common/StaticMethods.h"
#include "configurator/ConfiguratorManager.h"
#include "configurator/HintManager.h"
#include "configurator/PanInputManager.h"
#include "platform/input/Orbit.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

// Also times the field-of-view glide and the covered wait in LoadLettoraOnSceneReload, so a change
// here shifts those too.
constexpr float kFadeSeconds = 0.5f;
constexpr float kDetailFieldOfView = 30, kFieldOfView = 60;

}  // namespace

// Turns the width into the height it needs at the free area's aspect, takes the larger of that and
// the real height, and adds 15% air. Half the depth is added because the distance counts from the
// box's centre, not its front. For size (1, 1.2, 0.4), 30 degrees and 800 x 1000 free, the aspect
// is 0.8, the width needs 1.25, and the result is 0.625 * 1.15 / 0.268 + 0.2, about 2.88.
float CloseUpDistance(Vec3 size, float fieldOfView, Vec2 free) {
    constexpr float kAir = 1.15f;
    const float tangent = std::tan(glm::radians(fieldOfView) / 2);
    const float aspect = free.x / std::max(free.y, 1.0f);
    const float halfHeight = std::max(size.y, size.x / std::max(aspect, 0.1f)) / 2;
    return halfHeight * kAir / tangent + size.z / 2;
}

void ConfiguratorManager::FrameCloseUp() {
    const BoxCollider* memorial = _builder ? _builder->sizeColliderMemorial.Get() : nullptr;
    const Camera* camera = MainCamera();
    if (!_cameraOrbit || !memorial || !camera) return;
    const Vec2 screen = Runtime::Get().screenSize;
    const QMarginsF& covered = camera->covered;
    // At least a quarter of the screen counts as free: margins covering 900 of 1000 pixels give
    // 250, not 100, so wide panels can't push the camera away without limit.
    const Vec2 free =
        glm::max(screen - Vec2(covered.left() + covered.right(), covered.top() + covered.bottom()), screen * 0.25f);
    OrbitCamera::View goal = _cameraOrbit->Goal();
    // Computed for the final close-up angle, since the camera's own field of view is still gliding
    // towards it.
    goal.distance = std::clamp(CloseUpDistance(memorial->WorldBounds().Size(), kDetailFieldOfView, free),
                               _cameraOrbit->minDistance, _cameraOrbit->maxDistance);
    _cameraOrbit->GlideTo(goal);
}

bool ConfiguratorManager::TryPlayOverlayTransition(std::function<void()> coveredAction, bool fadeBack,
                                                   bool startCovered, float delayBeforeAction) {
    if (_overlayTransitionBusy) return false;
    if (!overlayImage || !overlayLogo) {
        Log::Error("[ConfiguratorManager] Overlay image/logo is missing.");
        return false;
    }
    // Any stored sequence is stale now; its end must not release the new one.
    const int transition = ++_overlayTransitionId;
    if (_overlayTransition.IsActive()) _overlayTransition.Kill();

    _overlayTransitionBusy = true;
    // Kept so that ReleaseTransition can put it back; until then the overlay takes the pointer
    // hits itself.
    _previousOverlayRaycastTarget = overlayImage->IsRaycastTarget();
    _restoreOverlayRaycastTarget = true;
    overlayImage->SetRaycastTarget(true);
    if (startCovered) {
        overlayImage->SetAlpha(1);
        overlayLogo->SetAlpha(1);
    }

    Tween sequence = Tween::Sequence(*this);
    if (!startCovered)
        sequence.Append(overlayImage->FadeTo(1, kFadeSeconds)).Join(overlayLogo->FadeTo(1, kFadeSeconds));
    if (delayBeforeAction > 0) sequence.AppendInterval(delayBeforeAction);
    // Runs once the overlay is opaque and the delay is over. It uncovers the screen only for a
    // failed action without a fade back, because a fade back uncovers it anyway and a successful
    // scene load should stay covered.
    sequence.AppendCallback([this, transition, fadeBack, action = std::move(coveredAction)] {
        if (!action || Log::Guarded(action) || fadeBack || transition != _overlayTransitionId) return;
        // A scene load that failed must not leave the screen covered.
        _overlayTransition.Kill();
        overlayImage->SetAlpha(0);
        overlayLogo->SetAlpha(0);
        ReleaseTransition(transition);
    });
    if (fadeBack) {
        sequence.Append(overlayImage->FadeTo(0, kFadeSeconds)).Join(overlayLogo->FadeTo(0, kFadeSeconds));
        sequence.OnComplete([this, transition] { ReleaseTransition(transition); });
    }
    // Completion, a kill and a failed action can each release the same transition; a repeat
    // changes nothing, as the restore flag is already cleared.
    sequence.SetEase(Ease::InOutSine).OnKill([this, transition] { ReleaseTransition(transition); });
    _overlayTransition = sequence;
    return true;
}

void ConfiguratorManager::ReleaseTransition(int transition) {
    // If transition 4 has started, a late end of 3 stops here and leaves 4 busy.
    if (transition != _overlayTransitionId) return;
    _overlayTransition = {};
    _overlayTransitionBusy = false;
    if (_restoreOverlayRaycastTarget && overlayImage) overlayImage->SetRaycastTarget(_previousOverlayRaycastTarget);
    _restoreOverlayRaycastTarget = false;
}

// While another transition runs, the callback is dropped, not queued.
void ConfiguratorManager::FadeOverlay(bool fadeOut, std::function<void()> callback) {
    TryPlayOverlayTransition(std::move(callback), fadeOut, false, 0);
}

void ConfiguratorManager::OnButtonDetailView() {
    SwitchDetailView(kDetailViewButton);
    if (EventSystem::Current()) EventSystem::SetSelected(nullptr);
}

void ConfiguratorManager::SwitchDetailView(int button) {
    if (_overlayTransitionBusy) return;
    Object* overlay = _selectableButtons[button] ? _selectableButtons[button]->Owner().Child("Overlay") : nullptr;
    Image* image = overlay ? overlay->Get<Image>() : nullptr;
    if (!image) return;

    // Read before the loop below, which switches off every button's overlay, this one included.
    const bool wasOn = image->IsEnabled();
    for (const Ref<Button>& other : _selectableButtons) {
        Object* otherOverlay = other ? other->Owner().Child("Overlay") : nullptr;
        if (Image* otherImage = otherOverlay ? otherOverlay->Get<Image>() : nullptr) otherImage->SetEnabled(false);
    }

    if (wasOn) {
        _builder->moveToPosition(0);
        if (_panInputManager) _panInputManager->SetActive(false);
        isDetailView = false;
        if (_mode == Mode::Lettora) FadeOut(false);
        if (memorialToggle && _builder->isMemorialInScene) memorialToggle->SetInteractable(true);
        actualFOV = kFieldOfView;
        return TweenFieldOfView(kFieldOfView);
    }
    image->SetEnabled(true);
    image->SetColor(_selectedCompany->CurrentCompany().ColorSecondary);
    _builder->moveToPosition(1);
    if (_panInputManager) _panInputManager->SetActive(true);
    isDetailView = true;
    if (memorialToggle) memorialToggle->SetInteractable(false);
    if (_mode == Mode::Lettora) FadeOut(false);
    actualFOV = kDetailFieldOfView;
    // An add's close-up keeps its own field of view.
    if (!IsAddMode(_mode)) {
        TweenFieldOfView(kDetailFieldOfView);
        // Brought near or far by the customer before, the camera would cut the memorial's top or show it small.
        FrameCloseUp();
    }
}

void ConfiguratorManager::TweenFieldOfView(float degrees) {
    // A glide still running would go on writing the same camera's field of view against the new
    // one. The new glide starts from the value reached so far.
    for (Tween* tween : {&_detailMainFovTween, &_detailUiFovTween}) {
        if (tween->IsActive()) tween->Kill();
    }
    const auto tweenOf = [degrees](Object* object) {
        Camera* camera = object ? object->Get<Camera>() : nullptr;
        if (!camera) return Tween();
        return Tween::To(
                   *camera, [camera] { return camera->fieldOfView; },
                   [camera](float value) { camera->fieldOfView = value; }, degrees, kFadeSeconds)
            .SetEase(Ease::InOutSine);
    };
    _detailMainFovTween = tweenOf(_mainCamera);
    _detailUiFovTween = tweenOf(_uiCamera);
}

void ConfiguratorManager::UpdateMemorialClamping() {
    if (!_panInputManager) return;
    // The box must be refreshed first, because MoveToBounds glides into whatever box is stored.
    _panInputManager->UpdateClampTarget();
    if (isDetailView) _panInputManager->MoveToBounds();
}

void ConfiguratorManager::LoadSceneCovered(const QString& scene) {
    TryPlayOverlayTransition([scene] { Runtime::Get().LoadScene(scene); }, false, false, 0);
}

void ConfiguratorManager::LoadMenu(bool openSavedDesigns) {
    // Tested before the static is written, so a refused load leaves the saved-designs choice as it
    // was.
    if (_overlayTransitionBusy) return;
    StaticMethods::openSavedDesigns = openSavedDesigns;
    LoadSceneCovered(_selectedCompany->CurrentCompany().menuScene);
}

void ConfiguratorManager::LoadAR() {
    if (_overlayTransitionBusy) return;
    LoadSceneCovered(_selectedCompany->CurrentCompany().scene_AR);
}

// Starts opaque, switches the mode after 0.5 s under cover and is clear again at about 1 s.
void ConfiguratorManager::LoadLettoraOnSceneReload(Mode mode, int button, int list) {
    if (_overlayTransitionBusy) return;
    if (_cameraOrbit) _cameraOrbit->fadeAtStart = false;
    TryPlayOverlayTransition(
        [this, mode, button, list] {
            HandleModeSelection(mode, button, list);
            if (hintManagerScript) hintManagerScript->SetHintsDisabled();
        },
        true, true, kFadeSeconds);
}

void ConfiguratorManager::LettoraDisable() { StartRoutine(DisableLettoraDelayed()); }

Routine ConfiguratorManager::DisableLettoraDelayed() {
    co_await NextFrame();
    if (Button* lettora = _selectableButtons[kLettoraButton]) lettora->SetInteractable(false);
}

}  // namespace velmora
