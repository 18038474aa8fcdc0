#pragma once

#include "catalog/LettoraFieldTemplate.h"
#include "inscription/editor/LettoraSnapshots.h"
#include "platform/ui/CharacterValidator.h"

namespace velmora {

/// The three templates that stored fields are loaded into, built with the structure that a field relies on. The
/// date line's boxes take a full date as well as a bare year, since a stored record does not say which it held.
/// The symbol images come from the catalog; without them the symbols take space but show nothing.
LettoraFieldTemplates MakeLettoraFieldTemplates(const TexturePtr& birthSymbol = {}, const TexturePtr& deathSymbol = {});

TemplatePtr MakeNameFieldTemplate(bool multiLine);
TemplatePtr MakeDateLineTemplate(const ValidatorPtr& birthValidator, const ValidatorPtr& deathValidator,
                                 const TexturePtr& birthSymbol, const TexturePtr& deathSymbol);
TemplatePtr MakeSpacerTemplate();

/// The check that a date box of this kind applies while the user types.
ValidatorPtr MakeDateValidator(LettoraDateValidator kind);

/// The field that a catalog template describes, ready to be dropped into the column: its type, text, formatting and
/// input kind as stored, with the template's ranges, validators, hints and symbols.
TemplatePtr MakeLettoraField(const LettoraFieldTemplate& description);

}  // namespace velmora
