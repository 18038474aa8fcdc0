#pragma once

#include "Mesh.h"

namespace velmora {

inline constexpr float kBevel = 0.005f;
inline constexpr float kJoint = 0.003f;
inline constexpr vec3 kAxisX{1, 0, 0}, kAxisY{0, 1, 0}, kAxisZ{0, 0, 1};

/// A standing stone with every edge rounded. Its face is drawn in x and y; it is centred on z = 0.
Mesh Upright(const Outline& face, float thickness, float bevel = kBevel, const std::vector<Outline>& holes = {});

/// A lying stone with every edge rounded. Its plan is drawn in x and z.
Mesh Slab(const Outline& plan, float bottom, float top, float bevel = kBevel, const std::vector<Outline>& holes = {});

Mesh Block(vec3 min, vec3 max, float bevel = kBevel);

/// Turns a profile about the y axis. The profile is drawn in radius and height, upwards on the outside.
Mesh Lathe(const Outline& profile, int segments = 48, float bevel = 0.003f);

}  // namespace velmora
