#include <QFontMetricsF>
#include <QStyleHints>
#include <QTest>
#include <QTextDocumentFragment>

#include "common/VelmRuntimeMode.h"
#include "support/Journey.h"

namespace velmora {
namespace {

/// The middle of count characters of the footer's first line, from the character at from, in the window.
QPoint FooterPoint(const QQuickItem& links, const QString& plain, qsizetype from, qsizetype count) {
    const QFontMetricsF metrics(links.property("font").value<QFont>());
    const qreal x = metrics.horizontalAdvance(plain.left(from)) + metrics.horizontalAdvance(plain.mid(from, count)) / 2;
    return links.mapToScene(QPointF(x, metrics.height() / 2)).toPoint();
}

QString Text(Journey& journey, const QString& objectName) {
    const QQuickItem* item = journey.Find(objectName);
    return item ? item->property("text").toString() : QString();
}

/// The settings of the standalone menu, open.
void OpenSettings(Journey& journey) {
    journey.Wait(1.5f);
    journey.Settle();
    journey.Tap("settings");
    journey.Settle();
}

TEST(SettingsFooter, OnlyPressesOnTheVersionShowTheDeveloperSection) {
    Journey journey("settings", kTablet, "footer", {}, true);
    OpenSettings(journey);
    const QQuickItem* links = journey.Find("links");
    ASSERT_NE(links, nullptr);
    const QString plain = QTextDocumentFragment::fromHtml(links->property("text").toString()).toPlainText();
    ASSERT_EQ(links->property("lineCount").toInt(), 1) << plain.toStdString();
    const auto pressSevenTimes = [&](QPoint point) {
        for (int press = 0; press < 7; ++press) {
            journey.Tap(point);
            // Apart enough for no two presses to make a double click, and quick enough for the app.
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
            journey.Wait(0.1f);
        }
        journey.Settle();
    };

    const qsizetype first = plain.indexOf('|');
    const qsizetype last = plain.lastIndexOf('|');
    ASSERT_TRUE(first > 0 && last > first) << plain.toStdString();
    pressSevenTimes(FooterPoint(*links, plain, first, 1));
    pressSevenTimes(FooterPoint(*links, plain, last, 1));
    EXPECT_EQ(journey.Find("developer"), nullptr) << "the separators are not the version";
    journey.Shot("separators-pressed");

    EXPECT_EQ(Text(journey, "footerVersion"), "v." + journey.Company().AppVersion);
    pressSevenTimes(journey.Locate("footerVersion"));
    EXPECT_NE(journey.Find("developer"), nullptr) << "seven presses on the version";
    journey.Shot("version-pressed");
}

TEST(SettingsDeveloper, TheCompanysDebugSwitchShowsTheDeveloperSectionAtOnce) {
    Journey journey("settings", kTablet, "debug", {}, true);
    journey.Company().showDebugSettings = true;
    // As a start of the app with such a company reaches the menu.
    Runtime::Get().LoadScene(journey.Company().menuScene);
    OpenSettings(journey);
    EXPECT_NE(journey.Find("developer"), nullptr);
    EXPECT_NE(journey.Find("debugSession"), nullptr);
    journey.Shot("developer");
    VelmRuntimeMode::SetDebug(false);
}

}  // namespace
}  // namespace velmora
