#pragma once

#include <map>
#include <set>

#include "accounts/BackendConfig.h"
#include "accounts/VelmAuthSession.h"
#include "catalog/CatalogAsset.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "menu/RemoteCatalogSource.h"
#include "platform/Lists.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Event.h"
#include "platform/ui/Graphics.h"

namespace velmora {

class ThemeManager;

/// Turns the products picked for the signed-in user into the company's catalog lists, and loads the inscription
/// catalog, both from the remote content; before that it brings in the company's branding from the access record
/// (language, inquiry addresses, colours, the customer logo). A component of the menu scene.
///
/// A synchronisation loads the picked descriptions in batches, maps them onto a copy of the company and commits that
/// copy's lists in one step, so the company is never seen half filled. One that loads nothing, or during which the
/// session, its picks or the company changed, commits nothing: the last valid catalog stays. The content handles that
/// keep a committed catalog loaded are static, per company, and outlive the scene; new ones are kept before the old
/// ones are released, so a product that both catalogs share is never dropped in between.
class VelmCompanyRuntimeBridge : public Component {
public:
    enum class CatalogSourceMode { LocalManifest = 0, RemoteContent = 1 };
    enum class CatalogSyncStage {
        Checking = 0,
        Downloading = 1,
        Loading = 2,
        Preparing = 3,
        Complete = 4,
        Failed = 5,
        LettoraChecking = 6,
        LettoraDownloading = 7,
        LettoraLoading = 8,
        LettoraComplete = 9,
        LettoraFailed = 10
    };
    static QString StageName(CatalogSyncStage stage);

    struct CatalogSyncProgressInfo {
        CatalogSyncStage Stage = CatalogSyncStage::Checking;
        /// 0 to 1.
        float Progress = 0;
        /// Products finished and products to load.
        int Completed = 0, Total = 0;
        qint64 DownloadedBytes = 0, TotalBytes = 0;
        /// The finished synchronisation left at least one pick out.
        bool Partial = false;
    };

    struct CatalogPickRequest {
        BackendAccessClient::PickDto pick;
        /// Normalised; the content address.
        QString slug;
        DescriptionType expectedType;
    };

    // Pick categories.
    static constexpr auto CatGraveSingle = "grave_single";
    static constexpr auto CatGraveDouble = "grave_double";
    static constexpr auto CatGraveUrn = "grave_urn";
    static constexpr auto CatMemorialSingle = "memorial";
    static constexpr auto CatMemorialDouble = "memorial_double";
    static constexpr auto CatMemorialUrn = "memorial_urn";
    static constexpr auto CatAddSide = "add_side";
    static constexpr auto CatAddCenter = "add_center";
    static constexpr auto CatMaterial = "material_main";

    enum class MemorialProfileType { Single = 0, DoubleGrave = 1, Urn = 2, UrnAlternative = 3 };

    // Settings, set by the scene.
    CatalogSourceMode catalogSource = CatalogSourceMode::LocalManifest;
    CompanyPtr _selectedCompany;
    QString lettoraCatalogAddress = "Lettora_Runtime";
    /// Where the local-manifest source looks descriptions up. Not stored with the scene; a remote run lends it the
    /// manifest of what it loaded.
    std::shared_ptr<LocalCatalogManifestSO> localCatalog;
    /// Entries always placed ahead of the picked ones.
    std::shared_ptr<RuntimeFixedCatalogSO> runtimeFixedCatalog;
    bool logDebug = true;
    BackendConfigPtr backendConfig;
    /// Shows the customer logo; QML sizes it backendLogoMaxHeight high at the logo's aspect.
    Ref<Image> backendLogoRawImage;
    float backendLogoMaxHeight = 225;
    float backendLogoFadeDuration = 0.35f;
    Ref<ThemeManager> themeManager;
    bool profileCatalogSync = true;
    /// A progress line every so many loaded products; at least 1.
    int profileLogEveryProducts = 100;
    /// Loads started together; 1 to 32 when used.
    int catalogLoadBatchSize = 16;
    /// Download what is missing in one go, with byte progress, before loading.
    bool predownloadRemoteBundles = true;

    /// With one progress record; the menu's progress display listens.
    Event<CatalogSyncProgressInfo> CatalogSyncProgressChanged;

    // Branding.
    /// Language, inquiry addresses, colours and, when asked, the customer logo from the session's access record; the
    /// theme is applied on every path, also when the rest is skipped.
    void ApplyBaseSettings(bool applyLogo);
    void Apply() { ApplyBaseSettings(true); }
    /// The company language and the app locale from the backend or the user's choice (SettingsManager).
    void ApplyLanguage();
    /// The customer logo's size in UI units once one is shown, else empty.
    QSizeF BackendLogoSize() const { return backendLogoSize_; }
    bool IsLoadingLogo() const { return logoRoutine_.IsRunning(); }

    // Synchronisation.
    /// One synchronisation; the outcome is in the results below. With updateRemoteCatalog the content index is
    /// refreshed first. A second call while one runs waits for it and leaves its results alone.
    Routine ApplyRuntimeCatalogsFromSessionRoutine(bool updateRemoteCatalog);
    bool LastCatalogApplySucceeded() const { return lastCatalogApplySucceeded_; }
    bool LastCatalogApplyPartial() const { return lastCatalogApplyPartial_; }
    int LastCatalogRequestedCount() const { return lastCatalogRequestedCount_; }
    int LastCatalogLoadedCount() const { return lastCatalogLoadedCount_; }
    /// The slugs left out, or "<empty:category>" for a pick without one.
    const QStringList& LastCatalogFailedSlugs() const { return _lastCatalogFailedSlugs; }

