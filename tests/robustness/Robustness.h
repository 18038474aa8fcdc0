#pragma once

#include <QString>
#include <QStringList>

// What the tests of this folder share, with the process that they kill among them.
namespace velmora {

/// Enough keys of some length that a save of the preferences takes long enough to be cut short.
inline constexpr int kRobustnessKeys = 400;

inline QString RobustnessKey(int key) { return QString("robustness/key%1").arg(key, 3, 10, QChar('0')); }
/// What every key holds after the save of a round.
inline QString RobustnessValue(int round) { return QString("round %1 ").arg(round).repeated(40); }

/// Takes away the right to write below a folder for as long as it lives, also from root, who may otherwise write
/// anywhere: the folder and all in it lose their write permissions, and this thread the capabilities that override
/// them.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;

private:
    QString folder_;
    unsigned capabilities_ = 0;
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
