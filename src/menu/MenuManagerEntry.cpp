/*
 * Decides whether a pressed category may enter the 3D scene. The choice is written to the
 * Builder's static state first, then the inscription catalog and the models for that kind are
 * checked. A refusal shows a message and frees the menu again; an acceptance fades the overlay in
 * and loads the scene, with the menu busy from then on.
 */
#include "builder/Builder.h"
#include "common/UIAnimations.h"
#include "common/VelmRuntimeMode.h"
#include "menu/MenuManager.h"
#include "platform/scene/Runtime.h"

namespace velmora {

void MenuManager::SelectType(int kind) {
    if (IsBusy()) return;
    EnterType(kind);
}

// Runs to its end within the frame: the guard only keeps a second press of the same frame out.
void MenuManager::EnterType(int kind) {
    _isLoadingScene = true;
    // These writes stay when the entry is refused.
    Builder::GraveType = kind;
    Builder::SetGraveType2(0);
    Builder::MemorialType = kind;
    Builder::MemorialType2 = 0;
    CompanyScriptableObject* company = Company();
    // Only ever raised here: a company without the setting leaves firstRun as it was.
    if (company && company->resetMaterialsEverytime) Builder::firstRun = true;

    // Standalone mode needs a current Lettora description in the holder; backend mode needs the
    // bridge and a catalog loaded for this holder.
    const bool hasLettora =
        VelmRuntimeMode::IsStandalone()
            ? _selectedCompany && _selectedCompany->CurrentLettoraDescription()
            : runtimeBridge && VelmCompanyRuntimeBridge::HasLoadedLettoraFor(_selectedCompany.get());
    if (!hasLettora) {
        Log::Warning("[MenuManager] Lettora catalog unavailable. Sync before entering 3D.");
        Refuse(kind, "Menu_Lettora_Unavailable");
        return;
    }
    if (!HasAvailableCatalogForType(kind)) {
        Log::Warning(
            QString("[MenuManager] Category %1 unavailable: required models or MaterialsMain missing.").arg(kind));
        Refuse(kind, "Menu_Category_Unavailable");
        return;
    }
    // LoadSceneCovered raises sceneLoading_ at once, so IsBusy stays true past this line.
    _isLoadingScene = false;
    // The company cannot be null here, as HasAvailableCatalogForType has already refused that
    // case.
    LoadSceneCovered(company->scene_3D);
}

void MenuManager::Refuse(int kind, const QString& key) {
    _isLoadingScene = false;
    // The range is checked because SelectType passes on any number, and an unknown kind ends here
    // through the default case of the catalog check.
    if (kind >= 0 && kind < kCategoryCount && menuItemChangers[kind]) menuItemChangers[kind]->OnAppError(true);
    ShowMessageLocalized(key);
    // Drops the selection so that the refused card does not stay the selected object.
    if (EventSystem::Current()) EventSystem::SetSelected(nullptr);
}

// The overlay blocks input while it fades in, and nothing else of the menu runs meanwhile.
void MenuManager::LoadSceneCovered(const QString& scene) {
    sceneLoading_ = true;
    UIAnimations::FadeOverlay(panelOverlay, true, false, 0.5f, [scene] { Runtime::Get().LoadScene(scene); });
}

void MenuManager::SetPressedVisual(int kind) {
    const CompanyScriptableObject* company = Company();
    if (!company || kind < 0 || kind >= kCategoryCount || !menuItemImages[kind]) return;
    const std::array hovers{company->menuItem_1_Hover, company->menuItem_2_Hover, company->menuItem_3_Hover};
    if (hovers[kind]) menuItemImages[kind]->SetSprite(hovers[kind]);
}

// Each kind needs graves and memorials of its own, and all of them need MaterialsMain, so that is
// checked first.
bool MenuManager::HasAvailableCatalogForType(int kind) const {
    const CompanyScriptableObject* company = Company();
    if (!company) return false;
    if (company->MaterialsMain().empty()) {
        Log::Warning("[MenuManager] Cannot enter 3D scene: MaterialsMain is empty.");
        return false;
    }
    switch (kind) {
        case kSingleGrave: return !company->GraveSingle().empty() && !company->Memorials().empty();
        case kDoubleGrave: return !company->GraveDouble().empty() && !company->MemorialsDouble().empty();
        case kUrnGrave:
            return !company->GraveUrn().empty() && !company->MemorialsUrn().empty() &&
                   HasCompatibleUrnCatalog(*company);
        default: return false;
    }
}

// Every urn grave must have at least one memorial that fits; a single grave without one closes the
// whole category. With memorials 2 and 4, a grave of 3 fails; with 2 and 10 it passes. Null graves
// are skipped, and an empty list returns true, so the caller tests for emptiness first.
bool MenuManager::HasCompatibleUrnCatalog(const CompanyScriptableObject& company) {
    constexpr int kFitsAll = 10;
    for (const auto& grave : company.GraveUrn()) {
        if (!grave) continue;
        const bool fits =
            std::any_of(company.MemorialsUrn().begin(), company.MemorialsUrn().end(), [&grave](const auto& memorial) {
                return memorial &&
                       (grave->socketCompatibility == kFitsAll || memorial->memorialCompatibility == kFitsAll ||
                        grave->socketCompatibility == memorial->memorialCompatibility);
            });
        if (!fits) {
            Log::Warning("[MenuManager] Urn category unavailable. No compatible memorial for grave " + grave->Label +
                         " / socketCompatibility=" + QString::number(grave->socketCompatibility));
            return false;
        }
    }
    return true;
}

}  // namespace velmora
