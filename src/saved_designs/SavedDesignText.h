#pragma once

#include <vector>

#include "catalog/LettoraSnapshotSystem.h"

// The plain text of an inscription that a saved document carries beside its snapshots, for whoever reads the
// document on the backend. Dates keep their bold and italic as <b> and <i>.
namespace velmora::SavedDesignText {

/// "*" birth, a blank and "+" death with the symbols, "birth - death" without; a date that is off or blank is left
/// out with its symbol.
QString DateLine(const LettoraSnapshotSystem& snapshot);
/// The lines of a block, top to bottom, joined by line feeds; spacers and blank lines add nothing.
QString Block(const std::vector<LettoraSnapshotSystem>& snapshots);

}  // namespace velmora::SavedDesignText
