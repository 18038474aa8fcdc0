#pragma once

#include <filesystem>

#include "Node.h"

namespace velmora {

inline constexpr auto kPlusImage = "images/plus.png";
inline constexpr auto kHammeredAlbedo = "images/hammered_albedo.png";
inline constexpr auto kHammeredNormals = "images/hammered_normals.png";
inline constexpr auto kHammeredOcclusion = "images/hammered_occlusion.png";

const Finish& Gravel();
const Finish& Soil();
const Finish& Mortar();

/// Writes the markers, the logo and the maps of hammered metal into a company folder. Throws on failure.
void WriteImages(const std::filesystem::path& company);

}  // namespace velmora
