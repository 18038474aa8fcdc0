/*
 * Runs the menu scene's start-up and its Sync button through one routine, MenuInitSequence, which
 * refreshes access, applies settings, loads the two catalogs and finally uncovers the menu. The
 * order matters: the access refresh decides whether the model catalog may be fetched, and the
 * settings come before the progress texts are looked up. Actions that leave the menu ask IsBusy
 * first, so they do not cut into a running sequence. A static record of session, user and company
 * holder tells whether the catalog in memory still belongs to the current user.
 */
#include "menu/MenuManager.h"

#include "common/UIAnimations.h"
#include "common/VelmRuntimeMode.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "inscription/state/LettoraCache.h"
#include "menu/SettingsManager.h"
#include "platform/assets/Texture.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void MenuManager::Awake() {
    // A missing preference counts as 1, so the suffix appears only when 0 is stored.
    channel = Preferences::GetInt(SettingsManager::BackendChannelKey, 1) == 0 ? " | DEV" : "";
    CompanyScriptableObject* company = Company();
    if (!company) {
        Log::Warning("[MenuManager] Selected company or current company missing.");
        return;
    }
    ShowMessage({}, false);
    const std::array normals{company->menuItem_1_Normal, company->menuItem_2_Normal, company->menuItem_3_Normal};
    const std::array hovers{company->menuItem_1_Hover, company->menuItem_2_Hover, company->menuItem_3_Hover};
    for (int k = 0; k < kCategoryCount; ++k) {
        if (menuItemImages[k] && normals[k]) menuItemImages[k]->SetSprite(normals[k]);
        // The card shows its hover picture while the pointer is on it, while it is pressed and while it is chosen.
        if (menuItemButtons[k] && hovers[k]) menuItemButtons[k]->SetSpriteStates({hovers[k], hovers[k], hovers[k], {}});
    }
    // With the version 2.1 and the DEV channel the ending is " | v.2.1 | DEV".
    if (copyrightTextField) copyrightTextField->SetText(copyrightText + " | v." + company->AppVersion + channel);
    // These two are static and would otherwise carry their values over from the last visit to the
    // 3D scene.
    LettoraCache::returnToLettoraMode = false;
    LettoraPlacementManager::lastPlusState = true;
}

void MenuManager::Start() {
    if (!Company()) return;
    ResetProgressDisplay();
    // The overlay stays as the scene left it: there is no fade-in on the first entry.
    if (panelOverlay) panelOverlay->SetActive(true);
    StartRoutine(MenuInitSequence(false, true));
}

void MenuManager::OnEnable() {
    if (runtimeBridge)
        runtimeBridge->CatalogSyncProgressChanged.Subscribe(
            *this, [this](ProgressInfo info) { HandleCatalogSyncProgress(info); });
}

void MenuManager::OnDisable() {
    if (runtimeBridge) runtimeBridge->CatalogSyncProgressChanged.Unsubscribe(*this);
}

