#include "builder/LettoraPin.h"
#include "platform/scene/Fields.h"

// The selection outline as far as the pins need it, while the outline has no sources of its own: it shows nothing.
namespace velmora {

void LettoraOutline::UpdateOutline() {}
void LettoraOutline::Show() {}
void LettoraOutline::Hide() {}
bool LettoraOutline::IsShown() const { return false; }
void LettoraOutline::Describe(Fields&) {}
void LettoraOutline::Start() {}

}  // namespace velmora
