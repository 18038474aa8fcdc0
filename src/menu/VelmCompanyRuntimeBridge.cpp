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

void VelmCompanyRuntimeBridge::ClearBackendCatalogRuntime(CompanyScriptableObject* company) {
    if (!company || !company->allowBackendRuntimeOverwrite) return;
    company->ClearBackendRuntimeCatalogs();
}

bool VelmCompanyRuntimeBridge::HasLoadedLettoraFor(const CompanyPtr& holder) {
    if (!holder) return false;
    if (VelmRuntimeMode::IsStandalone()) return holder->HasSerializedLettoraDescription();
    return false;
}

// Standalone, the company's own catalog is the catalog. Remote content loads the picks in backend mode.
Routine VelmCompanyRuntimeBridge::ApplyRuntimeCatalogsFromSessionRoutine(bool) {
    LastCatalogApplySucceeded = LastCatalogApplyPartial = false;
    LastCatalogRequestedCount = LastCatalogLoadedCount = 0;
    LastCatalogFailedSlugs.clear();
    if (VelmRuntimeMode::IsStandalone()) {
        LastCatalogApplySucceeded = true;
        co_return;
    }
    ReportCatalogProgress(CatalogSyncStage::Checking, 0);
    Log::Warning("[CatalogRemote] Remote content is not available.");
    ReportCatalogProgress(CatalogSyncStage::Failed, 0);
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
    if (VelmRuntimeMode::IsStandalone() && _selectedCompany->HasSerializedLettoraDescription()) {
        LastLettoraLoadSucceeded = true;
        ReportCatalogProgress(CatalogSyncStage::LettoraComplete, 1);
        co_return;
    }
    Log::Error("[LettoraRemote] Catalog asset unavailable: " + lettoraCatalogAddress);
    ReportCatalogProgress(CatalogSyncStage::LettoraFailed, 0);
}

}  // namespace velmora
