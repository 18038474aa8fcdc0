/*
 * Checks what `./run --backend` relies on, in two independent ways. The first reads the build
 * targets out of the script's text and asks ninja which commands they involve, to see that the
 * content packer is among them. The second starts the backend program itself, reads its address
 * and demo user from its output, and takes that user through the app from sign-in to a grave.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "accounts/VelmAuthSession.h"
#include "menu/MenuManager.h"
#include "support/Journey.h"

namespace velmora {
namespace {

/// The targets that `./run --backend` builds before it starts the backend and the app.
QStringList RunBackendTargets() {
    QFile script(VELMORA_SOURCE_DIR "/run");
    // An unreadable script and a text without a match both give an empty list, which the caller's
    // check for the backend target reports.
    if (!script.open(QIODevice::ReadOnly)) return {};
    // Expects the label `--backend)` alone on its line and `build` with its targets on the next;
    // "build a b" gives "a" and "b". A change to that layout in the script needs a change here.
    static const QRegularExpression line(R"(\n--backend\)\n\s*build ([^\n]+)\n)");
    return line.match(QString::fromUtf8(script.readAll())).captured(1).split(' ', Qt::SkipEmptyParts);
}

TEST(RunBackend, BuildsThePackedContentThatTheBackendHosts) {
    const QStringList targets = RunBackendTargets();
    ASSERT_TRUE(targets.contains("velmora_local_backend")) << targets.join(' ').toStdString();
    const QString ninja = QStandardPaths::findExecutable("ninja");
    ASSERT_FALSE(ninja.isEmpty());
    // Every command that building those targets runs, whether or not it is due now.
    QProcess commands;
    // The commands tool of ninja prints the commands without running them, so nothing is built
    // here.
    commands.start(ninja, QStringList{"-C", VELMORA_BUILD_DIR, "-t", "commands"} + targets);
    ASSERT_TRUE(commands.waitForFinished(60'000));
    const QByteArray all = commands.readAllStandardOutput();
    ASSERT_EQ(commands.exitCode(), 0) << commands.readAllStandardError().toStdString();
    // The space after the name asks for the program called with arguments, not for a longer name
    // that begins alike.
    EXPECT_TRUE(all.contains("velmora_content_packer ")) << "the content host would answer 404";
}

/// The local backend as `./run --backend` starts it: its own data folder, the sample company's packed content, and the
/// demo user whose password it prints.
class RunBackendProcess {
public:
    RunBackendProcess() {
        process_.setProgram(VELMORA_BUILD_DIR "/bin/velmora_local_backend");
        // Port 0 lets the system pick a free port, so the address has to be read from the output.
        process_.setArguments({"--data", data_.path(), "--port", "0", "--new-demo-password"});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        QElapsedTimer clock;
        clock.start();
        // The demo user's line ends the loop, so the address must be printed before it or together
        // with it.
        while (demoPassword.isEmpty() && clock.elapsed() < 30'000 && process_.waitForReadyRead(1000)) {
            while (process_.canReadLine()) Read(QString::fromUtf8(process_.readLine()).trimmed());
        }
    }
    // Asks the process to end and kills it after five seconds, before the members go.
    ~RunBackendProcess() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
    }

    QString baseUrl, demoEmail, demoPassword;

private:
    void Read(const QString& line) {
        static const QRegularExpression listening(R"(^Listening on (\S+)$)");
        static const QRegularExpression demo(R"(^Demo user (\S+), password (\S+))");
        if (const auto match = listening.match(line); match.hasMatch()) baseUrl = match.captured(1);
        if (const auto match = demo.match(line); match.hasMatch()) {
            demoEmail = match.captured(1);
            demoPassword = match.captured(2);
        }
    }

    // Declared before the process and so removed after it.
    QTemporaryDir data_;
    QProcess process_;
};

TEST(RunBackend, TheDemoUserSignsInAndReachesAGrave) {
    RunBackendProcess backend;
    ASSERT_FALSE(backend.baseUrl.isEmpty());
    ASSERT_EQ(backend.demoEmail, "demo@velmora.test");
    ASSERT_FALSE(backend.demoPassword.isEmpty());
    Options options;
    options.backendUrl = backend.baseUrl;
    Journey journey("run_backend", kTablet, {}, options, true);
    journey.SignInWithEmail(backend.demoEmail, backend.demoPassword);

    const auto waitFor = [&](const std::function<bool()>& condition, int seconds) {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < seconds * 1000) journey.Wait(0.05f);
        // Tests once more, so a condition that comes true during the last wait still counts.
        return condition();
    };
    const auto menuReady = [&] {
        // Looks up the scene on each call, because the sign-in replaces it while this is being
        // polled.
        Scene& scene = Runtime::Get().ActiveScene();
        const auto* menu =
            scene.Name() == journey.Company().menuScene ? scene.Root().GetInChildren<MenuManager>() : nullptr;
        return menu && !menu->IsBusy() && menu->panelOverlay && !menu->panelOverlay->IsActiveSelf();
    };
    ASSERT_TRUE(waitFor(menuReady, 90)) << Runtime::Get().ActiveScene().Name().toStdString();
    journey.Shot("menu");
    journey.Tap("category1");
    EXPECT_TRUE(waitFor([&] { return Runtime::Get().ActiveScene().Name() == journey.Company().scene_3D; }, 30))
        << "the grave kind was refused";
    journey.Wait(1);
    journey.Shot("grave");
    EXPECT_EQ(VelmAuthSession::Current()->UserEmail(), backend.demoEmail);
    // Where no key store answers, as on a test machine, the key file is announced with a warning.
    journey.log.lines.removeIf(
        [](const QString& line) { return line.startsWith("[TokenProtection] No key store answered"); });
}

}  // namespace
}  // namespace velmora
