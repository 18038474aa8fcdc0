/*
 * Puts the app's remote content behind the catalog's handle interface. A request first checks that
 * a content host is set, then starts the content's asynchronous operation and wraps its handle
 * twice: in a RemoteOperation, which answers the polling calls, and in a CatalogHandle, whose
 * copies share that operation. The content stays held until one copy is released or the last copy
 * goes.
 */
#include "menu/RemoteCatalogSource.h"

namespace velmora {
namespace {

/// One operation of the remote content, its result read as a catalog asset.
class RemoteOperation : public CatalogOperation {
public:
    explicit RemoteOperation(ContentHandle handle) : handle_(std::move(handle)) {}
    // Dropping the last CatalogHandle copy is enough to let the content go. After an explicit
    // Release() this is a second call on the same content handle.
    ~RemoteOperation() override { handle_.Release(); }

    // A content handle that is no longer valid counts as done, so that a caller polling for the
    // end does not wait forever; Error() then reads "released".
    bool IsDone() const override { return !handle_.IsValid() || handle_.IsDone(); }
    bool Succeeded() const override { return handle_.Succeeded(); }
    QString Error() const override { return handle_.IsValid() ? handle_.Error() : QString("released"); }
    float PercentComplete() const override { return handle_.PercentComplete(); }
    qint64 DownloadedBytes() const override { return handle_.GetDownloadStatus().downloadedBytes; }
    qint64 TotalBytes() const override { return handle_.GetDownloadStatus().totalBytes; }
    qint64 Size() const override { return handle_.SizeResult(); }
    QStringList Catalogs() const override { return handle_.CatalogsResult(); }
    // The type behind an address is not known beforehand, so the catalog types are tried in turn
    // and the first match is returned. When none matches the asset is empty; a further catalog
    // type needs its own line here.
    CatalogAsset Asset() const override {
        if (auto grave = handle_.Result<GraveDescriptionSO>()) return grave;
        if (auto memorial = handle_.Result<MemorialDescriptionSO>()) return memorial;
        if (auto add = handle_.Result<AddDescriptionSO>()) return add;
        if (auto material = handle_.Result<MaterialDescriptionSO>()) return material;
        if (auto lettora = handle_.Result<CompanyLettoraDescriptionSO>()) return lettora;
        return {};
    }

protected:
    void Release() override { handle_.Release(); }

private:
    ContentHandle handle_;
};

CatalogHandle Wrap(ContentHandle handle) { return CatalogHandle(std::make_shared<RemoteOperation>(std::move(handle))); }

}  // namespace

void RemoteContentCatalogSource::RefuseWithoutHost() const {
    // The content answers a failed handle; the bridge tells an operation that never began from one that failed.
    if (!content_.IsConfigured()) throw std::runtime_error("No content host is set.");
}

CatalogHandle RemoteContentCatalogSource::GetDownloadSize(const QStringList& addresses) {
    RefuseWithoutHost();
    return Wrap(content_.GetDownloadSizeAsync(addresses));
}

CatalogHandle RemoteContentCatalogSource::DownloadDependencies(const QStringList& addresses) {
    RefuseWithoutHost();
    return Wrap(content_.DownloadDependenciesAsync(addresses));
}

CatalogHandle RemoteContentCatalogSource::LoadAsset(const QString& address) {
    RefuseWithoutHost();
    return Wrap(content_.LoadAssetAsync(address));
}

CatalogHandle RemoteContentCatalogSource::CheckForCatalogUpdates() {
    RefuseWithoutHost();
    return Wrap(content_.CheckForCatalogUpdates());
}

CatalogHandle RemoteContentCatalogSource::UpdateCatalogs(const QStringList& catalogs) {
    RefuseWithoutHost();
    return Wrap(content_.UpdateCatalogs(catalogs));
}

}  // namespace velmora
