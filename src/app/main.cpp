#include <QGuiApplication>

#include "app/App.h"

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Velmora");
    const auto options = velmora::Options::FromCommandLine(QGuiApplication::arguments());

    std::optional<velmora::App> app;
    if (!velmora::Log::Guarded([&] { app.emplace(options); })) return EXIT_FAILURE;
    app->RunFrames();
    return QGuiApplication::exec();
}
