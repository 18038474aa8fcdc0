/*
 * Loads a model's object tree on first use and copies it into scenes; Root logs a failed load and
 * returns null.
 */
#include "platform/assets/ModelTemplate.h"

#include "platform/Log.h"
#include "platform/assets/GltfLoader.h"
#include "platform/content/AssetLibrary.h"

namespace velmora {

void ModelTemplate::Load() {
    // Clearing library_ before reading means one attempt: after a failure, later calls do nothing
    // and Root stays null.
    if (const auto library = std::exchange(library_, nullptr))
        root_ = LoadGltf(*library, path_, library->ReadBytes(path_));
}

Object* ModelTemplate::Root() {
    Log::Guarded([this] { Load(); });
    return root_.get();
}

Object* Instantiate(const TemplatePtr& model, Object& parent) {
    const Object* root = model ? model->Root() : nullptr;
    return root ? &parent.Instantiate(*root) : nullptr;
}

}  // namespace velmora
