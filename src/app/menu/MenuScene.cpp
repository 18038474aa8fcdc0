/*
 * Builds the object tree of the menu scene and connects its components by references and event
 * subscriptions. CreateMenuScene first makes the backend clients, the theme and the bridge, then
 * the menu that uses them, and lets the helpers hang their part of the screen below the root.
 * Scene.Expose gives an object or component the name under which it is handed out of the scene.
 * Later helpers build on earlier ones: the saved designs look up objects of the settings panel by
 * name, and the cover is handed to the exit and logout components once it exists. So the order of
 * the calls and the object names both matter.
 */
#include "app/menu/MenuScene.h"

#include "accounts/VelmAccessRefresher.h"
#include "accounts/VelmLogoutButton.h"
#include "accounts/VelmSessionDebugView.h"
#include "app/Scenes.h"
#include "common/VelmRuntimeMode.h"
#include "menu/ExitButtonManager.h"
#include "menu/LocalizationPreloader.h"
#include "menu/MenuManager.h"
#include "menu/SettingsManager.h"
#include "menu/ThemeManager.h"
#include "platform/content/RemoteContent.h"
#include "platform/locale/Localization.h"
#include "saved_designs/VelmSavedDesignDebug.h"
#include "saved_designs/VelmSavedDesignLoader.h"
#include "saved_designs/VelmSavedDesignsMenuManager.h"

