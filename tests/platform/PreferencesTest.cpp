/*
 * Stores, reads and deletes preferences in a temporary data folder, and checks both the values in
 * memory and the INI file that a save writes. Each test gets a folder of its own, so the keys of
 * one test do not reach the next. Changes are visible to readers at once, but the tests look for
 * them on disk only after a successful save.
 */
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "support/Support.h"

namespace velmora {
namespace {

class PreferencesStore : public testing::Test {
protected:
    PreferencesStore() { Device::SetDataRoot(folder.path()); }
    // The body of a destructor runs before the members are destroyed, so the data root lets go of
    // the folder before the folder is deleted.
    ~PreferencesStore() override { Device::SetDataRoot({}); }

    QTemporaryDir folder;
    LogCapture log;
};

TEST_F(PreferencesStore, TextsAndNumbersAreKeptOnDiskOnceSaved) {
    Preferences::SetString("velm.auth.user_email", "jana@example.com");
    Preferences::SetInt("Velmora_BackendChannel", 1);
    ASSERT_TRUE(Preferences::Save());

    // A separate QSettings reads the file itself, so a value held only in memory would not pass.
    const QSettings file(folder.filePath("preferences.ini"), QSettings::IniFormat);
    EXPECT_EQ(file.value("velm.auth.user_email").toString(), "jana@example.com");
    EXPECT_EQ(file.value("Velmora_BackendChannel").toInt(), 1);

    EXPECT_TRUE(Preferences::HasKey("Velmora_BackendChannel"));
    EXPECT_EQ(Preferences::GetInt("Velmora_BackendChannel", 5), 1);
    EXPECT_EQ(Preferences::GetString("velm.auth.user_email"), "jana@example.com");
}

TEST_F(PreferencesStore, AMissingOrUnreadableValueGivesTheFallback) {
    EXPECT_FALSE(Preferences::HasKey("velm.auth.user_role"));
    EXPECT_EQ(Preferences::GetString("velm.auth.user_role", "guest"), "guest");
    EXPECT_EQ(Preferences::GetInt("velm.auth.user_role", 3), 3);
    Preferences::SetString("velm.auth.user_role", "admin");
    // The key exists now, but "admin" is not a number, so the integer read still gives the
    // fallback.
    EXPECT_EQ(Preferences::GetInt("velm.auth.user_role", 3), 3);
}

TEST_F(PreferencesStore, ADeletedKeyIsGoneFromDiskAfterTheNextSave) {
    Preferences::SetString("velm.auth.user_id", "42");
    ASSERT_TRUE(Preferences::Save());
    Preferences::DeleteKey("velm.auth.user_id");
    EXPECT_FALSE(Preferences::HasKey("velm.auth.user_id"));
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(QSettings(folder.filePath("preferences.ini"), QSettings::IniFormat).contains("velm.auth.user_id"));
}

TEST_F(PreferencesStore, AFolderThatCannotBeWrittenFailsTheSaveWithAnError) {
    QFile blocker(folder.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The data folder would have to lie inside a plain file.
    Device::SetDataRoot(folder.filePath("blocker/data"));
    Preferences::SetInt("Velmora_BackendChannel", 0);
    EXPECT_FALSE(Preferences::Save());
    // A failed save both returns false and logs an error.
    EXPECT_TRUE(log.Has("The preferences could not be saved"));
    // The value lasts for the rest of the run.
    EXPECT_EQ(Preferences::GetInt("Velmora_BackendChannel", 9), 0);
}

}  // namespace
}  // namespace velmora
