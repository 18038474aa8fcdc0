#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // tools/with-display names a platform; everything else runs without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Velmora");
    return RUN_ALL_TESTS();
}