namespace velmora {
namespace {

/// The three kinds of grave, in the order of the menu's category indexes, with their English captions.
const std::array<std::pair<const char*, const char*>, MenuManager::kCategoryCount> kCategories{{
    {"Menu_SingleGrave", "Single grave"},
    {"Menu_DoubleGrave", "Double grave"},
    {"Menu_UrnGrave", "Urn grave"},
}};

/// Captions of the screen's own controls, which follow the language.
void Caption(Scene& scene, Object& object, const QString& key, const QString& english) {
    Label& label = object.Add<Label>();
    // The key and the English fallback are captured by value, because the subscription below runs
    // this again long after the caller's strings are gone.
    const auto apply = [&label, key, english] { label.SetText(Localization::LookupOr("Menu", key, english)); };
    // The event reports later changes of the language, so the first text has to be set here;
    // without this call the label would stay empty until the user switches.
    apply();
    Localization::localeChanged.Subscribe(label, apply);
    static_cast<void>(scene);
}

// Makes a captioned button below the parent. The key serves twice, as the object's name and as the
// exposed name, so it has to be unique in the scene. The result is the button component; callers
// reach the object through Owner(), for example to add an image to it.
Button& AddButton(Scene& scene, Object& parent, const QString& key, const QString& captionKey, const QString& english) {
    Object& object = parent.AddChild(key);
    Caption(scene, object, captionKey, english);
    scene.Expose(key, object);
    return object.Add<Button>();
}

// Fills the menu's parallel arrays for images, buttons and colour changers. Index k means the same
// category in all of them and in kCategories, so a new order there changes what SelectType(k) is
// asked for.
void Categories(Scene& scene, MenuManager& menu) {
    Object& categories = scene.Expose("categories", scene.Root().AddChild("Categories"));
    for (int k = 0; k < MenuManager::kCategoryCount; ++k) {
        // Names count from one while indexes count from zero: k = 2 gives "category3" with the
        // caption "Urn grave", and its click calls SelectType(2).
        const QString key = "category" + QString::number(k + 1);
        Object& object = categories.AddChild(key);
        Caption(scene, object, kCategories[k].first, kCategories[k].second);
        menu.menuItemImages[k] = object.Add<Image>();
        scene.Expose(key, object);
        Button& button = object.Add<Button>();
        menu.menuItemButtons[k] = button;
        auto& changer = object.Add<ButtonTextColorChanger>();
        changer.button = button;
        menu.menuItemChangers[k] = changer;
        // k is captured by value, so a button keeps its own index; a reference would point at the
        // loop variable, which is gone when the click comes.
        button.onClick.Subscribe(menu, [&menu, k] { menu.SelectType(k); });
        button.onPointerDown.Subscribe(menu, [&menu, k](int) { menu.SetPressedVisual(k); });
    }
}

/// The cover with the progress of the synchronisation; it is opaque when the scene starts.
Object& Cover(Scene& scene, MenuManager& menu, const CompanyScriptableObject& company) {
    Object& overlay = scene.Root().AddChild("Overlay");
    auto& fader = scene.Expose("overlay", overlay.Add<FaderGroup>());
    fader.SetAlpha(1);
    // While the cover takes the pointer, the categories and the top bar beneath it can't be
    // pressed.
    fader.SetBlocksRaycasts(true);
    fader.SetInteractable(true);
    scene.Expose("overlayLogo", overlay.AddChild("Logo").Add<Image>()).SetSprite(company.Logo);
    // The progress has its own root beside the logo, so switching it on or off leaves the logo
    // alone.
    Object& progress = scene.Expose("progress", overlay.AddChild("Progress"));
    menu.catalogProgressRoot = progress;
    menu.catalogProgressFill = scene.Expose("progressFill", progress.AddChild("Fill").Add<Slider>());
    menu.catalogProgressTitle = scene.Expose("progressTitle", progress.AddChild("Title").Add<Label>());
    menu.catalogProgressDetails = scene.Expose("progressDetails", progress.AddChild("Details").Add<Label>());
    menu.panelOverlay = overlay;
    return overlay;
}

// Prepares two separate logo groups: one with a rectangular and a square variant for the
// standalone mode, and one whose image the bridge holds. Both go to the menu as references, and
// neither gets a sprite here.
void Logos(Scene& scene, MenuManager& menu, VelmCompanyRuntimeBridge& bridge) {
    Object& standalone = scene.Root().AddChild("StandaloneLogos");
    menu.standaloneLogos = standalone;
    menu.logoRect = scene.Expose("logoRect", standalone.AddChild("Rect"));
    menu._imageLogoRECT = menu.logoRect->Add<Image>();
    menu.logoSquare = scene.Expose("logoSquare", standalone.AddChild("Square"));
    menu._imageLogoSQR = menu.logoSquare->Add<Image>();
    Object& session = scene.Expose("sessionLogo", scene.Root().AddChild("SessionLogo"));
    menu.sessionLogo = session;
    Image& logo = scene.Expose("backendLogo", session.AddChild("Logo").Add<Image>());
    // The image has no sprite yet, so it starts disabled instead of drawing an empty area.
    logo.SetEnabled(false);
    bridge.backendLogoRawImage = logo;
}

/// The message line of refused entries; hidden until one is shown.
void Message(Scene& scene, MenuManager& menu) {
    Object& panel = scene.Expose("messagePanel", scene.Root().AddChild("MessagePanel"));
    menu.messageText = scene.Expose("messageText", panel.AddChild("Text").Add<Label>());
}

// Builds the developer's part of the settings panel and returns its root, so that the saved
// designs' logs can be hung below the same object.
Object& DeveloperItems(Scene& scene, Object& panel, SettingsManager& settings, VelmCompanyRuntimeBridge& bridge,
                       BackendAccessClient& access) {
    Object& developer = scene.Expose("developer", panel.AddChild("Developer"));
    settings.applicationChannel = scene.Expose("channelDropdown", developer.AddChild("Channel").Add<Dropdown>());
    // One entry covers the whole subtree: whatever is added below this object later, such as the
    // saved designs' logs, is shown or hidden with it.
    settings.developerItems.push_back(developer);

    // The session, its picks and the remote content probes, for the maker's developers.
    Object& views = developer.AddChild("SessionDebug");
    auto& view = views.Add<VelmSessionDebugView>();
    view.outputText = scene.Expose("debugOutput", views.AddChild("Output").Add<Label>());
    view.debugButton = views;
    scene.Expose("debugButton", views.AddChild("Session").Add<Button>())
        .onClick.Subscribe(view, &VelmSessionDebugView::ShowDebugInfo);
    auto& picks = views.AddChild("Picks").Add<ShowDebugInfo>();
    // The button sits on the same object as the component it calls, unlike the session button
    // above, which has an object of its own.
    scene.Expose("picksButton", picks.Owner().Add<Button>()).onClick.Subscribe(picks, &ShowDebugInfo::ShowDebug);
    // Loads the access record once, without renewing the token; its progress goes to the same output line.
    auto& reload = views.AddChild("Access").Add<VelmAccessRefreshButton>();
    reload.backendAccessClient = access;
    reload.refreshButton = scene.Expose("accessButton", reload.Owner().Add<Button>());
    reload.statusText = view.outputText;
    // Loads every active pick once and logs whether it came with the right type; the catalog stays as it is.
    scene.Expose("probeButton", views.AddChild("Probe").Add<Button>())
        .onClick.Subscribe(bridge, &VelmCompanyRuntimeBridge::TestRemoteContentFromPicks);
    return developer;
}

/// The developer's logs of the backend's raw answers for the saved designs.
void SavedDesignsDebug(Scene& scene, Object& developer, BackendAccessClient& access) {
    // DeveloperOpen finds this object by the name "SavedDesignsDebug" and the field below it by
    // "Id". Renaming either makes the open button disappear without an error.
    Object& object = developer.AddChild("SavedDesignsDebug");
    auto& debug = object.Add<VelmSavedDesignDebug>();
    debug.backendAccessClient = access;
    InputField& id = scene.Expose("debugSavedGraveId", object.AddChild("Id").Add<InputField>());
    // The id is copied on each edit, so the two buttons below use the text as it stood at the last
    // change. Before the first edit the component keeps its own initial value.
    id.onValueChanged.Subscribe(debug, [&debug](const QString& text) { debug.debugSavedGraveId = text; });
    scene.Expose("debugSavedGraves", object.AddChild("List").Add<Button>())
        .onClick.Subscribe(debug, &VelmSavedDesignDebug::DebugGetSavedGraves);
    scene.Expose("debugSavedGraveDetail", object.AddChild("Detail").Add<Button>())
        .onClick.Subscribe(debug, &VelmSavedDesignDebug::DebugGetSavedGraveDetail);
}

/// Beside the developer's logs of a saved design: opening the one whose id is typed there, as its row would.
void DeveloperOpen(Scene& scene, SettingsManager& settings, VelmSavedDesignLoader& loader) {
    // The search includes inactive objects, because the panel and the developer's items may be
    // switched off while the scene is built. A missing panel, object or field ends in the return
    // below, and the scene then simply has no open button.
    Object* debug = settings.panelRoot
                        ? settings.panelRoot->Find(Search::IncludeInactive,
                                                   [](Object& object) { return object.name == "SavedDesignsDebug"; })
                        : nullptr;
    Object* idObject = debug ? debug->Child("Id") : nullptr;
    auto* id = idObject ? idObject->Get<InputField>() : nullptr;
    if (!id) return;
    // The same field now feeds two components, the logs and the loader. Both keep their own copy
    // of the id, so one typed text serves all three buttons.
    id->onValueChanged.Subscribe(loader, [&loader](const QString& text) { loader.debugSavedGraveId = text; });
    scene.Expose("debugSavedGraveOpen", debug->AddChild("Open").Add<Button>())
        .onClick.Subscribe(loader, &VelmSavedDesignLoader::DebugLoadHardcodedSavedDesign);
}

/// The row that the panel copies for each saved design.
VelmSavedDesignMenuItem& SavedDesignRow(Object& content) {
    // Builds the template below the content root itself and fills in all references of the item,
    // since the copies are made from this one row.
    Object& row = content.AddChild("Row");
    row.Add<Button>();
    auto& item = row.Add<VelmSavedDesignMenuItem>();
    item.saveNameText = row.AddChild("Name").Add<Label>();
    item.saveDateText = row.AddChild("Date").Add<Label>();
    item.thumbnailImage = row.AddChild("Thumbnail").Add<Image>();
    Object& bin = row.AddChild("Delete");
    // The bin's image takes the colour of a delete that is being asked.
    bin.Add<Image>();
    item.deleteButton = bin.Add<Button>();
    return item;
}

/// The signed-in user's saved designs, which the dot button of the top bar opens, and the loader that opens one.
void SavedDesigns(Scene& scene, const CompanyPtr& company, BackendAccessClient& access, ThemeManager& theme,
                  MenuManager& menu, SettingsManager& settings, Object& backendMenu) {
    auto& loader = scene.Root().AddChild("SavedDesignLoader").Add<VelmSavedDesignLoader>();
    loader.selectedCompany = company;
    loader.backendAccessClient = access;

    Object& panel = scene.Expose("savedDesignsPanel", scene.Root().AddChild("SavedDesignsPanel"));
    // The manager lives on an object of its own beside the panel, so hiding the panel doesn't
    // switch off the component that has to open it again.
    auto& saved =
        scene.Expose("savedDesigns", scene.Root().AddChild("SavedDesigns").Add<VelmSavedDesignsMenuManager>());
    saved.backendAccessClient = access;
    saved.savedDesignLoader = loader;
    saved.themeManager = theme;
    saved.panelRoot = panel;
    saved.activeColor = company->CurrentCompany().ColorMain;
    saved.contentRoot = scene.Expose("savedDesignsContent", panel.AddChild("Content"));
    // contentRoot is dereferenced here, so it has to be assigned first.
    saved.itemTemplate = SavedDesignRow(*saved.contentRoot);
    scene.Expose("savedDesignsClose", panel.AddChild("Close").Add<Button>())
        .onClick.Subscribe(saved, &VelmSavedDesignsMenuManager::Close);

    Object& overlay = scene.Expose("savedDesignsOverlay", panel.AddChild("Overlay"));
    // With an alpha of 0 the overlay's image starts out invisible; the message and the three
    // buttons are its children.
    overlay.Add<Image>(kWhite.WithAlpha(0));
    saved.panelOverlay = overlay;
    saved.messageText = scene.Expose("savedDesignsMessage", overlay.AddChild("Message").Add<Label>());
    saved.deleteConfirmButton = scene.Expose("savedDesignsConfirm", overlay.AddChild("Confirm").Add<Button>());
    saved.deleteCancelButton = scene.Expose("savedDesignsCancel", overlay.AddChild("Cancel").Add<Button>());
    saved.backToLoginButton = scene.Expose("savedDesignsBack", overlay.AddChild("BackToLogin").Add<Button>());
    // The way back to the login runs through the menu, not through the saved designs, so the menu
    // has to exist before this helper is called.
    saved.backToLoginButton->onClick.Subscribe(menu, &MenuManager::ReturnToLoginScreen);
    // Settings() made this object under the name "Logout". In standalone mode its parent is
    // inactive, which is why inactive objects are searched too.
    if (settings.panelRoot)
        saved.logoutButton =
            settings.panelRoot->Find(Search::IncludeInactive, [](Object& object) { return object.name == "Logout"; });
    // Relies on the developer's items that Settings() has already put below the panel.
    DeveloperOpen(scene, settings, loader);

    Button& toggle = AddButton(scene, backendMenu, "savedDesignsButton", "Menu_SavedDesigns", "Saved designs");
    toggle.Owner().Add<Image>();
    saved.dotMenuToggle = toggle;
    toggle.onClick.Subscribe(saved, &VelmSavedDesignsMenuManager::Toggle);

    // One panel at a time on the right; a pending delete keeps the settings shut.
    saved.OpenLoadPanel.Subscribe(settings, [&settings] { settings.Close(); });
    // Opening either panel closes the other. Here Close is called just when the saved designs are
    // open, so opening the settings doesn't run their closing steps for nothing.
    settings.OpenSettings.Subscribe(saved, [&saved] {
        if (saved.IsOpen()) saved.Close();
    });
    // The two events work as a pair: a delete that is asked for and then ends without the second
    // event would leave the settings button disabled.
    saved.RequestDelete.Subscribe(settings, [&settings] { settings.SetSettingsButtonInteractable(false); });
    saved.CancelOrConfirmDelete.Subscribe(settings, [&settings] { settings.SetSettingsButtonInteractable(true); });

    // The log would carry a family's names and dates.
    loader.logDebug = false;
    saved.logDebug = false;
}

// Builds the settings panel with its manager, the account items, the links and the developer's
// items. It returns the manager because the saved designs and the logout cover are later found
// through its panelRoot.
SettingsManager& Settings(Scene& scene, const CompanyPtr& company, const BackendConfigPtr& backend,
                          VelmCompanyRuntimeBridge& bridge, VelmAccessRefresher& refresher, BackendAccessClient& access,
                          ThemeManager& theme, Object& settingsButtonParent) {
    Object& panel = scene.Expose("settingsPanel", scene.Root().AddChild("SettingsPanel"));
    auto& settings = scene.Root().AddChild("SettingsManager").Add<SettingsManager>();
    const CompanyScriptableObject& values = company->CurrentCompany();
    settings.panelRoot = panel;
    settings._selectedCompany = company;
    settings.runtimeBridge = bridge;
    settings.accessRefresher = refresher;
    settings.backendAccessClient = access;
    settings.themeManager = theme;
    settings.backendConfig = backend;
    // Derived from the company's values and copied to the logout component further down, so it has
    // to be set before that.
    settings.loginSceneName = LoginSceneName(values);

    Button& open = AddButton(scene, settingsButtonParent, "settingsButton", "Menu_Settings", "Settings");
    settings.SettingsButton = open;
    open.onClick.Subscribe(settings, &SettingsManager::Toggle);
    scene.Expose("settingsClose", panel.AddChild("Close").Add<Button>())
        .onClick.Subscribe(settings, &SettingsManager::Close);

    // Standalone has no backend language, no account and no session: those controls would do nothing.
    Object& account = scene.Expose("accountItems", panel.AddChild("Account"));
    // The items are switched off, not left out: the references below stay valid, and a search that
    // includes inactive objects still finds the logout button.
    account.SetActive(!VelmRuntimeMode::IsStandalone());
    settings.useBackendLanguageToggle = scene.Expose("automaticLanguage", account.AddChild("Automatic").Add<Toggle>());
    settings.languageDropdown = scene.Expose("languageDropdown", account.AddChild("Language").Add<Dropdown>());
    settings.deleteAccountButton = scene.Expose("deleteAccount", account.AddChild("Delete").Add<Button>());
    settings.deleteAccountButton->onClick.Subscribe(settings, &SettingsManager::RequestDeleteAccount);
    // Deleting the account takes two steps: the delete button calls RequestDeleteAccount, and
    // ConfirmDeleteAccount hangs on the confirm button of this object. Wiring it to the first
    // button would drop the question in between.
    Object& confirm = scene.Expose("deleteConfirmation", panel.AddChild("DeleteConfirmation"));
    settings.panelOverlay = confirm;
    settings.deleteMessageText = scene.Expose("deleteMessage", confirm.AddChild("Message").Add<Label>());
    settings.deleteConfirmButton = scene.Expose("deleteConfirm", confirm.AddChild("Confirm").Add<Button>());
    settings.deleteConfirmButton->onClick.Subscribe(settings, &SettingsManager::ConfirmDeleteAccount);
    settings.deleteCancelButton = scene.Expose("deleteCancel", confirm.AddChild("Cancel").Add<Button>());
    settings.deleteCancelButton->onClick.Subscribe(settings, &SettingsManager::CancelDeleteAccount);

    // The name "Logout" is what the saved designs search for. The logout component shares the
    // object with its button.
    Object& logoutObject = account.AddChild("Logout");
    auto& logoutButton = scene.Expose("logoutButton", logoutObject.Add<Button>());
    auto& logout = logoutObject.Add<VelmLogoutButton>();
    logout.backendConfig = backend;
    logout.loginSceneName = settings.loginSceneName;
    logout.logoutButton = logoutButton;
    logoutButton.onClick.Subscribe(logout, &VelmLogoutButton::OnClickLogout);

    // This toggle hangs directly on the panel, not below the account items, so it stays available
    // in standalone mode.
    settings.useNarrowPaving = scene.Expose("narrowPaving", panel.AddChild("NarrowPaving").Add<Toggle>());

    Object& footer = panel.AddChild("Links");
    auto& links = scene.Expose("settingsLinks", footer.Add<SettingsLinks>());
    // The label with the links sits on the footer itself, next to the component that uses it,
    // while the version button is a child.
    links.links = scene.Expose("links", footer.Add<Label>());
    links.WebsiteUrl = values.WebsiteUrl;
    settings.settingsLinks = links;
    Object& version = scene.Expose("versionButton", footer.AddChild("Version"));
    version.Add<Button>().onClick.Subscribe(settings, &SettingsManager::OnVersionClicked);

    Object& developer = DeveloperItems(scene, panel, settings, bridge, access);
    SavedDesignsDebug(scene, developer, access);
    return settings;
}

/// The login may have switched the channel, and with it the content host.
void FollowContentHost(const CompanyScriptableObject& company, const BackendConfig& backend) {
    // Standalone companies and content that was never configured are left as they are. Otherwise
    // just the address is brought in line with the backend's.
    RemoteContent& content = RemoteContent::Get();
    if (company.isStandalone || !content.IsConfigured()) return;
    QString address = backend.ContentAddress();
    // Gives the address one spelling for both the comparison and the stored value: an ending
    // "content" becomes "content/", and one that already ends in a slash stays.
    if (!address.endsWith('/')) address += '/';
    // With an unchanged host the content isn't configured again, so coming back to the menu costs
    // nothing here.
    if (content.GetSettings().contentUrl == QUrl(address)) return;
    // Works on a copy of the current settings, so everything except the address carries over.
    RemoteContent::Settings settings = content.GetSettings();
    settings.contentUrl = QUrl(address);
    content.Configure(std::move(settings));
}

}  // namespace

void CreateMenuScene(Scene& scene, const CompanyPtr& company, const BackendConfigPtr& backend,
                     const std::shared_ptr<RuntimeFixedCatalogSO>& fixedCatalog) {
    const CompanyScriptableObject& values = company->CurrentCompany();
    scene.page = "MenuPage.qml";
    AddSceneBasics(scene, company);

    Object& clients = scene.Root().AddChild("Backend");
    // This one client is shared by the refresher, the settings, the saved designs and the
    // developer's tools, so they all use the same backend configuration.
    auto& access = clients.Add<BackendAccessClient>();
    access.backendConfig = backend;
    auto& refresher = clients.Add<VelmAccessRefresher>();
    refresher.backendAccessClient = access;

    auto& preloader = scene.Root().AddChild("Localization").Add<LocalizationPreloader>();
    preloader._selectedCompany = company;

    auto& theme = scene.Root().AddChild("Theme").Add<ThemeManager>();
    theme._selectedCompany = company;
    auto& bridge = scene.Root().AddChild("RuntimeBridge").Add<VelmCompanyRuntimeBridge>();
    bridge._selectedCompany = company;
    bridge.backendConfig = backend;
    bridge.themeManager = theme;
    bridge.catalogSource = VelmCompanyRuntimeBridge::CatalogSourceMode::RemoteContent;
    bridge.runtimeFixedCatalog = fixedCatalog;
    FollowContentHost(values, *backend);

    // The menu listens to the bridge's progress from its enabling on, so the bridge comes first.
    auto& menu = scene.Root().AddChild("MenuManager").Add<MenuManager>();
    menu._selectedCompany = company;
    menu.accessRefresher = refresher;
    menu.runtimeBridge = bridge;
    menu.copyrightText = QString::fromUtf8("© ") + values.name;
    menu.copyrightTextField = scene.Expose("footer", scene.Root().AddChild("Footer").Add<Label>());

    Categories(scene, menu);
    // Child looks the object up by name, so Categories() has to have run before this line.
    theme.themedParents.push_back(scene.Root().Child("Categories"));
    Logos(scene, menu, bridge);
    Message(scene, menu);

    Object& topBar = scene.Expose("topBar", scene.Root().AddChild("TopBar"));
    // The sync and saved designs buttons go into this inner group, while settings and exit sit
    // directly in the top bar. Hiding the group therefore leaves those two reachable.
    Object& backendMenu = scene.Expose("backendMenu", topBar.AddChild("BackendMenu"));
    menu.backendMenu = backendMenu;
    Button& sync = AddButton(scene, backendMenu, "syncButton", "Menu_Sync", "Sync");
    sync.onClick.Subscribe(menu, &MenuManager::RefreshAndApplyPicks);
    // Has to come before SavedDesigns, which searches this panel for the logout button and the
    // developer's field.
    SettingsManager& settings = Settings(scene, company, backend, bridge, refresher, access, theme, topBar);
    SavedDesigns(scene, company, access, theme, menu, settings, backendMenu);

    auto& exit = scene.Root().AddChild("Exit").Add<ExitButtonManager>();
    exit.exitButton = AddButton(scene, topBar, "exitButton", "Menu_Exit", "Exit");
    exit.exitButton->onClick.Subscribe(exit, &ExitButtonManager::OnButtonExit);
    // The plain actions of the bar wear the company's button colour; settings and saved designs follow their panels.
    auto& plain = topBar.Add<NonSelectableButtonsManager>();
    plain._selectedCompany = company;
    // AddButton adds no image, so the two buttons get theirs here, and the manager keeps it for
    // the colour.
    for (Button* button : {&sync, exit.exitButton.Get()})
        plain.nonSelectableButtons.emplace_back(button->Owner().Add<Image>());

    // Created last, so that its fade covers everything before it.
    Object& cover = Cover(scene, menu, values);
    exit.panelOverlay = cover;
    // The logout component was made before the cover existed, so it gets the reference afterwards.
    // Inactive objects are included because of the standalone mode.
    if (auto* logout = settings.panelRoot->GetInChildren<VelmLogoutButton>(Search::IncludeInactive))
        logout->panelOverlay = cover;
}

}  // namespace velmora
