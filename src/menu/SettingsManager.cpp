/*
 * Keeps the settings panel, the stored preferences and the running app in step. Choices are read
 * from the preferences, held in statics, the selected company or the backend config, and copied
 * into the controls by RefreshControls; a user's change travels back through the handlers, which
 * store it and then apply it. LoadLanguageSettings has to run before anything reads the language,
 * while Awake sets up the company before Start wires the controls. The footer is built in two
 * steps, links first and version after, and is rebuilt when the locale changes.
 */
#include "menu/SettingsManager.h"

#include "accounts/VelmAuthSession.h"
#include "common/StaticMethods.h"
#include "common/VelmRuntimeMode.h"
#include "menu/Branding.h"
#include "menu/ThemeManager.h"
#include "menu/VelmCompanyRuntimeBridge.h"
#include "platform/device/Preferences.h"
#include "platform/device/SystemEvents.h"
#include "platform/locale/Localization.h"
#include "platform/scene/Runtime.h"

namespace velmora {

// With nothing stored, the language is automatic and the manual choice is "en". A stored value
// other than 1 means manual.
void SettingsManager::LoadLanguageSettings() {
    useBackendLanguage = Preferences::GetInt(UseBackendLanguageKey, 1) == 1;
    selectedLanguage = Preferences::GetString(SelectedLanguageKey, "en");
}

// The returned numbers are positions in LanguageCodes and LanguageNames, so the three must change
// together. Case and outer spaces do not matter, and country codes are accepted because
// BackendLanguage() may return a country: " CZ " becomes "cz" and gives 1, while "de" gives 2,
// English.
int SettingsManager::LanguageIndex(const QString& code) {
    const QString normal = code.trimmed().toLower();
    if (normal == "sk" || normal == "sk-sk") return 0;
    if (normal == "cs" || normal == "cz" || normal == "cs-cz") return 1;
    if (normal == "pl" || normal == "pl-pl") return 3;
    return 2;
}

// An index outside the list, such as -1, gives "en".
QString SettingsManager::LanguageCode(int index) { return LanguageCodes.value(index, "en"); }

// The text is returned as the session holds it, neither trimmed nor lowered; LanguageIndex() does
// that when a list position is needed.
QString SettingsManager::BackendLanguage() {
    const VelmAuthSession* session = VelmAuthSession::Current();
    if (!session) return "en";
    if (!session->Language().trimmed().isEmpty()) return session->Language();
    if (!session->Country().trimmed().isEmpty()) return session->Country();
    return "en";
}

// The stored channel is an index into ChannelNames, so 0 is Development and shows the developer
// items; with nothing stored it counts as 1, Production. The narrow paving is on unless something
// other than 1 was stored.
void SettingsManager::Awake() {
    // The company's debug switch shows them from the start; the run mode has woken before, in the scene's basics.
    ShowDeveloperItems(Preferences::GetInt(BackendChannelKey, 1) == 0 || VelmRuntimeMode::showDebugSettings());
    // The part handlers read the switch when they build the paving.
    if (_selectedCompany)
        _selectedCompany->CurrentCompany().useNarrowPaving = Preferences::GetInt(UseNarrowPavingKey, 1) == 1;
}

void SettingsManager::Start() {
    if (languageDropdown) {
        languageDropdown->SetOptions(LanguageNames);
        languageDropdown->onValueChanged.Subscribe(*this, &SettingsManager::OnLanguageChanged);
    }
    if (applicationChannel) {
        applicationChannel->SetOptions(ChannelNames);
        applicationChannel->onValueChanged.Subscribe(*this, &SettingsManager::OnApplicationChannelChanged);
    }
    if (useBackendLanguageToggle)
        useBackendLanguageToggle->onValueChanged.Subscribe(*this, &SettingsManager::OnUseBackendLanguageChanged);
    if (useNarrowPaving) useNarrowPaving->onValueChanged.Subscribe(*this, &SettingsManager::OnUseNarrowPavingChanged);
    // The privacy link's caption follows the language.
    Localization::localeChanged.Subscribe(*this, [this] { UpdateLinks(); });
    UpdateLinks();

    // Without a panelRoot this deactivates the component's own object, as Panel() falls back to
    // it.
    Panel().SetActive(false);
    if (panelOverlay) panelOverlay->SetActive(false);
    ShowConfirmButtons(false);
    RefreshControls();
}

// The values are written with Notify::No so that showing the current state is not taken for a
// user's choice, which would store it again and apply it.
void SettingsManager::RefreshControls() {
    if (useBackendLanguageToggle) useBackendLanguageToggle->SetOn(useBackendLanguage, Notify::No);
    if (useNarrowPaving && _selectedCompany)
        useNarrowPaving->SetOn(_selectedCompany->CurrentCompany().useNarrowPaving, Notify::No);
    if (languageDropdown) {
        // The list is locked while the language is automatic, yet still shows the language in use:
        // a session with no language and the country "SK" selects index 0.
        languageDropdown->SetInteractable(!useBackendLanguage);
        languageDropdown->SetValue(LanguageIndex(useBackendLanguage ? BackendLanguage() : selectedLanguage),
                                   Notify::No);
    }
    if (applicationChannel && backendConfig)
        applicationChannel->SetValue(static_cast<int>(backendConfig->backendChannel), Notify::No);
}

void SettingsManager::ShowDeveloperItems(bool shown) {
    for (const Ref<Object>& item : developerItems) {
        if (item) item->SetActive(shown);
    }
}

void SettingsManager::ShowConfirmButtons(bool shown) {
    for (Button* button : {deleteConfirmButton.Get(), deleteCancelButton.Get()}) {
        if (button) button->Owner().SetActive(shown);
    }
}

void SettingsManager::TintButton(Button* button, bool selected) {
    if (!button || !themeManager) return;
    StaticMethods::SetButtonSpriteColor(button, selected ? themeManager->selectedColor : themeManager->normalColor);
}

bool SettingsManager::IsOpen() const { return panelRoot ? panelRoot->IsActiveSelf() : Owner().IsActiveSelf(); }

// The panel is activated before its controls are refreshed, and listeners of OpenSettings are told
// after both.
void SettingsManager::Open() {
    Panel().SetActive(true);
    RefreshControls();
    OpenSettings();
    TintButton(SettingsButton, true);
    Log::Info("[Settings] Open - UseAutomaticLanguage=" + ToText(useBackendLanguage) +
              " BackendLanguage=" + BackendLanguage() + " SelectedLanguage=" + selectedLanguage);
}

void SettingsManager::Close() {
    // An active overlay means a deletion is being confirmed or carried out, so the panel stays
    // open, and Toggle() cannot close it either.
    if (panelOverlay && panelOverlay->IsActiveSelf()) return;
    Panel().SetActive(false);
    TintButton(SettingsButton, false);
}

void SettingsManager::Toggle() {
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
    EventSystem::SetSelected(nullptr);
}

void SettingsManager::SetSettingsButtonInteractable(bool interactable) {
    if (SettingsButton) SettingsButton->SetInteractable(interactable);
}

// Switching to manual applies the language at once; switching to automatic leaves that to
// RefreshBackendLanguage(), which may first have to ask the backend.
void SettingsManager::OnUseBackendLanguageChanged(bool on) {
    // The manual choice starts from the language in use.
    if (useBackendLanguage && !on) {
        // Taken over just when automatic mode is really left, so a repeated "off" keeps the user's
        // own choice. With the session language "pl", the list stays on index 3 and can now be
        // changed.
        selectedLanguage = BackendLanguage();
        Preferences::SetString(SelectedLanguageKey, selectedLanguage);
    }
    useBackendLanguage = on;
    Preferences::SetInt(UseBackendLanguageKey, on ? 1 : 0);
    Preferences::Save();
    if (on) {
        StartRoutine(RefreshBackendLanguage());
    } else {
        RefreshControls();
        ApplyLanguage();
    }
}

// Standalone mode, a missing refresher and a session that is not signed in skip the request. A
// failed refresh is no reason to stop: the language the session still holds is applied.
Routine SettingsManager::RefreshBackendLanguage() {
    VelmAuthSession* session = VelmAuthSession::Current();
    if (!VelmRuntimeMode::IsStandalone() && accessRefresher && session && session->IsAuthenticated()) {
        co_await accessRefresher->RefreshAccessRoutine();
        if (!accessRefresher->LastRefreshSucceeded())
            Log::Warning("[SettingsManager] Backend language refresh failed. Using last valid language.");
    }
    // The user may have switched back to manual during the wait; that handler has then already
    // refreshed the controls and applied the chosen language.
    if (useBackendLanguage) {
        RefreshControls();
        ApplyLanguage();
    }
}

void SettingsManager::ApplyLanguage() {
    if (runtimeBridge) runtimeBridge->ApplyLanguage();
}

void SettingsManager::OnLanguageChanged(int index) {
    // In automatic mode the backend decides, so a value from the list must not overwrite the
    // stored manual choice.
    if (useBackendLanguage) return;
    selectedLanguage = LanguageCode(index);
    Preferences::SetString(SelectedLanguageKey, selectedLanguage);
    Preferences::Save();
    ApplyLanguage();
}

// Without a selected company the change is neither applied nor stored. Otherwise it goes both to
// the company, for the running app, and to the preferences, from which Awake() restores it.
void SettingsManager::OnUseNarrowPavingChanged(bool on) {
    if (!_selectedCompany) return;
    _selectedCompany->CurrentCompany().useNarrowPaving = on;
    Preferences::SetInt(UseNarrowPavingKey, on ? 1 : 0);
    Preferences::Save();
}

void SettingsManager::OnApplicationChannelChanged(int index) {
    // Picking the channel already in use must not sign the user out, which a real change does
    // below.
    if (!backendConfig || index == static_cast<int>(backendConfig->backendChannel)) return;
    backendConfig->backendChannel = static_cast<BackendConfig::BackendChannel>(index);
    Preferences::SetInt(BackendChannelKey, index);
    Preferences::Save();
    Log::Info("[Settings] Backend channel changed to: " + BackendConfig::ChannelName(backendConfig->backendChannel));
    Log::Info("[Settings] API URL: " + backendConfig->apiBaseUrl());
    // The session belongs to the previous channel, so it is cleared before the login scene loads.
    if (VelmAuthSession* session = VelmAuthSession::Current()) session->Clear();
    Runtime::Get().LoadScene(loginSceneName);
}

void SettingsManager::OnVersionClicked() {
    const double now = Time().realTime;
    // A press within the window of the last one continues the row, a later one starts again at 1.
    // With a window of 0.6, presses at 10.0, 10.5 and 11.0 count 1, 2, 3, and one at 12.0 counts
    // 1. The far negative start time makes the first press ever count 1.
    _developerTapCount = now - _lastDeveloperTapTime <= developerTapWindow ? _developerTapCount + 1 : 1;
    _lastDeveloperTapTime = now;
    if (_developerTapCount >= developerTapCount) {
        ShowDeveloperItems(true);
        _developerTapCount = 0;
    }
}

// Writes the links anew before UpdateBuildVersion() runs, because that method appends to whatever
// the label holds; a locale change would otherwise add a second version. The two href ids are
// those that openLink() matches.
void SettingsManager::UpdateLinks() {
    if (!settingsLinks || !settingsLinks->links) return;
    const QString privacy = Localization::LookupOr(SettingsTable, "Settings_PrivacyPolicy", "Privacy policy");
    const QString website = settingsLinks->WebsiteUrl.toHtmlEscaped();
    settingsLinks->links->SetText("<a href=\"privacy\"><u>" + privacy.toHtmlEscaped() + "</u></a> | " +
                                  "<a href=\"website\"><u>" + website + "</u></a>");
    // With no selected company, the version set earlier is kept.
    if (_selectedCompany) settingsLinks->buildVersion = _selectedCompany->CurrentCompany().AppVersion;
    settingsLinks->UpdateBuildVersion();
}

void SettingsManager::ShowMessage(const QString& key) {
    if (!deleteMessageText || key.trimmed().isEmpty()) return;
    const QString text = Localization::Lookup(SettingsTable, key);
    if (text.trimmed().isEmpty()) {
        Log::Warning("[SettingsManager] Localization key not found: Settings/" + key);
        // A missing translation shows the key itself, so that the user is not left with an empty
        // message.
        deleteMessageText->SetText(key);
        return;
    }
    deleteMessageText->SetText(text);
}

void SettingsLinks::SetBuildVersion(const QString& version) {
    buildVersion = version;
    UpdateBuildVersion();
}

// The label receives links and version as one markup text, with the version escaped, while the QML
// properties get them apart and the version unescaped. It expects a label holding just the links:
// "A | B" with version 1.2 becomes "A | B | v.1.2". A blank version leaves the label as it is.
void SettingsLinks::UpdateBuildVersion() {
    if (!links) return;
    if (buildVersion.trimmed().isEmpty()) {
        Show(links->Text(), {});
        return;
    }
    const QString before = links->Text();
    links->SetText(before + " | v." + buildVersion.toHtmlEscaped());
    // The version is shown as plain text, after a space that a line's end does not swallow.
    Show(before + " |&nbsp;", "v." + buildVersion);
}

// Both fields are stored before the signal, so a binding that reads them on Changed sees the new
// pair; an unchanged pair sends nothing.
void SettingsLinks::Show(const QString& shownLinks, const QString& shownVersion) {
    const bool changed = shownLinks != shownLinks_ || shownVersion != shownVersion_;
    shownLinks_ = shownLinks;
    shownVersion_ = shownVersion;
    if (changed) Q_EMIT Changed();
}

QString SettingsLinks::PrivacyPolicyFor(const QString& code) const {
    // The paths begin with a slash, so trailing ones are cut from the address first to avoid a
    // double slash.
    QString base = WebsiteUrl;
    while (base.endsWith('/')) base.chop(1);
    if (code == "sk") return base + PrivacyPolicySkPath;
    if (code == "cs" || code == "cz") return base + PrivacyPolicyCsPath;
    if (code == "pl") return base + PrivacyPolicyPlPath;
    return base + PrivacyPolicyEnPath;
}

void SettingsLinks::openLink(const QString& id) {
    if (id == "privacy") {
        // The locale is read at the press, so the page matches the language in use then.
        SystemEvents::OpenUrl(QUrl(PrivacyPolicyFor(Localization::SelectedLocale())));
    } else if (id == "website") {
        SystemEvents::OpenUrl(QUrl(WebsiteUrl));
    }
}

}  // namespace velmora
