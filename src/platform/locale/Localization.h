#pragma once

#include <QStringList>

#include "platform/scene/Event.h"

/// String tables in the selected language. They are Qt translations whose context is the table and whose source is
/// the key, so QML reads them with qsTranslate(table, key). English stands in for a text that a language lacks.
namespace velmora::Localization {

inline const QStringList kLocales{"sk", "cs", "en", "pl"};

/// False, and no change, for a code that is not among kLocales.
bool SelectLocale(const QString& code);
QString SelectedLocale();

/// Empty when no table has the key.
QString Lookup(const QString& table, const QString& key);
/// The fallback stands in for a blank key and for a blank or missing text.
QString LookupOr(const QString& table, const QString& key, const QString& fallback);

inline Event<> localeChanged;

}  // namespace velmora::Localization
