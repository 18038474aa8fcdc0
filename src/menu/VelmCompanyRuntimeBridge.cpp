#include "menu/VelmCompanyRuntimeBridge.h"

#include "common/VelmRuntimeMode.h"

namespace velmora {

QString VelmCompanyRuntimeBridge::StageName(CatalogSyncStage stage) {
    static const std::array<const char*, 11> names{
        "Checking",        "Downloading",        "Loading",        "Preparing",       "Complete",     "Failed",
        "LettoraChecking", "LettoraDownloading", "LettoraLoading", "LettoraComplete", "LettoraFailed"};
    return names.at(static_cast<size_t>(stage));
}

QString VelmCompanyRuntimeBridge::NormalizeSlug(const QString& slug) { return slug.trimmed().remove(' '); }

void VelmCompanyRuntimeBridge::ReportCatalogProgress(CatalogSyncStage stage, float progress, int completed, int total,
                                                     qint64 downloadedBytes, qint64 totalBytes, bool partial) {
    if (!CatalogSyncProgressChanged.IsHeard()) return;
    CatalogSyncProgressChanged(
        {stage, std::clamp(progress, 0.0f, 1.0f), completed, total, downloadedBytes, totalBytes, partial});
}

// Until the picks come as remote content, the company's built-in catalog serves every session, so there is nothing
// of a session's to clear, and the built-in inscription catalog is the loaded one.
void VelmCompanyRuntimeBridge::ClearBackendCatalogRuntime(CompanyScriptableObject*) {}

bool VelmCompanyRuntimeBridge::HasLoadedLettoraFor(const CompanyPtr& holder) {
    return holder && holder->HasSerializedLettoraDescription();
}

Routine VelmCompanyRuntimeBridge::ApplyRuntimeCatalogsFromSessionRoutine(bool) {
    LastCatalogApplySucceeded = LastCatalogApplyPartial = false;
    LastCatalogRequestedCount = LastCatalogLoadedCount = 0;
    LastCatalogFailedSlugs.clear();
    LastCatalogApplySucceeded = true;
    if (VelmRuntimeMode::IsStandalone()) co_return;
    ReportCatalogProgress(CatalogSyncStage::Checking, 0);
    ReportCatalogProgress(CatalogSyncStage::Complete, 1);
}

Routine VelmCompanyRuntimeBridge::LoadLettoraCatalogRoutine(bool, bool forceReload) {
    LastLettoraLoadSucceeded = false;
    if (!_selectedCompany) {
        Log::Error("[LettoraRemote] SelectedCompany missing.");
        ReportCatalogProgress(CatalogSyncStage::LettoraFailed, 0);
        co_return;
    }
    if (!forceReload && HasLoadedLettoraFor(_selectedCompany)) {
        LastLettoraLoadSucceeded = true;
        co_return;
    }
    ReportCatalogProgress(CatalogSyncStage::LettoraChecking, 0);
    if (_selectedCompany->HasSerializedLettoraDescription()) {
        LastLettoraLoadSucceeded = true;
        ReportCatalogProgress(CatalogSyncStage::LettoraComplete, 1);
        co_return;
    }
    Log::Error("[LettoraRemote] Catalog asset unavailable: " + lettoraCatalogAddress);
    ReportCatalogProgress(CatalogSyncStage::LettoraFailed, 0);
}

}  // namespace velmora