// Start passes (false, true), the Sync button (true, false). The first entry skips the fade-in
// because the overlay already covers the scene; a forced run loads the catalogs even when the
// record is still valid.
Routine MenuManager::MenuInitSequence(bool forceCatalogSync, bool initialEntry) {
    if (_runtimeSyncRunning) co_return;
    const BusyScope running(_runtimeSyncRunning);
    // The destructor puts the display and the buttons back however the routine ends. Declared
    // after the busy scope, it runs before that scope ends, so the menu still counts as busy while
    // this happens.
    struct Closing {
        MenuManager& menu;
        ~Closing() {
            menu.ResetProgressDisplay();
            menu.SetCategoriesInteractable(true);
        }
    } closing{*this};
    ResetProgressDisplay();
    SetCategoriesInteractable(false);

    if (!initialEntry) {
        // The flag is shared with the callback, which may still write to it after the routine's
        // own frame is gone.
        const auto opaque = std::make_shared<bool>(false);
        UIAnimations::FadeOverlay(panelOverlay, true, false, kFadeSeconds, [opaque] { *opaque = true; });
        co_await Until([opaque] { return *opaque; });
    }

    bool modelCatalogFailed = false, lettoraCatalogFailed = false, modelRemoteRefreshAttempted = false;
    const bool isStandalone = VelmRuntimeMode::IsStandalone();
    bool refreshSucceeded = false;
    if (!isStandalone) {
        // The runtime catalog of another session or user goes before anything else.
        if (!HasCatalogForCurrentSession()) {
            // This clears the company of the remembered holder; the next call clears the current
            // one, which may be another or may never have been recorded.
            InvalidateCatalogSync();
            VelmCompanyRuntimeBridge::ClearBackendCatalogRuntime(Company());
        }
        VelmAuthSession* session = VelmAuthSession::Current();
        if (session && session->IsAuthenticated() && accessRefresher) {
            co_await accessRefresher->RefreshAccessRoutine();
            // The Ref is tested again after the wait, since the component may have gone while the
            // routine was suspended.
            refreshSucceeded = accessRefresher && accessRefresher->LastRefreshSucceeded();
            if (!refreshSucceeded)
                Log::Warning("[MenuManager] Session refresh failed. Keeping last valid runtime data.");
        } else {
            Log::Warning("[MenuManager] Session/access refresher unavailable. Skipping catalog synchronization.");
        }
        // A record that is still set passed the check above, so a mismatch now means the refresh
        // ended or changed the session or its user.
        if (_catalogInitialized && !HasCatalogForCurrentSession()) {
            InvalidateCatalogSync();
            VelmCompanyRuntimeBridge::ClearBackendCatalogRuntime(Company());
        }
    }

    if (runtimeBridge) {
        // Applied even after a failed refresh, so the menu still gets its settings; standalone
        // mode passes false.
        runtimeBridge->ApplyBaseSettings(!isStandalone);
    } else {
        Log::Warning("[MenuManager] Runtime Bridge missing. Base settings not applied.");
    }

    // Standalone mode never enters here. Without force, a record that matches the session saves
    // the synchronisation on the way back from the 3D scene.
    if (!isStandalone && (forceCatalogSync || !HasCatalogForCurrentSession())) {
        if (refreshSucceeded && runtimeBridge) {
            PrepareCatalogProgressLocalization();
            modelRemoteRefreshAttempted = true;
            co_await runtimeBridge->ApplyRuntimeCatalogsFromSessionRoutine(true);
            if (runtimeBridge && runtimeBridge->LastCatalogApplySucceeded()) {
                // A partial catalog is remembered too, so later entries do not fetch it again
                // until Sync forces it.
                RememberCurrentCatalog();
                if (runtimeBridge->LastCatalogApplyPartial())
                    Log::Warning(QString("[MenuManager] Catalog partially synchronized: %1/%2 picks. Check missing "
                                         "slugs in Bridge log.")
                                     .arg(runtimeBridge->LastCatalogLoadedCount())
                                     .arg(runtimeBridge->LastCatalogRequestedCount()));
            } else {
                // Only an attempt that failed sets this. The postponed case below leaves it false,
                // so it shows no failed stage and does not hold the overlay.
                modelCatalogFailed = true;
                Log::Warning("[MenuManager] Catalog update failed. Last runtime data remain unchanged.");
            }
        } else {
            Log::Warning(
                "[MenuManager] Catalog synchronization postponed: no successful backend session refresh or "
                "bridge.");
        }
    }

    // Standalone mode loads this catalog as well. The bridge's first argument is true only when
    // the model step above made no remote attempt in this run.
    if (runtimeBridge && (forceCatalogSync || !VelmCompanyRuntimeBridge::HasLoadedLettoraFor(_selectedCompany.get()))) {
        if (!_catalogProgressTableLoaded) PrepareCatalogProgressLocalization();
        co_await runtimeBridge->LoadLettoraCatalogRoutine(!modelRemoteRefreshAttempted, forceCatalogSync);
        if (runtimeBridge && !runtimeBridge->LastLettoraLoadSucceeded()) {
            lettoraCatalogFailed = true;
            Log::Warning(
                "[MenuManager] Lettora catalog could not be refreshed. Last valid data, if any, are "
                "preserved.");
        }
    }

    ApplyLogoMode();
    ApplyBackEndMenu(!isStandalone);

    if ((modelCatalogFailed || lettoraCatalogFailed) && panelOverlay && catalogProgressRoot) {
        // When both catalogs failed, only the Lettora failure is shown, for
        // errorMessageHoldSeconds (5 by default).
        HandleCatalogSyncProgress({.Stage = lettoraCatalogFailed ? Stage::LettoraFailed : Stage::Failed});
        co_await RealSeconds(errorMessageHoldSeconds);
    }

    if (panelOverlay) {
        // The callback comes when the fade-out begins; the overlay then fades on by itself.
        const auto fading = std::make_shared<bool>(false);
        UIAnimations::FadeOverlay(panelOverlay, false, true, kFadeSeconds, [fading] { *fading = true; });
        // The wait ends as the fade-out begins, so the routine finishes and the category buttons
        // work again while the overlay is still fading.
        co_await Until([fading] { return *fading; });
    }
}

