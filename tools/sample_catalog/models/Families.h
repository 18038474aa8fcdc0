#pragma once

#include "ModelFolder.h"

namespace velmora {

/// A grave's outer size in x and z. The value is the `pavingIndex` of the paving list that is laid for that size.
enum class Plot { Single, Double, Family, Urn, UrnSquare, UrnLarge, UrnLong };

struct PlotSize {
    const char* name;
    vec2 size;
};

inline constexpr std::array<PlotSize, 7> kPlots{{{"Single", {1.0f, 2.2f}},
                                                 {"Double", {2.0f, 2.2f}},
                                                 {"DoubleV2", {2.4f, 2.4f}},
                                                 {"Urn", {0.7f, 0.9f}},
                                                 {"UrnV2", {0.8f, 0.8f}},
                                                 {"UrnV3", {1.0f, 1.0f}},
                                                 {"UrnV4", {0.9f, 1.2f}}}};

constexpr vec2 SizeOf(Plot plot) { return kPlots[size_t(plot)].size; }

/// Writes a tiled and a solid border that a grave is raised on, and gives their paths in that order.
Json WriteBorders(const ModelFolder& folder, const std::string& name, Plot plot, float width);
/// The same for a low edging that lies on the ground round a grave.
Json WriteEdgings(const ModelFolder& folder, const std::string& name, Plot plot, float width);

void WriteGraves(const ModelFolder& folder);
void WriteMemorials(const ModelFolder& folder);
void WriteAdds(const ModelFolder& folder);
void WritePavings(const ModelFolder& folder);
void WriteBenches(const ModelFolder& folder);
/// The frames that stand on inscription planes, sized as the inscription catalog says.
void WritePhotoFrames(const ModelFolder& folder);

}  // namespace velmora
