#pragma once

#include "accounts/BackendConfig.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Event.h"
#include "platform/ui/Graphics.h"

namespace velmora {

class ThemeManager;

/// The menu's link between the signed-in user's access record and the company asset: it brings in the company's
/// branding from the backend (language, inquiry addresses, colours, the customer logo), synchronises the picked
/// products into the company's runtime catalogs and loads the inscription catalog, reporting progress on the way.
///
/// The company asset outlives every scene, so everything that this component writes into it stays after the menu
/// goes; a logo download or a synchronisation cut short with the scene leaves nothing half written.
class VelmCompanyRuntimeBridge : public Component {
public:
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
        LettoraFailed = 10,
    };
    /// What the progress display shows; the progress is clamped to 0..1 when the record is made.
    struct CatalogSyncProgressInfo {
        CatalogSyncStage Stage = CatalogSyncStage::Checking;
        float Progress = 0;
        int Completed = 0;
        int Total = 0;
        qint64 DownloadedBytes = 0;
        qint64 TotalBytes = 0;
        bool Partial = false;
    };
    /// The name of a stage, as the keys of its texts use it.
    static QString StageName(CatalogSyncStage stage);

    CompanyPtr _selectedCompany;
    BackendConfigPtr backendConfig;
    /// Shows the customer logo; QML sizes it backendLogoMaxHeight high at the logo's aspect.
    Ref<Image> backendLogoRawImage;
    float backendLogoMaxHeight = 225;
    float backendLogoFadeDuration = 0.35f;
    Ref<ThemeManager> themeManager;
    bool logDebug = true;
    QString lettoraCatalogAddress = "Lettora_Runtime";

    Event<const CatalogSyncProgressInfo&> CatalogSyncProgressChanged;

    /// Language, inquiry addresses, colours and, when asked, the customer logo from the session's access record; the
    /// theme is applied on every path, also when the rest is skipped.
    void ApplyBaseSettings(bool applyLogo);
    void Apply() { ApplyBaseSettings(true); }
    /// The company language and the app locale from the backend or the user's choice (SettingsManager).
    void ApplyLanguage();
    /// The customer logo's size in UI units once one is shown, else empty.
    QSizeF BackendLogoSize() const { return backendLogoSize_; }
    bool IsLoadingLogo() const { return logoRoutine_.IsRunning(); }

    /// One synchronisation of the picks into the company's runtime catalogs; read the results below afterwards.
    Routine ApplyRuntimeCatalogsFromSessionRoutine(bool updateRemoteCatalog);
    bool LastCatalogApplySucceeded = false;
    bool LastCatalogApplyPartial = false;
    int LastCatalogRequestedCount = 0;
    int LastCatalogLoadedCount = 0;
    QStringList LastCatalogFailedSlugs;

    /// The inscription catalog of the company; read LastLettoraLoadSucceeded afterwards.
    Routine LoadLettoraCatalogRoutine(bool updateRemoteCatalog, bool forceReload);
    bool LastLettoraLoadSucceeded = false;
    /// In standalone mode, whether the holder has a catalog of its own; else whether the loaded one is its current.
    static bool HasLoadedLettoraFor(const CompanyPtr& holder);

    /// Empties the company's backend catalog lists, when it allows that, and releases what kept them loaded.
    static void ClearBackendCatalogRuntime(CompanyScriptableObject* company);

    /// Trimmed, with every space removed: the content address of a pick and the key by which labels match.
    static QString NormalizeSlug(const QString& slug);

protected:
    void ReportCatalogProgress(CatalogSyncStage stage, float progress, int completed = 0, int total = 0,
                               qint64 downloadedBytes = 0, qint64 totalBytes = 0, bool partial = false);

private:
    void ApplyEmails();
    void ApplyColors();
    void ApplyLogo();
    void ApplyLocalization(QString code);
    Routine LoadLogo(QString path);
    void ShowLogo(const TexturePtr& logo);
    void ApplyTheme();
    void Debug(const QString& line) const;

    RoutineHandle logoRoutine_;
    QSizeF backendLogoSize_;
};

}  // namespace velmora
