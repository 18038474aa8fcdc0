#include "inscription/editor/LettoraSnapShotManager.h"
#include "inscription/editor/LettoraUIManager.h"
#include "inscription/render/LettoraRenderManager.h"
#include "platform/scene/Runtime.h"

namespace velmora {

void LettoraUIManager::FadeOutOverlay() {
    if (!panelOverlay || !panelOverlayGroup) return;
    Tween::KillAll(*panelOverlayGroup);
    panelOverlay->SetActive(true);
    panelOverlayGroup->SetAlpha(1);
    panelOverlayGroup->SetBlocksRaycasts(true);
    panelOverlayGroup->SetInteractable(true);
    if (progressText) progressText->Owner().SetActive(false);
    Tween::Sequence(*panelOverlayGroup)
        .Append(panelOverlayGroup->FadeTo(0, transitionFadeDuration).SetEase(Ease::InOutSine))
        .AppendCallback([group = Ref<FaderGroup>(panelOverlayGroup.Get()), overlay = Ref<Object>(panelOverlay.Get())] {
            if (group) {
                group->SetBlocksRaycasts(false);
                group->SetInteractable(false);
            }
            if (overlay) overlay->SetActive(false);
        });
}

void LettoraUIManager::FadeInOverlay(std::function<void()> completion) {
    if (!panelOverlay || !panelOverlayGroup) {
        if (completion) completion();
        return;
    }
    Tween::KillAll(*panelOverlayGroup);
    panelOverlay->SetActive(true);
    panelOverlayGroup->SetAlpha(0);
    panelOverlayGroup->SetBlocksRaycasts(true);
    panelOverlayGroup->SetInteractable(true);
    if (progressText) progressText->Owner().SetActive(false);
    Tween::Sequence(*panelOverlayGroup)
        .Append(panelOverlayGroup->FadeTo(1, transitionFadeDuration).SetEase(Ease::InOutSine))
        .AppendCallback(std::move(completion));
}

void LettoraUIManager::ConfirmAndBackTo3D() {
    if (!panelOverlay) return;
    // The maps of this render are the ones that the store puts into the block.
    FadeInOverlay([this] {
        // Stored without maps of this render, the pin would show the maps of the last one, which may be another
        // pin's; the user stays with the inscription instead.
        if (lettoraRenderManager && !lettoraRenderManager->ExecuteAll()) {
            FadeOutOverlay();
            return;
        }
        if (lettoraSnapShotManager) lettoraSnapShotManager->SaveSnapShot();
        BackTo3D();
    });
}

void LettoraUIManager::BackTo3D() {
    if (MakeFontIcons) return;
    StartRoutine(LoadScene3D());
}

Routine LettoraUIManager::LoadScene3D() {
    // The edit panel fades out over one frame before the scene goes.
    if (dynamicPanel && dynamicPanel->IsActiveInHierarchy()) {
        onSelectionChanged(nullptr);
        co_await NextFrame();
    }
    if (_selectedCompany) Runtime::Get().LoadScene(_selectedCompany->CurrentCompany().scene_3D);
}

}  // namespace velmora
