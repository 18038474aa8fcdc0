/*
 * Holds small components that mostly act once, on waking: they publish the company's run mode,
 * switch off a surplus event system, set the frame pacing and register the font camera's handler.
 * FontCameraHandler then works on call, through its static Instance.
 */
#include "common/SceneUtilities.h"

#include "common/StaticMethods.h"
#include "common/VelmRuntimeMode.h"
#include "platform/device/Device.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Runtime.h"

namespace velmora {

void ApplicationStateSet::Awake() {
    if (!_selectedCompany)
        Log::Warning("[ApplicationStateSet] Selected company missing. Using default application state.");
    // Stands in for a missing company, so that the three flags are set either way. It is a named
    // local because the reference below may refer to it.
    const CompanyScriptableObject defaults;
    const auto& company = _selectedCompany ? _selectedCompany->CurrentCompany() : defaults;
    VelmRuntimeMode::SetStandalone(company.isStandalone);
    VelmRuntimeMode::SetAdmin(company.thisIsAdminApp);
    VelmRuntimeMode::SetDebug(company.showDebugSettings);
    Log::Info("[ApplicationStateSet] Standalone=" + ToText(company.isStandalone) +
              " Admin=" + ToText(company.thisIsAdminApp) + " Debug=" + ToText(company.showDebugSettings));
}

void EventSystemGuard::Awake() {
    // Those that have not woken yet count too.
    size_t count = 0;
    for (Object* root : {&Runtime::Get().ActiveScene().Root(), &Runtime::Get().Kept()}) {
        count += root->GetAllInChildren<EventSystem>().size();
    }
    // The count takes in an event system on this object too, hence more than one and not more than
    // zero.
    if (count > 1) Owner().SetActive(false);
}

void FrameRateManager::Awake() {
    Device::vSyncCount = 1;
    Device::targetFrameRate = androidFrameRate;
}

void FontCameraHandler::Awake() {
    // The first to wake keeps the place; a later one destroys its own object and leaves Instance
    // as it is.
    if (Instance) return Owner().Destroy();
    Instance = this;
}

void FontCameraHandler::On2DCameraClick() {
    // Looked up on each call, so a pin found on an earlier model is not used again.
    cameraPin = root ? StaticMethods::FindFirstChildByTag(*root, Tags::kPinCamera) : nullptr;
    if (cameraPin) Log::Info(cameraPin->name);
    const Object* pose = cameraPin ? cameraPin.Get() : fontCameraDefaultPosition.Get();
    if (!fontCamera || !pose) return Log::Error("[FontCameraHandler] The font camera or its default pose is missing.");
    fontCamera->TakePoseOf(*pose);
}

void AnimationManager::PlayFade() {
    if (fadeAnimator) fadeAnimator->SetTrigger("Fade");
}

void BlendingMode::Describe(Fields& fields) {
    fields("blendType", blendType, BlendType::Transparent);
    fields("alpha", alpha);
}

}  // namespace velmora
