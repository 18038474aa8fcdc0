/*
 * Gives tests a known starting state, file access, control over time, and a record of what is
 * logged. Global design, inscription and session values are put back by ResetSession, as they
 * would otherwise leak from one test into the next. Time passes only by stepping frames, either a
 * fixed number of them or until a condition holds. Log captures form a stack, with the innermost
 * one receiving the messages.
 */
#include "support/Support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include "app/Options.h"
#include "app/Scenes.h"
#include "builder/Builder.h"
#include "common/StaticMethods.h"
#include "common/VelmRuntimeMode.h"
#include "inscription/editor/LettoraDrag.h"
#include "inscription/editor/LettoraUIManager.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "inscription/state/LettoraCache.h"
#include "platform/device/SystemEvents.h"
#include "platform/locale/Localization.h"

namespace velmora {
namespace {

// The capture that receives messages now. Qt takes a plain function as its handler, which can
// carry no object, so the handler finds its capture here.
LogCapture* capture = nullptr;

void ResetDesign() {
    Builder::GraveType = Builder::MemorialType = Builder::MemorialType2 = 0;
    Builder::SetGraveType2(0);
    Builder::lastType2Index = Builder::lastType2IndexAlternative = Builder::lastAddsState = 0;
    Builder::materialTypes = {};
    Builder::addTypes = {};
    Builder::firstRun = Builder::hasAlternative = false;
    Builder::currentGraveDescription = Builder::lastGraveDescription = nullptr;
    Builder::currentMemorialDescription = Builder::lastMemorialDescription = nullptr;
    StaticMethods::PavingType2 = StaticMethods::BenchType = 0;
    StaticMethods::UrnV1LastIndex = StaticMethods::UrnV2LastIndex = StaticMethods::UrnV3LastIndex =
        StaticMethods::UrnV4LastIndex = 0;
    StaticMethods::memorialActiveOnStart = StaticMethods::memorialBottomActiveOnStart = true;
    StaticMethods::openSavedDesigns = false;
}

void ResetInscriptions() {
    LettoraCache::LastRender_BaseMap = LettoraCache::LastRender_HeightMap = nullptr;
    LettoraCache::LastRender_Albedo = LettoraCache::LastRender_Normal = nullptr;
    LettoraCache::lastUsedFont = nullptr;
    LettoraCache::returnToLettoraMode = LettoraCache::restoreSavedDesignLettora = false;
    LettoraCache::actualOrnamentIndex = LettoraCache::actualPhotoframeIndex =
        LettoraCache::actualPhotoframeStepIndex = {};
    LettoraCache::memorialAddMaterialType = 0;
    LettoraCache::ClearLettoraMaterialIndices();
    LettoraCache::ClearOptionalTextPins();
    LettoraPinHost::Current = nullptr;
    LettoraUIManager::IsUIReady = false;
    LettoraUIManager::fontPositionY = LettoraUIManager::fieldPositionY = 0;
    LettoraDragManager::Clear();
    LettoraPlacementManager::LastEditedPinId.clear();
    LettoraPlacementManager::LastMode = LettoraPlacementManager::TransformMode::None;
    LettoraPlacementManager::lastGridState = LettoraPlacementManager::lastPlusState = false;
    LettoraPlacementManager::ornamentMenuPositionY = LettoraPlacementManager::photoframeMenuPositionY = 0;
}

}  // namespace

// The failure is recorded but does not stop the test, so the lines after the call still run.
// Comparing the sizes also catches a write that stored only a part.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

// An empty file and one that cannot be read look the same to the caller.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ResetSession() {
    ResetDesign();
    ResetInscriptions();
    VelmRuntimeContext::SelectedCompany = nullptr;
    VelmRuntimeMode::SetStandalone(true);
    VelmRuntimeMode::SetAdmin(false);
    VelmRuntimeMode::SetDebug(false);
    Localization::SelectLocale("en");
    SystemEvents::SetLaunchUrl({});
}

CompanyContent LoadSampleCompany() { return LoadCompanyFolder(Options::SampleCompanyFolder()); }

void Advance(float seconds) {
    // Rounds to the nearest whole frame: 0.5 s gives 30 steps, and less than half a frame gives
    // none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) StepFrame();
}

bool StepUntil(const std::function<bool()>& condition, float seconds) {
    QElapsedTimer clock;
    clock.start();
    // The condition is asked before the clock, so one that already holds steps no frame, and one
    // that the last step fulfils still counts although the time is up.
    while (!condition()) {
        if (clock.elapsed() > seconds * 1000) return false;
        StepFrame();
        // Lets Qt deliver what sockets, timers and processes have pending, for 5 ms at most.
        // Stepping frames alone would leave these answers waiting.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Remembers the capture that was active before, so that a nested one can hand back to it.
LogCapture::LogCapture() : outer_(std::exchange(capture, this)) {
    previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& line) {
        // Qt ends the process after a fatal message, so its line has to be printed here; the lists
        // would be lost with the process.
        if (type == QtFatalMsg || type == QtDebugMsg) std::cerr << line.toStdString() << '\n';
        if (type == QtWarningMsg || type == QtCriticalMsg) {
            capture->lines.append(line);
            if (qstrcmp(context.category, LogCategory().categoryName()) != 0) capture->foreign.append(line);
        }
        capture->everything.append(line);
    });
}

// The handler goes back before the pointer does. The outermost capture leaves a null pointer
// behind, which its handler must not meet. Captures therefore have to end in the reverse order of
// their making.
LogCapture::~LogCapture() {
    qInstallMessageHandler(previous_);
    capture = outer_;
    // Printed only when the running test has failed by now, and cut to the first 40 warnings and
    // errors.
    if (testing::Test::HasFailure()) std::cerr << "Logged:\n" << lines.mid(0, 40).join('\n').toStdString() << '\n';
}

}  // namespace velmora
