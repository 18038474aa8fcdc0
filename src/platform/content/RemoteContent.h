#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include <QString>
#include <QStringList>
#include <QUrl>

#include "platform/content/ComponentRegistry.h"

namespace velmora {

class ContentReader;
class RemoteContent;
struct ContentOperation;

enum class ContentStatus { None, Succeeded, Failed };

/// Bytes of a download, for a progress bar.
struct DownloadStatus {
    qint64 downloadedBytes = 0;
    qint64 totalBytes = 0;
    bool isDone = false;

    /// 0 to 1; 1 when there is nothing to download and the work is done.
    float Percent() const;
};

/// What the diagnostics know of a content index.
struct ResourceLocatorInfo {
    /// The content host's address, which is also the catalog id of its index.
    QString locatorId;
    bool canUpdateContent = false;
    /// The SHA-256 of the index in use; empty while none is loaded.
    QString localHash;
    /// Where the SHA-256 of the published index is read.
    QString remoteHashUrl;
};

/// One operation of the remote content: a load, a size query, a pre-download, an update check or an update.
///
/// A handle is a small value that many may copy; they all refer to one operation, which they poll once a frame.
/// Release ends the interest of every copy: the handle turns invalid, its result is let go and a download that
/// nobody else waits for is given up. The asset that a load made lives on as long as someone shares it.
class ContentHandle {
public:
    ContentHandle() = default;

    /// Not released, and made by an operation.
    bool IsValid() const;
    bool IsDone() const;
    /// None while the operation runs, and for an invalid handle.
    ContentStatus Status() const;
    bool Succeeded() const { return Status() == ContentStatus::Succeeded; }
    /// Why it failed, in words for the log.
    QString Error() const;
    /// 0 to 1.
    float PercentComplete() const;
    DownloadStatus GetDownloadStatus() const;

    /// The asset of a load, when it is of type T; null otherwise and before it is done.
    template <class T>
    std::shared_ptr<T> Result() const {
        return ResultType() == std::type_index(typeid(T)) ? std::static_pointer_cast<T>(ResultObject()) : nullptr;
    }
    bool HasResult() const { return ResultObject() != nullptr; }
    /// The name under which the result's type was registered, such as "GraveDescriptionSO"; empty without a result.
    QString ResultTypeName() const;
    /// The bytes that a size query found missing from the cache.
    qint64 SizeResult() const;
    /// The ids of the catalogs that an update check found changed.
    QStringList CatalogsResult() const;

    void Release();

    bool operator==(const ContentHandle& other) const { return operation_ == other.operation_; }

private:
    friend class RemoteContent;
    explicit ContentHandle(std::shared_ptr<ContentOperation> operation) : operation_(std::move(operation)) {}
    std::shared_ptr<void> ResultObject() const;
    std::type_index ResultType() const;

    std::shared_ptr<ContentOperation> operation_;
};

/// Content that a web server hosts as static files, made by tools/content_packer: an index names every address (a
/// product's slug, or "Lettora_Runtime" for the inscription catalog) and lists the files it needs, each named by its
/// SHA-256. A file is fetched once however many addresses share it, and enters the disk cache only by a rename after
/// its size and hash matched. A cached file is checked again the first time a process uses it, and fetched anew when it
/// was damaged. With the host down, the cached index and files still load.
///
/// An address is only ever a key of the index; what reaches the disk and the network is named by hashes alone.
///
/// All of it runs on the main thread, driven by the event loop: downloads as Qt Network answers, checks and decoding
/// in short slices. An operation that cannot start answers a handle that is already done and failed, with the reason.
class RemoteContent {
public:
    struct Settings {
        /// The folder on the content host that holds index.json, index.hash and files/.
        QUrl contentUrl;
        /// Where files are kept between runs; empty for "content" in the device's cache folder.
        QString cacheFolder;
        /// Components that models may carry.
        ComponentRegistry components;
        /// Files fetched at once.
        int parallelDownloads = 8;
    };

    /// Makes a type of asset loadable: an address whose index entry has this content type is decoded from its entry
    /// file. The decoder throws ContentError for a damaged one.
    template <class T>
    void RegisterType(const QString& contentType, const QString& typeName,
                      std::function<std::shared_ptr<T>(const ContentReader& entry)> decode) {
        RegisterDecoder(contentType, typeName, std::type_index(typeid(T)),
                        [decode = std::move(decode)](const ContentReader& entry) -> std::shared_ptr<void> {
                            return decode(entry);
                        });
    }

    /// The process's remote content.
    static RemoteContent& Get();

    RemoteContent();
    ~RemoteContent();
    RemoteContent(const RemoteContent&) = delete;

    /// Points the content at a host. Operations that are still running fail; their handles must still be released.
    void Configure(Settings settings);
    bool IsConfigured() const;
    const Settings& GetSettings() const;

    /// The asset at an address, downloading what the cache lacks.
    ContentHandle LoadAssetAsync(const QString& address);
    /// The bytes still to download for these addresses, each file counted once.
    ContentHandle GetDownloadSizeAsync(const QStringList& addresses);
    /// Brings every file of these addresses into the cache, with byte progress.
    ContentHandle DownloadDependenciesAsync(const QStringList& addresses);
    /// Compares the published index with the one in use; the result lists the catalog ids that changed.
    ContentHandle CheckForCatalogUpdates();
    /// Fetches the published index of these catalogs and uses it from now on.
    ContentHandle UpdateCatalogs(const QStringList& catalogs);

    std::vector<ResourceLocatorInfo> ResourceLocators() const;
    /// Handles of this content that were made and not yet released.
    int OpenHandleCount() const;
    /// The addresses of the index in use, for developer views.
    QStringList Addresses() const;

    /// The inside, which only the content's own sources see.
    struct State;
    using Decoder = std::function<std::shared_ptr<void>(const ContentReader&)>;

private:
    friend class ContentHandle;
    void RegisterDecoder(const QString& contentType, const QString& typeName, std::type_index type, Decoder decode);

    std::shared_ptr<State> state_;
};

}  // namespace velmora
