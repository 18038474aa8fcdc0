#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "accounts/TokenProtection.h"
#include "builder/ModelComponents.h"
#include "catalog/RemoteCatalogTypes.h"
#include "platform/content/RemoteContent.h"
#include "platform/content/RemoteContentState.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "robustness/Robustness.h"
#include "support/LocalBackend.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// A process of tests/robustness/child, read line by line as it goes.
class Child {
public:
    explicit Child(const QStringList& arguments) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(VELMORA_BUILD_DIR "/bin/velmora_robustness_child", arguments);
        EXPECT_TRUE(process_.waitForStarted()) << process_.errorString().toStdString();
    }
    ~Child() { Kill(); }

    /// The next line it prints; empty once it has ended or after 20 s of silence.
    QString Line() {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(20'000)) return {};
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    void Kill() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

/// The tests need a runtime for the frames they step, and each gets a fresh session.
class Kill : public SceneTest {};

/// Which files of a content cache are not what their name says.
QStringList Damaged(const QString& cache) {
    QStringList damaged;
    for (const QString& file : CachedFiles(cache)) {
        if (file.endsWith(".part")) continue;
        if (Sha256(ReadFile(cache + "/files/" + file)) != file) damaged << file;
    }
    return damaged;
}

TEST_F(Kill, DuringADownloadLosesNoProductThatWasCachedAndTheNextStartLoadsEverything) {
    QTemporaryDir cache;
    LocalBackend backend;
    // One of the grave's models never comes, so the download is surely on its way when the app is killed.
    const QString index = QString::fromUtf8(ReadFile(VELMORA_BUILD_DIR "/share/velmora/sample_content/index.json"));
    const auto entry = ParseContentIndex(index.toUtf8(), "index.json")->addresses.at("VLSG_Avon");
    const QString stalled = "/content/files/" + entry.files.at("models/Grave_Avon_Planted.glb");
    backend.Stall(stalled, 60);
    {
        Child child({"download", backend.ContentUrl(), cache.path(), "VLAD_CentreNone", "VLMT_Black", "VLSG_Avon"});
        EXPECT_EQ(child.Line(), "loaded VLAD_CentreNone");
        EXPECT_EQ(child.Line(), "loaded VLMT_Black");
        EXPECT_EQ(child.Line(), "waiting");
        ASSERT_TRUE(StepUntil([&] { return !CachedFiles(cache.path()).filter(".part").isEmpty(); }));
        child.Kill();
    }
    EXPECT_EQ(Damaged(cache.path()), QStringList());

    const auto load = [&](RemoteContent& content, const QString& address) {
        ContentHandle handle = content.LoadAssetAsync(address);
        EXPECT_TRUE(StepUntil([&] { return handle.IsDone(); }));
        const bool loaded = handle.Succeeded();
        EXPECT_TRUE(loaded) << address.toStdString() << ": " << handle.Error().toStdString();
        handle.Release();
        return loaded;
    };
    RemoteContent next;
    RegisterCatalogContentTypes(next);
    next.Configure({QUrl(backend.ContentUrl()), cache.path(), ModelComponents()});
    backend.ForgetRequests();
    EXPECT_TRUE(load(next, "VLAD_CentreNone"));
    EXPECT_TRUE(load(next, "VLMT_Black"));
    // The killed start's requests for the grave it was fetching, the stalled file among them, may be told only now;
    // what was cached before the kill is never asked for again.
    QStringList fetching;
    for (const auto& [name, hash] : entry.files) fetching << "/content/files/" + hash;
    for (const auto& seen : backend.Requests())
        EXPECT_TRUE(fetching.contains(seen.path))
            << seen.path.toStdString() << ": what was cached before the kill loads from the cache alone";
    backend.ClearFaults();
    EXPECT_TRUE(load(next, "VLSG_Avon"));
    EXPECT_EQ(Damaged(cache.path()), QStringList());
}

TEST_F(Kill, DuringAPreferenceWriteLeavesTheLastWholeSaveAndTheNextStartSaves) {
    QTemporaryDir data;
    Device::SetDataRoot(data.path());
    Preferences::SetString("velm.auth.user_email", "jana@example.com");
    ASSERT_TRUE(Preferences::Save());
    Device::SetDataRoot({});

    // A kill after a varying part of a save: some land in the middle of one.
    for (int kill = 0; kill < 8; ++kill) {
        Child child({"preferences", data.path()});
        const QString start = child.Line();
        const int rounds = 1 + kill % 4;
        for (int round = 0; round < rounds; ++round) child.Line();
        QThread::usleep(kill * 300);
        child.Kill();

        const QString file = data.filePath("preferences.ini");
        EXPECT_EQ(StoredPreference(file, "velm.auth.user_email"), "jana@example.com") << kill;
        // Every key comes from one and the same save.
        const QString first = StoredPreference(file, RobustnessKey(0));
        EXPECT_FALSE(first.isEmpty()) << kill;
        for (int key = 1; key < kRobustnessKeys; ++key)
            ASSERT_EQ(StoredPreference(file, RobustnessKey(key)), first) << kill << " " << key;
    }

    Device::SetDataRoot(data.path());
    Preferences::SetString("velm.auth.user_role", "customer");
    EXPECT_TRUE(Preferences::Save()) << "a lock that a killed start left does not stand in the way";
    EXPECT_EQ(StoredPreference(data.filePath("preferences.ini"), "velm.auth.user_role"), "customer");
    Device::SetDataRoot({});
}

TEST_F(Kill, WhileTheTokenKeyIsWrittenCostsOnlyThatSignIn) {
    QTemporaryDir data;
    Device::SetDataRoot(data.path());
    // A start that was killed, or ran out of disk, as it wrote the key that protects the tokens.
    WriteFile(data.filePath("token-key"), "");
    TokenProtection::Reset(false);
    const QString sealed = TokenProtection::Seal("refresh-token");

    // The next start reads the key that the last one wrote.
    TokenProtection::Reset(false);
    EXPECT_EQ(TokenProtection::Unseal(sealed), "refresh-token");
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(data.filePath("token-key")) & others) << "only its owner reads the key";
    TokenProtection::Reset(true);
    Device::SetDataRoot({});
}

}  // namespace
}  // namespace velmora
