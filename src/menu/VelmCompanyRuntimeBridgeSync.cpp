/*
 * Brings the selected company up to date with remote content over many frames. The routine
 * snapshots the picks into a SyncRun, optionally refreshes the remote catalog and downloads
 * missing data, loads assets in batches into a candidate manifest, and maps them onto a staged
 * copy before the active company is written. Until that commit the company keeps its last lists,
 * so a failed load or a changed session does not disturb them. _catalogLoading admits one run at a
 * time, _pendingHandles holds what has been loaded so far, and CloseRun clears up however a
 * started run ends.
 */
#include <QElapsedTimer>

#include "common/VelmRuntimeMode.h"
#include "menu/VelmCompanyRuntimeBridge.h"

namespace velmora {
namespace {

using Pick = BackendAccessClient::PickDto;

QString Seconds(qint64 ms) { return QString::number(ms / 1000.0, 'f', 2); }
QString MiB(qint64 bytes) { return QString::number(bytes / 1048576.0, 'f', 2) + " MiB"; }

/// Keys compared ignoring case.
template <class Value>
using CaseInsensitiveMap = std::map<QString, Value>;

// The map type does not fold case by itself, so each access has to go through here; a raw
// "VLSG_Oak" would miss the entry stored as "vlsg_oak".
QString Key(const QString& slug) { return slug.toLower(); }

}  // namespace

/// What one synchronisation keeps across frames.
struct VelmCompanyRuntimeBridge::SyncRun {
    // Obtained from holder, which is stored beside it for the whole run.
    CompanyScriptableObject* runtime = nullptr;
    // Compared with the current session before the commit and not read through after a wait, since
    // the session may have been replaced by then.
    VelmAuthSession* session = nullptr;
    CompanyPtr holder;
    RemoteCatalogSource* source = nullptr;
    QElapsedTimer syncWatch;
    // Durations for the log; a phase that did not run stays at 0.
    qint64 snapshotMs = 0, refreshMs = 0, cacheCheckMs = 0, downloadMs = 0, loadMs = 0;
    qint64 mappingMs = 0, commitMs = 0, handlesMs = 0;
    qint64 loadStart = 0;
    // -1 stands for unknown, because the query was not made or failed; 0 means that nothing has to
    // be downloaded.
    qint64 cacheMissingBytes = -1;
    int uniqueKeysCount = 0;
    // Copies of the active picks, so a reload of the session's list cannot change them during the
    // run.
    VelmAuthSession::Picks picks;
    CatalogSourceMode sourceMode = CatalogSourceMode::LocalManifest;
    // The list the copies were taken from, kept to detect later that the session has replaced it.
    VelmAuthSession::PicksPtr originalPicks;
    // The candidate collects accepted assets and serves as localCatalog only during the mapping;
    // previousCatalog is what CloseRun puts back.
    std::shared_ptr<LocalCatalogManifestSO> candidate, previousCatalog;
    std::unique_ptr<CompanyScriptableObject> staged;

    CaseInsensitiveMap<CatalogAsset> loaded;
    std::set<QString> failedSlugs;
    /// The failed slugs as they were first met, for the results.
    QStringList failedInOrder;
    // One entry for each accepted request, so an asset picked in two categories counts twice
    // although it is loaded once.
    VelmAuthSession::Picks successfulPicks;
    std::vector<CatalogPickRequest> requests;
    int nextRequest = 0;
    int batchSize = 1;
    int batchCount = 0;
    QStringList keys;

    int loadOperations = 0, immediateOperations = 0, peakConcurrent = 0, waitFrames = 0;
    qint64 slowestLoadMs = 0, slowestBatchMs = 0;
    QString slowestLoadSlug = "-";

