// A part of the app in a process of its own, for the tests of tests/robustness to kill at a bad moment.
//
//   velmora_robustness_child download CONTENT_URL CACHE ADDRESS...
//       loads each address from the content host in turn into the cache, printing "loaded ADDRESS" for each that
//       loads; once the last has started it prints "waiting" and waits for ever.
//   velmora_robustness_child preferences DATA_ROOT
//       saves the preferences again and again, every key of round n holding n, printing "round n" before each save.
#include <cstdio>

#include <QGuiApplication>
#include <QTimer>

#include "builder/ModelComponents.h"
#include "catalog/RemoteCatalogTypes.h"
#include "platform/content/RemoteContent.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "robustness/Robustness.h"

namespace {

void Say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int Download(const QStringList& arguments) {
    using namespace velmora;
    RemoteContent content;
    RegisterCatalogContentTypes(content);
    content.Configure({QUrl(arguments.value(0)), arguments.value(1), ModelComponents()});
    std::vector<ContentHandle> kept;
    for (const QString& address : arguments.mid(2)) {
        ContentHandle handle = content.LoadAssetAsync(address);
        if (address == arguments.last()) {
            Say("waiting");
            return QCoreApplication::exec();
        }
        while (!handle.IsDone()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (handle.Succeeded()) Say("loaded " + address);
        kept.push_back(handle);
    }
    return 0;
}

int SavePreferences(const QString& dataRoot) {
    using namespace velmora;
    Device::SetDataRoot(dataRoot);
    for (int round = 1;; ++round) {
        for (int key = 0; key < kRobustnessKeys; ++key)
            Preferences::SetString(RobustnessKey(key), RobustnessValue(round));
        Say(QString("round %1").arg(round));
        Preferences::Save();
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("Velmora");
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == "download" && arguments.size() >= 4) return Download(arguments.mid(1));
    if (arguments.value(0) == "preferences" && arguments.size() == 2) return SavePreferences(arguments.value(1));
    std::fputs("Usage: velmora_robustness_child download CONTENT_URL CACHE ADDRESS... | preferences DATA_ROOT\n",
               stderr);
    return 2;
}
