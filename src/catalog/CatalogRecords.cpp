/*
 * Finds, adds and removes the inscription placements kept on a grave or memorial record. Both
 * record types search first and append through AddPlacement only when nothing matches, graves by
 * pin id alone and memorials by pin id and variant flag. The pointers and references handed out
 * lead into a vector, so a later add or removal can invalidate them.
 */
#include "catalog/CatalogRecords.h"

#include <algorithm>

namespace velmora {

LettoraPlacementData* PlacementList::FindPlacement(const QString& pinId, std::optional<bool> variant) {
    const auto found = std::ranges::find_if(lettoraPlacements, [&](const LettoraPlacementData& entry) {
        return entry.pinId == pinId && (!variant || entry.useVariantPlacementData == *variant);
    });
    return found == lettoraPlacements.end() ? nullptr : &*found;
}

LettoraPlacementData& PlacementList::AddPlacement(const QString& pinId, float scaleFactor, PlacementList* previous,
                                                  bool takeScale) {
    LettoraPlacementData entry{.pinId = pinId, .localScale = kOne * scaleFactor};
    // The previous record is searched by pin alone, so its first entry counts whichever variant it
    // belongs to. All values are copied before the append, which may move the entries that this
    // pointer leads to.
    if (const auto* before = previous ? previous->FindPlacement(pinId) : nullptr) {
        if (takeScale) entry.localScale = before->localScale;
        entry.overlayColor = before->overlayColor;
        entry.metallic = before->metallic;
        entry.smoothness = before->smoothness;
        entry.texOffest = before->texOffest;
    }
    return lettoraPlacements.emplace_back(std::move(entry));
}

LettoraPlacementData& GraveDescription::GetOrCreateLettoraPlacement(const QString& pinId, float scaleFactor,
                                                                    GraveDescription* previous) {
    auto* entry = FindPlacement(pinId);
    return entry ? *entry : AddPlacement(pinId, scaleFactor, previous, true);
}

void GraveDescription::RemoveLettoraPlacement(const QString& pinId) {
    const auto found = std::ranges::find(lettoraPlacements, pinId, &LettoraPlacementData::pinId);
    if (found != lettoraPlacements.end()) lettoraPlacements.erase(found);
}

LettoraPlacementData& MemorialDescription::GetOrCreateLettoraPlacement(const QString& pinId, bool variant,
                                                                       float scaleFactor,
                                                                       MemorialDescription* previous) {
    if (auto* entry = FindPlacement(pinId, variant)) return *entry;
    // The flag is read from the new memorial, not the previous one. With a scaleFactor of 0.5 and
    // a previous scale of 2, the entry gets 0.5 when resetLettoraScale is set and 2 otherwise.
    auto& entry = AddPlacement(pinId, scaleFactor, previous, !resetLettoraScale);
    // AddPlacement leaves the flag false. Without this line a lookup for the variant would keep
    // missing, and each call would append another entry.
    entry.useVariantPlacementData = variant;
    return entry;
}

void MemorialDescription::RemoveLettoraPlacement(const QString& pinId) {
    std::erase_if(lettoraPlacements, [&](const LettoraPlacementData& entry) { return entry.pinId == pinId; });
}

}  // namespace velmora
