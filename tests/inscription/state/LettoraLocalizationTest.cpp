/*
 * Checks which text SetText puts on a label: the entry of the selected locale, or the fallback
 * passed in when the key is blank or has no entry. The label and the log capture belong to the
 * fixture, so each test starts with new ones and its log checks cover that test alone.
 */
#include <gtest/gtest.h>

#include "inscription/state/LettoraLocalization.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Graphics.h"
#include "support/Support.h"

namespace velmora {
namespace {

class LettoraTexts : public testing::Test {
protected:
    // The selected locale outlives a test, so without this the test that ends on "pl" would leave
    // Polish to the next one.
    ~LettoraTexts() override { Localization::SelectLocale("en"); }

    Label label;
    LogCapture log;
};

TEST_F(LettoraTexts, ShowTheEntryOfTheSelectedLanguage) {
    for (auto [code, gold] : {std::pair{"sk", "Zlatá"}, {"cs", "Zlatá"}, {"en", "Gold"}, {"pl", "Złoty"}}) {
        Localization::SelectLocale(code);
        // The fallback differs from the English entry "Gold" by its small g, so a fallback shown
        // in its place fails the comparison.
        LettoraLocalization::SetText(&label, "Material_Gold", "gold");
        EXPECT_EQ(label.Text(), gold) << code;
    }
    Localization::SelectLocale("pl");
    LettoraLocalization::SetText(&label, "Photoframe_Oval", "");
    EXPECT_EQ(label.Text(), "Owalna ramka");
    EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(LettoraTexts, AMissingEntryShowsTheFallbackAndIsLoggedOnce) {
    LettoraLocalization::SetText(&label, "Material_Copper", "Copper");
    EXPECT_EQ(label.Text(), "Copper");
    EXPECT_EQ(log.lines.filter("[LettoraLocalization] Localization key not found: Lettora/Material_Copper").size(), 1);
}

TEST_F(LettoraTexts, ABlankKeyShowsTheFallbackWithoutAWarning) {
    for (const QString& blank : {QString(), QString(" \t")}) {
        label.SetText("before");
        LettoraLocalization::SetText(&label, blank, "Rose");
        EXPECT_EQ(label.Text(), "Rose");
    }
    LettoraLocalization::SetText(&label, "", {});
    EXPECT_EQ(label.Text(), "");
    LettoraLocalization::SetText(nullptr, "Material_Gold", "Gold");
    EXPECT_TRUE(log.lines.isEmpty());
}

}  // namespace
}  // namespace velmora
