/*
 * Keeps the books on the handles that hold remote content loaded, and passes progress on to
 * listeners. Committed handles sit in a static map by company and outlive the component; pending
 * ones belong to the component and go with it. Content is detached from the company or holder
 * before the handles that kept it are released.
 */
#include "menu/VelmCompanyRuntimeBridge.h"

#include <QCoreApplication>

namespace velmora {

QString VelmCompanyRuntimeBridge::StageName(CatalogSyncStage stage) {
    // The order must follow the numbers of CatalogSyncStage: LettoraChecking is 6 and so the
    // seventh name. A value outside the list, such as 11, gives "Unknown".
    static const std::array names{"Checking",       "Downloading",     "Loading",         "Preparing",
                                  "Complete",       "Failed",          "LettoraChecking", "LettoraDownloading",
                                  "LettoraLoading", "LettoraComplete", "LettoraFailed"};
    const auto index = static_cast<size_t>(stage);
    return index < names.size() ? names[index] : "Unknown";
}

void VelmCompanyRuntimeBridge::ReportCatalogProgress(CatalogSyncStage stage, float progress, int completed, int total,
                                                     qint64 downloadedBytes, qint64 totalBytes, bool partial) {
    if (!CatalogSyncProgressChanged.IsHeard()) return;
    // The event logs a listener that throws and goes on with the others.
    CatalogSyncProgressChanged(
        {stage, std::clamp(progress, 0.f, 1.f), completed, total, downloadedBytes, totalBytes, partial});
}

void VelmCompanyRuntimeBridge::ClearBackendCatalogRuntime(CompanyScriptableObject* company) {
    if (!company || !company->allowBackendRuntimeOverwrite) return;
    company->ClearBackendRuntimeCatalogs();
    // extract takes the entry out of the map, so no empty list stays behind for the company; one
    // without an entry releases nothing.
    if (auto kept = RuntimeHandles.extract(company)) ReleaseHandles(kept.mapped());
}

void VelmCompanyRuntimeBridge::ReleaseHandles(std::vector<CatalogHandle>& handles) {
    for (CatalogHandle& handle : handles) handle.Release();
    handles.clear();
}

void VelmCompanyRuntimeBridge::ReleaseAllRemoteHandles() {
    for (auto& [company, handles] : RuntimeHandles) ReleaseHandles(handles);
    RuntimeHandles.clear();
    if (!_activeLettoraInstance && !_activeLettoraHandle.IsValid()) return;
    if (const auto selector = _activeLettoraSelector.lock()) selector->SetRuntimeLettoraDescription(nullptr);
    _activeLettoraInstance.reset();
    _activeLettoraHandle.Release();
    _activeLettoraHandle = {};
    _activeLettoraSelector.reset();
}

void VelmCompanyRuntimeBridge::ResetRemoteHandles() {
    ReleaseAllRemoteHandles();
    static QMetaObject::Connection atQuit;
    if (auto* app = QCoreApplication::instance()) {
        // The connection is static, so a repeated reset replaces it rather than adding a second
        // release at quit. On the first call it is still empty and disconnect does nothing.
        QObject::disconnect(atQuit);
        atQuit = QObject::connect(app, &QCoreApplication::aboutToQuit, &ReleaseAllRemoteHandles);
    }
}

int VelmCompanyRuntimeBridge::RuntimeHandleCount(const CompanyScriptableObject* company) {
    const auto found = RuntimeHandles.find(company);
    return found == RuntimeHandles.end() ? 0 : Count(found->second);
}

void VelmCompanyRuntimeBridge::OnDestroy() {
    ReleaseHandles(_pendingHandles);
    _pendingLettoraHandle.Release();
    _pendingLettoraHandle = {};
}

}  // namespace velmora
