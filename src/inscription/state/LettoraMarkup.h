#pragma once

#include <QString>

namespace velmora {

/// The markup of a stored inscription text. The editor writes only its own tags: "<br>" between lines (read also as
/// "<br/>" or "<br />", in any case) and "<b>", "</b>", "<i>", "</i>" round a line in a face. Every other "<" and ">"
/// is text that the customer typed and is engraved, so nothing here takes a tag for anything but these.
namespace LettoraMarkup {

/// Every break tag becomes a line feed.
QString BreaksToLineFeeds(const QString& text);
/// The face tags go; what lies between them stays.
QString RemoveFaceTags(const QString& text);
/// Break and face tags go, again and again, so that taking one out cannot join the text round it into another.
QString RemoveTags(const QString& text);

}  // namespace LettoraMarkup

}  // namespace velmora