    /// Empties the company's runtime lists and releases the handles that kept them, when the company allows it.
    static void ClearBackendCatalogRuntime(CompanyScriptableObject* company);
    static void ReleaseHandles(std::vector<CatalogHandle>& handles);
    /// Every kept handle, and the active inscription catalog.
    static void ReleaseAllRemoteHandles();
    /// Once before the first scene: releases what is kept and arms the release at quit.
    static void ResetRemoteHandles();
    /// How many handles keep the company's committed catalog loaded.
    static int RuntimeHandleCount(const CompanyScriptableObject* company);

    // Mapping of picks onto a company.
    /// The local-manifest synchronisation; true without a change in standalone mode.
    bool ApplyRuntimeCatalogsFromSession();
    bool LoadLocalCatalog();
    /// Fills the company's twenty lists from the picks and localCatalog.
    void ApplyRuntimeCatalogs(CompanyScriptableObject* company, const VelmAuthSession::Picks& picks);
    static void CommitRuntimeCatalogs(CompanyScriptableObject& target, const CompanyScriptableObject& source);
    /// Trimmed, with every space removed; the content address and the key by which labels match.
    static QString NormalizeSlug(const QString& slug);
    static std::optional<DescriptionType> GetRemoteDescriptionType(const QString& category);
    static bool IsUsablePick(const BackendAccessClient::PickDto* pick, const QString& category);
    static bool HasActivePickCategory(const VelmAuthSession::Picks& picks, const QString& category);

    // Inscription catalog.
    /// Loads the inscription catalog for the holder when it has none, or again with forceReload; the outcome is in
    /// LastLettoraLoadSucceeded. A failed load keeps the one before.
    Routine LoadLettoraCatalogRoutine(bool updateRemoteCatalog, bool forceReload);
    bool LastLettoraLoadSucceeded() const { return lastLettoraLoadSucceeded_; }
    static bool HasLoadedLettoraFor(const SelectedCompanyScriptableObject* selector);
    /// Checks the content host for a newer index and takes it; failures are only logged.
    Routine RefreshRemoteCatalogRoutine();

    // Developer probe.
    /// Loads every active pick one at a time and logs which load with the right type; changes nothing.
    void TestRemoteContentFromPicks();
    Routine TestRemoteContentFromPicksRoutine();
    struct ProbeCounts {
        int requested = 0, successful = 0, failed = 0;
    };
    const ProbeCounts& LastProbeCounts() const { return probeCounts_; }

protected:
    void OnDestroy() override;

private:
    void ApplyEmails();
    void ApplyColors();
    void ApplyLogo();
    void ApplyLocalization(QString code);
    Routine LoadLogo(QString path);
    void ShowLogo(const TexturePtr& logo);
    void ApplyTheme();
    void Debug(const QString& line) const;

    struct SyncRun;
    struct CatalogBatchOperation {
        CatalogHandle handle;
        qint64 startedAtMs = 0;
        bool measured = false;
    };

    void ReportCatalogProgress(CatalogSyncStage stage, float progress, int completed = 0, int total = 0,
                               qint64 downloadedBytes = 0, qint64 totalBytes = 0, bool partial = false);
    void ResetResults();
    bool SnapshotRemote(SyncRun& run);
    Routine QueryMissingBytes(SyncRun& run);
    Routine Predownload(SyncRun& run);
    void BuildRequests(SyncRun& run);
    Routine LoadBatches(SyncRun& run);
    void EvaluateRequest(SyncRun& run, const CatalogPickRequest& request);
    void AcceptLoaded(SyncRun& run, const CatalogPickRequest& request, const CatalogAsset& asset);
    bool ContextUnchanged(const SyncRun& run) const;
    void Commit(SyncRun& run);
    void CloseRun(SyncRun& run);
    void ForgetPending(const CatalogHandle& handle);
    void LogSummary(const SyncRun& run) const;

    Routine DownloadLettora(qint64 missingBytes);
    void ActivateLettora(const std::shared_ptr<CompanyLettoraDescriptionSO>& loaded);

    bool lastCatalogApplySucceeded_ = false, lastCatalogApplyPartial_ = false;
    int lastCatalogRequestedCount_ = 0, lastCatalogLoadedCount_ = 0;
    QStringList _lastCatalogFailedSlugs;
    bool _catalogLoading = false;
    std::vector<CatalogHandle> _pendingHandles;

    bool lastLettoraLoadSucceeded_ = false;
    bool _lettoraLoading = false;
    CatalogHandle _pendingLettoraHandle;

    ProbeCounts probeCounts_;
    RoutineHandle logoRoutine_;
    QSizeF backendLogoSize_;

    static inline std::map<const CompanyScriptableObject*, std::vector<CatalogHandle>> RuntimeHandles;
    static inline CatalogHandle _activeLettoraHandle;
    static inline std::shared_ptr<CompanyLettoraDescriptionSO> _activeLettoraInstance;
    static inline std::weak_ptr<SelectedCompanyScriptableObject> _activeLettoraSelector;
};

/// Whether a product, by its category and name, is among the signed-in user's active picks. Nothing calls it yet.
struct PickFilter {
    static inline QString _displayName;
    /// "<br>" becomes a space and every white space goes; letter case stays.
    static QString Normalize(const QString& value);
    static bool IsOwnedActive(const QString& category, const QString& name);

private:
    static inline bool _dbgLogged = false;
};

}  // namespace velmora