void MenuManager::RefreshAndApplyPicks() {
    if (IsBusy()) return;
    StartRoutine(MenuInitSequence(true, false));
}

void MenuManager::ReturnToLoginScreen() {
    CompanyScriptableObject* company = Company();
    if (IsBusy() || !company) return;
    InvalidateCatalogSync();
    // InvalidateCatalogSync clears only a recorded holder; this also covers a company that was
    // never recorded.
    if (!VelmRuntimeMode::IsStandalone()) VelmCompanyRuntimeBridge::ClearBackendCatalogRuntime(company);
    Runtime::Get().LoadScene(company->loginScene.isEmpty() ? "Login" : company->loginScene);
}

void MenuManager::SelectScene(const QString& scene) {
    if (IsBusy()) return;
    Runtime::Get().LoadScene(scene);
}

void MenuManager::ApplyBackEndMenu(bool shown) {
    if (backendMenu) backendMenu->SetActive(shown);
}

void MenuManager::ApplyLogoMode() {
    const bool standalone = VelmRuntimeMode::IsStandalone();
    if (standaloneLogos) standaloneLogos->SetActive(standalone);
    if (sessionLogo) sessionLogo->SetActive(!standalone);
    const CompanyScriptableObject* company = Company();
    if (!standalone || !company || !company->Logo) return;
    const QSize size = company->Logo->Pixels().size();
    // Any picture that is not exactly square uses the rectangular slot: 512 x 512 is square, while
    // 512 x 500 and 300 x 600 are not.
    const bool wide = size.width() != size.height();
    Image* image = wide ? _imageLogoRECT.Get() : _imageLogoSQR.Get();
    if (image) image->SetSprite(company->Logo);
    if (logoRect) logoRect->SetActive(wide);
    if (logoSquare) logoSquare->SetActive(!wide);
}

void MenuManager::SetCategoriesInteractable(bool interactable) {
    for (const Ref<Button>& button : menuItemButtons) {
        if (button) button->SetInteractable(interactable);
    }
}

// The catalog record.

void MenuManager::InvalidateCatalogSync() {
    // The holder is held weakly: once it is gone there is nothing to clear, and the record alone
    // is reset.
    if (const CompanyPtr holder = _catalogRuntime.lock(); holder && !VelmRuntimeMode::IsStandalone())
        VelmCompanyRuntimeBridge::ClearBackendCatalogRuntime(&holder->CurrentCompany());
    _catalogInitialized = false;
    _catalogSession = nullptr;
    _catalogUserId.clear();
    _catalogRuntime.reset();
}

// Both the session object and the user id must match, because one session object could come to
// serve another user. A deleted session turns the stored pointer null, which cannot equal the live
// one.
bool MenuManager::HasCatalogForCurrentSession() const {
    const VelmAuthSession* session = VelmAuthSession::Current();
    return _catalogInitialized && session && session->IsAuthenticated() && session == _catalogSession &&
           session->UserId() == _catalogUserId && _selectedCompany && _catalogRuntime.lock() == _selectedCompany;
}

void MenuManager::RememberCurrentCatalog() {
    VelmAuthSession* session = VelmAuthSession::Current();
    // Without a signed-in session the earlier record is left as it is.
    if (!session || !session->IsAuthenticated()) return;
    _catalogSession = session;
    _catalogUserId = session->UserId();
    _catalogRuntime = _selectedCompany;
    _catalogInitialized = _selectedCompany != nullptr;
}

}  // namespace velmora
