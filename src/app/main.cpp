#include <QGuiApplication>

#include "app/App.h"
#include "app/DeepLinkHandOff.h"
#include "platform/device/Device.h"

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Velmora");
    const auto options = velmora::Options::FromCommandLine(QGuiApplication::arguments());
    // Opened with an address while the app runs already, as the browser does at the end of a sign-in: the running app
    // takes it, as a phone's system would hand it over.
    velmora::Device::SetDataRoot(options.dataFolder);
    if (!options.deepLink.isEmpty() && velmora::DeepLinkHandOff::HandToRunningApp(options.deepLink))
        return EXIT_SUCCESS;

    std::optional<velmora::App> app;
    if (!velmora::Log::Guarded([&] { app.emplace(options); }) || !app) return EXIT_FAILURE;
    app->RunFrames();
    return QGuiApplication::exec();
}
