/*
 * Lets tests wait for asynchronous work by turning the Qt event loop and the scene's frames in
 * step, and starts routines on a shared host object.
 */
#include "support/Await.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "support/Support.h"

namespace velmora {

bool RunUntil(const std::function<bool()>& done, double seconds) {
    const QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000));
    while (!done()) {
        if (deadline.hasExpired()) return false;
        // Two milliseconds of event loop let timers and replies through before the next frame.
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
        StepFrame();
    }
    return true;
}

RoutineHandle StartOnHost(Routine routine) {
    auto* host = Runtime::Get().ActiveScene().Root().Child("Routines");
    if (!host) host = &Runtime::Get().ActiveScene().Root().AddChild("Routines");
    auto* component = host->Get<RoutineHost>();
    if (!component) component = &host->Add<RoutineHost>();
    return component->StartRoutine(std::move(routine));
}

}  // namespace velmora
