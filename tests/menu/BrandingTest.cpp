/*
 * Checks how a company's settings turn into its look. The first tests call the helpers directly,
 * without a scene: palette text becomes colours, a logo path an address, and a language name a
 * code and then an entry of a list. The fixture tests change the sample company, register the
 * scenes with it, load the menu and step a frame, and only then read what the built widgets show.
 */
#include "app/Scenes.h"
#include "menu/Branding.h"
#include "menu/SettingsManager.h"
#include "platform/assets/Texture.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "support/Support.h"

namespace velmora {
namespace {

using namespace Branding;

TEST(Branding, APaletteGivesTheMainAndTheSecondaryColour) {
    const Color green{0x2f / 255.0f, 0x5d / 255.0f, 0x50 / 255.0f, 1};
    const Color red{1, 0, 0, 1};
    // A single colour fills both roles, and the hash sign may be left out.
    auto one = TryParseColorPalette("2f5d50");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->main, green);
    EXPECT_EQ(one->secondary, green);
    // The text splits into "#f00", a blank and "#2f5d50". Were the blank part skipped, the
    // secondary colour would be the green of the third part instead of white.
    auto three = TryParseColorPalette("#f00| ;#2f5d50");
    ASSERT_TRUE(three);
    EXPECT_EQ(three->main, red);
    EXPECT_EQ(three->secondary, kWhite) << "an empty part is white";
    // One unreadable part spoils the whole palette, even behind a good colour.
    for (const char* broken : {"", "  ", "#2f5d50,granite", "#12345"})
        EXPECT_FALSE(TryParseColorPalette(broken)) << broken;
    EXPECT_EQ(ToHex(green), "2F5D50FF");
}

TEST(Branding, ALogoPathJoinsTheBackendWithOneSlash) {
    // The first pair has a slash on both sides of the joint, the second on neither.
    EXPECT_EQ(BuildUrl("http://127.0.0.1:8470/", "/logos/a.png"), "http://127.0.0.1:8470/logos/a.png");
    EXPECT_EQ(BuildUrl("http://127.0.0.1:8470", "logos/a.png"), "http://127.0.0.1:8470/logos/a.png");
    // A full address stays as it is, whatever the case of its scheme, and an empty path stays
    // empty instead of giving the bare backend.
    EXPECT_EQ(BuildUrl("http://127.0.0.1:8470", "HTTPS://cdn.example.com/a.png"), "HTTPS://cdn.example.com/a.png");
    EXPECT_EQ(BuildUrl("http://127.0.0.1:8470", ""), "");
}

TEST(Branding, LanguageNamesBecomeCodesAndFindTheirLocale) {
    EXPECT_EQ(NormalizeLocaleCode(QString::fromUtf8("  SLOVENČINA ")), "sk");
    EXPECT_EQ(NormalizeLocaleCode("CZ"), "cs");
    EXPECT_EQ(NormalizeLocaleCode(" De-AT "), "de-at");
    // "en-GB" wins because it stands before "en" in the list: a regional locale serves the plain
    // language.
    EXPECT_EQ(FindLocaleByCode("en", {"sk", "en-GB", "en"}), "en-GB");
    EXPECT_EQ(FindLocaleByCode("EN", {"sk", "en"}), "en");
    EXPECT_EQ(FindLocaleByCode("hu", {"sk", "cs", "en", "pl"}), "");
}

TEST(Settings, ALanguageCodeChoosesItsEntryOfTheList) {
    // An unknown code and an empty one both fall back to entry 2.
    for (auto [code, index] : {std::pair{"sk", 0}, {"CZ", 1}, {"cs-cz", 1}, {" PL-pl", 3}, {"de", 2}, {"", 2}})
        EXPECT_EQ(SettingsManager::LanguageIndex(code), index) << code;
    EXPECT_EQ(SettingsManager::LanguageCode(3), "pl");
    EXPECT_EQ(SettingsManager::LanguageCode(7), "en");
}

class MenuBranding : public SceneTest {};

TEST_F(MenuBranding, ThePlainActionsOfTheBarWearTheCompanysButtonColour) {
    CompanyContent sample = LoadSampleCompany();
    const Color sprite{0.2f, 0.4f, 0.6f, 1};
    sample.selectedCompany->CurrentCompany().ColorSprite = sprite;
    RegisterScenes(runtime, sample);
    runtime.LoadSceneNow("Menu");
    StepFrame();
    for (const char* key : {"syncButton", "exitButton"}) {
        const auto* object = qobject_cast<Object*>(runtime.ActiveScene().Screen().value(key).value<QObject*>());
        ASSERT_NE(object, nullptr) << key;
        const auto* image = object->Get<Image>();
        ASSERT_NE(image, nullptr) << key;
        EXPECT_EQ(image->GetColor(), sprite) << key;
    }
}

TEST_F(MenuBranding, ACategoryShowsTheCompanysHoverPictureWhilePointedAtPressedOrChosen) {
    CompanyContent sample = LoadSampleCompany();
    CompanyScriptableObject& company = sample.selectedCompany->CurrentCompany();
    // The hover picture is borrowed from the second card, so that it differs from the first card's
    // normal one.
    company.menuItem_1_Hover = company.menuItem_2_Normal;
    RegisterScenes(runtime, sample);
    runtime.LoadSceneNow("Menu");
    StepFrame();
    const auto* object = qobject_cast<Object*>(runtime.ActiveScene().Screen().value("category1").value<QObject*>());
    ASSERT_NE(object, nullptr);
    auto& button = *object->Get<Button>();
    // The cards are usable once the menu's start has ended.
    ASSERT_TRUE(StepUntil([&] { return button.IsInteractable(); }));
    const QUrl normal = company.menuItem_1_Normal->Url(), hover = company.menuItem_2_Normal->Url();
    ASSERT_NE(normal, hover);
    EXPECT_EQ(object->Get<Image>()->Source(), normal);
    EXPECT_EQ(button.CurrentSprite(), QUrl()) << "at rest the card shows its own picture";
    button.setPointerInside(true, Selectable::kMouse);
    EXPECT_EQ(button.CurrentSprite(), hover);
    // The pointer leaves before the card is chosen, so the hover picture seen next can come only
    // from the choice.
    button.setPointerInside(false, Selectable::kMouse);
    button.select();
    EXPECT_EQ(button.CurrentSprite(), hover);
    button.SetInteractable(false);
    EXPECT_EQ(button.CurrentSprite(), QUrl()) << "a card that cannot be used has no picture of its own for that";
}

}  // namespace
}  // namespace velmora
