/*
 * Chooses the app language at scene start from the company's language, or from the fallback when
 * that is blank. The work runs as a routine that normalises the text, looks for a matching locale
 * and selects it; the static routine can also be awaited without an instance.
 */
#include "menu/LocalizationPreloader.h"

#include "menu/Branding.h"
#include "platform/locale/Localization.h"

namespace velmora {

void LocalizationPreloader::Start() { StartRoutine(Preload()); }

Routine LocalizationPreloader::Preload() {
    const QString lang = _selectedCompany ? _selectedCompany->CurrentCompany().lang : QString();
    co_await SwitchAppLocalizationRoutine(lang.trimmed().isEmpty() ? fallbackLocale : lang);
    Log::Info("Localization preload skipped (not WebGL).");
}

void LocalizationPreloader::SwitchAppLocalization(const QString& language) {
    StartRoutine(SwitchAppLocalizationRoutine(language));
}

// The text is taken by value because a routine keeps its own copy of such a parameter, while a
// reference could outlive the caller's string.
Routine LocalizationPreloader::SwitchAppLocalizationRoutine(QString language) {
    if (language.trimmed().isEmpty()) {
        Log::Warning("[Localization] Locale flag is empty.");
        co_return;
    }
    const QString code = NormalizeLocaleCode(language);
    // The string tables are compiled in, so the localization system is ready before the first scene.
    const QString locale = FindLocaleByCode(code);
    // With no match the locale selected before stays; the fallback is not tried here.
    if (locale.isEmpty()) {
        Log::Warning("[Localization] Locale not found for code: " + code);
    } else if (Localization::SelectedLocale() == locale) {
        Log::Info("[Localization] Locale already selected: " + locale);
    } else {
        Localization::SelectLocale(locale);
        Log::Info("[Localization] Switched locale to: " + locale);
    }
}

QString LocalizationPreloader::NormalizeLocaleCode(const QString& text) { return Branding::NormalizeLocaleCode(text); }

QString LocalizationPreloader::FindLocaleByCode(const QString& code) {
    return Branding::FindLocaleByCode(code, Localization::kLocales);
}

}  // namespace velmora
