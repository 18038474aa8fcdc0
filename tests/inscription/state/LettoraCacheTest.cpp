/*
 * Checks the choices that LettoraCache keeps for a session and the fixed pin names of LettoraIds
 * on which they rest. The cache is static, so whatever one test sets would be seen by the next;
 * the fixture clears it after each test that uses it. The optional text tests join the two
 * classes: an ornament's number leads to the id of its text, and a separate switch says whether
 * that text is active.
 */
#include <gtest/gtest.h>

#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"

namespace velmora {
namespace {

class LettoraSession : public testing::Test {
protected:
    // The destructor runs even when an assertion has ended the test early. The three calls clear
    // separate state, so a new kind of session state needs its own reset here.
    ~LettoraSession() override {
        LettoraCache::ClearLettoraMaterialIndices();
        LettoraCache::ClearOptionalTextPins();
        LettoraCache::ResetSlotIndices();
    }
};

TEST_F(LettoraSession, APinKeepsItsEngravingMaterialUntilTheMaterialsAreCleared) {
    // -1 stands for a pin without a material, which keeps it apart from index 0.
    EXPECT_EQ(LettoraCache::GetLettoraMaterialIndex("lettora-2"), -1);
    LettoraCache::SetLettoraMaterialIndex("lettora-2", 3);
    LettoraCache::SetLettoraMaterialIndex("ornament-0", 1);
    // The second call for the same pin replaces the first, so 4 is read back below.
    LettoraCache::SetLettoraMaterialIndex("ornament-0", 4);
    EXPECT_EQ(LettoraCache::GetLettoraMaterialIndex("lettora-2"), 3);
    EXPECT_EQ(LettoraCache::GetLettoraMaterialIndex("ornament-0"), 4);
    EXPECT_EQ(LettoraCache::GetLettoraMaterialIndex("Lettora-2"), -1) << "ids are compared exactly";

    LettoraCache::SetLettoraMaterialIndex("", 2);
    // An empty id is not stored: after setting 2 the answer is still -1.
    EXPECT_EQ(LettoraCache::GetLettoraMaterialIndex(""), -1);

    LettoraCache::ClearLettoraMaterialIndices();
    EXPECT_EQ(LettoraCache::GetLettoraMaterialIndex("lettora-2"), -1);
}

TEST_F(LettoraSession, OnlyAnOrnamentCanBeSwitchedToItsText) {
    // Ornaments are numbered 0 to 2, so "ornament-3" is refused although its prefix fits.
    for (const QString& notAnOrnament : {"lettora-4", "photoframe-1", "", "ornament-3"}) {
        LettoraCache::SetOptionalTextActive(notAnOrnament, true);
        EXPECT_FALSE(LettoraCache::IsOptionalTextActive(notAnOrnament)) << notAnOrnament.toStdString();
        EXPECT_EQ(LettoraCache::TryGetOptionalTextId(notAnOrnament), std::nullopt);
    }

    // The text id depends on the pin alone and is known before the switch is turned on;
    // TryGetActiveOptionalTextId also asks for the switch.
    EXPECT_EQ(LettoraCache::TryGetOptionalTextId("ornament-1"), "lettora-5");
    EXPECT_EQ(LettoraCache::TryGetActiveOptionalTextId("ornament-1"), std::nullopt);
    LettoraCache::SetOptionalTextActive("ornament-1", true);
    EXPECT_EQ(LettoraCache::TryGetActiveOptionalTextId("ornament-1"), "lettora-5");
    EXPECT_EQ(LettoraCache::TryGetActiveOptionalTextId("ornament-2"), std::nullopt);

    LettoraCache::SetOptionalTextActive("ornament-1", false);
    EXPECT_FALSE(LettoraCache::IsOptionalTextActive("ornament-1"));
    EXPECT_EQ(LettoraCache::TryGetOptionalTextId("ornament-1"), "lettora-5");

    // Two pins are switched on so that clearing is seen to reach more than one.
    LettoraCache::SetOptionalTextActive("ornament-0", true);
    LettoraCache::SetOptionalTextActive("ornament-2", true);
    LettoraCache::ClearOptionalTextPins();
    EXPECT_FALSE(LettoraCache::IsOptionalTextActive("ornament-0"));
    EXPECT_FALSE(LettoraCache::IsOptionalTextActive("ornament-2"));
}

TEST_F(LettoraSession, LoadingADesignPutsEverySlotBackToItsFirstChoice) {
    // Each array holds at least one index other than 0, so a reset that left one out would be
    // noticed.
    LettoraCache::actualOrnamentIndex = {2, 1, 3};
    LettoraCache::actualPhotoframeIndex = {1, 1, 1};
    LettoraCache::actualPhotoframeStepIndex = {0, 2, 0};
    LettoraCache::memorialAddMaterialType = 3;
    LettoraCache::ResetSlotIndices();
    EXPECT_EQ(LettoraCache::actualOrnamentIndex, (std::array{0, 0, 0}));
    EXPECT_EQ(LettoraCache::actualPhotoframeIndex, (std::array{0, 0, 0}));
    EXPECT_EQ(LettoraCache::actualPhotoframeStepIndex, (std::array{0, 0, 0}));
    EXPECT_EQ(LettoraCache::memorialAddMaterialType, 0);
}

TEST(LettoraPins, EachOrnamentOwnsOneOptionalTextSlot) {
    EXPECT_EQ(LettoraIds::AllTextSlots, (QStringList{"lettora-0", "lettora-1", "lettora-2", "lettora-3"}));
    // The four plain slots and the three optional ones make 7, and the optional ones come last.
    EXPECT_EQ(LettoraIds::AllSupportedTextSlots.size(), 7);
    EXPECT_EQ(LettoraIds::AllSupportedTextSlots.last(), "lettora-6");
    EXPECT_EQ(LettoraIds::AllPhotoframeSlots, (QStringList{"photoframe-0", "photoframe-1", "photoframe-2"}));

    // The text's number is the ornament's plus 4, since 0 to 3 are the plain slots: ornament 1
    // gives 5. The pairs are checked in both directions.
    for (auto [ornament, text] :
         {std::pair{"ornament-0", "lettora-4"}, {"ornament-1", "lettora-5"}, {"ornament-2", "lettora-6"}}) {
        EXPECT_EQ(LettoraIds::GetOptionalTextId(ornament), text);
        EXPECT_EQ(LettoraIds::GetOrnamentPinId(text), ornament);
        EXPECT_TRUE(LettoraIds::IsOptionalTextSlot(text));
    }
    // LettoraIds answers an unknown id with an empty string, where LettoraCache gives no value.
    // "lettora-3" is the last number below the optional range.
    for (const QString& other : {"lettora-0", "lettora-3", "lettora-default", "photoframe-0", ""}) {
        EXPECT_EQ(LettoraIds::GetOptionalTextId(other), "") << other.toStdString();
        EXPECT_EQ(LettoraIds::GetOrnamentPinId(other), "") << other.toStdString();
        EXPECT_FALSE(LettoraIds::IsOptionalTextSlot(other)) << other.toStdString();
    }
}

}  // namespace
}  // namespace velmora
