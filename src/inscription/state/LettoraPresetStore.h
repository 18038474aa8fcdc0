#pragma once

#include <optional>

#include <QString>

namespace velmora {

/// The user's four presets as the device's preferences keep them: the text of two text lines and the dates of two
/// date lines, with their sizes. They survive restarts and are no part of a saved design.
///
/// This is only the stored side. The editor decides which catalog templates are the slots, cleans a text line of
/// markup and trailing empty lines before saving it, and applies what it reads to its slot templates. Nothing here
/// deletes a key, and a slot that was never saved has no key at all.
class LettoraPresetStore {
public:
    static inline const QString PresetPrefsPrefix = "Velmora.Lettora.UserPreset.v1.";
    static constexpr int PresetSlotsPerType = 2;

    /// The codes of the field types that presets are kept for.
    enum class PresetType : int { Name = 0, DateLine = 1 };

    struct NamePreset {
        QString text;
        /// In canvas units; none when no usable size is stored.
        std::optional<float> fontSize;
    };
    struct DateLinePreset {
        QString birth, death;
        /// The line's height in canvas units; none when no usable height is stored.
        std::optional<float> height;
    };

    static bool IsSlot(int slot) { return slot >= 0 && slot < PresetSlotsPerType; }

    /// "…Name.0", "…Name.0.FontSize" and "…DateLine.0.Birth", "Death" or "Height".
    static QString NameKey(int slot);
    static QString NameFontSizeKey(int slot);
    static QString DateLineKey(int slot, const QString& part);

    /// None for a slot that was never saved.
    static std::optional<NamePreset> ReadName(int slot);
    /// None unless the slot's birth or death date was saved; the one missing reads as empty.
    static std::optional<DateLinePreset> ReadDateLine(int slot);

    /// Writes the slot and saves the preferences at once. A size or height that is not above 0 and finite is not
    /// written, so the one saved before stays. False for a slot outside 0 and 1, or when the file cannot be written.
    static bool SaveName(int slot, const QString& text, float fontSize);
    static bool SaveDateLine(int slot, const QString& birth, const QString& death, float height);

    /// The labels of the slots in the editor's field list.
    static QString NameLabel(const QString& text);
    static QString BuildPresetDateLabel(const QString& birth, const QString& death);

    static inline const QString kEmptyLabel = "(empty)";
};

}  // namespace velmora
