/*
 * Loads each distinct product of the session's picks from remote content, one after another, and
 * compares the type received with the type its category calls for. Counts are kept in
 * probeCounts_, each result is logged, and a total closes the run. Each handle is released after
 * its check, and no company catalog is changed.
 */
#include "common/VelmRuntimeMode.h"
#include "menu/VelmCompanyRuntimeBridge.h"

namespace velmora {

// The developer command of the settings' developer views. The app has no edit mode, so it always runs.
void VelmCompanyRuntimeBridge::TestRemoteContentFromPicks() { StartRoutine(TestRemoteContentFromPicksRoutine()); }

Routine VelmCompanyRuntimeBridge::TestRemoteContentFromPicksRoutine() {
    if (VelmRuntimeMode::IsStandalone()) {
        Log::Warning("[CatalogRemote] Standalone mode. Test skipped.");
        co_return;
    }
    const VelmAuthSession* session = VelmAuthSession::Current();
    RemoteCatalogSource* source = RemoteCatalogSource::Current();
    if (!session || !session->HasAccessLoaded() || !session->GetPicks()) {
        Log::Error("[CatalogRemote] Backend picks are not available.");
        co_return;
    }
    if (!source) {
        Log::Error("[CatalogRemote] Remote content unavailable.");
        co_return;
    }
    // The picks as they were at the start, since a reload of the access record replaces the list.
    const VelmAuthSession::PicksPtr picks = session->GetPicks();
    // Reset only after the checks above, so a run that stops early leaves the previous counts in
    // place.
    probeCounts_ = {};
    std::set<QString> loadedSlugs;
    Log::Info(QString("[CatalogRemote] TEST START | Picks: %1").arg(ToText(Count(*picks))));
    for (const BackendAccessClient::PickDto& pick : *picks) {
        const auto expectedType = GetRemoteDescriptionType(pick.category);
        const QString slug = NormalizeSlug(pick.slug);
        // The insert stands last, so a pick that is inactive or of unknown category does not use
        // up its slug. A slug picked under two categories is tested once, against the category met
        // first.
        if (!pick.active || slug.isEmpty() || !expectedType || !loadedSlugs.insert(slug.toLower()).second) continue;
        ++probeCounts_.requested;
        Log::Info("[CatalogRemote] Loading " + slug + " (" + pick.category + ")");
        CatalogHandle handle;
        QString error;
        try {
            handle = source->LoadAsset(slug);
            // A handle that turns invalid ends the wait too, as it might never report being done.
            co_await Until([&handle] { return !handle.IsValid() || handle.IsDone(); });
            if (!handle.Succeeded()) error = handle.IsValid() ? handle->Error() : QString("the load was released");
        } catch (const std::exception& exception) {
            error = QString::fromUtf8(exception.what());
        }
        // The type is empty after an error and also when the asset is of no known kind; the second
        // case is logged as "no result".
        const auto type = error.isEmpty() ? TypeOf(handle->Asset()) : std::nullopt;
        if (!type) {
            ++probeCounts_.failed;
            Log::Error("[CatalogRemote] FAILED " + slug + ": " + (error.isEmpty() ? QString("no result") : error));
        } else if (type == expectedType) {
            ++probeCounts_.successful;
            Log::Info("[CatalogRemote] SUCCESS " + slug + " → " + TypeName(type));
        } else {
            ++probeCounts_.failed;
            Log::Error("[CatalogRemote] WRONG TYPE " + slug + ": expected " + TypeName(expectedType) + ", received " +
                       TypeName(type));
        }
        handle.Release();
    }
    Log::Info(QString("[CatalogRemote] TEST COMPLETE | Requested: %1 | Success: %2 | Failed: %3")
                  .arg(ToText(probeCounts_.requested), ToText(probeCounts_.successful), ToText(probeCounts_.failed)));
}

}  // namespace velmora
