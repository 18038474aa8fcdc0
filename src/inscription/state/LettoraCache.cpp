/*
 * Keeps the choices made per pin in static containers, so they are reached without an instance and
 * shared by all callers. Material indexes are looked up by pin id, while the switch from an
 * ornament to its text is mere membership in a set, with the text's id derived from LettoraIds
 * each time.
 */
#include "inscription/state/LettoraCache.h"

#include "inscription/state/LettoraIds.h"

namespace velmora {

void LettoraCache::ResetSlotIndices() {
    actualOrnamentIndex = actualPhotoframeIndex = actualPhotoframeStepIndex = {};
    memorialAddMaterialType = 0;
}

void LettoraCache::SetLettoraMaterialIndex(const QString& pinId, int materialIndex) {
    if (!pinId.isEmpty()) lettoraMaterialIndices[pinId] = materialIndex;
}

// Uses find, since operator[] would insert an index of 0 for an unknown pin.
int LettoraCache::GetLettoraMaterialIndex(const QString& pinId) {
    const auto found = lettoraMaterialIndices.find(pinId);
    return found == lettoraMaterialIndices.end() ? -1 : found->second;
}

std::optional<QString> LettoraCache::TryGetOptionalTextId(const QString& originalPinId) {
    const QString textId = LettoraIds::GetOptionalTextId(originalPinId);
    return textId.isEmpty() ? std::nullopt : std::optional(textId);
}

std::optional<QString> LettoraCache::TryGetActiveOptionalTextId(const QString& originalPinId) {
    return IsOptionalTextActive(originalPinId) ? TryGetOptionalTextId(originalPinId) : std::nullopt;
}

void LettoraCache::SetOptionalTextActive(const QString& originalPinId, bool active) {
    // Only ornament pins enter the set: "ornament-1" maps to "lettora-5", but "lettora-0" maps to
    // nothing and is erased instead.
    if (active && TryGetOptionalTextId(originalPinId)) {
        activeOptionalTextPins.insert(originalPinId);
    } else {
        activeOptionalTextPins.erase(originalPinId);
    }
}

}  // namespace velmora
