#pragma once

#include "catalog/CatalogSources.h"

// The entries of a company's grave and memorial lists: a product, and what the user has done to it in this run.
namespace velmora {

/// Where one inscription pin's plane lies on one grave or memorial, and how it is coloured.
struct LettoraPlacementData {
    QString pinId;
    bool useVariantPlacementData = false;
    Vec3 localPosition = kZero;
    /// Euler angles.
    Vec3 localRotation = kZero;
    Vec3 localScale = kOne;
    Color overlayColor = kWhite;
    float metallic = 0;
    float smoothness = 0.5f;
    Vec2 texOffest{0, 0};
};

struct PlacementList {
    std::vector<LettoraPlacementData> lettoraPlacements;

    /// The first entry of the pin; with a variant flag, the first that also has that flag.
    LettoraPlacementData* FindPlacement(const QString& pinId, std::optional<bool> variant = {});
    void RemoveAllPlacementData() { lettoraPlacements.clear(); }

protected:
    LettoraPlacementData& AddPlacement(const QString& pinId, float scaleFactor, PlacementList* previous,
                                       bool takeScale);
};

struct GraveDescription : GraveDescriptionSO, PlacementList {
    /// 0 is Grave itself.
    int currentVariantIndex = 0;

    /// A new entry takes scale and colouring, but not its pose, from the previous grave's.
    LettoraPlacementData& GetOrCreateLettoraPlacement(const QString& pinId, float scaleFactor,
                                                      GraveDescription* previous);
    /// Whether there is an entry; it creates none.
    bool EnsureLettoraPlacement(const QString& pinId) { return FindPlacement(pinId) != nullptr; }
    /// Removes the pin's first entry.
    void RemoveLettoraPlacement(const QString& pinId);
};

struct MemorialDescription : MemorialModels, MemorialSettings, PlacementList {
    LettoraPlacementData& GetOrCreateLettoraPlacement(const QString& pinId, bool variant, float scaleFactor,
                                                      MemorialDescription* previous);
    bool EnsureLettoraPlacement(const QString& pinId, bool variant) { return FindPlacement(pinId, variant) != nullptr; }
    /// Removes the pin's entries of both kinds.
    void RemoveLettoraPlacement(const QString& pinId);
};

}  // namespace velmora
