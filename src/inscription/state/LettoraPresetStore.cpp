/*
 * Maps each preset slot to a few preference keys and reads or writes them. Both directions build
 * their keys with the same functions and check the slot first, so a slot outside the range touches
 * no preference. Sizes pass one test on the way in and again on the way out, which lets a text be
 * read even when its size is unusable.
 */
#include "inscription/state/LettoraPresetStore.h"

#include <cmath>

#include "platform/device/Preferences.h"

namespace velmora {
namespace {

bool IsUsableSize(float size) { return std::isfinite(size) && size > 0; }

/// A size as stored: none when it is missing, no number, not finite or not above 0.
std::optional<float> ReadSize(const QString& key) {
    if (!Preferences::HasKey(key)) return std::nullopt;
    // NAN as the fallback fails the test below, whereas a number such as 0.5 would pass for a
    // stored size.
    const float size = Preferences::GetFloat(key, NAN);
    return IsUsableSize(size) ? std::optional(size) : std::nullopt;
}

}  // namespace

// Saved presets are found by these exact strings, such as "Velmora.Lettora.UserPreset.v1.Name.0"
// for slot 0, so changing the prefix or a part leaves earlier presets unread.
QString LettoraPresetStore::NameKey(int slot) { return PresetPrefsPrefix + "Name." + QString::number(slot); }

QString LettoraPresetStore::NameFontSizeKey(int slot) { return NameKey(slot) + ".FontSize"; }

QString LettoraPresetStore::DateLineKey(int slot, const QString& part) {
    return PresetPrefsPrefix + "DateLine." + QString::number(slot) + '.' + part;
}

std::optional<LettoraPresetStore::NamePreset> LettoraPresetStore::ReadName(int slot) {
    // The name's key alone decides whether the slot counts as saved; a size without a name is not
    // reported.
    if (!IsSlot(slot) || !Preferences::HasKey(NameKey(slot))) return std::nullopt;
    return NamePreset{Preferences::GetString(NameKey(slot)), ReadSize(NameFontSizeKey(slot))};
}

std::optional<LettoraPresetStore::DateLinePreset> LettoraPresetStore::ReadDateLine(int slot) {
    if (!IsSlot(slot)) return std::nullopt;
    const QString birth = DateLineKey(slot, "Birth"), death = DateLineKey(slot, "Death");
    if (!Preferences::HasKey(birth) && !Preferences::HasKey(death)) return std::nullopt;
    return DateLinePreset{Preferences::GetString(birth), Preferences::GetString(death),
                          ReadSize(DateLineKey(slot, "Height"))};
}

bool LettoraPresetStore::SaveName(int slot, const QString& text, float fontSize) {
    if (!IsSlot(slot)) return false;
    // An empty text is written like any other, and NameLabel then shows the placeholder for it.
    Preferences::SetString(NameKey(slot), text);
    if (IsUsableSize(fontSize)) Preferences::SetFloat(NameFontSizeKey(slot), fontSize);
    return Preferences::Save();
}

bool LettoraPresetStore::SaveDateLine(int slot, const QString& birth, const QString& death, float height) {
    if (!IsSlot(slot)) return false;
    Preferences::SetString(DateLineKey(slot, "Birth"), birth);
    Preferences::SetString(DateLineKey(slot, "Death"), death);
    if (IsUsableSize(height)) Preferences::SetFloat(DateLineKey(slot, "Height"), height);
    return Preferences::Save();
}

QString LettoraPresetStore::NameLabel(const QString& text) { return text.isEmpty() ? kEmptyLabel : text; }

QString LettoraPresetStore::BuildPresetDateLabel(const QString& birth, const QString& death) {
    if (birth.isEmpty() && death.isEmpty()) return kEmptyLabel;
    // One date is set at this point, and it stands alone without a dash: "1940" and "" give
    // "1940", while "1940" and "2020" give "1940 – 2020".
    if (birth.isEmpty() || death.isEmpty()) return birth.isEmpty() ? death : birth;
    return birth + " \u2013 " + death;
}

}  // namespace velmora
