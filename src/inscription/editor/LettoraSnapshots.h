#pragma once

#include "catalog/CompanyLettoraDescriptionSO.h"

namespace velmora {

class LettoraFieldData;
class Object;

/// Counts the characters that an engraver charges for.
namespace LettoraCharacterCounter {

/// User-perceived characters that hold a letter or a digit; an accented letter counts once.
int CountText(const QString& text);
/// The automatic count and the letters and digits of a text line or date, or of a date line's two dates.
int CountField(const LettoraFieldData* field);
/// As a saved layout counts a field: a date line counts its digits and a symbol for each date shown, or the dash.
int CountForSave(const LettoraFieldData& field);

}  // namespace LettoraCharacterCounter

/// The templates that stored fields are loaded into.
struct LettoraFieldTemplates {
    TemplatePtr name, dateLine, spacer;
};

/// The record that stores a top-level field.
LettoraSnapshotSystem SnapshotOf(const LettoraFieldData& field);

/// Gives a field the stored text, formatting and, for a date line, its dates and parts; out-of-range sizes are bounded.
void ApplyRecord(LettoraFieldData& field, const LettoraSnapshotSystem& record);

/// Replaces the block's records, character count, font and measures with the root's layout. The maps are the
/// caller's: an empty inscription has none.
void SaveLayout(Object& root, LettoraBlock& block, const FontPtr& font);

/// Replaces the root's fields with the block's. A record of an unknown type is skipped with a warning, and stored
/// sizes that are not finite or beyond any canvas are bounded.
void LoadLayout(Object& root, const LettoraBlock& block, const LettoraFieldTemplates& templates);

}  // namespace velmora
