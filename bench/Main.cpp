// Measures the work of the main thread for the changes that a customer waits for, from the call to the 3D view's
// mirror being equal to the scene again. What Qt then draws is not counted: it runs once the frame is handed over.
//
// Each figure is the median of several repetitions, in milliseconds of CPU time. It is printed beside its budget and
// written to bench.json in the build folder. The exit status is 1 when a figure misses its budget.

#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>

#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Frames.h"
#include "Memory.h"
#include "Reopen.h"
#include "Start.h"
#include "Sync.h"
#include "app/App.h"
#include "builder/PartHandler.h"
#include "capture/ScreenshotCapturer.h"
#include "catalog/ModelContract.h"
#include "common/StaticMethods.h"
#include "configurator/ConfiguratorManager.h"
#include "inscription/editor/LettoraCanvas.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraFieldTemplates.h"
#include "inscription/placement/PlacementRules.h"
#include "inscription/render/LettoraRenderManager.h"
#include "platform/Lists.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/render/Renderer.h"
#include "support/Designs.h"
#include "support/Inscriptions.h"
#include "support/Pins.h"
#include "support/Support.h"

namespace velmora {
namespace {

struct Figure {
    const char* name;
    /// The largest value that is within budget; none for a figure that is only shown.
    std::optional<double> budget;
    const char* unit = "ms";
    /// Time on the clock rather than the main thread's CPU time, for work that other threads do while it waits.
    bool wallClock = false;
};

constexpr Figure kRebuildGrave{"rebuild_grave_ms", 8};
constexpr Figure kMaterialChange{"material_change_ms", 1};
/// Without a budget, and not written to bench.json: the first showing of a stone decodes its pictures, which no budget
/// of this size can hold.
constexpr Figure kMaterialChangeThroughList{"material_change_through_list_ms", std::nullopt};
// Measured at 1280 x 800 on the same grave.
constexpr Figure kFrameLogic{"frame_logic_ms", 1};
constexpr Figure kOrbitFrameRatio{"orbit_frame_ratio", 1.25, ""};
constexpr Figure kOrbitFrame{"orbit_frame_ms", std::nullopt};
constexpr Figure kPickToFrameRatio{"pick_to_frame_ratio", 3, ""};
constexpr Figure kIdleFrames{"idle_frames", 0, ""};
constexpr Figure kIdleCpu{"idle_cpu_percent", 2, "%"};
/// All four inscription maps of a painted layout, when the customer confirms. Software OpenGL draws on threads of its
/// own, so this is measured on the clock.
constexpr Figure kConfirmRender{"confirm_render_ms", 400, "ms", true};
/// A character typed into one line of an inscription of ten, until the column is laid out again.
constexpr Figure kKeystroke{"keystroke_ms", 4};
/// One frame of dragging an inscription over a column's curved face: the pointer ray, the clamp, the projection of
/// the plane onto the stone and the mirror taking the bent mesh.
constexpr Figure kProjection{"projection_ms", 3};
/// A saved design's thumbnail of 768 × 512 with its JPEG, after the first, which compiles the shaders. Software OpenGL
/// draws on threads of its own, so this is measured on the clock.
constexpr Figure kThumbnail{"thumbnail_ms", 300, "ms", true};
// The catalog synchronisation of 1,000 distinct products over loopback, on the clock, and the ratio of its time to
// that of 100; the worst frame while it runs, and the peak memory of the process meanwhile.
/// Opening a list of 1,000 stones on the 3D screen: its items made and the frame stepped.
constexpr Figure kLongList{"list_1000_open_ms", 100};
/// A saved design with seven inscription texts opened from the menu, from the loader's start until the 3D scene shows
/// the seven rendered again, the waits of the scene changes included, on the clock.
constexpr Figure kReopen{"reopen_7_blocks_s", 6, "s", true};
constexpr Figure kSyncCold{"sync_1000_cold_s", 6, "s", true};
constexpr Figure kSyncWarm{"sync_1000_warm_s", 2, "s", true};
constexpr Figure kSyncScaling{"sync_scaling_ratio", 10.5, "", true};
constexpr Figure kSyncWorstFrame{"sync_worst_frame_ms", 50, "ms", true};
constexpr Figure kSyncPeak{"sync_peak_mb", 600, "MB", true};
/// Process start to the menu's first frame, against a bare Qt Quick window with one lit cube started the same way.
constexpr Figure kStartRatio{"start_to_menu_ratio", 1.5, "", true};
constexpr Figure kStart{"start_to_menu_ms", std::nullopt, "ms", true};
constexpr Figure kSoak{"soak_growth_percent", 5, "%"};
constexpr Figure kPeak{"peak_mb", 500, "MB"};
/// At rest on the 3D screen with the furnished grave and three texts, in the same process as the peak.
constexpr Figure kRest{"rest_3d_mb", 400, "MB"};
constexpr std::array kFigures{kRebuildGrave,
                              kMaterialChange,
                              kMaterialChangeThroughList,
                              kFrameLogic,
                              kOrbitFrameRatio,
                              kOrbitFrame,
                              kPickToFrameRatio,
                              kIdleFrames,
                              kIdleCpu,
                              kConfirmRender,
                              kKeystroke,
                              kProjection,
                              kThumbnail,
                              kLongList,
                              kReopen,
                              kSyncCold,
                              kSyncWarm,
                              kSyncScaling,
                              kSyncWorstFrame,
                              kSyncPeak,
                              kStartRatio,
                              kStart,
                              kSoak,
                              kPeak,
                              kRest};
constexpr int kRepetitions = 9;
/// Each is followed by a frame that Qt draws, which is slow with software OpenGL.
constexpr int kIterations = 20;

/// Lets Qt draw what the last frame changed, outside of the measured time, so that no work piles up.
void LetQtDraw(QQuickWindow& window) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.grabWindow();
}

/// A memorial, all three adds, a paving and a bench.
bool IsFullyFurnished(const Builder& builder) {
    const PartHandlerExtended* handler = builder._partHandlerExtended;
    return builder.isMemorialInScene && std::ranges::count(builder.realAdd, true) == Count(kAddSlots) &&
           StaticMethods::PavingType2 != 0 && handler && handler->benchInScene;
}

/// Of the double graves that take everything, the one that shows the most renderers once furnished.
int FullestDoubleGrave(App& app) {
    const auto& company = app.SelectedCompany()->CurrentCompany();
    int fullest = -1;
    size_t most = 0;
    for (int grave = 0; grave < Count(company.Graves(kDoubleGrave)); ++grave) {
        const Builder& builder = EnterDesign(company, kDoubleGrave);
        ShowGrave(grave);
        Furnish();
        if (IsFullyFurnished(builder) && Renderer::Active().size() > most) {
            most = Renderer::Active().size();
            fullest = grave;
        }
    }
    return fullest;
}

/// Opens the furnished grave in the 3D scene, and lets Qt draw it once.
Builder& ShowFurnishedGrave(App& app, int grave) {
    Builder& builder = EnterDesign(app.SelectedCompany()->CurrentCompany(), kDoubleGrave);
    ShowGrave(grave);
    Furnish();
    LetQtDraw(app.Window());
    return builder;
}

void RebuildGrave(benchmark::State& state, App& app, int grave) {
    Builder& builder = ShowFurnishedGrave(app, grave);
    for (auto _ : state) {
        builder.ChangeGrave(Builder::GraveType2());
        StepFrame();
        state.PauseTiming();
        LetQtDraw(app.Window());
        state.ResumeTiming();
    }
    state.counters["renderers"] = static_cast<double>(Renderer::Active().size());
}

/// Paints the main layer with each stone of a list in turn, and the mirror follows.
void PaintMain(benchmark::State& state, App& app, Builder& builder, const std::vector<int>& stones) {
    size_t next = 0;
    for (auto _ : state) {
        builder.ChangeMaterialMain(stones[next++ % stones.size()]);
        StepFrame();
        state.PauseTiming();
        LetQtDraw(app.Window());
        state.ResumeTiming();
    }
}

/// Back and forth between two stones that have been shown, as a customer compares them.
void ChangeMaterial(benchmark::State& state, App& app, int grave) {
    Builder& builder = ShowFurnishedGrave(app, grave);
    const int shown = Builder::MaterialMainType, other = (shown + 1) % Count(builder.Company().MaterialsMain());
    for (int stone : {other, shown}) {
        builder.ChangeMaterialMain(stone);
        StepFrame();
        LetQtDraw(app.Window());
    }
    PaintMain(state, app, builder, {other, shown});
}

/// Through the whole list, so that most stones show pictures that have to be decoded again.
void ChangeMaterialThroughList(benchmark::State& state, App& app, int grave) {
    Builder& builder = ShowFurnishedGrave(app, grave);
    std::vector<int> stones(Count(builder.Company().MaterialsMain()));
    std::iota(stones.begin(), stones.end(), 0);
    std::rotate(stones.begin(), stones.begin() + 1, stones.end());
    PaintMain(state, app, builder, stones);
}

/// From the painted layout to the four maps in the cache, on a render manager of the scene that is shown.
/// The main stone's list with 1,000 entries, as a company with a large catalog has; every iteration opens it from
/// closed. The entries are copies of the company's stones under labels of their own.
void OpenLongList(benchmark::State& state, App& app, int grave) {
    ShowFurnishedGrave(app, grave);
    CompanyScriptableObject& company = app.SelectedCompany()->CurrentCompany();
    const auto kept = company.AllLists().materials;
    auto materials = kept;
    const auto& stones = kept[MaterialLayer::Main];
    auto& main = materials[MaterialLayer::Main];
    main.clear();
    for (int i = 0; i < 1000; ++i) {
        auto copy = std::make_shared<MaterialDescription>(*stones[i % stones.size()]);
        copy->Label = QString("VLMT_List%1").arg(i, 4, 10, QChar('0'));
        main.push_back(std::move(copy));
    }
    const bool overwrite = std::exchange(company.allowBackendRuntimeOverwrite, true);
    company.SetRuntimeMaterials(materials);
    auto& screen = *Runtime::Get().ActiveScene().Root().GetInChildren<ConfiguratorManager>();
    for (auto _ : state) {
        screen.OnButtonColorPrimary();
        StepFrame();
        QCoreApplication::processEvents();
        state.PauseTiming();
        LetQtDraw(app.Window());
        if (screen.CurrentMode() != ConfiguratorManager::Mode::MaterialMain)
            state.SkipWithError("The list did not open.");
        screen.OnButtonColorPrimary();
        StepFrame();
        LetQtDraw(app.Window());
        state.ResumeTiming();
    }
    company.SetRuntimeMaterials(kept);
    company.allowBackendRuntimeOverwrite = overwrite;
}

void ConfirmRender(benchmark::State& state) {
    Object& holder = Runtime::Get().ActiveScene().Root().AddChild("inscription render");
    auto& manager = holder.Add<LettoraRenderManager>();
    manager.renderCam.paint = PaintSampleLayout;
    Object& field = holder.AddChild("field");
    manager.registeredFields = [&] { return std::vector<LettoraRenderManager::RegisteredField>{{&field, nullptr}}; };
    // The first run sets up OpenGL and compiles the shaders, which the editor does once in a run.
    manager.ExecuteAll();
    for (auto _ : state) {
        if (!manager.ExecuteAll()) state.SkipWithError("The maps were not rendered.");
    }
    holder.DestroyImmediate();
}

/// The framing, the render of the main capture camera and the JPEG, as the save of a design asks for them.
void Thumbnail(benchmark::State& state) {
    auto* capturer = Runtime::Get().ActiveScene().Root().GetInChildren<ScreenshotCapturer>(Search::IncludeInactive);
    if (!capturer) return state.SkipWithError("The 3D scene has no capture.");
    const auto take = [&] {
        capturer->AdjustCamera();
        const QImage picture = capturer->Render(0, {768, 512});
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        return !picture.isNull() && picture.save(&buffer, "JPG", ScreenshotCapturer::kThumbnailQuality);
    };
    take();
    for (auto _ : state) {
        if (!take()) state.SkipWithError("The thumbnail was not rendered.");
    }
}

/// Through the line's validator and text to the column laid out as the canvas and the maps use it.
void Keystroke(benchmark::State& state) {
    Object& column = Runtime::Get().ActiveScene().Root().AddChild("inscription column");
    column.Add<RectBox>().size = {LettoraCanvasLayout::kCanvasSize, LettoraCanvasLayout::kCanvasSize};
    column.Add<LayoutGroup>(LayoutGroup::Direction::Column);
    const TemplatePtr names = MakeNameFieldTemplate(false);
    const QString texts[] = {"Ľudmila Šťastná", "Żółć Řehoř", "1.1.1950 – 2.2.2024", "Odpočívaj v pokoji"};
    std::vector<LettoraFieldData*> lines;
    for (int i = 0; i < 10; ++i) {
        auto* line = Instantiate(names, column)->Get<LettoraFieldData>();
        line->rawText = texts[i % std::size(texts)];
        line->ApplyToField();
        lines.push_back(line);
    }
    InputField& typed = *lines[4]->input;
    lines[4]->EnableKeyboard();
    const QString start = typed.Text();
    for (auto _ : state) {
        typed.type("a");
        benchmark::DoNotOptimize(LayOutCanvas(column));
        if (typed.Text().size() < 40) continue;
        state.PauseTiming();
        typed.SetText(start);
        state.ResumeTiming();
    }
    if (typed.Text() == start) state.SkipWithError("The typed characters did not reach the line.");
    column.DestroyImmediate();
}

/// Back and forth across the face of a column of 0.4 m radius in front of the furnished grave, as a finger drags.
void DragOverColumn(benchmark::State& state, App& app, int) {
    Object& stage = Runtime::Get().ActiveScene().Root().AddChild("column");
    stage.SetPosition({0, 1.2f, 1.5f});
    Object& column = stage.AddChild("Column");
    column.layer = Layers::kMemorial;
    column.SetLocalPosition({0, 0, -0.4f});
    column.Add<MeshCollider>().mesh = Cylinder(0.4f, 1, 360);
    PinPlane pin(stage);
    pin.bounds.size = {0.6f, 0.6f, 0.1f};
    pin.content.size = {0.25f, 0.12f, 0.001f};
    pin.plane.SetLocalPosition({0, 0, 0.05f});
    StepFrame();
    LetQtDraw(app.Window());

    const Vec3 normal = Normalized(pin.plane.Forward());
    const float distance = -glm::dot(normal, pin.plane.Position());
    int frame = 0;
    for (auto _ : state) {
        const float x = 0.3f * std::sin(0.15f * float(frame++));
        const Ray ray{stage.TransformPoint({x, 0.05f, 2}), Normalized(-stage.Forward())};
        if (const auto hit = MeetPlane(ray, normal, distance)) {
            const Vec3 local = stage.InverseTransformPoint(*hit);
            pin.plane.SetLocalPosition(
                ClampInsideBounds(pin.plane, pin.content, pin.bounds, {local.x, local.y, 0.05f}));
        }
        pin.projector.SnapToSurface();
        StepFrame();
        state.PauseTiming();
        LetQtDraw(app.Window());
        state.ResumeTiming();
    }
    if (pin.projector.visualCenterOffset == kZero) state.SkipWithError("The plane did not reach the column.");
    stage.DestroyImmediate();
}

bool IsOnTheClock(const std::string& name) {
    return std::ranges::any_of(kFigures, [&](const Figure& figure) { return figure.name == name && figure.wallClock; });
}

/// Shows Google Benchmark's table, and keeps the medians.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                const std::string& name = run.run_name.function_name;
                medians[name] = IsOnTheClock(name) ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

int Report(const std::map<std::string, double>& medians) {
    nlohmann::ordered_json figures = nlohmann::ordered_json::object();
    bool withinBudgets = true;
    std::printf("\n");
    for (const Figure& figure : kFigures) {
        const auto found = medians.find(figure.name);
        if (found == medians.end()) continue;
        if (!figure.budget) {
            std::printf("%-32s %7.3f %-2s  no budget\n", figure.name, found->second, figure.unit);
            continue;
        }
        const bool within = found->second <= *figure.budget;
        withinBudgets = withinBudgets && within;
        std::printf("%-32s %7.3f %-2s  budget %g %s   %s\n", figure.name, found->second, figure.unit, *figure.budget,
                    figure.unit, within ? "within" : "OVER BUDGET");
        figures[figure.name] = found->second;
    }
    std::ofstream(VELMORA_BENCH_REPORT) << figures.dump(2) << '\n';
    std::printf("Written to %s\n", VELMORA_BENCH_REPORT);
    return withinBudgets ? 0 : 1;
}

int Run(int argc, char** argv) {
    const char* executable = argv[0];
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    QTemporaryDir data;
    ResetSession();
    Options options;
    options.dataFolder = data.path();
    // Qt's drawing is not measured, and a small window keeps it short.
    options.windowSize = {640, 400};
    App app(options);
    app.Window().requestActivate();
    if (!QTest::qWaitForWindowExposed(&app.Window(), 60'000)) {
        std::fputs("The window did not appear.\n", stderr);
        return 2;
    }
    // VELMORA_SYNC_ONLY=1 measures the synchronisation alone, which takes seconds rather than minutes.
    if (qEnvironmentVariableIsSet("VELMORA_SYNC_ONLY")) return Report(MeasureSync());
    if (qEnvironmentVariableIsSet("VELMORA_START_ONLY")) return Report(MeasureStart(executable));
    if (qEnvironmentVariableIsSet("VELMORA_REOPEN_ONLY")) return Report(MeasureReopen(app));
    const int grave = FullestDoubleGrave(app);
    if (grave < 0) {
        std::fputs("No double grave of the company takes a memorial, three adds, a paving and a bench.\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsSet("VELMORA_MEMORY_ONLY")) {
        auto figures = MeasureSoak(app, grave);
        figures.merge(MeasurePeak(executable));
        return Report(figures);
    }
    ShowFurnishedGrave(app, grave);
    std::printf("Measured on the furnished double grave %s, with %zu renderers.\n",
                qPrintable(app.SelectedCompany()->CurrentCompany().Graves(kDoubleGrave)[grave]->Label),
                Renderer::Active().size());

    const auto add = [&](const Figure& figure, void (*measure)(benchmark::State&, App&, int)) {
        benchmark::RegisterBenchmark(figure.name, measure, std::ref(app), grave)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kIterations)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
    };
    add(kRebuildGrave, RebuildGrave);
    add(kMaterialChange, ChangeMaterial);
    add(kMaterialChangeThroughList, ChangeMaterialThroughList);
    add(kProjection, DragOverColumn);
    // Each opening is followed by two frames that Qt draws with 1,000 cards, which takes long with software OpenGL.
    benchmark::RegisterBenchmark(kLongList.name, OpenLongList, std::ref(app), grave)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(kKeystroke.name, Keystroke)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kIterations)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(kThumbnail.name, Thumbnail)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(kConfirmRender.name, ConfirmRender)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(2)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Before the frames, after which the app runs on its own timer.
    reporter.medians.merge(MeasureSoak(app, grave));

    app.Window().resize(1280, 800);
    reporter.medians.merge(MeasureReopen(app));
    ShowFurnishedGrave(app, grave);
    reporter.medians.merge(MeasureFrames(app));
    reporter.medians.merge(MeasureRest(app));
    reporter.medians.merge(MeasureSync());
    reporter.medians.merge(MeasureStart(executable));
    reporter.medians.merge(MeasurePeak(executable));
    return Report(reporter.medians);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Velmora");
    if (const auto status = velmora::RunStartProbe(argc, argv)) return *status;
    if (const auto status = velmora::RunPeakProbe(argc, argv)) return *status;
    return velmora::Run(argc, argv);
}
