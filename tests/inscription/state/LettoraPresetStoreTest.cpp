/*
 * Checks how LettoraPresetStore keeps name and date line presets in numbered slots, and how it
 * words their labels. Each fixture test works on preferences in a temporary folder of its own, so
 * no slot is filled at its start. Results are read back through the store and, where the stored
 * form matters, straight from the ini file or through Preferences. Key names are spelled out in
 * full, so a change to the key scheme, which would orphan presets already saved, fails here.
 */
#include <cmath>

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "inscription/state/LettoraPresetStore.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"

namespace velmora {
namespace {

using Store = LettoraPresetStore;

class UserPresets : public testing::Test {
protected:
    UserPresets() { Device::SetDataRoot(folder.path()); }
    // The data root is cleared while the folder still exists, since members are destroyed only
    // after this body has run.
    ~UserPresets() override { Device::SetDataRoot({}); }

    /// The preferences as another run would find them.
    QSettings OnDisk() const { return {folder.filePath("preferences.ini"), QSettings::IniFormat}; }

    QTemporaryDir folder;
};

TEST_F(UserPresets, AFreshInstallHasNoPresetAndNoKey) {
    for (int slot : {0, 1}) {
        EXPECT_EQ(Store::ReadName(slot), std::nullopt);
        EXPECT_EQ(Store::ReadDateLine(slot), std::nullopt);
    }
    EXPECT_FALSE(Preferences::HasKey("Velmora.Lettora.UserPreset.v1.Name.0"));
}

TEST_F(UserPresets, ATextLineIsKeptUnderItsSlotsKeysAcrossRuns) {
    ASSERT_TRUE(Store::SaveName(0, "Ľudmila Šťastná\nrod. Nováková", 96.5f));
    ASSERT_TRUE(Store::SaveName(1, "Żółć Řehoř", 80));

    const QSettings disk = OnDisk();
    EXPECT_EQ(disk.value("Velmora.Lettora.UserPreset.v1.Name.0").toString(), "Ľudmila Šťastná\nrod. Nováková");
    EXPECT_FLOAT_EQ(disk.value("Velmora.Lettora.UserPreset.v1.Name.0.FontSize").toFloat(), 96.5f);
    EXPECT_EQ(disk.value("Velmora.Lettora.UserPreset.v1.Name.1").toString(), "Żółć Řehoř");

    const auto first = Store::ReadName(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "Ľudmila Šťastná\nrod. Nováková");
    // 96.5 has an exact binary form, so plain equality holds after the trip through the file.
    EXPECT_EQ(first->fontSize, 96.5f);
    EXPECT_EQ(Store::NameLabel(first->text), first->text);
    EXPECT_EQ(Store::ReadDateLine(0), std::nullopt) << "the two kinds of slot are apart";
}

TEST_F(UserPresets, ADateLineWithOnlyABirthYearIsLabelledByThatYear) {
    ASSERT_TRUE(Store::SaveDateLine(1, "1950", "", 44));
    const QSettings disk = OnDisk();
    EXPECT_EQ(disk.value("Velmora.Lettora.UserPreset.v1.DateLine.1.Birth").toString(), "1950");
    // An absent key would also read as an empty string, so only contains() shows that the empty
    // death date was really written.
    ASSERT_TRUE(disk.contains("Velmora.Lettora.UserPreset.v1.DateLine.1.Death"));
    EXPECT_EQ(disk.value("Velmora.Lettora.UserPreset.v1.DateLine.1.Death").toString(), "");
    EXPECT_FLOAT_EQ(disk.value("Velmora.Lettora.UserPreset.v1.DateLine.1.Height").toFloat(), 44);

    const auto dates = Store::ReadDateLine(1);
    ASSERT_TRUE(dates);
    EXPECT_EQ(Store::BuildPresetDateLabel(dates->birth, dates->death), "1950");
    EXPECT_EQ(dates->height, 44.f);
    EXPECT_EQ(Store::ReadDateLine(0), std::nullopt);
}

TEST_F(UserPresets, ASizeThatIsNotAboveZeroAndFiniteIsNeverWrittenAndTheOldOneStays) {
    ASSERT_TRUE(Store::SaveName(0, "Jan", 120));
    ASSERT_TRUE(Store::SaveDateLine(0, "1.2.1930", "3.4.2001", 40));
    for (float bad : {0.f, -5.f, NAN, INFINITY}) {
        // Saving still succeeds with a bad size: the text is replaced and the size alone is left
        // as it was. After the loop slot 0 therefore holds "Jana" with the 120 saved beside "Jan".
        ASSERT_TRUE(Store::SaveName(0, "Jana", bad));
        ASSERT_TRUE(Store::SaveDateLine(0, "1931", "2002", bad));
    }
    EXPECT_EQ(Store::ReadName(0)->text, "Jana");
    EXPECT_EQ(Store::ReadName(0)->fontSize, 120.f);
    EXPECT_EQ(Store::ReadDateLine(0)->height, 40.f);

    // Slot 1 has had no good size before, so there is nothing to keep: no size key appears and the
    // size reads as absent.
    ASSERT_TRUE(Store::SaveName(1, "Eva", -1));
    EXPECT_FALSE(OnDisk().contains("Velmora.Lettora.UserPreset.v1.Name.1.FontSize"));
    EXPECT_EQ(Store::ReadName(1)->fontSize, std::nullopt);
}

TEST_F(UserPresets, AStoredSizeThatMakesNoSenseIsIgnoredWhenRead) {
    for (const QString& stored : {"0", "-3", "nan", "inf", "big"}) {
        // These values are written past the store, because its own save methods refuse such sizes
        // and the reading side has to be checked by itself.
        Preferences::SetString("Velmora.Lettora.UserPreset.v1.Name.0", "Jan");
        Preferences::SetString("Velmora.Lettora.UserPreset.v1.Name.0.FontSize", stored);
        // Only the death date is stored. That is enough for the slot to count as filled, and the
        // absent birth date reads as an empty string.
        Preferences::SetString("Velmora.Lettora.UserPreset.v1.DateLine.0.Death", "2020");
        Preferences::SetString("Velmora.Lettora.UserPreset.v1.DateLine.0.Height", stored);
        EXPECT_EQ(Store::ReadName(0)->fontSize, std::nullopt) << stored.toStdString();
        EXPECT_EQ(Store::ReadDateLine(0)->height, std::nullopt) << stored.toStdString();
        EXPECT_EQ(Store::ReadDateLine(0)->birth, "") << stored.toStdString();
    }
}

TEST_F(UserPresets, OnlyTwoSlotsOfEachKindExist) {
    // The valid slots are 0 and 1, so -1 and 2 are the nearest numbers outside them on either
    // side.
    for (int slot : {-1, 2, 10}) {
        EXPECT_FALSE(Store::SaveName(slot, "Jan", 80));
        EXPECT_FALSE(Store::SaveDateLine(slot, "1950", "2020", 40));
        EXPECT_EQ(Store::ReadName(slot), std::nullopt);
    }
    EXPECT_FALSE(Preferences::HasKey(Store::NameKey(2)));
    EXPECT_FALSE(Preferences::HasKey(Store::DateLineKey(-1, "Birth")));
}

TEST(UserPresetLabels, NameTheSlotByWhatItHolds) {
    EXPECT_EQ(Store::NameLabel(""), "(empty)");
    EXPECT_EQ(Store::BuildPresetDateLabel("", ""), "(empty)");
    EXPECT_EQ(Store::BuildPresetDateLabel("", "2020"), "2020");
    // The dash joins the dates only when both are there; a single date stands alone, as the line
    // above shows.
    EXPECT_EQ(Store::BuildPresetDateLabel("1.2.1930", "3.4.2001"), "1.2.1930 \u2013 3.4.2001");
}

}  // namespace
}  // namespace velmora
