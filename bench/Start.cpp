#include "Start.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "app/App.h"
#include "support/Support.h"

namespace velmora {
namespace {

constexpr const char* kProbe = "--probe";
constexpr const char* kFirstFrame = "first frame";
/// Unmeasured starts first, so that both probes find the shader cache and the files as a user's second start does.
constexpr int kWarmUps = 1;
constexpr int kStarts = 5;

/// What the bare window shows: one cube, lit by one light, as small a 3D scene as Qt Quick 3D draws.
constexpr const char* kCubeWindow = R"(
import QtQuick
import QtQuick3D
Window {
    width: 1280; height: 800; visible: true
    View3D {
        anchors.fill: parent
        environment: SceneEnvironment { clearColor: "#e9e5de"; backgroundMode: SceneEnvironment.Color }
        PerspectiveCamera { position: Qt.vector3d(0, 120, 300); eulerRotation.x: -20 }
        DirectionalLight { eulerRotation.x: -40; eulerRotation.y: -30 }
        Model {
            source: "#Cube"
            eulerRotation.y: 30
            materials: PrincipledMaterial { baseColor: "#2f5d50"; roughness: 0.4 }
        }
    }
}
)";

/// Prints the line when the first frame that Qt synchronised while `shown` held reaches the screen, and quits.
void AnnounceFirstFrame(QQuickWindow& window, const std::function<bool()>& shown) {
    // Both signals come on the thread that renders, and the main thread waits while a frame is synchronised, so
    // `shown` may read its state there.
    struct Frame {
        bool synchronised = false, announced = false;
    };
    auto frame = std::make_shared<Frame>();
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window,
        [frame, shown] {
            if (!frame->synchronised) frame->synchronised = shown();
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [frame] {
            if (!frame->synchronised || std::exchange(frame->announced, true)) return;
            std::printf("%s\n", kFirstFrame);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

int ProbeCube() {
    QQmlApplicationEngine engine;
    engine.loadData(kCubeWindow);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return 2;
    AnnounceFirstFrame(*window, [] { return true; });
    return QGuiApplication::exec();
}

int ProbeApp() {
    QTemporaryDir data;
    ResetSession();
    Options options;
    options.dataFolder = data.path();
    App app(options);
    const QString menu = app.SelectedCompany()->CurrentCompany().menuScene;
    AnnounceFirstFrame(app.Window(), [&] { return Runtime::Get().ActiveScene().Name() == menu; });
    app.RunFrames();
    return QGuiApplication::exec();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Milliseconds from the start of the child to its line, or nothing when it printed none.
std::optional<double> TimeStart(const char* executable, const char* probe, const QProcessEnvironment& environment) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(executable, {kProbe, probe});
    std::optional<double> elapsed;
    while (!elapsed && child.waitForReadyRead(60'000)) {
        while (child.canReadLine()) {
            if (child.readLine().trimmed() == kFirstFrame) elapsed = static_cast<double>(clock.nsecsElapsed()) * 1e-6;
        }
    }
    if (!child.waitForFinished(30'000)) child.kill();
    return elapsed;
}

}  // namespace

std::map<std::string, double> MeasureStart(const char* executable) {
    QTemporaryDir cache;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CACHE_HOME", cache.path());
    std::map<std::string, std::vector<double>> times;
    for (int start = 0; start < kWarmUps + kStarts; ++start) {
        for (const char* probe : {"cube", "app"}) {
            const auto elapsed = TimeStart(executable, probe, environment);
            if (!elapsed) {
                std::fprintf(stderr, "The %s probe showed no first frame.\n", probe);
                return {};
            }
            if (start >= kWarmUps) times[probe].push_back(*elapsed);
        }
    }
    const double app = Median(times["app"]), cube = Median(times["cube"]);
    std::printf("Start to the first frame: the menu %.0f ms, a bare window with a lit cube %.0f ms\n", app, cube);
    return {{"start_to_menu_ratio", app / cube}, {"start_to_menu_ms", app}};
}

std::optional<int> RunStartProbe(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], kProbe) != 0) return std::nullopt;
    if (std::strcmp(argv[2], "cube") == 0) return ProbeCube();
    if (std::strcmp(argv[2], "app") == 0) return ProbeApp();
    return std::nullopt;
}

}  // namespace velmora
