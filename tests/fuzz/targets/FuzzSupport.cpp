#include "fuzz/targets/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/Log.h"
#include "platform/device/Device.h"

namespace velmora::fuzz {
namespace {

LogLines* capture = nullptr;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (capture) capture->lines.append(message);
    // Anything else than the app's own lines, such as a warning of Qt's, may be worth seeing.
    if (qEnvironmentVariableIsSet("VELMORA_FUZZ_LOG") ||
        (type != QtDebugMsg && type != QtInfoMsg && qstrcmp(context.category, LogCategory().categoryName()) != 0)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

LogLines::LogLines() : outer_(std::exchange(capture, this)) {}

LogLines::~LogLines() { capture = outer_; }

void Violated(const char* property) {
    std::fprintf(stderr, "A property failed: %s\n", property);
    std::fflush(stderr);
    std::abort();
}

void PrepareProcess() {
    static bool prepared = false;
    if (std::exchange(prepared, true)) return;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "velmora_fuzz";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
        QGuiApplication::setApplicationName("Velmora");
    }
    // Everything that the app would write stays in a folder of this process.
    static QTemporaryDir data;
    Device::SetDataRoot(data.path());
    qInstallMessageHandler(Collect);
    QLoggingCategory::setFilterRules("velmora.info=true");
}

}  // namespace velmora::fuzz
