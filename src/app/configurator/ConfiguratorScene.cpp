/*
 * Builds the object tree of the configurator screen and wires its parts together. Helpers add
 * objects below the scene's root, store references to them in the managers and expose the controls
 * under string keys. Once the tree stands, control runs through subscriptions: a press goes to the
 * manager that handles it, and the builder's events go back to the screen, the hints and the
 * engraving manager's side stays in step through the screen's own load and unload events. The
 * managers share the company, the backend configuration and a single Design object.
 */
#include "app/configurator/ConfiguratorScene.h"

#include "accounts/VelmAuthSession.h"
#include "accounts/VelmLogoutButton.h"
#include "app/Scenes.h"
#include "app/configurator/EngravingGizmoScene.h"
#include "builder/AddsManager.h"
#include "builder/Builder.h"
#include "capture/MailSender.h"
#include "capture/ScreenshotCapturer.h"
#include "capture/ScreenshotFromMainCamera.h"
#include "common/ListItemSelectionVisual.h"
#include "common/SceneUtilities.h"
#include "common/UIKeyboardNavigation.h"
#include "common/VelmRuntimeMode.h"
#include "configurator/ConfiguratorManager.h"
#include "configurator/HintManager.h"
#include "configurator/Hints_Manager.h"
#include "configurator/PanInputManager.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "platform/locale/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/Ground.h"
#include "platform/ui/ScreenAnchor.h"
#include "saved_designs/VelmLettoraRestoreLauncher.h"
#include "saved_designs/VelmSavedDesignManager.h"

