/*
 * Creates disk faults for the robustness tests and reads back what is really on disk. Each fault
 * lasts as long as its object: the constructor brings it about and the destructor undoes it, so a
 * test limits it with a block. The two functions at the end read the files directly, without the
 * app's own code, and so show what was stored rather than what the app remembers.
 */
#include "robustness/Robustness.h"

#include <csignal>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace velmora {
namespace {

// A process with these capabilities, such as one run by root, is not bound by permission bits, and
// a read-only folder would not stop its writes.
constexpr unsigned kOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER) | (1u << CAP_CHOWN);

/// The effective capabilities of this thread that override permissions, after taking these away.
unsigned SetOverrides(unsigned keep) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // This version of the interface spreads the capabilities over two 32-bit parts; the four used
    // here are all in the first.
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0) return 0;
    const unsigned before = data[0].effective & kOverrides;
    // Only the effective set changes. The permitted set stays, which is what lets a later call
    // raise the same bits again: SetOverrides(0) returns the bits that were on, and passing them
    // back restores them.
    data[0].effective = (data[0].effective & ~kOverrides) | (keep & data[0].permitted);
    syscall(SYS_capset, &header, data);
    return before;
}

// Sets fixed modes rather than bringing back earlier ones: folders get 0550 or 0750, files 0440 or
// 0640.
void SetWritable(const QString& folder, bool writable) {
    const auto folderMode = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    const auto fileMode = QFile::ReadOwner | QFile::ReadGroup;
    const auto write = writable ? QFile::WriteOwner : QFileDevice::Permissions();
    QDirIterator files(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile::setPermissions(path, (files.fileInfo().isDir() ? folderMode : fileMode) | write);
    }
    QFile::setPermissions(folder, folderMode | write);
}

}  // namespace

WithoutOverrides::WithoutOverrides() : capabilities_(SetOverrides(0)) {}

WithoutOverrides::~WithoutOverrides() { SetOverrides(capabilities_); }

ReadOnlyFolder::ReadOnlyFolder(QString folder) : folder_(std::move(folder)) {
    // The modes are changed before held_ is filled, and the destructor goes the opposite way,
    // because changing the mode of another user's file needs CAP_FOWNER.
    SetWritable(folder_, false);
    held_.emplace();
}

ReadOnlyFolder::~ReadOnlyFolder() {
    held_.reset();
    SetWritable(folder_, true);
}

FileSizeLimit::FileSizeLimit(long bytes) {
    // Past the limit the system would end the process rather than fail the write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // No limit is the largest unsigned value; it becomes -1 here and turns back into the same
    // value in the destructor.
    previous_ = static_cast<long>(limit.rlim_cur);
    // Only the soft limit is lowered, so the process may raise it again. It bounds the size of
    // each file, not their sum: at 32 KiB small files can still be written.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(previous_);
    setrlimit(RLIMIT_FSIZE, &limit);
    // Comes after the limit is lifted, or a large write in between would end the process.
    std::signal(SIGXFSZ, SIG_DFL);
}

// A key without a slash belongs to the section General; "a/b" is looked up as b in section a. An
// unreadable file and an unknown key both give an empty string, the same as an empty value.
QString StoredPreference(const QString& file, const QString& key) {
    const qsizetype slash = key.lastIndexOf('/');
    const QString section = slash < 0 ? "General" : key.left(slash);
    // The equals sign keeps a key from matching a longer one that starts with it.
    const QString name = key.mid(slash + 1) + '=';
    QString current;
    QFile ini(file);
    if (!ini.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    while (!ini.atEnd()) {
        const QString line = QString::fromUtf8(ini.readLine()).chopped(1);
        if (line.startsWith('[') && line.endsWith(']')) current = line.mid(1, line.size() - 2);
        if (current == section && line.startsWith(name)) return line.mid(name.size());
    }
    return {};
}

QStringList CachedFiles(const QString& cacheFolder) {
    // Sorted by name, so that lists taken at different times can be compared; a folder that does
    // not exist gives an empty list.
    return QDir(cacheFolder + "/files").entryList(QDir::Files, QDir::Name);
}

}  // namespace velmora
