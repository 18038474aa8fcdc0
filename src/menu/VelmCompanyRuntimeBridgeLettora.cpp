/*
 * Loads the inscription catalog from the remote content and hands the company holder a working
 * clone of it. A load runs in steps: refresh the content index if asked, query the missing bytes,
 * download them, load the asset, activate it. The first three may fail and the load is still
 * tried; a failure in loading ends the run and leaves the active catalog in place. The handle
 * waits in _pendingLettoraHandle until activation moves it to the static members, which outlive
 * the scene.
 */
#include "common/VelmRuntimeMode.h"
#include "menu/VelmCompanyRuntimeBridge.h"

namespace velmora {

bool VelmCompanyRuntimeBridge::HasLoadedLettoraFor(const SelectedCompanyScriptableObject* selector) {
    if (!selector) return false;
    if (VelmRuntimeMode::IsStandalone()) return selector->HasSerializedLettoraDescription();
    // The holder must be the one last activated and must still show that very clone; a description
    // set by someone else since then counts as not loaded.
    return selector == _activeLettoraSelector.lock().get() && _activeLettoraInstance &&
           _activeLettoraHandle.IsValid() && selector->CurrentLettoraDescription() == _activeLettoraInstance;
}

Routine VelmCompanyRuntimeBridge::LoadLettoraCatalogRoutine(bool updateRemoteCatalog, bool forceReload) {
    // The waiting call starts nothing of its own; its caller then reads the result of the run that
    // it waited for.
    if (_lettoraLoading) {
        co_await Until([this] { return !_lettoraLoading; });
        co_return;
    }
    lastLettoraLoadSucceeded_ = false;
    // Kept to notice after the waits whether the scene was given another company.
    const CompanyPtr selector = _selectedCompany;
    if (!selector) {
        Log::Error("[LettoraRemote] SelectedCompany missing.");
        ReportCatalogProgress(CatalogSyncStage::LettoraFailed, 1);
        co_return;
    }
    if (lettoraCatalogAddress.trimmed().isEmpty()) {
        Log::Error("[LettoraRemote] The inscription catalog's address (lettoraCatalogAddress) is missing.");
        ReportCatalogProgress(CatalogSyncStage::LettoraFailed, 1);
        co_return;
    }
    if (!forceReload && HasLoadedLettoraFor(selector.get())) {
        lastLettoraLoadSucceeded_ = true;
        co_return;
    }
    RemoteCatalogSource* source = RemoteCatalogSource::Current();
    if (!source) {
        Log::Error("[LettoraRemote] Remote content unavailable.");
        ReportCatalogProgress(CatalogSyncStage::LettoraFailed, 1);
        co_return;
    }

    // Nothing is awaited between the check at the top and this line, so no second call can slip in
    // before the flag is set.
    const BusyScope busy(_lettoraLoading);
    // Empties the pending handle on every way out. After a successful activation the handle has
    // already moved on, so the active catalog is not released here. Being declared after busy,
    // this is destroyed first, and the flag falls only once the pending handle is empty.
    struct Closing {
        VelmCompanyRuntimeBridge& bridge;
        ~Closing() {
            bridge._pendingLettoraHandle.Release();
            bridge._pendingLettoraHandle = {};
        }
    } closing{*this};
    ReportCatalogProgress(CatalogSyncStage::LettoraChecking, 0);
    // Comes before the size query, so that size, download and load all go by the refreshed index.
    if (updateRemoteCatalog) co_await RefreshRemoteCatalogRoutine();

    // -1 means unknown and 0 that nothing is missing; only a positive size starts the separate
    // download. Unknown goes straight to the load.
    qint64 missingBytes = -1;
    CatalogHandle size;
    try {
        size = source->GetDownloadSize({lettoraCatalogAddress});
    } catch (const std::exception& error) {
        Log::Warning("[LettoraRemote] Cannot query download size: " + QString::fromUtf8(error.what()));
    }
    if (size.IsValid()) {
        // A handle that turns invalid also ends the wait, which would otherwise never finish.
        co_await Until([&size] { return !size.IsValid() || size.IsDone(); });
        if (size.Succeeded()) {
            missingBytes = size->Size();
        } else {
            Log::Warning("[LettoraRemote] Download size unavailable; trying normal load.");
        }
        size.Release();
    }
    if (missingBytes > 0) co_await DownloadLettora(missingBytes);

    ReportCatalogProgress(CatalogSyncStage::LettoraLoading, 0);
    try {
        // Held in the member rather than a local, so that OnDestroy can release it if the
        // component goes during the load.
        _pendingLettoraHandle = source->LoadAsset(lettoraCatalogAddress);
    } catch (const std::exception& error) {
        Log::Error("[LettoraRemote] Cannot start catalog load: " + QString::fromUtf8(error.what()));
        ReportCatalogProgress(CatalogSyncStage::LettoraFailed, 1);
        co_return;
    }
    while (_pendingLettoraHandle.IsValid() && !_pendingLettoraHandle.IsDone()) {
        ReportCatalogProgress(CatalogSyncStage::LettoraLoading, _pendingLettoraHandle->PercentComplete());
        co_await NextFrame();
    }
    const auto loaded = _pendingLettoraHandle.Succeeded()
                            ? AssetAs<CompanyLettoraDescriptionSO>(_pendingLettoraHandle->Asset())
                            : nullptr;
    if (!loaded) {
        Log::Error("[LettoraRemote] Failed to load the inscription catalog at " + lettoraCatalogAddress + '.');
        ReportCatalogProgress(CatalogSyncStage::LettoraFailed, 1);
        co_return;
    }
    // Checked before ActivateLettora, which works on the _selectedCompany of that moment.
    if (selector != _selectedCompany) {
        // The scene was handed another company meanwhile; this catalog is for none of them.
        Log::Warning("[LettoraRemote] The company changed while the inscription catalog loaded. Not applied.");
        ReportCatalogProgress(CatalogSyncStage::LettoraFailed, 1);
        co_return;
    }
    ActivateLettora(loaded);
    lastLettoraLoadSucceeded_ = true;
    ReportCatalogProgress(CatalogSyncStage::LettoraComplete, 1);
    Log::Info("[LettoraRemote] Catalog ready: " + lettoraCatalogAddress + " | Download: " +
              (missingBytes < 0 ? QString("unknown") : QString::number(missingBytes / 1048576.0, 'f', 2) + " MiB"));
}

Routine VelmCompanyRuntimeBridge::DownloadLettora(qint64 missingBytes) {
    ReportCatalogProgress(CatalogSyncStage::LettoraDownloading, 0, 0, 0, 0, missingBytes);
    CatalogHandle download;
    try {
        download = RemoteCatalogSource::Current()->DownloadDependencies({lettoraCatalogAddress});
    } catch (const std::exception& error) {
        Log::Warning("[LettoraRemote] Cannot start pre-download: " + QString::fromUtf8(error.what()));
        co_return;
    }
    while (download.IsValid() && !download.IsDone()) {
        // Until the operation reports a total, the size queried earlier serves as one. The count
        // is held between 0 and that total, so 2621440 of 5242880 bytes gives 0.5.
        const qint64 total = download->TotalBytes() >= 1 ? download->TotalBytes() : missingBytes;
        const qint64 downloaded = std::clamp<qint64>(download->DownloadedBytes(), 0, std::max<qint64>(total, 0));
        ReportCatalogProgress(CatalogSyncStage::LettoraDownloading, total < 1 ? 0.f : float(double(downloaded) / total),
                              0, 0, downloaded, total);
        co_await NextFrame();
    }
    if (download.Succeeded()) {
        ReportCatalogProgress(CatalogSyncStage::LettoraDownloading, 1, 0, 0, missingBytes, missingBytes);
    } else {
        // Not an error for the run: the caller goes on to load the asset in any case.
        Log::Warning("[LettoraRemote] Pre-download failed; trying direct asset load.");
    }
    download.Release();
}

void VelmCompanyRuntimeBridge::ActivateLettora(const std::shared_ptr<CompanyLettoraDescriptionSO>& loaded) {
    // The clone takes the blocks that the inscription designer stores; the loaded asset stays as it came.
    auto clone = std::make_shared<CompanyLettoraDescriptionSO>(*loaded);
    clone->RemoveAllBlocks();
    const auto previousSelector = _activeLettoraSelector.lock();
    // A copy, because the member is overwritten below while the old handle must last until the
    // end.
    CatalogHandle previousHandle = _activeLettoraHandle;

    _selectedCompany->SetRuntimeLettoraDescription(clone);
    _activeLettoraSelector = _selectedCompany;
    _activeLettoraInstance = clone;
    // Leaves the pending handle empty, so the closing step of the load has nothing of this catalog
    // to release.
    _activeLettoraHandle = std::exchange(_pendingLettoraHandle, {});

    // Another holder that still showed the old clone lets go of it before its handle is released.
    // For the same holder the new clone has already replaced it.
    if (previousSelector && previousSelector != _selectedCompany)
        previousSelector->SetRuntimeLettoraDescription(nullptr);
    // Last, so that the new handle already holds its content when both stand for the same asset.
    previousHandle.Release();
}

Routine VelmCompanyRuntimeBridge::RefreshRemoteCatalogRoutine() {
    RemoteCatalogSource* source = RemoteCatalogSource::Current();
    if (!source) co_return;
    CatalogHandle check;
    try {
        check = source->CheckForCatalogUpdates();
    } catch (const std::exception& error) {
        Log::Warning("[CatalogRemote] Catalog update check unavailable: " + QString::fromUtf8(error.what()));
        co_return;
    }
    co_await Until([&check] { return !check.IsValid() || check.IsDone(); });
    if (!check.IsValid()) {
        Log::Warning("[CatalogRemote] Catalog update check became invalid.");
        co_return;
    }
    if (!check.Succeeded()) {
        Log::Warning("[CatalogRemote] Remote catalog check failed. Using current catalog and cache.");
        check.Release();
        co_return;
    }
    // The names are copied out before the release, as the update below still needs them.
    const QStringList catalogs = check->Catalogs();
    check.Release();
    Log::Info(QString("[CatalogRemote] Catalogs with updates: %1").arg(ToText(Count(catalogs))));
    // Logged ahead of the early return, so the locators show up even when there is nothing to
    // update.
    for (const ResourceLocatorInfo& locator : source->ResourceLocators()) {
        Log::Info("[CatalogProbe] Locator: " + locator.locatorId + " | " +
                  QString("CanUpdate: %1 | ").arg(ToText(locator.canUpdateContent)) +
                  "LocalHash: " + locator.localHash +
                  " | RemoteHashURL: " + (locator.canUpdateContent ? locator.remoteHashUrl : QString("N/A")));
    }
    if (catalogs.isEmpty()) co_return;

    CatalogHandle update;
    try {
        update = source->UpdateCatalogs(catalogs);
    } catch (const std::exception& error) {
        Log::Warning("[CatalogRemote] Unable to start catalog update: " + QString::fromUtf8(error.what()));
        co_return;
    }
    co_await Until([&update] { return !update.IsValid() || update.IsDone(); });
    if (!update.IsValid()) co_return;
    if (update.Succeeded()) {
        Log::Info(QString("[CatalogRemote] Updated %1 remote catalog(s).").arg(ToText(Count(catalogs))));
    } else {
        Log::Warning("[CatalogRemote] Remote catalog update failed. Trying current catalog and cache.");
    }
    update.Release();
}

}  // namespace velmora
