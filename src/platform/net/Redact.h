#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

/// What a masked secret reads as.
inline constexpr auto kRedacted = "***";

/// A text that is about to be logged or shown, with its secrets masked: the values of the JSON keys and address
/// parameters that carry tokens, passwords, sessions and one-time codes, whatever the value's type and however the
/// key is spelled; bearer tokens; and each of the given and the held values wherever it stands, also written with
/// JSON escapes or percent-encoded. Answers and addresses from outside go through it before anyone reads them, and
/// nothing reads an outcome from what it gives.
QString Redacted(QString text, const QStringList& secrets = {});

/// Values that the app holds, such as the session's tokens, which every Redacted text masks until the holder sets
/// others or none.
void SetHeldSecrets(const QString& holder, const QStringList& values);

}  // namespace velmora
