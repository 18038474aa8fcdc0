#pragma once

#include "inscription/editor/LettoraSnapshots.h"
#include "platform/ui/CharacterValidator.h"

namespace velmora {

/// The three templates that stored fields are loaded into, built with the structure that a field relies on. The
/// date line's boxes take a full date as well as a bare year, since a stored record does not say which it held.
/// The symbol images come from the catalog; without them the symbols take space but show nothing.
LettoraFieldTemplates MakeLettoraFieldTemplates(const TexturePtr& birthSymbol = {}, const TexturePtr& deathSymbol = {});

TemplatePtr MakeNameFieldTemplate(bool multiLine);
TemplatePtr MakeDateLineTemplate(const ValidatorPtr& validator, const TexturePtr& birthSymbol,
                                 const TexturePtr& deathSymbol);
TemplatePtr MakeSpacerTemplate();

}  // namespace velmora
