#pragma once

#include "accounts/BackendAccessClient.h"
#include "accounts/VelmAccessRefresher.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace velmora {

class ThemeManager;
class VelmCompanyRuntimeBridge;

/// The footer of the settings: a link to the maker's privacy policy in the language in use, one to its website, and
/// the app's version. The links are the maker's settings; QML reports which one was pressed.
class SettingsLinks : public Control {
    Q_OBJECT
    /// What the footer shows: its text up to the version, separator included, and the version apart, so that a press
    /// counts as one on the version only where the version is.
    Q_PROPERTY(QString shownLinks READ ShownLinks NOTIFY Changed)
    Q_PROPERTY(QString shownVersion READ ShownVersion NOTIFY Changed)

public:
    static constexpr auto PrivacyPolicySkPath = "/sk/zasady-ochrany-osobnych-udajov/";
    static constexpr auto PrivacyPolicyCsPath = "/cz/zasady-ochrany-osobnich-udaju/";
    static constexpr auto PrivacyPolicyEnPath = "/privacy-policy/";
    static constexpr auto PrivacyPolicyPlPath = "/pl/polityka-prywatnosci/";

    /// The footer text, as markup with the links "privacy" and "website".
    Ref<Label> links;
    QString buildVersion;
    QString WebsiteUrl;

    void SetBuildVersion(const QString& version);
    void UpdateBuildVersion();
    /// The privacy page of a locale code: Slovak, Czech ("cs" or "cz"), Polish, else English.
    QString PrivacyPolicyFor(const QString& code) const;
    /// Opens the link of that id in the browser; any other id does nothing.
    Q_INVOKABLE void openLink(const QString& id);

    const QString& ShownLinks() const { return shownLinks_; }
    const QString& ShownVersion() const { return shownVersion_; }

private:
    void Show(const QString& shownLinks, const QString& shownVersion);

    QString shownLinks_, shownVersion_;
};

/// The settings panel of the menu: the app language, automatic (the backend's) or chosen from a list, the narrow
/// paving, the account's deletion after a confirmation, and a hidden developer section with the backend channel.
///
/// The language choice is process-wide and read from the preferences before the first scene, since the menu's
/// branding applies it when the menu starts. Every change is saved at once.
class SettingsManager : public Component {
public:
    static constexpr auto SettingsTable = "Settings";
    static constexpr auto DeleteAccountConfirmKey = "Settings_DeleteAccountConfirm";
    static constexpr auto DeleteAccountSuccessKey = "Settings_DeleteAccountSuccess";
    static constexpr auto DeleteAccountErrorKey = "Settings_DeleteAccountError";
    static constexpr auto UseBackendLanguageKey = "Velmora_UseBackendLanguage";
    static constexpr auto SelectedLanguageKey = "Velmora_SelectedLanguage";
    static constexpr auto BackendChannelKey = "Velmora_BackendChannel";
    static constexpr auto UseNarrowPavingKey = "Velmora_UseNarrowPaving";
    static inline const QStringList LanguageCodes{"sk", "cs", "en", "pl"};
    static inline const QStringList LanguageNames{"Slovenčina", "Čeština", "English", "Polski"};
    static inline const QStringList ChannelNames{"Development", "Production"};

    static bool UseBackendLanguage() { return useBackendLanguage; }
    static const QString& SelectedLanguage() { return selectedLanguage; }
    /// Before the first scene loads.
    static void LoadLanguageSettings();
    /// The index of a language code in the list; English for any code it lacks.
    static int LanguageIndex(const QString& code);
    static QString LanguageCode(int index);
    /// The session's language, else its country, else English.
    static QString BackendLanguage();

    Ref<VelmCompanyRuntimeBridge> runtimeBridge;
    Ref<BackendAccessClient> backendAccessClient;
    Ref<Button> SettingsButton;
    Ref<VelmAccessRefresher> accessRefresher;
    Ref<ThemeManager> themeManager;
    CompanyPtr _selectedCompany;
    /// The component's own object when the scene sets none.
    Ref<Object> panelRoot;
    /// Covers the panel while an account is being deleted; the panel cannot close meanwhile.
    Ref<Object> panelOverlay;
    Ref<Toggle> useBackendLanguageToggle;
    Ref<Dropdown> languageDropdown;
    Ref<Button> deleteAccountButton;
    Ref<Button> deleteConfirmButton;
    Ref<Button> deleteCancelButton;
    Ref<Label> deleteMessageText;
    Ref<Toggle> useNarrowPaving;
    QString loginSceneName = "Login";
    Ref<SettingsLinks> settingsLinks;
    BackendConfigPtr backendConfig;
    Ref<Dropdown> applicationChannel;
    std::vector<Ref<Object>> developerItems;
    /// Presses on the version label, each within this many seconds of the last, that show the developer items.
    int developerTapCount = 7;
    float developerTapWindow = 0.6f;
    /// How long a deletion message stays before the next step, in real seconds.
    float deleteMessageSeconds = 2.5f;

    Event<> OpenSettings;
    Event<> RequestDeleteAccountEvent;
    Event<> ConfirmOrCancelDeleteEvent;

    void Open();
    void Close();
    void Toggle();
    bool IsOpen() const;
    void RequestDeleteAccount();
    void CancelDeleteAccount();
    void ConfirmDeleteAccount();
    void OnVersionClicked();
    void SetSettingsButtonInteractable(bool interactable);

    void OnUseBackendLanguageChanged(bool on);
    void OnLanguageChanged(int index);
    void OnApplicationChannelChanged(int index);
    void OnUseNarrowPavingChanged(bool on);

protected:
    void Awake() override;
    void Start() override;

private:
    Object& Panel() {
        Object* root = panelRoot.Get();
        return root ? *root : Owner();
    }
    void RefreshControls();
    void ShowDeveloperItems(bool shown);
    void ShowConfirmButtons(bool shown);
    void TintButton(Button* button, bool selected);
    void UpdateLinks();
    void ApplyLanguage();
    Routine RefreshBackendLanguage();
    Routine DeleteAccountRoutine();
    Routine ShowDeleteError();
    void ShowMessage(const QString& key);

    static inline bool useBackendLanguage = true;
    static inline QString selectedLanguage = "en";

    bool _isDeletingAccount = false;
    int _developerTapCount = 0;
    double _lastDeveloperTapTime = -1e9;
};

}  // namespace velmora
