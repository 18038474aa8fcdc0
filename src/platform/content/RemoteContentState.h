#pragma once

// The inside of RemoteContent, shared by its source files only.

#include <deque>
#include <map>
#include <memory>
#include <set>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include "platform/content/AssetLibrary.h"
#include "platform/content/RemoteContent.h"

namespace velmora {

/// One address of a published index.
struct ContentIndexEntry {
    QString type;
    /// The path of the file that describes the asset.
    QString entry;
    /// Every path that the asset needs, with the SHA-256 of its file.
    std::map<QString, QString> files;
};

/// A published index, as tools/content_packer writes it.
struct ContentIndex {
    /// The SHA-256 of the index file itself.
    QString hash;
    std::map<QString, ContentIndexEntry> addresses;
    /// Lower-case address to address, for addresses that differ from a key only in letter case.
    std::map<QString, QString> folded;
    /// The size of every file, by hash.
    std::map<QString, qint64> sizes;
    /// Reads the files of this index from the cache.
    std::shared_ptr<AssetLibrary> library;

    /// Null for an unknown address.
    const ContentIndexEntry* Find(const QString& address) const;
};

/// Throws ContentError for an index that is damaged or names a file by anything but a hash.
std::shared_ptr<ContentIndex> ParseContentIndex(const QByteArray& bytes, const QString& where);
bool IsContentHash(const QString& text);
QString Sha256(const QByteArray& bytes);

struct ContentOperation {
    enum class Kind { Load, Size, Download, Check, Update };

    Kind kind = Kind::Load;
    std::weak_ptr<RemoteContent::State> owner;
    bool released = false;
    bool done = false;
    ContentStatus status = ContentStatus::None;
    QString error;

    QStringList addresses;
    QStringList catalogs;
    /// Files still awaited, by hash.
    std::set<QString> waiting;
    /// Files that were missing from the cache when the operation began: they make its byte progress.
    std::set<QString> fetched;
    /// The bytes of those files that are no longer awaited, kept as they end, so that the progress asked for in every
    /// frame does not go through all of them.
    qint64 fetchedEndedBytes = 0;
    qint64 totalBytes = 0;
    qint64 neededBytes = 0;
    int failedFiles = 0;

    std::shared_ptr<void> result;
    std::type_index resultType = typeid(void);
    QString resultTypeName;
    qint64 size = 0;
    /// The index that a load reads from, held so that an update meanwhile does not change its files.
    std::shared_ptr<ContentIndex> index;
};

/// A file that is being checked or fetched, for every operation that awaits it.
struct FileJob {
    enum class Step { Check, Queued, Fetch };

    QString hash;
    qint64 size = 0;
    Step step = Step::Queued;
    std::vector<std::weak_ptr<ContentOperation>> waiters;

    std::unique_ptr<QFile> reading;
    /// "<hash>.part" beside where the file goes; renamed once its hash matched.
    std::unique_ptr<QFile> writing;
    QPointer<QNetworkReply> reply;
    QCryptographicHash digest{QCryptographicHash::Sha256};
    qint64 received = 0;
    QString failure;
};

struct RemoteContent::State : std::enable_shared_from_this<RemoteContent::State> {
    struct TypeDecoder {
        QString typeName;
        std::type_index type = typeid(void);
        Decoder decode;
    };

    ~State();

    Settings settings;
    bool configured = false;
    std::map<QString, TypeDecoder> decoders;
    int openHandles = 0;

    std::shared_ptr<ContentIndex> index;
    bool indexLoading = false;
    std::vector<std::shared_ptr<ContentOperation>> awaitingIndex;

    std::set<QString> checked;
    std::map<QString, std::unique_ptr<FileJob>> jobs;
    std::deque<QString> queue;
    /// The jobs whose cached file is being read, in the order they came.
    std::deque<QString> checks;
    /// The files on the way from the content host: at most settings.parallelDownloads.
    std::set<QString> fetching;
    std::deque<std::weak_ptr<ContentOperation>> decoding;

    QPointer<QTimer> pump;

    QString CatalogId() const;
    QString CacheFolder() const;
    QString CachedFile(const QString& hash) const;
    QString CachedIndexFile() const;
    QUrl Address(const QString& file) const;

    std::shared_ptr<ContentOperation> Begin(ContentOperation::Kind kind);
    void Finish(ContentOperation& operation, bool succeeded, const QString& error = {});
    void FailAll(const QString& error);
    void Release(ContentOperation& operation);
    void DropInterest(ContentOperation& operation);

    // Index
    void WithIndex(std::shared_ptr<ContentOperation> operation);
    /// Takes the index that an earlier run cached, when there is none yet; a damaged one is removed.
    void UseCachedIndex();
    void FetchIndex(const std::function<void(std::shared_ptr<ContentIndex>, QString error)>& done);
    void FetchSmall(const QUrl& url, qint64 largest, std::function<void(QByteArray, QString error)> done);
    void IndexReady(const std::shared_ptr<ContentOperation>& operation);
    void UseIndex(std::shared_ptr<ContentIndex> newIndex, const QByteArray& bytes);

    // Files
    /// True when the file is already in the cache and checked.
    bool Await(const std::shared_ptr<ContentOperation>& operation, const QString& hash);
    bool IsCached(const QString& hash) const;
    void StartFetches();
    void Fetch(FileJob& job);
    void CancelFetch(FileJob& job);
    void Received(FileJob& job);
    void Fetched(const QString& hash);
    void JobDone(const QString& hash, bool succeeded, const QString& failure);
    void FileDone(const std::shared_ptr<ContentOperation>& operation, const QString& hash, bool succeeded,
                  const QString& failure);
    qint64 Downloaded(const ContentOperation& operation) const;

    // Slices of work between frames
    void Wake();
    void Pump();
    bool CheckSlice(FileJob& job, qint64 budget);
    void Decode(ContentOperation& operation);

    static QNetworkAccessManager& Network();
};

}  // namespace velmora
