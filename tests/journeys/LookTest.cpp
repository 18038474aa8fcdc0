/*
 * Feeds short QML snippets to LookProblems and compares the texts it returns with what each
 * snippet was built to show. A test hands a QML body to Screen, which wraps it in a 600 × 400
 * window, shows it and waits until it is exposed; Problems() then runs the check on that window.
 * One test lists layouts that must be reported, while the others hold layouts that must yield an
 * empty list.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Look.h"

// The look check itself, on small screens that show one fault each.
namespace velmora {
namespace {

class Screen {
public:
    explicit Screen(const QByteArray& body) {
        QQmlComponent component(&engine_);
        component.setData(
            "import QtQuick\nimport QtQuick.Controls.Basic\nWindow { width: 600; height: 400\n" + body + "\n}",
            QUrl("qrc:/look-test.qml"));
        window_.reset(qobject_cast<QQuickWindow*>(component.create()));
        EXPECT_TRUE(window_) << component.errorString().toStdString();
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    std::vector<std::string> Problems() {
        std::vector<std::string> problems;
        for (const QString& problem : LookProblems(*window_)) problems.push_back(problem.toStdString());
        return problems;
    }

private:
    // Members are destroyed in reverse order, so the window goes before the engine that created
    // it.
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
};

// A button of 60 × 60 with an icon, and with a caption unless told otherwise.
QByteArray Button(int x, int y, const QByteArray& caption = "Save") {
    // An empty caption clears the button's own text and also drops the second Text, which leaves
    // the bare icon in the column.
    return "Button { x: " + QByteArray::number(x) + "; y: " + QByteArray::number(y) +
           "; width: 90; height: 60; text: '" + caption +
           "'; contentItem: Column { Text { text: 'save'; "
           "font.family: 'Material Icons'; font.pixelSize: 24 } " +
           (caption.isEmpty() ? QByteArray() : "Text { text: '" + caption + "'; font.pixelSize: 15 }") + " } }";
}

TEST(LookCheck, PassesControlsSideBySideWithTheirCaptions) {
    // The first button spans x from 10 to 100 and the second starts at 110, so they stand clear of
    // each other by 10 pixels.
    Screen screen(Button(10, 10) + "\n" + Button(110, 10, "Open"));
    EXPECT_THAT(screen.Problems(), testing::IsEmpty());
}

TEST(LookCheck, FindsWhatTheScreensShouldNotShow) {
    const struct {
        QByteArray body;
        const char* problem;
    } cases[] = {
        {Button(10, 10) + "\n" + Button(60, 20, "Open"), "control over control: \"Save\" under \"Open\""},
        {Button(10, 10, ""), "icon without a caption: "},
        {"Item { x: 10; y: 10; width: 60; height: 30; clip: true\n"
         "Text { text: 'Czcionki i inne'; font.pixelSize: 16 } }",
         "clipped: \"Czcionki i inne\""},
        {"Text { x: 10; y: 10; text: 'dd.mm.rrrr'; font.pixelSize: 16 }\n"
         "Text { x: 40; y: 12; text: '✝'; font.pixelSize: 16 }",
         "text over text: \"dd.mm.rrrr\" and \"✝\""},
        {"Flickable { x: 10; y: 10; width: 200; height: 45; clip: true; contentHeight: 140\n" + Button(0, 0) + "\n" +
             Button(100, 0, "Open") + "\n}",
         "caption cut by its scrolling area: \"Save\""},
        {Button(10, 10) + "\nRectangle { x: 50; y: 0; width: 200; height: 100; color: 'white' }",
         "half covered: \"Save\" under QQuickRectangle"},
    };
    for (const auto& example : cases) {
        Screen screen(example.body);
        // The expected text is a beginning, so a report may go on with details, and other problems
        // may stand beside it in the list.
        EXPECT_THAT(screen.Problems(), testing::Contains(testing::StartsWith(example.problem))) << example.problem;
    }
}

// Rows of 48 in a list 70 high leave the second row its upper 22 pixels.
TEST(LookCheck, LeavesARowThatAListCutsAcrossToTheList) {
    // Icon and caption side by side, cut alike by the list's lower edge.
    Screen screen(
        "Flickable { x: 10; y: 10; width: 200; height: 70; clip: true; contentHeight: 200\n"
        "Column { Repeater { model: 4; Button { width: 200; height: 48; text: 'Verse ' + index; "
        "contentItem: Row { Text { text: 'drag_indicator'; font.family: 'Material Icons'; "
        "font.pixelSize: 24 } Text { text: 'Verse ' + index; font.pixelSize: 16 } } } } } }");
    EXPECT_THAT(screen.Problems(), testing::IsEmpty());
}

// The rectangle comes later, so it paints over the button, and its 300 × 300 take in the button's
// whole area from (10, 10) to (100, 70). The half-covered case above leaves x from 10 to 50 in
// view.
TEST(LookCheck, LeavesWhatAPanelHidesWholeToThePanel) {
    Screen screen(Button(10, 10) + "\nRectangle { width: 300; height: 300; color: 'white' }");
    EXPECT_THAT(screen.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
