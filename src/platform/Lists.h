#pragma once

#include <iterator>

#include "platform/Log.h"

namespace velmora {

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

/// The entry at an index, or null when the list has none there.
template <class List>
auto* EntryAt(List& list, int index) {
    return index >= 0 && index < Count(list) ? &list[index] : nullptr;
}

/// The entry at a stored index, which may have outlived its list: then the index falls back to 0 with an error.
/// Null, with the index untouched, for an empty list.
template <class List>
auto* EntryOrFirst(List& list, int& index, const QString& listName) {
    if (Count(list) > 0 && !EntryAt(list, index)) {
        Log::Error(QString("Index %1 is outside %2, which has %3 entries. Using entry 0.")
                       .arg(ToText(index), listName, ToText(Count(list))));
        index = 0;
    }
    return EntryAt(list, index);
}

}  // namespace velmora
