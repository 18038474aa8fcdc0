#include "Sync.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "ContentPacker.h"
#include "app/Options.h"
#include "builder/ModelComponents.h"
#include "catalog/CatalogSources.h"
#include "catalog/RemoteCatalogTypes.h"
#include "common/VelmRuntimeMode.h"
#include "menu/VelmCompanyRuntimeBridge.h"
#include "platform/content/RemoteContent.h"
#include "support/LocalBackend.h"
#include "support/Support.h"

namespace velmora {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

/// A list picture of its own for every product, as a real catalog has.
QByteArray Picture(int seed) {
    QImage image(192, 144, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv(seed * 37 % 360, 60, 120 + seed % 100));
    painter.drawRoundedRect(QRectF(16 + seed % 20, 20, 150, 100), 12, 12);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// Graves that share one model and stones that share one photograph, each with its own list picture.
void MakeCompany(const QString& folder, int products) {
    const QString sample = Options::SampleCompanyFolder();
    Write(folder + "/company.json", "{}");
    for (const char* below : {"/models", "/textures"}) QDir().mkpath(folder + below);
    if (!QFile::copy(sample + "/models/Grave_Avon.glb", folder + "/models/grave.glb") ||
        !QFile::copy(sample + "/textures/black.jpg", folder + "/textures/stone.jpg"))
        std::fprintf(stderr, "The sample company's grave model or stone photograph is missing.\n");
    for (int i = 0; i < products; ++i) {
        const bool grave = i % 2 == 0;
        const QString label = QString(grave ? "VLSG_Gen%1" : "VLMT_Gen%1").arg(i, 4, 10, QChar('0'));
        Write(folder + "/pictures/" + label + ".png", Picture(i));
        if (grave) {
            Write(folder + "/products/" + label + ".json",
                  QString(R"({"type": "grave", "Label": "%1", "Name": "Grave %2", "Sprite": "pictures/%1.png",
                              "Grave": "models/grave.glb", "socketWidth": 0.8, "socketDepth": 0.2})")
                      .arg(label)
                      .arg(i)
                      .toUtf8());
        } else {
            Write(
                folder + "/materials/" + label + ".json",
                QString(R"({"_MainTex": "textures/stone.jpg", "_MainTex_ST": [%1, 2, 0, 0]})").arg(1 + i % 7).toUtf8());
            Write(folder + "/products/" + label + ".json",
                  QString(R"({"type": "material", "Label": "%1", "Name": "Stone %2", "Sprite": "pictures/%1.png",
                              "Material": "materials/%1.json"})")
                      .arg(label)
                      .arg(i)
                      .toUtf8());
        }
    }
}

struct Run {
    double seconds = 0;
    double worstFrameMs = 0;
    int loaded = 0;
};

BackendAccessClient::PickDto PickOf(const QString& address) {
    BackendAccessClient::PickDto pick;
    pick.category = address.startsWith("VLSG_") ? "grave_single" : "material_main";
    pick.slug = address;
    pick.active = true;
    return pick;
}

