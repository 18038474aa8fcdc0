#include "Frames.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>
#include <vector>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include "builder/Builder.h"
#include "platform/input/Orbit.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneView.h"
#include "support/Support.h"

namespace velmora {
namespace {

constexpr int kFrames = 60;
constexpr int kFramesATurn = 5;
constexpr int kRestMs = 2000;

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec * 1e-6;
}

double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec * 1e-3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

OrbitCamera& Orbit() { return *Camera::Main()->Owner().Get<OrbitCamera>(); }

/// Counts what Qt draws, and how long the drawing of the last frame took.
class FrameWatch {
public:
    explicit FrameWatch(QQuickWindow& window) {
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &context_, [this] { drawing_.start(); }, Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &context_,
            [this] {
                lastDrawMs_ = static_cast<double>(drawing_.nsecsElapsed()) * 1e-6;
                ++swapped_;
            },
            Qt::DirectConnection);
    }

    int Swapped() const { return swapped_; }
    double LastDrawMs() const { return lastDrawMs_; }

    /// Until Qt has shown one more frame.
    bool WaitForFrame() {
        const int before = swapped_;
        return QTest::qWaitFor([&] { return swapped_ > before; }, 5000);
    }

private:
    QObject context_;
    QElapsedTimer drawing_;
    double lastDrawMs_ = 0;
    int swapped_ = 0;
};

struct Orbiting {
    double logicMs, frameMs;
};

/// One step of the camera around the grave, as a drag moves it, and the frame that shows it.
Orbiting OrbitOnce(FrameWatch& watch) {
    auto view = Orbit().Goal();
    view.yaw += 1.5f;
    Orbit().JumpTo(view);
    const double cpu = ThreadCpuMs();
    StepFrame();
    const double logic = ThreadCpuMs() - cpu;
    watch.WaitForFrame();
    return {logic, logic + watch.LastDrawMs()};
}

std::vector<Orbiting> Orbit(FrameWatch& watch) {
    std::vector<Orbiting> frames;
    for (int frame = 0; frame < kFrames; ++frame) frames.push_back(OrbitOnce(watch));
    return frames;
}

/// What is drawn over the 3D view: its siblings.
std::vector<QQuickItem*> Overlays(QQuickWindow& window) {
    std::vector<QQuickItem*> overlays;
    for (SceneView* view : window.findChildren<SceneView*>()) {
        for (QQuickItem* item : view->parentItem()->childItems()) {
            if (item != view && item->isVisible()) overlays.push_back(item);
        }
    }
    return overlays;
}

template <class T>
T* Exposed(const char* key) {
    return qobject_cast<T*>(Runtime::Get().ActiveScene().Screen().value(key).value<QObject*>());
}

/// A press and a release on the memorial, as a customer taps it, which opens the memorial list.
void TapMemorial(FrameWatch& watch) {
    const BoxCollider* memorial = Builder::Instance->sizeColliderMemorial;
    if (!memorial) return;
    const Vec2 point(Camera::Main()->WorldToScreenPoint(memorial->WorldBounds().center));
    for (bool down : {true, false}) {
        Runtime::Get().input.PostMouseButton(MouseButton::Left, down, point);
        StepFrame();
    }
    // The list comes up after the next frame.
    watch.WaitForFrame();
}

/// From the press on a memorial that has not been shown before to the frame that shows it, for each such memorial.
std::vector<double> PickMemorials(FrameWatch& watch) {
    std::vector<double> picks;
    std::set<QString> shown;
    for (int attempt = 0; attempt < 12; ++attempt) {
        TapMemorial(watch);
        const Object* content = Exposed<Object>("listContent");
        if (!content) break;
        Button* fresh = nullptr;
        for (Object* item : content->Children()) {
            Button* button = item->Get<Button>();
            const Label* caption = item->Get<Label>();
            if (item->IsActiveSelf() && button && button->IsUsable() && caption && !shown.contains(caption->Text())) {
                shown.insert(caption->Text());
                fresh = button;
                break;
            }
        }
        if (!fresh) break;
        QElapsedTimer pick;
        pick.start();
        const auto before = Builder::currentMemorialDescription;
        fresh->click();
        StepFrame();
        watch.WaitForFrame();
        const double ms = static_cast<double>(pick.nsecsElapsed()) * 1e-6;
        // Only a press that put another memorial on the grave counts.
        if (Builder::currentMemorialDescription != before) picks.push_back(ms);
    }
    return picks;
}

}  // namespace

std::map<std::string, double> MeasureFrames(App& app) {
    QQuickWindow& window = app.Window();
    FrameWatch watch(window);
    // The first frames compile shaders and decode pictures.
    Orbit(watch);

    // Frames with and without the controls take turns, a few at a time, so that a busy machine slows both alike. The
    // first frame after the controls come or go is left out, as no orbit has it: right after they went, it took about
    // two thirds of what the 3D view alone takes in a steady orbit, and so made the controls look costly.
    const auto overlays = Overlays(window);
    if (overlays.empty())
        std::fputs("Nothing is drawn over the 3D view, so the ratio compares it with itself.\n", stderr);
    std::vector<double> logic, whole, viewAlone;
    const auto show = [&](bool shown) {
        for (QQuickItem* item : overlays) item->setVisible(shown);
        OrbitOnce(watch);
    };
    for (int frame = 0; frame < kFrames; frame += kFramesATurn) {
        for (int turn = 0; turn < kFramesATurn; ++turn) {
            const Orbiting full = OrbitOnce(watch);
            logic.push_back(full.logicMs);
            whole.push_back(full.frameMs);
        }
        show(false);
        for (int turn = 0; turn < kFramesATurn; ++turn) {
            const Orbiting alone = OrbitOnce(watch);
            viewAlone.push_back(alone.frameMs - alone.logicMs);
        }
        show(true);
    }
    watch.WaitForFrame();

    // The memorial shown at first counts as shown.
    const std::vector<double> picks = PickMemorials(watch);
    std::map<std::string, double> figures{{"frame_logic_ms", Median(logic)},
                                          {"orbit_frame_ratio", Median(whole) / Median(viewAlone)},
                                          {"orbit_frame_ms", Median(whole)}};
    if (!picks.empty()) figures["pick_to_frame_ratio"] = Median(picks) / Median(whole);
    return figures;
}

std::map<std::string, double> MeasureRest(App& app) {
    FrameWatch watch(app.Window());

    app.RunFrames();
    // The rest begins once the app has done what its start left for later, as it has long before a customer's.
    if (!QTest::qWaitFor([&] { return app.ModelsRead(); }, 10000)) std::fputs("The models were not read.\n", stderr);
    if (!QTest::qWaitFor([] { return Orbit().IsResting(); }, 5000))
        std::fputs("The camera did not come to rest.\n", stderr);
    // What the last change asked for may still be on its way.
    QTest::qWait(300);

    const int drawn = watch.Swapped();
    const double cpu = ProcessCpuMs();
    QElapsedTimer rest;
    rest.start();
    // The app's own loop, as it runs for a customer; QTest's waiting would poll.
    QEventLoop loop;
    QTimer::singleShot(kRestMs, &loop, &QEventLoop::quit);
    loop.exec();
    const double share = (ProcessCpuMs() - cpu) / static_cast<double>(rest.elapsed()) * 100;
    return {{"idle_frames", watch.Swapped() - drawn}, {"idle_cpu_percent", share}};
}

}  // namespace velmora
