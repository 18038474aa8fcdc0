#pragma once

#include <algorithm>
#include <array>

#include "catalog/ModelContract.h"

// The texts by which a saved document names kinds, layers and slots. Documents already stored use them, so they are
// fixed; both the writer and the reader take them from here.
namespace velmora::SavedDesignKeys {

/// By grave kind: single, double, urn.
inline const std::array<QString, 3> kGraveCategories{"grave_single", "grave_double", "grave_urn"};
/// By memorial kind; the alternative urn list is "memorial" too.
inline const std::array<QString, 3> kMemorialCategories{"memorial", "memorial_double", "memorial_urn"};

inline const PerLayer<QString> kLayers{"main",    "secondary", "tertiary",  "tertiary2",  "quaternary",
                                       "quinary", "senary",    "septenary", "septenary2", "octonary"};
inline const PerAddSlot<QString> kSlots{"left", "right", "center"};
inline const PerAddSlot<QString> kAddCategories{"add_side", "add_side", "add_center"};

inline const QString kGraveTarget = "grave", kMemorialTarget = "memorial";

/// The index of the text in the list, or -1; exact, as case matters here.
template <class List>
int IndexOf(const List& list, const QString& text) {
    const auto found = std::find(list.begin(), list.end(), text);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace velmora::SavedDesignKeys
