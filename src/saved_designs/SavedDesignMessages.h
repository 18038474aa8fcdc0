#pragma once

#include "platform/Log.h"
#include "platform/locale/Localization.h"

// The messages that saving and the panel show, from one table in the app's language.
namespace velmora::SavedDesignMessages {

inline const QString kTable = "SavedDesigns_Messages";

/// The key's text; where the table has none, the key itself, with a warning whose line begins with the prefix.
inline QString Text(const QString& key, const QString& logPrefix) {
    const QString text = Localization::Lookup(kTable, key);
    if (!text.trimmed().isEmpty()) return text;
    Log::Warning(logPrefix + "Localization key not found: " + kTable + "/" + key);
    return key;
}

}  // namespace velmora::SavedDesignMessages
