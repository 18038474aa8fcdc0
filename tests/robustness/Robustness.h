#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// What the tests of this folder share, with the process that they kill among them.
namespace velmora {

/// Enough keys of some length that a save of the preferences takes long enough to be cut short.
inline constexpr int kRobustnessKeys = 400;

inline QString RobustnessKey(int key) { return QString("robustness/key%1").arg(key, 3, 10, QChar('0')); }
/// What every key holds after the save of a round.
inline QString RobustnessValue(int round) { return QString("round %1 ").arg(round).repeated(40); }

/// Holds this thread to the permissions of files for as long as it lives, also when it runs as root: the capabilities
/// that override them are put aside.
class WithoutOverrides {
public:
    WithoutOverrides();
    ~WithoutOverrides();
    WithoutOverrides(const WithoutOverrides&) = delete;

private:
    unsigned capabilities_ = 0;
};

/// Takes away the right to write below a folder for as long as it lives: the folder and all in it lose their write
/// permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;

private:
    QString folder_;
    std::optional<WithoutOverrides> held_;
};

/// A disk that takes no file longer than this, for as long as it lives: longer writes fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;

private:
    long previous_;
};

/// What the preferences file on disk holds for a key, as a new start would read it, written as it stands there. This
/// process's own preferences may not have reached the file yet, so it is read as text.
QString StoredPreference(const QString& file, const QString& key);

/// The files of the content cache below a folder, by name.
QStringList CachedFiles(const QString& cacheFolder);

}  // namespace velmora
