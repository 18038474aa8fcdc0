#include "builder/Builder.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Graphics.h"
#include "support/Journey.h"

namespace velmora {
namespace {

class MenuJourney : public testing::TestWithParam<QSize> {};

QString Text(Journey& journey, const QString& objectName) {
    QQuickItem* item = journey.Find(objectName);
    return item ? item->property("text").toString() : QString();
}

TEST_P(MenuJourney, StandaloneShowsTheKindsOfGraveAndEntersTheChosenOne) {
    Journey journey("menu", GetParam(), "standalone", {}, true);
    journey.Wait(1.5f);
    journey.Settle();
    EXPECT_EQ(Runtime::Get().ActiveScene().Name(), "Menu");
    EXPECT_EQ(journey.Find("sync"), nullptr) << "Sync can do nothing without a backend";
    journey.Shot("menu");

    journey.Tap("settings");
    journey.Settle();
    EXPECT_EQ(journey.Find("deleteAccount"), nullptr);
    EXPECT_EQ(journey.Find("languageChoice"), nullptr);
    EXPECT_NE(journey.Find("narrowPaving"), nullptr);
    journey.Shot("settings");
    journey.Tap("settingsClose");
    journey.Settle();

    journey.Tap("category3");
    journey.Wait(1.5f);
    EXPECT_EQ(Runtime::Get().ActiveScene().Name(), journey.Company().scene_3D);
    EXPECT_EQ(Builder::GraveType, kUrnGrave);
}

TEST_P(MenuJourney, EveryLanguageCaptionsTheMenu) {
    Journey journey("menu", GetParam(), "languages", {}, true);
    journey.Wait(1.5f);
    for (auto [code, caption] :
         {std::pair{"sk", "Jednohrob"}, {"cs", "Jednohrob"}, {"pl", "Grób pojedynczy"}, {"en", "Single grave"}}) {
        ASSERT_TRUE(Localization::SelectLocale(code));
        journey.Settle();
        EXPECT_EQ(Text(journey, "category1"), QString::fromUtf8(caption)) << code;
        journey.Shot(QString("menu-") + code);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuJourney, testing::Values(kTablet, kPhone),
                         [](const auto& info) { return info.param == kTablet ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace velmora
