#pragma once

#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/scene/Component.h"

namespace velmora {

/// Selects the app language from the company's language when its scene starts.
class LocalizationPreloader : public Component {
public:
    /// A table to preload, which this program never needs to.
    QString stringTableToPreload = "Mail_Body";
    CompanyPtr _selectedCompany;
    QString fallbackLocale = "sk";

    void SwitchAppLocalization(const QString& language);
    /// Selects the available locale that matches a language name or code.
    static Routine SwitchAppLocalizationRoutine(QString language);
    static QString NormalizeLocaleCode(const QString& text);
    /// Empty when no available locale matches.
    static QString FindLocaleByCode(const QString& code);

protected:
    void Start() override;

private:
    Routine Preload();
};

}  // namespace velmora