    qint64 Elapsed() const { return syncWatch.elapsed(); }
    bool IsFailed(const QString& slug) const { return failedSlugs.contains(Key(slug)); }
    bool IsLoaded(const QString& slug) const { return loaded.contains(Key(slug)); }
    // Repeated failures of a slug are listed once. A failed slug stays failed for the run, and
    // later requests for it are neither loaded nor accepted.
    void Fail(const QString& slug) {
        if (failedSlugs.insert(Key(slug)).second) failedInOrder << slug;
    }
};

void VelmCompanyRuntimeBridge::ResetResults() {
    lastCatalogApplySucceeded_ = lastCatalogApplyPartial_ = false;
    lastCatalogRequestedCount_ = lastCatalogLoadedCount_ = 0;
    _lastCatalogFailedSlugs.clear();
}

// A call made during another run waits for that run and returns without a sync of its own; the
// results are then those of the finished run, and its own refresh request has no effect.
// Standalone and local manifest modes hand over to the synchronous path, which leaves the counts
// at 0.
Routine VelmCompanyRuntimeBridge::ApplyRuntimeCatalogsFromSessionRoutine(bool updateRemoteCatalog) {
    if (_catalogLoading) {
        co_await Until([this] { return !_catalogLoading; });
        co_return;
    }
    ResetResults();
    if (VelmRuntimeMode::IsStandalone() || catalogSource == CatalogSourceMode::LocalManifest) {
        lastCatalogApplySucceeded_ = ApplyRuntimeCatalogsFromSession();
        co_return;
    }
    SyncRun run;
    // A failed snapshot leaves before the busy flag and the closing guard exist, so there is
    // nothing to undo and no progress is reported.
    if (!SnapshotRemote(run)) co_return;

    // No wait lies between the test of _catalogLoading and this line, so a call made during any
    // later wait finds the flag set.
    const BusyScope busy(_catalogLoading);
    ReportCatalogProgress(CatalogSyncStage::Checking, 0);
    if (profileCatalogSync) {
        Log::Info(QString("[CatalogSync][START] Active picks=%1 | Refresh remote=%2 | Snapshot=%3 ms")
                      .arg(ToText(Count(run.picks)), ToText(updateRemoteCatalog), QString::number(run.snapshotMs)));
    }
    run.previousCatalog = localCatalog;
    // However the run ends from here on, even when the scene goes while it waits.
    struct Closing {
        VelmCompanyRuntimeBridge& bridge;
        SyncRun& run;
        // The guard is declared after run and busy and is therefore destroyed before them, so
        // CloseRun still finds the run's data intact.
        ~Closing() { bridge.CloseRun(run); }
    } closing{*this, run};

    if (updateRemoteCatalog) {
        const qint64 refreshStart = run.Elapsed();
        co_await RefreshRemoteCatalogRoutine();
        run.refreshMs = run.Elapsed() - refreshStart;
    }
    // Needed for the pre-download even without profiling, because it fills both run.keys and the
    // missing size.
    if (profileCatalogSync || predownloadRemoteBundles) co_await QueryMissingBytes(run);
    if (predownloadRemoteBundles && run.cacheMissingBytes >= 1 && !run.keys.isEmpty()) co_await Predownload(run);

    BuildRequests(run);
    co_await LoadBatches(run);

    // Stored ahead of the early returns, so the failed slugs can be read even when nothing is
    // applied.
    _lastCatalogFailedSlugs = run.failedInOrder;
    // Applies only when something was requested. With no request at all the run goes on and
    // commits, which leaves the company with its fixed entries alone.
    if (lastCatalogRequestedCount_ >= 1 && lastCatalogLoadedCount_ == 0) {
        Log::Warning("[CatalogRemote] No requested assets loaded. Keeping last valid runtime catalog.");
        co_return;
    }
    // Tested after the last wait; Commit does not wait, so the state confirmed here is the one it
    // writes to.
    if (!ContextUnchanged(run)) {
        Log::Warning("[CatalogRemote] Context changed during loading. Retry catalog refresh.");
        co_return;
    }
    Commit(run);
}

// Contains no wait, so company, session, source and picks all belong to the same moment.
bool VelmCompanyRuntimeBridge::SnapshotRemote(SyncRun& run) {
    run.holder = _selectedCompany;
    run.runtime = run.holder ? &run.holder->CurrentCompany() : nullptr;
    run.session = VelmAuthSession::Current();
    run.source = RemoteCatalogSource::Current();
    if (!run.runtime || !run.runtime->allowBackendRuntimeOverwrite || !runtimeFixedCatalog || !run.session ||
        !run.session->HasAccessLoaded() || !run.session->GetPicks()) {
        Log::Warning("[CatalogRemote] Runtime, fixed catalog or backend picks unavailable.");
        return false;
    }
    if (!run.source) {
        Log::Warning("[CatalogRemote] Remote content unavailable.");
        return false;
    }
    run.syncWatch.start();
    run.originalPicks = run.session->GetPicks();
    for (const Pick& pick : *run.originalPicks) {
        if (!pick.active) continue;
        Pick copy;
        copy.slug = pick.slug;
        copy.category = pick.category;
        copy.displayName = pick.displayName;
        // Set because IsUsablePick tests it again during the mapping; inactive picks have been
        // dropped above.
        copy.active = true;
        run.picks.push_back(std::move(copy));
    }
    run.sourceMode = catalogSource;
    run.snapshotMs = run.Elapsed();
    return true;
}

// Lists each distinct slug of a known category once and asks how many bytes are still missing for
// them. A failure does not stop the run: the size stays at -1, which skips the pre-download, and
// the assets are loaded as usual.
Routine VelmCompanyRuntimeBridge::QueryMissingBytes(SyncRun& run) {
    const qint64 cacheStart = run.Elapsed();
    std::set<QString> seen;
    for (const Pick& pick : run.picks) {
        const QString slug = NormalizeSlug(pick.slug);
        if (GetRemoteDescriptionType(pick.category) && !slug.isEmpty() && seen.insert(Key(slug)).second)
            run.keys << slug;
    }
    run.uniqueKeysCount = Count(run.keys);
    if (!run.keys.isEmpty()) {
        CatalogHandle size;
        try {
            size = run.source->GetDownloadSize(run.keys);
        } catch (const std::exception& error) {
            Log::Warning("[CatalogSync][CACHE] Size query could not start: " + QString::fromUtf8(error.what()));
        }
        if (size.IsValid()) {
            co_await Until([&size] { return !size.IsValid() || size.IsDone(); });
            if (size.Succeeded()) {
                run.cacheMissingBytes = size->Size();
            } else {
                Log::Warning("[CatalogSync][CACHE] Size query failed; loading continues unchanged.");
            }
        }
        size.Release();
    }
    run.cacheCheckMs = run.Elapsed() - cacheStart;
    if (profileCatalogSync) {
        Log::Info(QString("[CatalogSync][CACHE] Unique keys=%1 | Missing download before load=%2 | Check=%3 s")
                      .arg(ToText(run.uniqueKeysCount),
                           run.cacheMissingBytes < 0 ? QString("UNKNOWN") : MiB(run.cacheMissingBytes),
                           Seconds(run.cacheCheckMs)));
    }
}

// Fetches missing data before the assets are loaded, with progress in bytes. It is optional work:
// if the download cannot start or fails, a warning is logged and LoadBatches requests the assets
// all the same.
Routine VelmCompanyRuntimeBridge::Predownload(SyncRun& run) {
    const qint64 downloadStart = run.Elapsed();
    const qint64 missing = run.cacheMissingBytes;
    ReportCatalogProgress(CatalogSyncStage::Downloading, 0, 0, 0, 0, missing);
    CatalogHandle download;
    try {
        download = run.source->DownloadDependencies(run.keys);
    } catch (const std::exception& error) {
        Log::Warning("[CatalogSync][DOWNLOAD] Could not start pre-download: " + QString::fromUtf8(error.what()));
    }
    while (download.IsValid() && !download.IsDone()) {
        // Until the handle reports a total of its own, the size from the query serves as the base
        // of the fraction.
        const qint64 total = download->TotalBytes() >= 1 ? download->TotalBytes() : missing;
        // Keeps the fraction between 0 and 1: 120 bytes reported against a total of 100 count as
        // 100, which gives 1.0.
        const qint64 downloaded = std::clamp<qint64>(download->DownloadedBytes(), 0, std::max<qint64>(total, 0));
        ReportCatalogProgress(CatalogSyncStage::Downloading, total < 1 ? 0.f : float(double(downloaded) / total), 0, 0,
                              downloaded, total);
        co_await NextFrame();
    }
    if (download.Succeeded()) {
        ReportCatalogProgress(CatalogSyncStage::Downloading, 1, 0, 0, missing, missing);
    } else {
        Log::Warning("[CatalogSync][DOWNLOAD] Pre-download failed. Falling back to normal asset loading.");
    }
    download.Release();
    run.downloadMs = run.Elapsed() - downloadStart;
    if (profileCatalogSync) Log::Info("[CatalogSync][DOWNLOAD] Pre-download elapsed=" + Seconds(run.downloadMs) + " s");
}

// Makes one request for each pick of a known category, repeated slugs included, since each pick is
// judged against its own category. Picks of unknown categories are left out of the requested
// count.
void VelmCompanyRuntimeBridge::BuildRequests(SyncRun& run) {
    run.candidate = std::make_shared<LocalCatalogManifestSO>();
    run.loadStart = run.Elapsed();
    for (const Pick& pick : run.picks) {
        const auto type = GetRemoteDescriptionType(pick.category);
        if (!type) continue;
        ++lastCatalogRequestedCount_;
        const QString slug = NormalizeSlug(pick.slug);
        if (slug.isEmpty()) {
            // A pick without a slug counts as requested and failed. It is recorded under a name
            // made from its category, so the result still shows as partial.
            run.Fail("<empty:" + pick.category + ">");
            Log::Warning("[CatalogRemote] Pick category=" + pick.category + " has no slug. Skipping.");
        } else {
            run.requests.push_back({pick, slug, *type});
        }
    }
    // A setting of 0 becomes 1, since a batch that may start no load would never advance through
    // the requests; 100 becomes 32.
    run.batchSize = std::clamp(catalogLoadBatchSize, 1, 32);
}

// For each batch it starts the loads, waits frame by frame until all have ended and then settles
// the requests in order. The batch size limits started loads, not requests: with a size of 2 and
// the slugs A, A, B, C, the first batch takes A, A and B and starts two loads.
Routine VelmCompanyRuntimeBridge::LoadBatches(SyncRun& run) {
    const int total = Count(run.requests);
    ReportCatalogProgress(CatalogSyncStage::Loading, 0, 0, total);
    while (run.nextRequest < total) {
        ++run.batchCount;
        const qint64 batchStart = run.Elapsed();
        // Points into run.requests, so that vector must not grow while batches are being worked
        // off.
        std::vector<const CatalogPickRequest*> batchRequests;
        CaseInsensitiveMap<CatalogBatchOperation> batchOperations;
        while (run.nextRequest < total && Count(batchOperations) < run.batchSize) {
            const CatalogPickRequest& request = run.requests[run.nextRequest++];
            batchRequests.push_back(&request);
            const QString key = Key(request.slug);
            // A slug that is settled or already loading in this batch gets no second load; its
            // request is judged further down from the shared result.
            if (run.IsLoaded(request.slug) || run.IsFailed(request.slug) || batchOperations.contains(key)) continue;
            try {
                CatalogHandle handle = run.source->LoadAsset(request.slug);
                // Keeps the handle beyond this batch, as batchOperations goes away with it. Commit
                // moves these handles to RuntimeHandles, and CloseRun releases any that are left.
                _pendingHandles.push_back(handle);
                if (profileCatalogSync && handle.IsDone()) ++run.immediateOperations;
                batchOperations[key] = {handle, run.Elapsed(), false};
            } catch (const std::exception& error) {
                Log::Warning("[CatalogRemote] Unable to request " + request.slug + ": " +
                             QString::fromUtf8(error.what()));
                run.Fail(request.slug);
            }
        }
        run.peakConcurrent = std::max(run.peakConcurrent, Count(batchOperations));
        // The number of requests settled by earlier batches: with 5 taken so far and 3 of them in
        // this batch, it is 2.
        const int batchStartIndex = run.nextRequest - Count(batchRequests);
        int lastReported = -1;
        for (;;) {
            bool unfinished = false;
            for (auto& [slug, operation] : batchOperations) {
                if (operation.handle.IsValid() && !operation.handle.IsDone()) {
                    unfinished = true;
                } else if (!std::exchange(operation.measured, true) && profileCatalogSync) {
                    ++run.loadOperations;
                    const qint64 duration = run.Elapsed() - operation.startedAtMs;
                    if (duration > run.slowestLoadMs) {
                        run.slowestLoadMs = duration;
                        run.slowestLoadSlug = slug;
                    }
                }
            }
            int finished = 0;
            // Counted by request and not by load, so repeated slugs and loads that could not start
            // also move the progress and it can reach the total.
            for (const CatalogPickRequest* request : batchRequests) {
                const auto operation = batchOperations.find(Key(request->slug));
                if (run.IsLoaded(request->slug) || run.IsFailed(request->slug) || operation == batchOperations.end() ||
                    !operation->second.handle.IsValid() || operation->second.handle.IsDone())
                    ++finished;
            }
            // Reports only when the number changes; starting from -1 lets the first pass report
            // even 0.
            if (const int completed = batchStartIndex + finished; completed != lastReported) {
                lastReported = completed;
                ReportCatalogProgress(CatalogSyncStage::Loading, total ? float(completed) / total : 1.f, completed,
                                      total);
            }
            // Left only after the report above, so the final count of the batch is not lost.
            if (!unfinished) break;
            ++run.waitFrames;
            co_await NextFrame();
        }
        for (const CatalogPickRequest* request : batchRequests) {
            const auto operation = batchOperations.find(Key(request->slug));
            if (operation != batchOperations.end() && !run.IsLoaded(request->slug) && !run.IsFailed(request->slug)) {
                // The first request of a slug takes its result; later ones of the same batch see it loaded.
                const CatalogHandle handle = operation->second.handle;
                // An asset has to pass three tests in turn: loaded with a known type, of the type
                // its category expects, and labelled like its slug. Failing one releases the
                // handle and marks the slug as failed for the rest of the run.
                if (!handle.Succeeded() || TypeOf(handle->Asset()) == std::nullopt) {
                    const QString why = handle.IsValid() ? handle->Error() : QString();
                    Log::Warning("[CatalogRemote] Unable to load " + request->slug + ". Skipping this pick." +
                                 (why.isEmpty() ? QString() : " " + why));
                    ForgetPending(handle);
                    run.Fail(request->slug);
                    continue;
                }
                const CatalogAsset asset = handle->Asset();
                if (TypeOf(asset) != request->expectedType) {
                    Log::Warning("[CatalogRemote] " + request->slug + ": expected " + TypeName(request->expectedType) +
                                 ", received " + TypeName(TypeOf(asset)) + ". Skipping.");
                    ForgetPending(handle);
                    run.Fail(request->slug);
                    continue;
                }
                // The mapping finds assets by label, so one labelled differently from its slug
                // would count as loaded and yet be missing from the lists.
                if (NormalizeSlug(LabelOf(asset)).compare(request->slug, Qt::CaseInsensitive) != 0) {
                    Log::Warning("[CatalogRemote] Address " + request->slug + " does not match asset label " +
                                 LabelOf(asset) + ". Skipping.");
                    ForgetPending(handle);
                    run.Fail(request->slug);
                    continue;
                }
                run.loaded[Key(request->slug)] = asset;
                AcceptLoaded(run, *request, asset);
                continue;
            }
            EvaluateRequest(run, *request);
        }
        ReportCatalogProgress(CatalogSyncStage::Loading, total ? float(run.nextRequest) / total : 1.f, run.nextRequest,
                              total);
        const qint64 batchMs = run.Elapsed() - batchStart;
        run.slowestBatchMs = std::max(run.slowestBatchMs, batchMs);
        if (profileCatalogSync) {
            Log::Info(QString("[CatalogSync][BATCH] %1 | Started=%2 | Processed=%3 | Elapsed=%4 s | Loaded so far=%5")
                          .arg(ToText(run.batchCount), ToText(Count(batchOperations)), ToText(Count(batchRequests)),
                               Seconds(batchMs), ToText(Count(run.successfulPicks))));
        }
    }
    run.loadMs = run.Elapsed() - run.loadStart;
    ReportCatalogProgress(CatalogSyncStage::Loading, 1, total, total);
    lastCatalogLoadedCount_ = Count(run.successfulPicks);
    if (profileCatalogSync) {
        // The first arg call fills %1 to %9 and the second the remaining %10 to %12.
        Log::Info(QString("[CatalogSync][LOAD DONE] Loaded=%1 | Failed slugs=%2 | Load=%3 s | Operations=%4 | "
                          "Already done at request=%5 | Slowest=%6 (%7 ms) | Batch size=%8 | Batches=%9 | "
                          "Peak concurrent=%10 | Wait frames=%11 | Slowest batch=%12 ms")
                      .arg(ToText(lastCatalogLoadedCount_), ToText(Count(run.failedInOrder)), Seconds(run.loadMs),
                           ToText(run.loadOperations), ToText(run.immediateOperations), run.slowestLoadSlug,
                           QString::number(run.slowestLoadMs), ToText(run.batchSize), ToText(run.batchCount))
                      .arg(ToText(run.peakConcurrent), ToText(run.waitFrames), QString::number(run.slowestBatchMs)));
    }
}

// A request whose slug an earlier request settled, in this batch or before it.
void VelmCompanyRuntimeBridge::EvaluateRequest(SyncRun& run, const CatalogPickRequest& request) {
    // The warning was logged when the slug failed, so repeats stay silent.
    if (run.IsFailed(request.slug)) return;
    const auto found = run.loaded.find(Key(request.slug));
    if (found == run.loaded.end()) {
        Log::Warning("[CatalogRemote] Missing load operation for " + request.slug + ". Skipping.");
        run.Fail(request.slug);
        return;
    }
    // The asset was accepted for an earlier pick, but this pick's category wants another type,
    // such as a slug loaded as a memorial and picked again as a material. The earlier pick and the
    // asset stay in the run.
    if (TypeOf(found->second) != request.expectedType) {
        Log::Warning("[CatalogRemote] " + request.slug + ": incompatible category " + request.pick.category +
                     ". Skipping.");
        run.Fail(request.slug);
        return;
    }
    AcceptLoaded(run, request, found->second);
}

// Offers the asset to all four lists; a cast that yields null is ignored, so it enters only the
// list of its own kind. The asset is stored once but the pick each time, so both a side and a
// center pick of one add reach the mapping.
void VelmCompanyRuntimeBridge::AcceptLoaded(SyncRun& run, const CatalogPickRequest& request,
                                            const CatalogAsset& asset) {
    const auto addOnce = [](auto& list, const auto& record) {
        if (record && std::find(list.begin(), list.end(), record) == list.end()) list.push_back(record);
    };
    addOnce(run.candidate->graves, AssetAs<GraveDescriptionSO>(asset));
    addOnce(run.candidate->memorials, AssetAs<MemorialDescriptionSO>(asset));
    addOnce(run.candidate->adds, AssetAs<AddDescriptionSO>(asset));
    addOnce(run.candidate->materials, AssetAs<MaterialDescriptionSO>(asset));
    run.successfulPicks.push_back(request.pick);
    // At least 1, since a setting of 0 would make the modulo below divide by zero.
    const int every = std::max(1, profileLogEveryProducts);
    if (profileCatalogSync && Count(run.successfulPicks) % every == 0) {
        Log::Info(QString("[CatalogSync][LOAD] %1/%2 loaded | Elapsed=%3 s")
                      .arg(ToText(Count(run.successfulPicks)), ToText(Count(run.picks)),
                           Seconds(run.Elapsed() - run.loadStart)));
    }
}

// Takes the handle off the pending list as well as releasing it, so Commit does not keep it and
// CloseRun does not release it again. The release works on a copy because the parameter is const.
void VelmCompanyRuntimeBridge::ForgetPending(const CatalogHandle& handle) {
    std::erase_if(_pendingHandles, [&](const CatalogHandle& pending) { return pending.SameAs(handle); });
    CatalogHandle(handle).Release();
}

// Checks that everything the snapshot relied on still holds. The order matters: run.session is not
// null after a successful snapshot, so if the current session has gone, the comparison fails
// before anything is read through the pointer.
bool VelmCompanyRuntimeBridge::ContextUnchanged(const SyncRun& run) const {
    const VelmAuthSession* session = VelmAuthSession::Current();
    return !VelmRuntimeMode::IsStandalone() && catalogSource == run.sourceMode && session == run.session &&
           session->GetPicks() == run.originalPicks && session->HasAccessLoaded() && _selectedCompany == run.holder &&
           run.runtime->allowBackendRuntimeOverwrite;
}

// Maps onto a copy of the company first, so a failure while mapping leaves the active one as it
// was. The result flags are set only when the guarded block reports success; otherwise the run
// closes as failed.
void VelmCompanyRuntimeBridge::Commit(SyncRun& run) {
    ReportCatalogProgress(CatalogSyncStage::Preparing, 0, lastCatalogLoadedCount_, lastCatalogRequestedCount_);
    const bool committed = Log::Guarded([&] {
        QElapsedTimer phase;
        phase.start();
        run.staged = std::make_unique<CompanyScriptableObject>(*run.runtime);
        // ApplyRuntimeCatalogs takes its manifest from localCatalog, so the candidate has to be in
        // place for the call; CloseRun restores the previous one.
        localCatalog = run.candidate;
        ApplyRuntimeCatalogs(run.staged.get(), run.successfulPicks);
        run.mappingMs = phase.restart();
        if (profileCatalogSync)
            Log::Info("[CatalogSync][MAP] Staging Company mapping=" + QString::number(run.mappingMs) + " ms");
        CommitRuntimeCatalogs(*run.runtime, *run.staged);
        run.commitMs = phase.restart();
        if (profileCatalogSync)
            Log::Info("[CatalogSync][COMMIT] Active Company commit=" + QString::number(run.commitMs) + " ms");
        VelmRuntimeContext::SelectedCompany = run.holder;
        // The new handles are kept before the old ones go, so products that both catalogs share stay loaded.
        std::vector<CatalogHandle> previous;
        if (auto kept = RuntimeHandles.extract(run.runtime)) previous = std::move(kept.mapped());
        // The exchange leaves _pendingHandles empty, so the release in CloseRun does not reach the
        // handles just kept.
        RuntimeHandles[run.runtime] = std::exchange(_pendingHandles, {});
        ReleaseHandles(previous);
        run.handlesMs = phase.elapsed();
        if (profileCatalogSync)
            Log::Info("[CatalogSync][HANDLES] Preserve new / release old=" + QString::number(run.handlesMs) + " ms");
    });
    if (!committed) return;
    lastCatalogApplySucceeded_ = true;
    lastCatalogApplyPartial_ = !run.failedInOrder.isEmpty();
    // The failed number counts picks, not slugs: three picks of one failing slug add 3 here, while
    // the list of failed slugs holds it once.
    Log::Info(QString("[CatalogRemote] Sync complete | Picks: %1 | Loaded: %2 | Failed: %3 | Partial: %4")
                  .arg(ToText(lastCatalogRequestedCount_), ToText(lastCatalogLoadedCount_),
                       ToText(lastCatalogRequestedCount_ - lastCatalogLoadedCount_), ToText(lastCatalogApplyPartial_)));
}

// Called by the closing guard after success, refusal or an aborted wait alike. Handles still
// pending at this point belong to a run that was not applied, so they are released.
void VelmCompanyRuntimeBridge::CloseRun(SyncRun& run) {
    localCatalog = run.previousCatalog;
    run.candidate.reset();
    run.staged.reset();
    ReleaseHandles(_pendingHandles);
    // Lowered before the final report, so whoever handles that report no longer finds a sync
    // running.
    _catalogLoading = false;
    ReportCatalogProgress(lastCatalogApplySucceeded_ ? CatalogSyncStage::Complete : CatalogSyncStage::Failed, 1,
                          lastCatalogLoadedCount_, lastCatalogRequestedCount_, 0, 0, lastCatalogApplyPartial_);
    if (profileCatalogSync) LogSummary(run);
}

// The batch size is clamped again from the setting because a run cut short before BuildRequests
// has not filled in its own value yet.
void VelmCompanyRuntimeBridge::LogSummary(const SyncRun& run) const {
    const QString outcome = !lastCatalogApplySucceeded_ ? "NOT APPLIED"
                            : lastCatalogApplyPartial_  ? "PARTIAL"
                                                        : "SUCCESS";
    const QString cache = run.cacheMissingBytes < 0   ? "unknown"
                          : run.cacheMissingBytes > 0 ? "download needed"
                                                      : "cached";
    Log::Info(
        QString("[CatalogSync][SUMMARY] %1 | TOTAL=%2 s | Snapshot=%3 ms | Remote refresh=%4 s | Cache query=%5 s "
                "(%6) | Pre-download=%7 s | Asset loading=%8 s | Mapping=%9 ms")
            .arg(outcome, Seconds(run.Elapsed()), QString::number(run.snapshotMs), Seconds(run.refreshMs),
                 Seconds(run.cacheCheckMs), cache, Seconds(run.downloadMs), Seconds(run.loadMs),
                 QString::number(run.mappingMs)) +
        QString(" | Commit=%1 ms | Handles=%2 ms | Batch size=%3 | Requested=%4 | Loaded=%5")
            .arg(QString::number(run.commitMs), QString::number(run.handlesMs),
                 ToText(std::clamp(catalogLoadBatchSize, 1, 32)), ToText(lastCatalogRequestedCount_),
                 ToText(lastCatalogLoadedCount_)));
}

}  // namespace velmora
