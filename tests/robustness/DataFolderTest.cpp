#include <QTemporaryDir>

#include "accounts/TokenProtection.h"
#include "builder/ModelComponents.h"
#include "catalog/RemoteCatalogTypes.h"
#include "platform/content/RemoteContent.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "robustness/Robustness.h"
#include "support/LocalBackend.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// A product of a few kilobytes, and one whose model alone is larger than the disks of these tests take.
constexpr auto kSmall = "VLAD_CentreNone";
constexpr auto kLarge = "VLSG_Avon";

/// A data folder of the test's own, with the sample company's content host on loopback and a start of the app's
/// remote content on it, whose cache is in the data folder as the app keeps it.
class DataFolder : public SceneTest {
protected:
    DataFolder() {
        Device::SetDataRoot(data.path());
        TokenProtection::Reset(false);
    }
    ~DataFolder() override {
        TokenProtection::Reset(true);
        Device::SetDataRoot({});
    }

    /// The remote content as the next start of the app makes it.
    RemoteContent& Start() {
        content.emplace();
        RegisterCatalogContentTypes(*content);
        content->Configure({QUrl(backend.ContentUrl()), {}, ModelComponents()});
        return *content;
    }

    /// The outcome of a load, its handle released.
    struct Loaded {
        bool succeeded;
        QString error;
    };
    Loaded Load(const QString& address) {
        ContentHandle handle = content->LoadAssetAsync(address);
        EXPECT_TRUE(StepUntil([&] { return handle.IsDone(); })) << address.toStdString();
        Loaded loaded{handle.Succeeded(), handle.Error()};
        handle.Release();
        return loaded;
    }

    QString Stored(const QString& key) { return StoredPreference(Device::PreferencesFile(), key); }

    QString Cache() const { return Device::CacheFolder() + "/content"; }

    QTemporaryDir data;
    LocalBackend backend;
    std::optional<RemoteContent> content;
};

TEST_F(DataFolder, ThatIsReadOnlyKeepsWhatWasStoredAndSaysThatNothingNewCanBeKept) {
    Preferences::SetString("velm.auth.user_email", "jana@example.com");
    ASSERT_TRUE(Preferences::Save());
    Start();
    ASSERT_TRUE(Load(kSmall).succeeded);
    const QStringList cached = CachedFiles(Cache());

    {
        const ReadOnlyFolder readOnly(data.path());
        Preferences::SetString("velm.auth.user_email", "petr@example.com");
        EXPECT_FALSE(Preferences::Save());
        EXPECT_TRUE(log.Has("The preferences could not be saved"));
        EXPECT_EQ(Preferences::GetString("velm.auth.user_email"), "petr@example.com") << "until the app ends";
        EXPECT_EQ(Stored("velm.auth.user_email"), "jana@example.com");

        Start();
        EXPECT_TRUE(Load(kSmall).succeeded) << "what is cached still loads";
        const Loaded large = Load(kLarge);
        EXPECT_FALSE(large.succeeded);
        EXPECT_TRUE(large.error.contains("the cache cannot be written")) << large.error.toStdString();

        // Without a place for its key, a sign-in lasts as long as the app.
        const QString sealed = TokenProtection::Seal("refresh-token");
        EXPECT_EQ(TokenProtection::Unseal(sealed), "refresh-token");
        EXPECT_TRUE(log.Has("cannot be written. The sign-in is kept only until the app ends."));
    }
    EXPECT_EQ(CachedFiles(Cache()), cached) << "nothing half written is left in the cache";

    // Once the folder can be written again, the change that waited is saved, and the next start loads everything.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Stored("velm.auth.user_email"), "petr@example.com");
    Start();
    EXPECT_TRUE(Load(kLarge).succeeded);
}

TEST_F(DataFolder, APreferencesFileThatCannotBeReadIsNeverReplaced) {
    Preferences::SetString("velm.auth.user_email", "jana@example.com");
    ASSERT_TRUE(Preferences::Save());
    const QByteArray stored = ReadFile(Device::PreferencesFile());
    QFile::setPermissions(Device::PreferencesFile(), QFileDevice::Permissions());
    {
        const WithoutOverrides held;
        // The next start, which cannot read what the last one stored.
        const QTemporaryDir elsewhere;
        Device::SetDataRoot(elsewhere.path());
        Preferences::HasKey("velm.auth.user_email");
        Device::SetDataRoot(data.path());
        EXPECT_EQ(Preferences::GetString("velm.auth.user_email"), "");
        Preferences::SetString("velm.auth.user_role", "customer");
        EXPECT_FALSE(Preferences::Save());
        EXPECT_TRUE(log.Has("cannot be read"));
    }
    QFile::setPermissions(Device::PreferencesFile(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ReadFile(Device::PreferencesFile()), stored);
}

TEST_F(DataFolder, OnAFullDiskADownloadFailsClearlyAndWhatWasStoredStaysWhole) {
    Preferences::SetString("velm.auth.user_email", "jana@example.com");
    ASSERT_TRUE(Preferences::Save());
    Start();
    ASSERT_TRUE(Load(kSmall).succeeded);
    const QStringList cached = CachedFiles(Cache());

    {
        const FileSizeLimit full(32 * 1024);
        const Loaded large = Load(kLarge);
        EXPECT_FALSE(large.succeeded);
        EXPECT_TRUE(large.error.contains("the cache cannot be written")) << large.error.toStdString();
        EXPECT_EQ(CachedFiles(Cache()).filter(".part"), QStringList()) << "no part of a download is left";

        // A save that does not fit leaves the file as it was.
        Preferences::SetString("velm.auth.user_display_name", QString(64 * 1024, 'x'));
        EXPECT_FALSE(Preferences::Save());
        EXPECT_EQ(Stored("velm.auth.user_email"), "jana@example.com");

        Start();
        EXPECT_TRUE(Load(kSmall).succeeded) << "what is cached still loads";
    }
    for (const QString& file : cached) EXPECT_TRUE(CachedFiles(Cache()).contains(file)) << file.toStdString();
    Preferences::DeleteKey("velm.auth.user_display_name");
    EXPECT_TRUE(Preferences::Save());
    Start();
    EXPECT_TRUE(Load(kLarge).succeeded) << "with room again, the next try downloads it";
}

}  // namespace
}  // namespace velmora