/// One synchronisation of the menu's bridge, with the products as the signed-in user's picks, from the size query and
/// the pre-download through the loads in batches to the commit of the lists; a frame is stepped and Qt's events
/// handled until it ends. A new remote content each time, as a new start of the app has.
Run Synchronise(const QString& contentUrl, const QString& cache, const QStringList& addresses) {
    RemoteContent content;
    RegisterCatalogContentTypes(content);
    content.Configure({QUrl(contentUrl), cache, ModelComponents()});
    RemoteCatalogSource::SetCurrent(std::make_shared<RemoteContentCatalogSource>(content));
    const bool standalone = VelmRuntimeMode::IsStandalone();
    VelmRuntimeMode::SetStandalone(false);

    CompanyScriptableObject values;
    values.name = "Bench company";
    values.allowBackendRuntimeOverwrite = true;
    values.clearBeforeBackendRuntimeFill = true;
    const auto holder = std::make_shared<SelectedCompanyScriptableObject>(std::move(values));
    const auto fixed = std::make_shared<RuntimeFixedCatalogSO>();
    Runtime& runtime = Runtime::Get();
    runtime.RegisterScene("Synchronisation", [holder, fixed](Scene& scene) {
        auto& bridge = scene.Root().AddChild("Bridge").Add<VelmCompanyRuntimeBridge>();
        bridge.catalogSource = VelmCompanyRuntimeBridge::CatalogSourceMode::RemoteContent;
        bridge._selectedCompany = holder;
        bridge.runtimeFixedCatalog = fixed;
        bridge.profileCatalogSync = qEnvironmentVariableIsSet("VELMORA_SYNC_PROFILE");
        bridge.logDebug = false;
    });
    runtime.LoadSceneNow("Synchronisation");
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    StepFrame();
    session.SetTokens("access", "refresh", false);
    session.SetUser("1", "bench@example.com", "Bench", "customer", false);
    BackendAccessClient::AccessResponse access;
    for (const QString& address : addresses) access.picks.push_back(PickOf(address));
    session.SetAccess(&access);
    auto& bridge = *runtime.ActiveScene().Root().GetInChildren<VelmCompanyRuntimeBridge>();

    Run run;
    bool done = false;
    QElapsedTimer total, frame;
    total.start();
    bridge.StartRoutine([](VelmCompanyRuntimeBridge& bridge, bool& finished) -> Routine {
        co_await bridge.ApplyRuntimeCatalogsFromSessionRoutine(true);
        finished = true;
    }(bridge, done));
    // The routine sets the flag through its reference, which the loop check cannot see.
    while (!done) {  // NOLINT(bugprone-infinite-loop)
        frame.start();
        StepFrame();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 4);
        run.worstFrameMs = std::max(run.worstFrameMs, frame.nsecsElapsed() / 1e6);
    }
    run.seconds = total.nsecsElapsed() / 1e9;
    run.loaded = bridge.LastCatalogApplySucceeded() ? bridge.LastCatalogLoadedCount() : 0;

    VelmCompanyRuntimeBridge::ClearBackendCatalogRuntime(&holder->CurrentCompany());
    VelmCompanyRuntimeBridge::ReleaseAllRemoteHandles();
    session.Clear();
    RemoteCatalogSource::SetCurrent(nullptr);
    VelmRuntimeMode::SetStandalone(standalone);
    return run;
}

/// VmHWM, the peak since the last reset, or VmRSS, what the process holds now.
double Megabytes(const QByteArray& key) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void ResetPeak() {
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

}  // namespace

std::map<std::string, double> MeasureSync() {
    std::map<std::string, double> figures;
    QTemporaryDir company, packed, small, smallPacked, log;
    MakeCompany(company.path(), 1000);
    MakeCompany(small.path(), 100);
    PackContent({company.path(), packed.path()});
    PackContent({small.path(), smallPacked.path()});
    QStringList addresses, smallAddresses;
    for (const QString& file : QDir(company.path() + "/products").entryList(QDir::Files))
        addresses.append(QFileInfo(file).baseName());
    for (const QString& file : QDir(small.path() + "/products").entryList(QDir::Files))
        smallAddresses.append(QFileInfo(file).baseName());

    LocalBackend host({.logFile = log.filePath("backend.log"), .contentFolder = packed.path()});
    LocalBackend smallHost({.logFile = log.filePath("small.log"), .contentFolder = smallPacked.path()});
    // A single run of the small catalog takes a fraction of a second and varies with the machine, so the figures
    // take the median of several synchronisations from an empty cache, each into a cache of its own.
    const auto cold = [](LocalBackend& from, const QStringList& picks, std::vector<Run> runs, int more) {
        for (int i = 0; i < more; ++i) {
            const QTemporaryDir empty;
            runs.push_back(Synchronise(from.ContentUrl(), empty.path(), picks));
        }
        std::ranges::sort(runs, {}, &Run::seconds);
        return runs[runs.size() / 2];
    };
    const Run small100 = cold(smallHost, smallAddresses, {}, 5);
    // What the synchronisation adds to the process at its peak: the windows and scenes of the earlier figures are
    // no part of it.
    const QTemporaryDir cache;
    ResetPeak();
    const double before = Megabytes("VmRSS:");
    const Run first = Synchronise(host.ContentUrl(), cache.path(), addresses);
    figures["sync_peak_mb"] = Megabytes("VmHWM:") - before;
    const Run warm = Synchronise(host.ContentUrl(), cache.path(), addresses);
    const Run cold1000 = cold(host, addresses, {first}, 2);
    if (cold1000.loaded != 1000 || warm.loaded != 1000 || small100.loaded != 100)
        std::fprintf(stderr, "The synchronisation loaded %d, %d and %d products.\n", cold1000.loaded, warm.loaded,
                     small100.loaded);

    figures["sync_1000_cold_s"] = cold1000.seconds;
    figures["sync_1000_warm_s"] = warm.seconds;
    figures["sync_scaling_ratio"] = cold1000.seconds / std::max(small100.seconds, 1e-3);
    figures["sync_worst_frame_ms"] = std::max({first.worstFrameMs, cold1000.worstFrameMs, warm.worstFrameMs});
    return figures;
}

}  // namespace velmora
