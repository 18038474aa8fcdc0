/*
 * Fills the list of steps on waking, runs it front to back, and switches the scene between its
 * editing and rendering looks. The steps pass their maps on through LettoraCache rather than as
 * return values, so ExecuteAll only has to keep the order and stop at the first failure. It does
 * not switch the look itself: the base step does that around painting the layout, and the later
 * passes work on textures alone.
 */
#include "inscription/render/LettoraRenderManager.h"

#include "platform/Log.h"
#include "platform/ui/Graphics.h"

namespace velmora {

void LettoraRenderManager::Awake() {
    // The normal pass reads the height map of the same run, so the order matters.
    renderPipeline = {{"RenderBaseTex", &LettoraRenderManager::RenderBaseTex},
                      {"GenerateAlbedoGPU", &LettoraRenderManager::GenerateAlbedoGPU},
                      {"GenerateHeightGPU", &LettoraRenderManager::GenerateHeightGPU},
                      {"GenerateNormalGPU", &LettoraRenderManager::GenerateNormalGPU}};
}

bool LettoraRenderManager::ExecuteAll() {
    for (const PipelineStep& step : renderPipeline) {
        if (!Log::Guarded([&] { (this->*step.run)(); })) return false;
    }
    Log::Info("✅ Lettora render pipeline completed");
    return true;
}

void LettoraRenderManager::EnableRenderMode() { SetRenderMode(true); }

void LettoraRenderManager::DisableRenderMode() { SetRenderMode(false); }

void LettoraRenderManager::SetRenderMode(bool on) {
    if (backgroundQuad) backgroundQuad->SetActive(on);
    if (fieldsParent) {
        for (Image* image : fieldsParent->GetAllInChildren<Image>(Search::IncludeInactive)) {
            // The switch is inverted: render mode takes the tagged backgrounds out of the picture,
            // and leaving it brings them back. Only the image is disabled, so its object and
            // children stay active.
            if (image->Owner().tag == kBackgroundTag) image->SetEnabled(!on);
        }
    }
    ToggleLettoraButtons(!on);
}

void LettoraRenderManager::ToggleLettoraButtons(bool on) {
    const std::vector<RegisteredField> fields = registeredFields ? registeredFields() : std::vector<RegisteredField>();
    if (fields.empty()) {
        Log::Warning("⚠️ Žiadne Lettora fields na prepnutie buttonov.");
        return;
    }
    for (const RegisteredField& registered : fields) {
        // Both are QPointers, so a field or button destroyed since it was registered reads as null
        // and is skipped.
        if (registered.field && registered.selectButton) registered.selectButton->Owner().SetActive(on);
    }
    Log::Info(QString("🔘 Lettora select buttons toggled: %1 (%2 fields)").arg(on ? "ON" : "OFF").arg(fields.size()));
}

}  // namespace velmora
