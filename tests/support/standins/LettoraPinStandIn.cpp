#include "builder/LettoraPin.h"

// The pin's own behaviour is not part of these tests, which build pins from their fields; these let them link while
// the builder brings none.
namespace velmora {

void LettoraPin::Awake() {}
void LettoraPin::Start() {}
void LettoraPin::Describe(Fields&) {}

}  // namespace velmora
