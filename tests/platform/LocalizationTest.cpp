/*
 * Selects languages by code and checks the texts that a table name and key give. The selection is
 * static state shared by all callers, so each lookup depends on the last SelectLocale that
 * succeeded. A refused language leaves both the selection and the subscribers untouched.
 */
#include "platform/locale/Localization.h"
#include "support/Support.h"

namespace velmora {
namespace {

class Languages : public SceneTest {};

TEST_F(Languages, TheSelectedLanguageAnswersFromItsTable) {
    for (auto [code, text] : {std::pair{"sk", "Čierna žula"}, {"en", "Black granite"}}) {
        ASSERT_TRUE(Localization::SelectLocale(code));
        EXPECT_EQ(Localization::SelectedLocale(), code);
        EXPECT_EQ(Localization::Lookup("CompanySO", "VLMT_Black"), QString::fromUtf8(text)) << code;
    }
}

TEST_F(Languages, AnUnknownLanguageChangesNothing) {
    ASSERT_TRUE(Localization::SelectLocale("cs"));
    int changes = 0;
    // Subscribed after "cs" is selected, so that change is not counted and the counter starts from
    // a settled language.
    Localization::localeChanged.Subscribe(Root(), [&] { ++changes; });
    EXPECT_FALSE(Localization::SelectLocale("de"));
    EXPECT_EQ(Localization::SelectedLocale(), "cs");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Localization::SelectLocale("pl"));
    EXPECT_EQ(changes, 1);
}

TEST_F(Languages, AMissingOrBlankKeyGivesTheFallbackText) {
    EXPECT_EQ(Localization::Lookup("CompanySO", "VLMT_Nothing"), "");
    EXPECT_EQ(Localization::Lookup("Elsewhere", "VLMT_Black"), "");
    EXPECT_EQ(Localization::LookupOr("CompanySO", "VLMT_Nothing", "Stone"), "Stone");
    EXPECT_EQ(Localization::LookupOr("CompanySO", "  ", "Stone"), "Stone");
    // No language is selected in this test, so it relies on English being in force when it begins.
    EXPECT_EQ(Localization::LookupOr("CompanySO", "VLMT_Black", "Stone"), "Black granite");
}

}  // namespace
}  // namespace velmora
