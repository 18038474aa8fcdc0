#include "Memory.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "builder/Builder.h"
#include "inscription/editor/LettoraCanvas.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraFieldTemplates.h"
#include "inscription/editor/LettoraSnapshots.h"
#include "inscription/editor/LettoraUIManager.h"
#include "inscription/render/LettoraRenderManager.h"
#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "platform/Lists.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/render/Renderer.h"
#include "support/Designs.h"
#include "support/Inscriptions.h"
#include "support/Support.h"

namespace velmora {
namespace {

constexpr const char* kProbe = "--probe";
constexpr const char* kPeakLine = "peak_mb";
constexpr const char* kRestLine = "rest_3d_mb";
/// The texts that the 3D screen shows when its memory at rest is read: those of the first three text places.
constexpr int kRestingTexts = 3;
constexpr int kRounds = 10;
constexpr int kRebuilds = 500;
constexpr int kEditorTrips = 30;

/// A field of /proc/self/status, such as VmRSS or VmHWM, in megabytes.
double StatusMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.starts_with(prefix)) return std::stod(line.substr(prefix.size())) / 1024;
    }
    return 0;
}

void LetQtDraw(QQuickWindow& window) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.grabWindow();
}

CompanyLettoraDescriptionSO& Lettora(App& app) { return *app.SelectedCompany()->CurrentLettoraDescription(); }

/// Stores a name, dates and a verse as the block's layout, as the editor stores what the customer typed.
void StoreLayout(App& app, const QString& blockId) {
    CompanyLettoraDescriptionSO& lettora = Lettora(app);
    Object& column = Runtime::Get().ActiveScene().Root().AddChild("stored inscription");
    column.Add<RectBox>().size = {LettoraCanvasLayout::kCanvasSize, LettoraCanvasLayout::kCanvasSize};
    column.Add<LayoutGroup>(LayoutGroup::Direction::Column);
    const TemplatePtr names = MakeNameFieldTemplate(false);
    for (const QString text : {"Ľudmila Šťastná", "1.1.1950 – 2.2.2024", "Odpočívaj v pokoji"}) {
        auto* line = Instantiate(names, column)->Get<LettoraFieldData>();
        line->rawText = text;
        line->ApplyToField();
    }
    LayOutCanvas(column);
    const FontPtr font = lettora.LettoraFonts.empty() ? nullptr : lettora.LettoraFonts.front().fontAsset;
    SaveLayout(column, lettora.SetActiveBlock(blockId), font);
    column.DestroyImmediate();
}

/// From the 3D screen into the editor on the block, and back through its confirmation, which renders the maps.
bool EditorRoundTrip(App& app, const QString& blockId) {
    const CompanyScriptableObject& company = app.SelectedCompany()->CurrentCompany();
    Lettora(app).SetActiveBlock(blockId);
    if (Builder::Instance) Builder::Instance->SwitchScene();
    Runtime::Get().LoadSceneNow(company.scene_Lettora);
    if (!StepUntil([] { return LettoraUIManager::IsUIReady && LettoraUIManager::Current(); })) return false;
    // The editor fades its cover out once it has laid out the stored inscription, as a customer waits for it.
    Advance(2);
    LetQtDraw(app.Window());
    LettoraUIManager::Current()->ConfirmAndBackTo3D();
    const bool back = StepUntil([&] { return Runtime::Get().ActiveScene().Name() == company.scene_3D; });
    Advance(0.5f);
    LetQtDraw(app.Window());
    return back;
}

/// What the 3D screen holds once it has come to rest: the heap's free pages go back a second after the scene loaded.
void PrintRest(App& app) {
    for (int frame = 0; frame < 90; ++frame) {
        StepFrame();
        if (frame % 10 == 0) LetQtDraw(app.Window());
    }
    LetQtDraw(app.Window());
    std::printf("%s %.1f\n", kRestLine, StatusMb("VmRSS"));
    std::fflush(stdout);
}

}  // namespace

