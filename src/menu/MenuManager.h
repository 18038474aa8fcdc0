#pragma once

#include <QPointer>

#include "accounts/VelmAccessRefresher.h"
#include "accounts/VelmAuthSession.h"
#include "common/ButtonTextColorChanger.h"
#include "menu/VelmCompanyRuntimeBridge.h"

namespace velmora {

/// The controller of the menu scene. Behind a full-screen overlay it refreshes the access record, applies the
/// branding, synchronises the runtime catalog of the user's picks when this session has none yet and loads the
/// inscription catalog when the company lacks it, showing progress and, for a while, a failed stage; then it fades
/// the overlay out. Its three category buttons enter the 3D scene with a single, double or urn grave once the
/// catalogs can serve that kind.
///
/// The record of which session, user and company the runtime catalog belongs to is static: it survives the round
/// trip to the 3D scene, so that coming back with the same session skips the synchronisation.
class MenuManager : public Component {
public:
    using Stage = VelmCompanyRuntimeBridge::CatalogSyncStage;
    using ProgressInfo = VelmCompanyRuntimeBridge::CatalogSyncProgressInfo;

    static constexpr auto MessagesTable = "User_Messages";
    static constexpr int kCategoryCount = 3;

    CompanyPtr _selectedCompany;
    Ref<VelmAccessRefresher> accessRefresher;
    Ref<VelmCompanyRuntimeBridge> runtimeBridge;
    /// The controls of backend mode, the Sync button among them.
    Ref<Object> backendMenu;
    Ref<Object> standaloneLogos, sessionLogo;
    Ref<Image> _imageLogoRECT, _imageLogoSQR;
    Ref<Object> logoRect, logoSquare;
    std::array<Ref<Image>, kCategoryCount> menuItemImages;
    std::array<Ref<Button>, kCategoryCount> menuItemButtons;
    std::array<Ref<ButtonTextColorChanger>, kCategoryCount> menuItemChangers;
    Ref<Label> copyrightTextField;
    QString copyrightText;
    QString channel;
    /// Its parent object is the message panel.
    Ref<Label> messageText;
    /// With a fader group.
    Ref<Object> panelOverlay;
    Ref<Object> catalogProgressRoot;
    /// Its fill amount is the progress, 0 to 1.
    Ref<Slider> catalogProgressFill;
    Ref<Label> catalogProgressTitle, catalogProgressDetails;
    float errorMessageHoldSeconds = 5;

    void SelectType(int kind);
    void SetPressedVisual(int kind);
    /// The Sync button.
    void RefreshAndApplyPicks();
    void ReturnToLoginScreen();
    void SelectScene(const QString& scene);
    void ApplyBackEndMenu(bool shown);
    void ShowMessageLocalized(const QString& key);
    /// A start-up sequence or a scene load is under way.
    bool IsBusy() const { return _runtimeSyncRunning || _isLoadingScene || sceneLoading_; }

    /// Before any scene loads.
    static void ResetCatalogSyncTracking() { InvalidateCatalogSync(); }
    static void InvalidateCatalogSync();
    bool HasCatalogForCurrentSession() const;
    void RememberCurrentCatalog();
    bool HasAvailableCatalogForType(int kind) const;
    static bool HasCompatibleUrnCatalog(const CompanyScriptableObject& company);

    /// The English text of a stage's title, and its key in the messages table.
    static QString StageKey(Stage stage, bool partial);
    static QString StageFallback(Stage stage, bool partial);
    void HandleCatalogSyncProgress(const ProgressInfo& info);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine MenuInitSequence(bool forceCatalogSync, bool initialEntry);
    void EnterType(int kind);
    void Refuse(int kind, const QString& key);
    void LoadSceneCovered(const QString& scene);
    void SetCategoriesInteractable(bool interactable);
    void ApplyLogoMode();
    void ResetProgressDisplay();
    void PrepareCatalogProgressLocalization();
    QString GetCatalogProgressTranslation(const QString& key, const QString& fallback) const;
    Routine ShowMessageLocalizedRoutine(QString key);
    void ShowMessage(const QString& text, bool shown);
    CompanyScriptableObject* Company() const {
        return _selectedCompany ? &_selectedCompany->CurrentCompany() : nullptr;
    }

    static inline bool _catalogInitialized = false;
    static inline QPointer<VelmAuthSession> _catalogSession;
    static inline QString _catalogUserId;
    /// The holder, whose company asset the record names.
    static inline std::weak_ptr<SelectedCompanyScriptableObject> _catalogRuntime;

    bool _catalogProgressTableLoaded = false;
    bool _hasCatalogProgressStage = false;
    Stage _catalogProgressStage = Stage::Checking;
    bool _catalogProgressPartial = false;
    QString _catalogProgressStageTitle, _catalogProgressProducts, _catalogProgressFailedDetails;
    bool _isLoadingScene = false;
    bool _runtimeSyncRunning = false;
    bool sceneLoading_ = false;
    RoutineHandle messageRoutine_;
};

}  // namespace velmora
