#pragma once

#include "builder/Builder.h"

// Short cuts to a design, for tests whose subject is something else.
namespace velmora {

/// Loads the 3D scene with a fresh design of this kind, and lets it start.
Builder& EnterDesign(const CompanyScriptableObject& company, int kind);
/// Changes to a grave, with the first memorial that fits it.
void ShowGrave(int index);
/// Adds, paving and bench, as far as the grave takes them; the seed varies which.
void Furnish(int seed = 0);

bool Fits(const MemorialDescription& memorial, const GraveDescription& grave);

}  // namespace velmora