namespace velmora {
namespace {

/// In the index order of the controller's category buttons, with their English captions.
const std::array<std::pair<const char*, const char*>, ConfiguratorManager::kButtonCount> kCategoryButtons{{
    {"MaterialMain", "Main stone"},
    {"MaterialSecondary", "Cover plate"},
    {"MaterialTertiary", "Memorial"},
    {"MaterialQuaternary", "Border"},
    {"MaterialQuinary", "Frame"},
    {"MaterialSenary", "Plinth"},
    {"MaterialSeptenary", "Add stone"},
    {"MaterialOctonary", "Base"},
    {"Paving", "Paving"},
    {"DetailView", "Detail"},
    {"Lettora", "Inscription"},
    {"MaterialSeptenary2", "Add metal"},
    {"MaterialTertiary2", "Memorial accents"},
}};

// Names the screen as the receiver, as the member function form does, but takes a lambda, so that
// one press can reach several objects.
void Subscribe(ConfiguratorManager& screen, Button& button, std::function<void()> action) {
    button.onClick.Subscribe(screen, std::move(action));
}

// The index ties together the caption table, the order of the children, the screen's
// _selectableButtons and the presses below. Index 8, for example, is "Paving" in the table and
// OnButtonPaving in presses; moving an entry in one of them alone would put a caption on another
// button's action.
Object& CategoryButtons(Scene& scene, ConfiguratorManager& screen) {
    Object& buttons = scene.Root().AddChild("CategoryButtons");
    for (size_t i = 0; i < kCategoryButtons.size(); ++i) {
        Object& object = buttons.AddChild(kCategoryButtons[i].first);
        screen._selectableButtons[i] = object.Add<Button>();
        object.Add<Image>();
        object.Add<Label>();
        object.AddChild("Overlay").Add<Image>().SetEnabled(false);
    }
    const auto caption = [&buttons] {
        for (size_t i = 0; i < kCategoryButtons.size(); ++i) {
            const auto [key, english] = kCategoryButtons[i];
            // Children are found by position, so CategoryButtons may hold nothing in front of or
            // between these buttons. The table's English text is the fallback of the lookup.
            buttons.Children()[i]->Get<Label>()->SetText(Localization::LookupOr("Configurator", key, english));
        }
    };
    // Sets the captions for the present language; the subscription covers only later changes.
    caption();
    Localization::localeChanged.Subscribe(buttons, caption);

    using CM = ConfiguratorManager;
    // The array's size is fixed by kButtonCount, so a forgotten entry still compiles and leaves a
    // null member pointer at the end, which would fail only when that button is pressed.
    const std::array<void (CM::*)(), CM::kButtonCount> presses{
        &CM::OnButtonColorPrimary,    &CM::OnButtonColorSecondary, &CM::OnButtonColorTertiary,
        &CM::OnButtonColorQuaternary, &CM::OnButtonColorQuinary,   &CM::OnButtonColorSenary,
        &CM::OnButtonColorSeptenary,  &CM::OnButtonColorOctonary,  &CM::OnButtonPaving,
        &CM::OnButtonDetailView,      &CM::OnButtonLettora,        &CM::OnButtonColorSeptenary2,
        &CM::OnButtonColorTertiary2};
    for (size_t i = 0; i < presses.size(); ++i) {
        // The member pointer is copied into the lambda because presses is gone once this function
        // returns.
        Subscribe(screen, *screen._selectableButtons[i], [&screen, press = presses[i]] { (screen.*press)(); });
    }
    return buttons;
}

// Item is the template for the rows: it gets its components and its Selected child here, is
// switched off so that it does not stand in the list as a row of its own, and goes to the screen
// as _listItemPrefab.
Object& ListPanel(Scene& scene, ConfiguratorManager& screen) {
    Object& panel = scene.Root().AddChild("ListPanel");
    Button& close = panel.AddChild("Close").Add<Button>();
    Subscribe(screen, close, [&screen] { screen.CloseList(); });
    screen.listTitle = panel.AddChild("Title").Add<Label>();
    Object& scroll = panel.AddChild("Scroll");
    screen.contentPosition = scroll.Add<ScrollView>();
    Object& content = scroll.AddChild("Content");

    Object& item = content.AddChild("Item");
    item.Add<Button>();
    item.Add<Image>();
    item.Add<Label>();
    Object& selected = item.AddChild("Selected");
    selected.SetActive(false);
    item.Add<ListItemSelectionVisual>().selectedVisual = selected;
    item.SetActive(false);
    screen._listItemPrefab = item;
    screen._listPanel = panel;

    scene.Expose("listPanel", panel);
    scene.Expose("listClose", close);
    scene.Expose("listTitle", *screen.listTitle);
    scene.Expose("listScroll", *screen.contentPosition);
    scene.Expose("listContent", content);
    return panel;
}

void Overlay(Scene& scene, ConfiguratorManager& screen, const CompanyScriptableObject& company) {
    Object& overlay = scene.Root().AddChild("Overlay");
    // The cover and its logo both start at alpha 0, so they exist from the start but stay
    // invisible until the screen, which holds both images, raises it.
    screen.overlayImage = overlay.Add<Image>(company.ColorNormal.WithAlpha(0));
    Image& logo = overlay.AddChild("Logo").Add<Image>(kWhite.WithAlpha(0));
    logo.SetSprite(company.Logo);
    screen.overlayLogo = logo;
    scene.Expose("overlay", overlay);
}

HintManager& Hints(Scene& scene) {
    Object& object = scene.Root().AddChild("HintManager");
    auto& hints = object.Add<HintManager>();
    hints.hintToggle = object.Add<Toggle>();

    // The markers show while the toggle is on; the memorial's only while there is a memorial.
    Object& markers = scene.Root().AddChild("Hints");
    // The subscription below reacts only to a change of the toggle, so the starting state has to
    // be set here.
    markers.SetActive(false);
    for (auto [name, key] : {std::pair{"Grave", "hintGrave"}, {"Memorial", "hintMemorial"}}) {
        Object& marker = markers.AddChild(QString("Hint") + name);
        marker.Add<ScreenAnchor>().marker = "HintMarker";
        scene.Expose(key, marker);
        (name == QString("Grave") ? hints.hintGrave : hints.hintMemorial) = marker;
    }
    hints.hintToggle->onValueChanged.Subscribe(markers, [&markers](bool on) { markers.SetActive(on); });
    scene.Expose("hintToggle", *hints.hintToggle);
    return hints;
}

// The link runs both ways: the hints hold the builder, and its events tell them where the two
// markers go and when to look for memorials again.
void WireHints(HintManager& hints, Builder& builder) {
    hints._builder = builder;
    builder.ghintPositionEvent.Subscribe(hints, &HintManager::SetGraveHintPosition);
    builder.mhintPositionEvent.Subscribe(hints, &HintManager::SetMemorialHintPosition);
    builder.memorialChangedEvent.Subscribe(hints, &HintManager::FindMemorials);
}

/// The builder tells the screen what changed; the screen's answers are its own.
void WireBuilderEvents(Builder& builder, ConfiguratorManager& screen) {
    // The detail view gives the toggle back as it leaves, so a memorial placed meanwhile leaves it as it is.
    builder.memorialPlacedEvent.Subscribe(screen, [&screen](bool placed) {
        // Actions sets the toggle, so an event may find none before that. In the detail view,
        // placed = true changes nothing, but placed = false still disables the toggle.
        if (!screen.memorialToggle || (placed && screen.isDetailView)) return;
        screen.memorialToggle->SetInteractable(placed);
    });
    builder.memorialUnavailableEvent.Subscribe(screen, &ConfiguratorManager::LettoraDisable);
    builder.memorialChangedEvent.Subscribe(screen, &ConfiguratorManager::UpdateMemorialClamping);
    builder.materialsUpdatedEvent.Subscribe(screen, &ConfiguratorManager::SelectableButtonsActiveState);
    builder.materialsResetEvent.Subscribe(screen, [&screen] {
        screen.ResetMaterialLists();
        screen.listFirstTimeRun = true;
    });
    // New placeholders come with their plus images on; the inscription mode keeps them hidden.
    builder.addsUpdateEvent.Subscribe(screen, [&screen] {
        if (screen.fontCameraIsActive) screen.plusImageHandler(false);
    });
}

// Each control here is a child of Actions named by the key that it is exposed under. SignOut,
// Screenshots, SavedDesigns and Inquiry look this object up by name and use it unchecked, so they
// have to run later.
void Actions(Scene& scene, ConfiguratorManager& screen, Builder& builder, AddsManager& adds) {
    Object& actions = scene.Root().AddChild("Actions");
    const auto button = [&](const QString& key) -> Button& {
        return scene.Expose(key, actions.AddChild(key).Add<Button>());
    };
    const auto toggle = [&](const QString& key, bool on) -> Toggle& {
        return scene.Expose(key, actions.AddChild(key).Add<Toggle>(on));
    };

    // The stones go back to the company's, and a side where the customer chose no add shows its placeholder again, so
    // that its plus shows where an add can stand.
    Subscribe(screen, button("resetButton"), [&builder, &screen, &adds] {
        builder.ResetMaterials();
        adds.ResetAddsIndex();
        screen.SetModeToNone();
    });
    Button& ar = button("arButton");
    Subscribe(screen, ar, [&builder, &screen] {
        // The AR scene takes the plinth and the adds from here, and no pin is being edited there.
        if (!screen.IsTransitionBusy()) LettoraPlacementManager::LastEditedPinId.clear();
        // Comes before LoadAR, while the design that the AR scene takes over still belongs to the
        // current scene.
        builder.SwitchScene();
        screen.LoadAR();
    });
    screen._buttonAR = ar.Owner();
    Button& menu = button("menuButton");
    Subscribe(screen, menu, [&screen] { screen.LoadMenu(false); });
    // Shown only when the runtime has a scene under the company's menu name, so that a press has
    // somewhere to go.
    menu.Owner().SetActive(Runtime::Get().HasScene(screen._selectedCompany->CurrentCompany().menuScene));

    builder.cycleButton = button("cycleButton");
    Subscribe(screen, *builder.cycleButton, [&builder] { builder.CycleVariants(); });

    screen.memorialToggle = toggle("memorialToggle", true);
    // The toggles' handlers drop the new value, since the managers hold the toggles and can read
    // them. The true given to MemorialToggle is a fixed argument, not the state of the toggle.
    screen.memorialToggle->onValueChanged.Subscribe(screen, [&screen](bool) { screen.MemorialToggle(true); });
    builder.bottomToggle = toggle("bottomToggle", true);
    builder.bottomToggle->onValueChanged.Subscribe(builder, [&builder](bool) { builder.UpdateBottomActive(); });
    adds.addsToggle = toggle("addsToggle", false);
    adds.addsToggle->onValueChanged.Subscribe(adds, [&adds](bool) { adds.SwitchAdds(); });
}

/// The settings panel, which will carry the sign-out, is built later; until then the top bar does, in backend mode:
/// the screen shows it only then.
Object& SignOut(Scene& scene, const CompanyScriptableObject& company, const BackendConfigPtr& backend, Object& cover) {
    Object& object = scene.Root().Child("Actions")->AddChild("logoutButton");
    auto& button = scene.Expose("logoutButton", object.Add<Button>());
    auto& logout = object.Add<VelmLogoutButton>();
    logout.backendConfig = backend;
    // Goes through LoginSceneName because the scene was registered under that name, fallback
    // included.
    logout.loginSceneName = LoginSceneName(company);
    logout.logoutButton = button;
    // This is the StartCover object that the orbit camera uses as well, so the start of the scene
    // and the sign-out share one cover.
    logout.panelOverlay = cover;
    button.onClick.Subscribe(logout, &VelmLogoutButton::OnClickLogout);
    return object;
}

// Exposes two entries for each key: "moveButton" gives the button and "moveButtonImage" its image.
Button& EngravingButton(Scene& scene, Object& parent, const QString& key) {
    Object& object = parent.AddChild(key);
    scene.Expose(key + "Image", object.Add<Image>());
    return scene.Expose(key, object.Add<Button>());
}

// Fills two of the caller's fields through the reference parameters and returns the toggle for a
// third. The object is stored first because the checkmark and the toggle are then added through
// it.
Toggle& EngravingToggle(Scene& scene, Object& parent, const QString& key, Ref<Object>& object, Ref<Image>& checkmark) {
    object = parent.AddChild(key);
    checkmark = object->AddChild("Checkmark").Add<Image>();
    return scene.Expose(key, object->Add<Toggle>());
}

/// The list of what can be put on the selected pin: ornaments, photo frames or colours.
void EngravingList(Scene& scene, LettoraPlacementManager& engraving) {
    // The row template and the whole list both start switched off: the template because it is only
    // there to be copied, the list because it is shown on demand.
    Object& list = scene.Root().AddChild("EngravingList");
    Object& scroll = list.AddChild("Scroll");
    engraving.leftContentPosition = scroll.Add<ScrollView>();
    Object& content = scroll.AddChild("Content");
    Object& item = content.AddChild("Item");
    item.Add<Button>();
    item.Add<Image>();
    item.Add<Label>();
    // Unlike the row of ListPanel, this one has no ListItemSelectionVisual that points at
    // Selected.
    item.AddChild("Selected").SetActive(false);
    item.SetActive(false);
    list.SetActive(false);
    engraving._listLeft = list;
    engraving._listItemPrefab = item;
    scene.Expose("engravingList", list);
    scene.Expose("engravingScroll", *engraving.leftContentPosition);
    scene.Expose("engravingContent", content);
}

/// The controls of the engraving mode, which it shows while it is open, and the panels that it hides meanwhile.
void EngravingControls(Scene& scene, LettoraPlacementManager& engraving, ConfiguratorManager& screen,
                       Builder& builder) {
    Object& tools = scene.Root().AddChild("EngravingTools");
    engraving.msrPanel = tools;
    engraving.mButton = EngravingButton(scene, tools, "moveButton");
    engraving.sButton = EngravingButton(scene, tools, "scaleButton");
    engraving.rButton = EngravingButton(scene, tools, "rotateButton");
    // Holds the chosen content where it is until it is chosen again.
    Button& lock = EngravingButton(scene, tools, "lockButton");
    engraving.colorButton = EngravingButton(scene, tools, "colorButton");
    engraving.runLettoraButton = EngravingButton(scene, tools, "runLettoraButton");
    engraving.binButton = EngravingButton(scene, tools, "binButton");
    // While it is shown, a tap beside the stone only lets go of the selection.
    screen.lettoraExitButton = EngravingButton(scene, tools, "lettoraExitButton");
    // Each of these two calls sets three fields of the engraving manager: the toggle by the
    // result, its object and its checkmark by reference.
    engraving.placeholdersToggle =
        EngravingToggle(scene, tools, "plusToggle", engraving.plusToggle, engraving.toggleCheckmark);
    engraving.gridToggle =
        EngravingToggle(scene, tools, "gridToggle", engraving.gridToggleObject, engraving.gridToggleCheckmark);
    scene.Expose("engravingTools", tools);
    scene.Expose("engravingActiveInk", *engraving.toggleCheckmark);

    using LPM = LettoraPlacementManager;
    // The lock button is a local, as the manager has no field set for it here, and the exit button
    // is absent because it was given to the screen. The count is written out: a row removed
    // without lowering it leaves a null button, which the loop below would dereference.
    const std::array<std::pair<Button*, void (LPM::*)()>, 7> presses{
        {{engraving.mButton, &LPM::SetMoveMode},
         {engraving.sButton, &LPM::SetScaleMode},
         {engraving.rButton, &LPM::SetRotateMode},
         {&lock, &LPM::SetLockMode},
         {engraving.colorButton, &LPM::OnButtonMaterial},
         {engraving.runLettoraButton, &LPM::LoadLettoraEditor},
         {engraving.binButton, &LPM::RemoveSelectedField}}};
    for (auto [button, press] : presses) button->onClick.Subscribe(engraving, press);

    engraving.leftPanel = scene.Expose("sidePanel", scene.Root().AddChild("SidePanel"));
    engraving.rightPanel = scene.Expose("viewsPanel", scene.Root().AddChild("ViewsPanel"));
    engraving.topSlidePanel = scene.Expose("actionsPanel", scene.Root().AddChild("ActionsPanel"));
    // These fields are dereferenced at once, so Actions and CategoryButtons must have filled them.
    // The manager gets the owning objects rather than the components, as it shows and hides them
    // whole.
    engraving.bottomToggle = &builder.bottomToggle->Owner();
    engraving.memorialToggle = &screen.memorialToggle->Owner();
    engraving.detailViewToggle = &screen._selectableButtons[ConfiguratorManager::kDetailViewButton]->Owner();
    EngravingList(scene, engraving);

    // The screen opens and closes the engraving mode through these two events, so code that
    // changes the mode goes through the screen.
    screen.onLettoraLoad.Subscribe(engraving, &LPM::EnterLettoraMode);
    screen.onLettoraUnload.Subscribe(engraving, &LPM::ExitLettoraMode);
}

/// The spring handle beside the categories down the side, which shows that the column scrolls when it holds more
/// than fits. The grid's placer, made with the engraving gizmo, watches it.
void ScrollHints(Scene& scene, ConfiguratorManager& screen, Object& side) {
    // Inactive objects are searched too, as the manager may sit on one that is switched off. If
    // none is found, the function returns early and neither sideScroll nor sideScrollHint is
    // exposed.
    auto* hints = scene.Root().GetInChildren<Hints_Manager>(Search::IncludeInactive);
    if (!hints) return;
    hints->configuratorManager = screen;
    ScrollView& column = scene.Expose("sideScroll", side.AddChild("Scroll").Add<ScrollView>());
    Object& area = scene.Expose("sideScrollHint", side.AddChild("ScrollHint"));
    Object& handle = scene.Root().AddChild("ScrollHintHandle");
    // Another template, kept off the screen; the manager receives it as handlePrefab.
    handle.SetActive(false);
    hints->handlePrefab = handle.Add<ScrollHintHandle>();
    hints->scrollHints.push_back({column, area, nullptr});
}

/// The two capture cameras: one that frames the whole design, one that takes the pose of the memorial's camera pin.
ScreenshotCapturer& Capture(Scene& scene, Object& design, Object& fontCameraHome) {
    Object& root = scene.Root().AddChild("Capture");
    auto& capturer = root.Add<ScreenshotCapturer>();
    Object& pivot = root.AddChild("CameraPoint1");
    // From the front left and a little above, as a customer first sees a grave.
    pivot.SetLocalEulerAngles({-14, -28, 0});
    Object& second = root.AddChild("CameraPoint2");
    // The order of this list decides the order of capturer.cameras: index 0 hangs below
    // CameraPoint1, index 1 below CameraPoint2. As each camera is a child of its point, moving or
    // turning the point carries the camera along.
    for (Object* parent : {&pivot, &second}) {
        auto& camera = parent->AddChild("Capture Camera").Add<Camera>();
        // Keeps the capture cameras out of the window; they are there for pictures only.
        camera.drawsToScreen = false;
        camera.fieldOfView = 40;
        capturer.cameras.emplace_back(camera);
    }
    capturer.targetObject = design;
    capturer.cameraPoint1 = pivot;
    capturer.cameraPoint2 = second;
    capturer.lookAtPoint = root.AddChild("LookAtPoint");
    capturer.fontCameraDefault = fontCameraHome;
    return capturer;
}

InputField& FormInput(Scene& scene, Object& form, const QString& key) {
    return scene.Expose(key, form.AddChild(key).Add<InputField>());
}

/// The inquiry panel, its result panels and the button that opens it.
void Inquiry(Scene& scene, const CompanyPtr& company, ConfiguratorManager& screen, Builder& builder,
             ScreenshotCapturer& capturer) {
    const CompanyScriptableObject& settings = company->CurrentCompany();
    // The root stays active and carries the MailSender, while the form and the two result panels
    // below it start switched off. Show can therefore be called with nothing of the inquiry on the
    // screen.
    Object& root = scene.Root().AddChild("MailSender");
    auto& mail = root.Add<MailSender>();
    root.Add<Image>().SetEnabled(false);
    mail._mailSender = root;
    mail._selectedCompany = company;
    mail._builder = builder;
    mail.screenshotCapturer = capturer;
    mail.mailRelayUrl = settings.mailRelayUrl;

    Object& form = root.AddChild("Form");
    form.SetActive(false);
    mail._mailSenderGUI = form;
    // While the form is open, the orbit stays still.
    screen._mailSenderGui = form;
    mail._textInfo = scene.Expose("inquiryInfo", form.AddChild("Info").Add<Label>());
    mail._inputName = FormInput(scene, form, "inquiryName");
    mail._inputPhone = FormInput(scene, form, "inquiryPhone");
    mail._inputEmail = FormInput(scene, form, "inquiryEmail");
    mail._inputNote = FormInput(scene, form, "inquiryNote");
    mail._inputNote->SetLineType(InputField::LineType::MultiLineNewline);
    Object& recipients = form.AddChild("Recipient");
    auto& dropdown = scene.Expose("inquiryRecipient", recipients.Add<Dropdown>());
    auto& handler = recipients.Add<DropdownHandler>();
    handler._selectedCompany = company;
    handler.m_Dropdown = dropdown;
    dropdown.onValueChanged.Subscribe(handler, &DropdownHandler::GetValueFromDropdown);
    mail._buttonSend = scene.Expose("inquirySend", form.AddChild("Send").Add<Button>());
    mail._buttonSend->onClick.Subscribe(mail, &MailSender::ButtonSend);
    Button& cancel = scene.Expose("inquiryCancel", form.AddChild("Cancel").Add<Button>());
    cancel.onClick.Subscribe(mail, &MailSender::ButtonCancel);
    // As the card shows them; Enter in a line of the contact sends, while the note takes it for a new line.
    auto& keyboard = form.Add<UIKeyboardNavigation>();
    // The list's order is the order of the Tab key: name, phone, email, recipient, note, Cancel,
    // Send. It takes plain pointers, so all seven controls have to exist by now.
    keyboard.tabTargets = {mail._inputName.Get(),  mail._inputPhone.Get(),
                           mail._inputEmail.Get(), &dropdown,
                           mail._inputNote.Get(),  &cancel,
                           mail._buttonSend.Get()};
    keyboard.enterButton = mail._buttonSend;
    mail._mailSentGUI = root.AddChild("Sent");
    mail._mailNotSentGUI = root.AddChild("NotSent");
    mail._mailSentGUI->SetActive(false);
    mail._mailNotSentGUI->SetActive(false);
    scene.Expose("inquiry", root);
    scene.Expose("inquiryForm", form);
    scene.Expose("inquirySent", *mail._mailSentGUI);
    scene.Expose("inquiryNotSent", *mail._mailNotSentGUI);

    using Labels = std::pair<LocalizedText MailSender::*, const char*>;
    // Each row pairs a member of MailSender with the key of its text. The first one, for example,
    // sets mail.nameRequired to {MailBodyTable, "nameRequired"}. A new text of the mail needs a
    // row here, or its member keeps the value it was made with.
    for (auto [member, key] : std::initializer_list<Labels>{{&MailSender::nameRequired, "nameRequired"},
                                                            {&MailSender::phoneRequired, "phoneRequired"},
                                                            {&MailSender::nameForm, "nameForm"},
                                                            {&MailSender::phoneForm, "phoneForm"},
                                                            {&MailSender::formEmail, "formEmail"},
                                                            {&MailSender::formConfiguration, "formConfiguration"},
                                                            {&MailSender::formSingleGrave, "formSingleGrave"},
                                                            {&MailSender::formDoubleGrave, "formDoubleGrave"},
                                                            {&MailSender::formUrnGrave, "formUrnGrave"},
                                                            {&MailSender::formGrave, "formGrave"},
                                                            {&MailSender::formMemorial, "formMemorial"},
                                                            {&MailSender::formNoMemorial, "formNoMemorial"},
                                                            {&MailSender::formMemorialMat, "formMemorialMat"},
                                                            {&MailSender::formMemorialMat2, "formMemorialMat2"},
                                                            {&MailSender::formCoverMat, "formCoverMat"},
                                                            {&MailSender::formSecondaryMat, "formSecondaryMat"},
                                                            {&MailSender::formBaseMat, "formBaseMat"},
                                                            {&MailSender::formPavingMat, "formPavingMat"},
                                                            {&MailSender::formAddLeft, "formAddLeft"},
                                                            {&MailSender::formAddRight, "formAddRight"},
                                                            {&MailSender::formAddCenter, "formAddCenter"},
                                                            {&MailSender::formNote, "formNote"},
                                                            {&MailSender::formAddsMaterial, "formAddsMaterial"},
                                                            {&MailSender::formAddsMaterial2, "formAddsMaterial2"},
                                                            {&MailSender::formTrimMaterial, "formTrimMaterial"},
                                                            {&MailSender::formPlatformMaterial, "formPlatformMaterial"},
                                                            {&MailSender::formPavingType, "formPavingType"},
                                                            {&MailSender::formBenchType, "formBenchType"}}) {
        mail.*member = {MailSender::MailBodyTable, key};
    }

    Button& open =
        scene.Expose("inquiryButton", scene.Root().Child("Actions")->AddChild("inquiryButton").Add<Button>());
    open.onClick.Subscribe(mail, &MailSender::Show);
    for (const Ref<Button>& button : screen._selectableButtons) mail.stateButtons.emplace_back(button.Get());
    // Finds the controls through the scene's exposed entries. A key that is not exposed yet, or is
    // misspelt, gives a null pointer, fails the cast and is left out without a message. The list
    // therefore has to run after everything that exposes these keys, including inquiryButton just
    // above, and a renamed key has to be changed here too.
    for (const char* key :
         {"resetButton", "arButton", "menuButton", "cycleButton", "memorialToggle", "bottomToggle", "addsToggle",
          "hintToggle", "logoutButton", "inquiryButton", "screenshotButton", "saveButton", "savedDesignsButton"}) {
        if (auto* control = qobject_cast<Selectable*>(scene.Screen().value(key).value<QObject*>()))
            mail.stateButtons.emplace_back(control);
    }
}

/// The Save button and its message line, and the way back to the menu's saved designs, which a signed-in user has
/// in backend mode.
void SavedDesigns(Scene& scene, const CompanyPtr& company, const BackendConfigPtr& backend,
                  ScreenshotCapturer& capturer, ConfiguratorManager& screen) {
    Object& root = scene.Root().AddChild("SavedDesigns");
    auto& access = root.Add<BackendAccessClient>();
    access.backendConfig = backend;
    auto& manager = root.Add<VelmSavedDesignManager>();
    // The document holds a family's names and dates, which stay out of the log and the data folder.
    manager.logDebug = false;
    manager.selectedCompany = company;
    manager.backendAccessClient = access;
    manager.screenshotCapturer = capturer;
    Object& overlay = scene.Expose("saveOverlay", root.AddChild("Overlay"));
    manager.systemOverlay = overlay;
    manager.systemMessages = scene.Expose("saveMessage", overlay.AddChild("Message").Add<Label>());

    Object& object = scene.Root().Child("Actions")->AddChild("saveButton");
    Button& button = scene.Expose("saveButton", object.Add<Button>());
    button.onClick.Subscribe(manager, &VelmSavedDesignManager::SaveCurrentDesign);
    const VelmAuthSession* session = VelmAuthSession::Current();
    // Worked out once, while the scene is built; a later change of the session does not move the
    // two buttons that depend on it. Standalone mode gives false without looking at the session,
    // and so does backend mode when there is no session.
    const bool signedIn = !VelmRuntimeMode::IsStandalone() && session && session->IsAuthenticated();
    object.SetActive(signedIn);

    Object& list = scene.Root().Child("Actions")->AddChild("savedDesignsButton");
    Button& open = scene.Expose("savedDesignsButton", list.Add<Button>());
    // Passes true where the plain menu button passes false, which is what sets the way to the
    // saved designs apart from the way to the menu.
    open.onClick.Subscribe(screen, [&screen] { screen.LoadMenu(true); });
    list.SetActive(signedIn && Runtime::Get().HasScene(company->CurrentCompany().menuScene));
}

/// The screenshot button, and with the debug settings the developer's capture of the whole window.
void Screenshots(Scene& scene, const CompanyScriptableObject& company, ConfiguratorManager& screen) {
    Object& object = scene.Root().Child("Actions")->AddChild("screenshotButton");
    auto& shooter = object.Add<ScreenshotFromMainCamera>();
    shooter._configuratorManager = screen;
    // Both camera objects are dereferenced here, so the screen must have been given them before.
    shooter.cameraMain = screen._mainCamera->Get<Camera>();
    shooter.cameraFont = screen._fontCamera->Get<Camera>();
    // A company without a name gets the album "Velmora".
    shooter.albumName = company.name.isEmpty() ? QString("Velmora") : company.name;
    Object& notice = scene.Root().AddChild("ScreenshotNotice");
    notice.SetActive(false);
    shooter.textObject = notice;
    scene.Expose("screenshotNotice", notice);
    Button& button = scene.Expose("screenshotButton", object.Add<Button>());
    button.onClick.Subscribe(shooter, &ScreenshotFromMainCamera::CaptureScreenshot);
    if (company.showDebugSettings) scene.Root().AddChild("RuntimeScreenshot").Add<RuntimeScreenshot>();
}

}  // namespace

// The order of the calls carries dependencies. CategoryButtons and Actions come before
// EngravingControls, which uses their buttons and toggles; AddEngravingGizmo comes before
// ScrollHints, which searches for the Hints_Manager; and Inquiry follows Screenshots and
// SavedDesigns, whose buttons it collects. A new step that exposes a control for the inquiry to
// collect belongs before Inquiry.
void CreateConfiguratorScene(Scene& scene, const CompanyPtr& company, const BackendConfigPtr& backend) {
    const CompanyScriptableObject& settings = company->CurrentCompany();
    scene.page = "ConfiguratorPage.qml";
    AddSceneBasics(scene, company);

    // The screen's start reads Builder::firstRun, which the Builder's start clears: the screen is created first, so
    // that it starts first. The hints come before the Builder too, since its waking moves their markers.
    auto& screen = scene.Root().AddChild("Screen").Add<ConfiguratorManager>();
    // Actions reads the company back from the screen, so it has to be set before that call.
    screen._selectedCompany = company;
    // Its waking clears the inscriptions of a fresh design, which the Builder's waking then shows.
    auto& engraving = scene.Root().AddChild("Engraving").Add<LettoraPlacementManager>();
    engraving._selectedCompany = company;
    engraving._configuratorManager = screen;
    HintManager& hints = Hints(scene);
    // The screen tells where the chosen content and its handles stand, and the markers keep off them.
    scene.Expose("markerKeptFree", scene.Root().AddChild("MarkerKeptFree").Add<ScreenKeptFree>());
    // The builder makes the design below this object, and the engraving, the ground, the orbit,
    // the font camera, the pan and the capture all refer to it, so they have to be given the same
    // one.
    Object& design = scene.Root().AddChild("Design");
    Object& rig = scene.Root().AddChild("Rig");
    // Raises the builder's object, which the camera orbits and the pan has as its target, 0.35
    // above the origin. The design hangs from its own object at the root and is not raised with
    // it.
    rig.SetLocalPosition({0, 0.35f, 0});
    Object& builderObject = rig.AddChild("Builder");
    auto& builder = builderObject.Add<Builder>();
    WireHints(hints, builder);
    builder._selectedCompany = company;
    builder._parent = design;
    screen._builder = builder;
    engraving.fieldsRoot = design;
    scene.Root().AddChild("Ground").Add<Ground>().subject = design;

    Object& camera = scene.Root().AddChild("Main Camera");
    camera.Add<Camera>();
    // One OrbitTouch serves the builder, the screen and the pan, so a change made through one of
    // them holds for the others.
    builder._orbitTouch = camera.Add<OrbitTouch>();
    auto& orbit = camera.Add<OrbitCamera>();
    orbit.target = builderObject;
    orbit.obstacles = design;
    // The third value is 1.7 for an urn grave and 2.9 for the other types. GraveType is static and
    // read while the scene is built, so it has to be right before this function runs.
    orbit.JumpTo({-32, 20, Builder::GraveType == kUrnGrave ? 1.7f : 2.9f});
    Object& startCover = scene.Root().AddChild("StartCover");
    orbit.startCover = startCover.Add<FaderGroup>();
    scene.Expose("startCover", *orbit.startCover);
    screen._mainCamera = camera;
    screen._cameraOrbit = orbit;
    screen._orbitTouch = builder._orbitTouch;

    // It only follows the main camera's field of view, for the pictures of the screen.
    Object& uiCamera = camera.AddChild("UI Camera");
    uiCamera.Add<Camera>().drawsToScreen = false;
    screen._uiCamera = uiCamera;

    Object& fontCamera = scene.Root().AddChild("Font Camera");
    fontCamera.Add<Camera>();
    fontCamera.SetActive(false);
    // This pose is the default for both the FontCameraHandler and the ScreenshotCapturer, so a
    // change here moves the two together.
    Object& fontCameraHome = scene.Root().AddChild("Font Camera Home");
    fontCameraHome.SetLocalPosition({0, 0.9f, 1.4f});
    fontCameraHome.SetLocalEulerAngles({8, 180, 0});
    auto& fontCameraHandler = scene.Root().AddChild("FontCameraHandler").Add<FontCameraHandler>();
    fontCameraHandler.fontCamera = fontCamera;
    fontCameraHandler.fontCameraDefaultPosition = fontCameraHome;
    fontCameraHandler.root = design;
    screen._fontCamera = fontCamera;

    auto& pan = scene.Root().AddChild("Pan").Add<PanInputManager>();
    pan.mainParent = design;
    pan.targetTransform = builderObject;
    pan.orbitTouch = builder._orbitTouch;
    pan.configuratorManager = screen;
    screen._panInputManager = pan;

    auto& adds = scene.Root().AddChild("AddsManager").Add<AddsManager>();
    // The two refer to each other, so they can be linked only once both exist.
    adds._builder = builder;
    builder._addsManager = adds;

    scene.Expose("categoryButtons", CategoryButtons(scene, screen));
    // The inscription is placed from the view of the memorial's camera pin.
    screen._selectableButtons[ConfiguratorManager::kLettoraButton]->onClick.Subscribe(
        fontCameraHandler, [&screen, &fontCameraHandler] {
            // CategoryButtons has already subscribed OnButtonLettora to the same button; this adds
            // the camera's move and leaves it out while the font camera is active, so that a
            // further press does not start it again.
            if (!screen.fontCameraIsActive) fontCameraHandler.On2DCameraClick();
        });
    ListPanel(scene, screen);
    Actions(scene, screen, builder, adds);
    Overlay(scene, screen, settings);
    screen._backendTopMenu = SignOut(scene, settings, backend, startCover);
    WireBuilderEvents(builder, screen);
    EngravingControls(scene, engraving, screen, builder);
    AddEngravingGizmo(scene, engraving);
    ScrollHints(scene, screen, *engraving.leftPanel);
    Screenshots(scene, settings, screen);
    // The menu's branding gives a standalone company its own addresses; a scene entered without it does the same.
    if (company->CurrentCompany().Email.isEmpty() && VelmRuntimeMode::IsStandalone())
        company->CurrentCompany().Email = settings.DefaultEmail;
    // One capturer serves the saved designs and the inquiry, so it is made before both.
    ScreenshotCapturer& capturer = Capture(scene, design, fontCameraHome);
    SavedDesigns(scene, company, backend, capturer, screen);
    Inquiry(scene, company, screen, builder, capturer);

    // A reopened saved design goes on to the editor, which renders its texts again.
    auto& restore = scene.Root().AddChild("LettoraRestore").Add<VelmLettoraRestoreLauncher>();
    restore.selectedCompany = company;
    restore.logDebug = false;
}

}  // namespace velmora
