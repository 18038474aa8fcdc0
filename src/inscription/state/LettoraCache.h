#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>

#include <QString>

#include "platform/assets/Assets.h"

namespace velmora {

/// What the inscription feature hands from one scene to the next. It lasts for the run and is never stored.
class LettoraCache {
public:
    static inline TexturePtr LastRender_BaseMap, LastRender_HeightMap, LastRender_Albedo, LastRender_Normal;
    static inline FontPtr lastUsedFont;
    /// The 3D scene is to open in the engraving mode.
    static inline bool returnToLettoraMode = false;
    /// A loaded design's texts are being rendered again; placements must not be written meanwhile.
    static inline bool restoreSavedDesignLettora = false;

    /// Catalog indexes for each of the three slots.
    static inline std::array<int, 3> actualOrnamentIndex{}, actualPhotoframeIndex{}, actualPhotoframeStepIndex{};
    static inline int memorialAddMaterialType = 0;
    /// The ten indexes above back to 0, as a loaded design finds them.
    static void ResetSlotIndices();

    static void SetLettoraMaterialIndex(const QString& pinId, int materialIndex);
    /// -1 for a pin that was given none.
    static int GetLettoraMaterialIndex(const QString& pinId);
    static void ClearLettoraMaterialIndices() { lettoraMaterialIndices.clear(); }

    static std::optional<QString> TryGetOptionalTextId(const QString& originalPinId);
    /// Only while the ornament is switched to its text.
    static std::optional<QString> TryGetActiveOptionalTextId(const QString& originalPinId);
    static void SetOptionalTextActive(const QString& originalPinId, bool active);
    static bool IsOptionalTextActive(const QString& originalPinId) {
        return activeOptionalTextPins.contains(originalPinId);
    }
    static void ClearOptionalTextPins() { activeOptionalTextPins.clear(); }

private:
    static inline std::map<QString, int> lettoraMaterialIndices;
    static inline std::set<QString> activeOptionalTextPins;
};

}  // namespace velmora
