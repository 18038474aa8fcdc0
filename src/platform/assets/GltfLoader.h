#pragma once

#include "platform/scene/Object.h"

namespace velmora {

class AssetLibrary;

/// Turns a binary glTF file into a template, mirroring x on the way into left-handed space. Throws ContentError.
std::unique_ptr<Object> LoadGltf(AssetLibrary& library, const QString& path, const QByteArray& bytes);

}  // namespace velmora
