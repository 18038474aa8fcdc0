#pragma once

#include <QStringList>

/// The ids of the inscription pins, which are also the ids of their blocks and placements.
namespace velmora::LettoraIds {

inline const QString Lettora0 = "lettora-0", Lettora1 = "lettora-1", Lettora2 = "lettora-2", Lettora3 = "lettora-3";
inline const QString Lettora4 = "lettora-4", Lettora5 = "lettora-5", Lettora6 = "lettora-6";
inline const QString Ornament0 = "ornament-0", Ornament1 = "ornament-1", Ornament2 = "ornament-2";
inline const QString Photoframe0 = "photoframe-0", Photoframe1 = "photoframe-1", Photoframe2 = "photoframe-2";

inline const QStringList AllTextSlots{Lettora0, Lettora1, Lettora2, Lettora3};
/// The texts that can stand in place of the ornaments, in the ornaments' order.
inline const QStringList OptionalTextSlots{Lettora4, Lettora5, Lettora6};
inline const QStringList AllSupportedTextSlots = AllTextSlots + OptionalTextSlots;
inline const QStringList AllOrnamentSlots{Ornament0, Ornament1, Ornament2};
inline const QStringList AllPhotoframeSlots{Photoframe0, Photoframe1, Photoframe2};

/// 0 to 2, or -1 for a pin of another kind.
inline int OrnamentSlot(const QString& pinId) { return static_cast<int>(AllOrnamentSlots.indexOf(pinId)); }
inline int PhotoframeSlot(const QString& pinId) { return static_cast<int>(AllPhotoframeSlots.indexOf(pinId)); }

/// Empty for any other pin.
inline QString GetOptionalTextId(const QString& ornamentPinId) {
    return OptionalTextSlots.value(OrnamentSlot(ornamentPinId));
}
inline QString GetOrnamentPinId(const QString& textBlockId) {
    return AllOrnamentSlots.value(OptionalTextSlots.indexOf(textBlockId));
}
inline bool IsOptionalTextSlot(const QString& blockId) { return OptionalTextSlots.contains(blockId); }

}  // namespace velmora::LettoraIds
