#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include <QStringList>

#include "catalog/CatalogAsset.h"
#include "platform/content/RemoteContent.h"

namespace velmora {

/// One operation of the remote content: a size query, a download, the load of one asset or a check of the index.
/// Its owner polls it once a frame.
class CatalogOperation {
public:
    virtual ~CatalogOperation() = default;

    virtual bool IsDone() const = 0;
    /// Meaningful once done.
    virtual bool Succeeded() const = 0;
    virtual QString Error() const = 0;
    virtual float PercentComplete() const { return IsDone() ? 1.f : 0.f; }
    /// Of a download.
    virtual qint64 DownloadedBytes() const { return 0; }
    virtual qint64 TotalBytes() const { return 0; }
    /// The result of a size query: the bytes that still have to be downloaded.
    virtual qint64 Size() const { return 0; }
    /// The result of a load.
    virtual CatalogAsset Asset() const { return {}; }
    /// The result of an update check: the index files that changed.
    virtual QStringList Catalogs() const { return {}; }

protected:
    friend class CatalogHandle;
    /// Stops what still runs and lets go of what the operation keeps loaded.
    virtual void Release() = 0;
};

/// Keeps an operation, and the asset it loaded, alive until it is released. Copies share the operation, and a
/// release through any of them is final for all; releasing twice is harmless.
class CatalogHandle {
public:
    CatalogHandle() = default;
    explicit CatalogHandle(std::shared_ptr<CatalogOperation> operation)
        : shared_(std::make_shared<Shared>(Shared{std::move(operation)})) {}

    bool IsValid() const { return shared_ && shared_->operation; }
    bool IsDone() const { return IsValid() && shared_->operation->IsDone(); }
    bool Succeeded() const { return IsDone() && shared_->operation->Succeeded(); }
    /// Null for an invalid handle.
    const CatalogOperation* operator->() const { return IsValid() ? shared_->operation.get() : nullptr; }

    void Release() {
        if (!IsValid()) return;
        auto operation = std::exchange(shared_->operation, nullptr);
        operation->Release();
    }
    bool SameAs(const CatalogHandle& other) const { return shared_ == other.shared_; }

private:
    struct Shared {
        std::shared_ptr<CatalogOperation> operation;
    };
    std::shared_ptr<Shared> shared_;
};

/// Where the catalog's products and the inscription catalog come from when the app runs against a backend: the
/// remote content, reached by address. An operation that cannot start throws std::runtime_error with the reason.
class RemoteCatalogSource {
public:
    virtual ~RemoteCatalogSource() = default;

    /// The bytes that loading these addresses would still have to download.
    virtual CatalogHandle GetDownloadSize(const QStringList& addresses) = 0;
    /// Downloads everything that these addresses need, shared files once, with byte progress.
    virtual CatalogHandle DownloadDependencies(const QStringList& addresses) = 0;
    /// Loads the description at an address; the handle keeps it, and the files it names, loaded.
    virtual CatalogHandle LoadAsset(const QString& address) = 0;
    virtual CatalogHandle CheckForCatalogUpdates() = 0;
    virtual CatalogHandle UpdateCatalogs(const QStringList& catalogs) = 0;
    virtual std::vector<ResourceLocatorInfo> ResourceLocators() const { return {}; }

    /// The source of the running app; none in standalone mode.
    static RemoteCatalogSource* Current() { return current_.get(); }
    static void SetCurrent(std::shared_ptr<RemoteCatalogSource> source) { current_ = std::move(source); }

private:
    static inline std::shared_ptr<RemoteCatalogSource> current_;
};

/// The catalog's source over the app's remote content, whose catalog types must be registered. Without a content host
/// every operation throws.
class RemoteContentCatalogSource : public RemoteCatalogSource {
public:
    explicit RemoteContentCatalogSource(RemoteContent& content) : content_(content) {}

    CatalogHandle GetDownloadSize(const QStringList& addresses) override;
    CatalogHandle DownloadDependencies(const QStringList& addresses) override;
    CatalogHandle LoadAsset(const QString& address) override;
    CatalogHandle CheckForCatalogUpdates() override;
    CatalogHandle UpdateCatalogs(const QStringList& catalogs) override;
    std::vector<ResourceLocatorInfo> ResourceLocators() const override { return content_.ResourceLocators(); }

private:
    /// Throws when the content has no host, so that nothing can start.
    void RefuseWithoutHost() const;

    RemoteContent& content_;
};

}  // namespace velmora
