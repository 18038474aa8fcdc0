#pragma once

#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace velmora {

/// Paints the company's colours into the buttons under its parents. Its colours are public: the panels that tint a
/// button while they are open read them.
class ThemeManager : public Component {
public:
    static constexpr auto kExcludeTag = "ExcludeFromTheme";

    CompanyPtr _selectedCompany;
    std::vector<Ref<Object>> themedParents;
    Color normalColor = kWhite;
    Color selectedColor = kWhite;

    /// Every button below the parents, inactive ones too and those tagged kExcludeTag aside, takes normal =
    /// ColorNormal, highlighted = ColorMain, pressed = ColorSecondary, selected = ColorNormal; the rest of its
    /// colour block stays.
    void ApplyTheme();

protected:
    /// Standalone, the colours and inquiry addresses go back to the company's defaults, so that nothing of an
    /// earlier session shows.
    void Start() override;
};

/// Tints the images of a few plain buttons with the company's ColorSprite.
class NonSelectableButtonsManager : public Component {
public:
    CompanyPtr _selectedCompany;
    std::vector<Ref<Image>> nonSelectableButtons;

protected:
    void Start() override;
};

}  // namespace velmora
