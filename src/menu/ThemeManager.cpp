/*
 * Resets a standalone company to its default colours, then copies its palette into the buttons
 * below the themed parents; a second component tints single images once, at Start. Both read the
 * company through _selectedCompany and do nothing without one.
 */
#include "menu/ThemeManager.h"

#include "common/VelmRuntimeMode.h"

namespace velmora {

void ThemeManager::Start() {
    if (_selectedCompany && VelmRuntimeMode::IsStandalone()) {
        CompanyScriptableObject& company = _selectedCompany->CurrentCompany();
        // The reset comes before ApplyTheme, which reads these colours. An empty DefaultEmail
        // leaves Email as it is.
        company.ColorMain = company.DefaultColor;
        company.ColorSecondary = company.DefaultColor;
        if (!company.DefaultEmail.isEmpty()) company.Email = company.DefaultEmail;
    }
    ApplyTheme();
}

void ThemeManager::ApplyTheme() {
    if (!_selectedCompany) return;
    const CompanyScriptableObject& company = _selectedCompany->CurrentCompany();
    normalColor = company.ColorNormal;
    selectedColor = company.ColorMain;
    for (const Ref<Object>& parent : themedParents) {
        if (!parent) continue;
        for (Button* button : parent->GetAllInChildren<Button>(Search::IncludeInactive)) {
            // The tag counts on the button's own object; a tagged ancestor does not exclude the
            // buttons below it.
            if (button->Owner().tag == kExcludeTag) continue;
            ColorBlock colors = button->Colors();
            colors.normalColor = company.ColorNormal;
            colors.highlightedColor = company.ColorMain;
            colors.pressedColor = company.ColorSecondary;
            colors.selectedColor = company.ColorNormal;
            button->SetColors(colors);
        }
    }
}

void NonSelectableButtonsManager::Start() {
    if (!_selectedCompany) return;
    for (const Ref<Image>& image : nonSelectableButtons) {
        if (image) image->SetColor(_selectedCompany->CurrentCompany().ColorSprite);
    }
}

}  // namespace velmora
