// Stand-in for the outline until it is drawn: it only remembers whether it is shown.
#include "builder/LettoraPin.h"
#include "platform/scene/Fields.h"

namespace velmora {

void LettoraOutline::Start() {
    col = Owner().Get<BoxCollider>();
    line = Owner().Child("Outline");
    if (!line) line = &Owner().AddChild("Outline");
    line->SetActive(showOnStart);
}

void LettoraOutline::UpdateOutline() {}

void LettoraOutline::Show() {
    if (line) line->SetActive(true);
}

void LettoraOutline::Hide() {
    if (line) line->SetActive(false);
}

bool LettoraOutline::IsShown() const { return line && line->IsActiveSelf(); }

void LettoraOutline::Describe(Fields& fields) {
    fields("outlineColor", outlineColor);
    fields("outlineWidth", outlineWidth);
    fields("zOffset", zOffset);
    fields("showOnStart", showOnStart);
}

}  // namespace velmora
