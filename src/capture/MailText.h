#pragma once

#include <QString>

#include "catalog/CompanyLettoraDescriptionSO.h"

// The pure rules of the inquiry e-mail's text.
namespace velmora::MailText {

inline const QString kDivider = "--------------------";

/// The editor's markup out of a stored line: a break tag becomes a line break, so that a verse keeps its lines, and
/// the face tags go. Every other "<" and ">" is engraved, so the mason reads it.
QString StripMailMarkup(const QString& text);
/// " [Bold Italic]", " [Bold]", " [Italic]" or nothing.
QString GetFontStyleSuffix(bool bold, bool italic);
/// One line per snapshot, blank ones left out; empty for a block without snapshots.
QString BuildEngravingText(const CompanyLettoraDescriptionSO::LettoraBlock& block);
/// Texts 0, ornaments 1, photo frames 2, anything else 99.
int GetBlockTypeOrder(const QString& blockId);
/// The number after the last hyphen; 999 without one.
int GetBlockSlotIndex(const QString& blockId);
/// By kind, then by slot as numbers; equal keys keep their order.
std::vector<CompanyLettoraDescriptionSO::BlockPtr> OrderedBlocks(
    const std::vector<CompanyLettoraDescriptionSO::BlockPtr>& blocks);
/// The company's text with every backslash and n made a line break.
QString ExpandLineBreaks(const QString& text);
/// A value that goes into a mail header: line breaks would start a header of its own, so they become spaces.
QString HeaderValue(const QString& text);

/// What the relay's answer means for the user.
enum class RelayOutcome { Sent, NotSent, Unknown };
/// A transport failure or "error" anywhere is not sent, even beside "done".
RelayOutcome RelayOutcomeOf(bool transportFailed, const QString& answer);

}  // namespace velmora::MailText