std::map<std::string, double> MeasureSoak(App& app, int grave) {
    Builder* builder = &EnterDesign(app.SelectedCompany()->CurrentCompany(), kDoubleGrave);
    ShowGrave(grave);
    Furnish();
    StoreLayout(app, LettoraIds::Lettora0);
    double afterFirst = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int rebuild = 0; rebuild < kRebuilds / kRounds; ++rebuild) {
            builder->ChangeGrave(Builder::GraveType2());
            StepFrame();
            LetQtDraw(app.Window());
        }
        for (int trip = 0; trip < kEditorTrips / kRounds; ++trip) {
            if (!EditorRoundTrip(app, LettoraIds::Lettora0)) {
                std::fputs("The inscription editor did not open or come back.\n", stderr);
                return {};
            }
            builder = Builder::Instance;
        }
        if (round == 0) afterFirst = StatusMb("VmRSS");
    }
    const double atEnd = StatusMb("VmRSS");
    std::printf(
        "Resident memory over %d rebuilds and %d editor round trips: %.0f MB after the first tenth, %.0f MB at "
        "the end\n",
        kRebuilds, kEditorTrips, afterFirst, atEnd);
    return {{"soak_growth_percent", (atEnd - afterFirst) / afterFirst * 100}};
}

std::map<std::string, double> MeasurePeak(const char* executable) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(executable, {kProbe, "peak"});
    std::map<std::string, double> figures;
    while (!figures.contains(kPeakLine) && child.waitForReadyRead(300'000)) {
        while (child.canReadLine()) {
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            if (words.size() == 2 && (words[0] == kPeakLine || words[0] == kRestLine))
                figures[words[0].toStdString()] = words[1].toDouble();
        }
    }
    if (!child.waitForFinished(60'000)) child.kill();
    if (!figures.contains(kPeakLine)) std::fputs("The peak probe printed no figure.\n", stderr);
    return figures;
}

std::optional<int> RunPeakProbe(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], kProbe) != 0 || std::strcmp(argv[2], "peak") != 0) return std::nullopt;
    QTemporaryDir data;
    ResetSession();
    Options options;
    options.dataFolder = data.path();
    App app(options);
    if (!QTest::qWaitForWindowExposed(&app.Window(), 60'000)) return 2;
    const CompanyScriptableObject& company = app.SelectedCompany()->CurrentCompany();

    // The double grave that shows the most, with every add, paving and bench it takes.
    int fullest = 0;
    size_t most = 0;
    for (int grave = 0; grave < Count(company.Graves(kDoubleGrave)); ++grave) {
        EnterDesign(company, kDoubleGrave);
        ShowGrave(grave);
        Furnish();
        if (Renderer::Active().size() > most) most = Renderer::Active().size(), fullest = grave;
    }
    EnterDesign(company, kDoubleGrave);
    ShowGrave(fullest);
    Furnish();

    // An inscription on each of the seven text places: the three that stand in for ornaments as well.
    for (const QString& ornament : LettoraIds::AllOrnamentSlots) LettoraCache::SetOptionalTextActive(ornament, true);
    int confirmed = 0;
    for (const QString& blockId : LettoraIds::AllSupportedTextSlots) {
        StoreLayout(app, blockId);
        if (!EditorRoundTrip(app, blockId)) return 2;
        if (++confirmed == kRestingTexts) PrintRest(app);
    }
    int shown = 0;
    for (const auto& block : Lettora(app).LettoraBlocks()) shown += block->FinalAlbedo && block->FinalNormal;
    Builder::Instance->ChangeGrave(Builder::GraveType2());
    for (int frame = 0; frame < 30; ++frame) {
        StepFrame();
        LetQtDraw(app.Window());
    }
    std::fprintf(stderr, "The peak is that of double grave %d with %d inscriptions and %zu renderers.\n", fullest,
                 shown, Renderer::Active().size());
    std::printf("%s %.1f\n", kPeakLine, StatusMb("VmHWM"));
    std::fflush(stdout);
    return 0;
}

}  // namespace velmora
