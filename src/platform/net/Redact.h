#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

/// What a masked secret reads as.
inline constexpr auto kRedacted = "***";

/// A text that is about to be logged or shown, with its secrets masked: the values of the JSON keys and address
/// parameters that carry tokens, passwords and one-time codes, bearer tokens, and each of the given values wherever
/// it stands. Answers and addresses from outside go through it before anyone reads them.
QString Redacted(QString text, const QStringList& secrets = {});

}  // namespace velmora
