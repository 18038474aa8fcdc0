/*
 * Drives the configurator scene: Update turns presses and ray hits into a Mode, and SetMode
 * applies it to the list panel, the cameras, the field of view and the detail button. Start brings
 * back the design's measures and, on request, the lettering mode. Add and lettering modes are left
 * through an overlay transition; while _overlayTransitionBusy is set, Update, FadeOut, CloseList
 * and SetModeToNone do nothing. Awake disables the component without a company, builder or list
 * panel, because later code uses these unchecked.
 */
#include "configurator/ConfiguratorManager.h"

#include "common/SceneUtilities.h"
#include "common/StaticMethods.h"
#include "common/VelmRuntimeMode.h"
#include "configurator/HintManager.h"
#include "inscription/state/LettoraCache.h"
#include "platform/Lists.h"
#include "platform/device/Device.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/ScreenAnchor.h"

namespace velmora {
namespace {

// ModeName indexes this list by the enumerator's value, so the two must change together; a value
// past the end gives an empty name.
const QStringList kModeNames{"None",
                             "MaterialMain",
                             "MaterialSecondary",
                             "MaterialTertiary",
                             "MaterialTertiary2",
                             "MaterialQuaternary",
                             "MaterialQuinary",
                             "MaterialSenary",
                             "MaterialSeptenary",
                             "MaterialSeptenary2",
                             "MaterialOctonary",
                             "Grave",
                             "Memorial",
                             "AddLeft",
                             "AddRight",
                             "AddCenter",
                             "Paving",
                             "Bench",
                             "DetailView",
                             "Lettora",
                             "LettoraColor"};

const Layer kLettoraPlacement = Layer::Define("LettoraPlacement");

}  // namespace

QString ConfiguratorManager::ModeName(Mode mode) { return kModeNames.value(static_cast<int>(mode)); }

ConfiguratorManager::ConfiguratorManager() = default;

ConfiguratorManager::~ConfiguratorManager() {
    // The callbacks handed to the overlay transition capture this, so a tween still running has to
    // stop before the object goes.
    for (Tween* tween : {&_overlayTransition, &_detailMainFovTween, &_detailUiFovTween}) {
        if (tween->IsActive()) tween->Kill();
    }
}

void ConfiguratorManager::Awake() {
    graveLayer = Layers::kGrave;
    memorialLayer = Layers::kMemorial;
    benchLayer = Layers::kBench;
    addLayer = Layers::kAdd;
    // Lets the left-button checks in Update and ReadPointer serve a finger as well.
    Input::Get().simulateMouseWithTouches = true;
    // A controller without its scene, as a part's test may make one, only answers IsOrbitInputAllowed.
    if (!_selectedCompany || !_builder || !_listPanel) return SetEnabled(false);

    const auto& company = _selectedCompany->CurrentCompany();
    if (memorialToggle) memorialToggle->Owner().SetActive(company.memorialsEnable);
    if (Button* lettora = _selectableButtons[kLettoraButton]) lettora->Owner().SetActive(company.allowLettora);
    if (lettoraExitButton) lettoraExitButton->onClick.Subscribe(*this, [this] { FadeOut(false); });
    if (_backendTopMenu) _backendTopMenu->SetActive(!VelmRuntimeMode::IsStandalone());
}

void ConfiguratorManager::Start() {
    TakeDesignMeasures();
    // On a later load, with firstRun cleared, Start leaves these indexes and scroll positions at
    // whatever they hold.
    if (Builder::firstRun) {
        lastCompatibilityIndex1 = FindFirstCompatibleMemorialIndex(1);
        lastCompatibilityIndex0 = FindFirstCompatibleMemorialIndex(0);
        listMaterialsMenuCount = 0;
        ResetKeptPositions();
    }

    // Inactive objects are searched too, since the hints may be switched off when the scene
    // starts.
    Object* hints = Runtime::Get().ActiveScene().Root().Find(
        Search::IncludeInactive, [](const Object& object) { return object.name == "HintManager"; });
    hintManagerScript = hints ? hints->Get<HintManager>() : nullptr;

    const auto& company = _selectedCompany->CurrentCompany();
    _colorButtonUnselected = company.ColorSprite;
    // The original colours must be taken before the SelectButton call below, which writes these
    // arrays back to the buttons and would otherwise give them unset colours.
    for (int i = 0; i < kButtonCount; ++i) {
        if (!_selectableButtons[i]) continue;
        _originalHighlightedColors[i] = _selectableButtons[i]->Colors().highlightedColor;
        _originalSelectedColors[i] = _selectableButtons[i]->Colors().selectedColor;
    }
    if (contentPosition) menuPositionY = -static_cast<float>(contentPosition->Position().y());

    _listPanel->SetActive(false);
    SelectButton(-1);

    if (_cameraOrbit) _cameraOrbit->mobileInput = Device::kIsMobile;
    // Phones have their AR facility, and a desktop its simulated room, once the app has the scene that shows them.
    if (_buttonAR) _buttonAR->SetActive(Runtime::Get().HasScene(company.scene_AR));
    if (Button* paving = _selectableButtons[kPavingButton]) paving->Owner().SetActive(company.PavingTypeSelection);

    // Set without notifying, so that restoring the state is not taken for a press by whatever
    // listens to the toggle.
    if (memorialToggle) memorialToggle->SetOn(StaticMethods::memorialActiveOnStart, Notify::No);
    MemorialCheck();

    // Comes last because the steps above hide the list panel and clear the button marks, which
    // would undo a restored lettering mode.
    if (LettoraCache::returnToLettoraMode) {
        if (FontCameraHandler::Instance) FontCameraHandler::Instance->On2DCameraClick();
        LoadLettoraOnSceneReload(Mode::Lettora, kLettoraButton, -1);
    }
}

// Copies the socket measures of the chosen grave and the measures of the chosen memorial. Where
// the index has no entry, the earlier values stay.
void ConfiguratorManager::TakeDesignMeasures() {
    const auto& company = _selectedCompany->CurrentCompany();
    const bool urn = Builder::GraveType == kUrnGrave;
    if (const auto* grave = EntryAt(company.Graves(Builder::GraveType), Builder::GraveType2())) {
        actualSocketDepth = (*grave)->socketDepth;
        actualSocketWidth = (*grave)->socketWidth;
        actualSocketCompatibility = (*grave)->socketCompatibility;
    }
    // The alternative list is asked for only with an urn grave, so a hasAlternative left set does
    // not count for other grave types.
    const auto& memorials = company.MemorialsFor(urn ? kUrnGrave : Builder::GraveType, urn && hasAlternative);
    if (const auto* memorial = EntryAt(memorials, Builder::MemorialType2)) {
        actualMemorialDepth = (*memorial)->memorialDepth;
        actualMemorialWidth = (*memorial)->memorialWidth;
        actualMemorialCompatibility = (*memorial)->memorialCompatibility;
    }
}

void ConfiguratorManager::ResetKeptPositions() {
    for (float* position :
         {&gravesPositionX, &memorialsPositionX, &memorialsPositionAlternativeX, &mainPositionX, &secondaryPositionX,
          &tertiaryPositionX, &tertiary2PositionX, &quaternaryPositionX, &quinaryPositionX, &senaryPositionX,
          &septenaryPositionX, &septenary2PositionX, &octonaryPositionX, &addTypePositionLX, &addTypePositionRX,
          &addTypePositionCX, &pavingTypePositionX}) {
        *position = 0;
    }
}

// Applies a mode to the view, but neither fills the list nor touches the orbit; both are up to the
// caller, which fills the list first so that the panel opens with the right entries.
void ConfiguratorManager::SetMode(Mode mode) {
    _mode = mode;
    Button* detail = _selectableButtons[kDetailViewButton];
    if (!IsAddMode(mode)) {
        SetCamerasFieldOfView(actualFOV);
        if (detail) detail->SetInteractable(_builder->isMemorialInScene && StaticMethods::memorialActiveOnStart);
    } else {
        // Add modes look through the pose of a pin's camera at a fixed 60 degrees; leaving them
        // brings actualFOV back.
        SetCamerasFieldOfView(60);
        if (detail) detail->SetInteractable(false);
    }
    _listPanel->SetActive(mode != Mode::None && mode != Mode::DetailView);
    // The font camera and the main camera take turns, and Update goes by the main camera's state
    // to choose how it reads a press. LettoraColor counts as a main camera mode here.
    fontCameraIsActive = mode == Mode::Lettora;
    if (_fontCamera) _fontCamera->SetActive(fontCameraIsActive);
    if (_mainCamera) _mainCamera->SetActive(!fontCameraIsActive);
    if (mode == Mode::None) SelectButton(-1);
    Log::Info("Aktualny mode: " + ModeName(mode));
}

void ConfiguratorManager::SetCamerasFieldOfView(float degrees) {
    for (Object* object : {_mainCamera.Get(), _uiCamera.Get()}) {
        if (Camera* camera = object ? object->Get<Camera>() : nullptr) camera->fieldOfView = degrees;
    }
}

void ConfiguratorManager::SetOrbitEnabled(bool enabled) {
    if (_cameraOrbit) _cameraOrbit->SetEnabled(enabled);
    if (_orbitTouch) _orbitTouch->SetEnabled(enabled);
}

// One slot at index 0 is enough, and FadeOut then shows the plus images of all slots again.
bool ConfiguratorManager::AnyDefaultAddIndexUnset() const {
    return imageDefaultAddIndexL == 0 || imageDefaultAddIndexR == 0 || imageDefaultAddIndexC == 0;
}

// Leaves the current mode. Add and lettering modes have moved or swapped the camera, so they
// change back during the overlay transition; the others drop to None at once, and for them reset
// has no effect.
void ConfiguratorManager::FadeOut(bool reset) {
    if (_overlayTransitionBusy) return;
    if (!IsAddMode(_mode) && _mode != Mode::Lettora && _mode != Mode::LettoraColor) {
        SetOrbitEnabled(true);
        return SetMode(Mode::None);
    }
    TryPlayOverlayTransition(
        [this, reset] {
            SetOrbitEnabled(true);
            if (AnyDefaultAddIndexUnset()) plusImageHandler(true);
            if (hintManagerScript) hintManagerScript->SetHintsEnabled();
            SetMode(Mode::None);
            if (reset) _builder->MaterialUpdate();
            // Runs on the way out of the add modes too, not only after lettering.
            onLettoraUnload();
        },
        true, false, 0);
}

void ConfiguratorManager::CloseList() {
    SetModeToNone();
    // SetModeToNone keeps Grave, Memorial and Paving in their mode and may reopen a material list,
    // so this second step closes what is left. After an add or lettering mode a transition may
    // already be playing, and the busy check keeps another from being asked for.
    if (!_overlayTransitionBusy && _mode != Mode::None) FadeOut(false);
}

// The result depends on the mode: Grave, Memorial and Paving refresh the materials and stay, adds
// and lettering fade out, and the rest go to None at once. lastMode holds a material list's index
// plus one, so that 0 can mean that there is no list to reopen.
void ConfiguratorManager::SetModeToNone() {
    if (_overlayTransitionBusy) return;
    switch (_mode) {
        case Mode::None:
        case Mode::Grave:
        case Mode::Memorial:
        case Mode::Paving:
            _builder->MaterialUpdate();
            lastMode = 0;
            break;
        case Mode::AddLeft:
        case Mode::AddRight:
        case Mode::AddCenter:
        case Mode::Lettora:
            FadeOut(true);
            lastMode = 0;
            break;
        // These leave lastMode alone, so a material list remembered from before is opened again
        // below.
        case Mode::Bench:
        case Mode::DetailView:
        case Mode::LettoraColor:
            _builder->MaterialUpdate();
            SetMode(Mode::None);
            break;
        default: {
            // Read before SetMode overwrites _mode. List 2 is kept as lastMode 3, and the last
            // line of the method turns that into ReopenMaterialList(2).
            const int list = MaterialListOf(_mode);
            _builder->MaterialUpdate();
            SetMode(Mode::None);
            lastMode = list + 1;
        }
    }
    for (float* position : {&mainPositionX, &secondaryPositionX, &tertiaryPositionX, &tertiary2PositionX,
                            &quaternaryPositionX, &senaryPositionX, &septenaryPositionX, &octonaryPositionX}) {
        *position = 0;
    }
    if (lastMode > 0) ReopenMaterialList(lastMode - 1);
}

// Marks one button and unmarks the others; -1 matches none and so clears all marks. The marked
// button takes its normal colour for hover and selection as well, so that only the image's tint
// tells it apart.
void ConfiguratorManager::SelectButton(int index) {
    const Color selectedImage = _selectedCompany->CurrentCompany().ColorMain;
    for (int i = 0; i < kButtonCount; ++i) {
        Button* button = _selectableButtons[i];
        if (!button) continue;
        ColorBlock colors = button->Colors();
        colors.highlightedColor = i == index ? colors.normalColor : _originalHighlightedColors[i];
        colors.selectedColor = i == index ? colors.normalColor : _originalSelectedColors[i];
        button->SetColors(colors);
        if (Image* image = button->Owner().Get<Image>())
            image->SetColor(i == index ? selectedImage : _colorButtonUnselected);
    }
}

void ConfiguratorManager::SelectableButtonsActiveState() {
    const Builder& builder = *_builder;
    const auto has = [&](MaterialLayer layer) { return builder.materialCounts[layer] > 0; };
    // Both septenary buttons need an add on the left or right; a centre add alone does not bring
    // them up.
    const bool sideAdds = builder.addsAvailable && (builder.realAdd[AddSlot::Left] || builder.realAdd[AddSlot::Right]);
    // The numbers are positions in _selectableButtons and do not follow the order of the layers:
    // Septenary2 sits at 11 and Tertiary2 at 12.
    const std::array<std::pair<int, bool>, 10> shown{{
        {0, has(MaterialLayer::Main)},
        {1, has(MaterialLayer::Secondary)},
        {2, has(MaterialLayer::Tertiary)},
        {3, has(MaterialLayer::Quaternary)},
        {4, has(MaterialLayer::Quinary)},
        {5, has(MaterialLayer::Senary)},
        {7, has(MaterialLayer::Octonary)},
        {6, has(MaterialLayer::Septenary) && sideAdds},
        {11, has(MaterialLayer::Septenary2) && sideAdds},
        {12, has(MaterialLayer::Tertiary2) && StaticMethods::memorialActiveOnStart},
    }};
    for (auto [index, on] : shown) {
        if (Button* button = _selectableButtons[index]) button->Owner().SetActive(on);
    }
    OnButtonsRefreshed();
}

void ConfiguratorManager::MemorialCheck() {
    const bool memorial = _builder->isMemorialInScene;
    if (Button* detail = _selectableButtons[kDetailViewButton])
        detail->SetInteractable(memorial && StaticMethods::memorialActiveOnStart);
    // An open detail view has nothing to show once the memorial is gone, so it is left through its
    // button's own handler.
    if (!memorial && isDetailView) OnButtonDetailView();
}

// Without a toggle the kept start state is applied again. The switch comes first, so that
// materials, adds and hints are worked out for the changed scene. An add mode stays open,
// lettering fades out, and other modes end only with setToNone.
void ConfiguratorManager::MemorialToggle(bool setToNone) {
    _builder->SwitchMemorial(memorialToggle ? memorialToggle->IsOn() : StaticMethods::memorialActiveOnStart);
    _builder->MaterialUpdate();
    if (IsAddMode(_mode)) {
        _builder->RefreshAdds();
    } else if (_mode == Mode::Lettora) {
        FadeOut(false);
    } else if (setToNone) {
        SetMode(Mode::None);
    }
    if (hintManagerScript) hintManagerScript->FindMemorials();
    if (Button* lettora = _selectableButtons[kLettoraButton])
        lettora->SetInteractable(StaticMethods::memorialActiveOnStart);
    // Adds hidden by their toggle are seated again too, or they would show where the memorial put them before.
    if (_builder->HasPlacedAdd()) _builder->RefreshAdds();
}

void ConfiguratorManager::plusImageHandler(bool enabled) {
    for (Object* plus : Runtime::Get().ActiveScene().Root().FindAllByTag(Tags::kPlusImage, Search::IncludeInactive)) {
        // Only the image and its anchor are switched; the active state of the plus object itself
        // is not touched.
        if (Image* image = plus->Get<Image>()) image->SetEnabled(enabled);
        if (ScreenAnchor* anchor = plus->Get<ScreenAnchor>()) anchor->SetEnabled(enabled);
        Log::Info(plus->name);
    }
}

// Answers the first fitting index in list order, or -1. A memorial that fits every socket matches
// any target, so it wins over an exact match further down: for target 1 and the compatibilities 0,
// kFitsEverySocket, 1 the answer is 1.
int ConfiguratorManager::FindFirstCompatibleMemorialIndex(int targetCompatibility) const {
    const bool urn = Builder::GraveType == kUrnGrave;
    const auto& memorials = _selectedCompany->CurrentCompany().MemorialsFor(Builder::GraveType, urn && hasAlternative);
    for (int i = 0; i < Count(memorials); ++i) {
        const int compatibility = memorials[i]->memorialCompatibility;
        if (compatibility == targetCompatibility || compatibility == kFitsEverySocket) return i;
    }
    return -1;
}

bool ConfiguratorManager::MouseOverUI() { return EventSystem::Current() && Input::Get().IsPointerOverUi(); }

// Climbs from the object itself to the root, because a collider may sit on a part whose layer says
// nothing. The nearest object on one of the model layers decides.
std::optional<Layer> ConfiguratorManager::GetModelRootLayer(const Object& object) const {
    for (const Object* at = &object; at; at = at->Parent()) {
        for (Layer layer : {graveLayer, memorialLayer, benchLayer, addLayer}) {
            if (at->layer == layer) return layer;
        }
    }
    return std::nullopt;
}

Camera* ConfiguratorManager::MainCamera() const { return _mainCamera ? _mainCamera->Get<Camera>() : nullptr; }

bool ConfiguratorManager::MouseOverLayer() const {
    Camera* camera = Camera::Main();
    if (!camera) return false;
    // Update asks this while _mainCamera is inactive, so the ray starts from Camera::Main() and
    // not from MainCamera().
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::Get().MousePosition()), Physics::kUnlimited,
                                      Layers::kPointable);
    if (!hit) return false;
    const Object& collider = hit->collider->Owner();
    // Looks just one level up, unlike GetModelRootLayer, and accepts only memorial and grave.
    if (const Object* parent = collider.Parent();
        parent && (parent->layer == memorialLayer || parent->layer == graveLayer))
        return true;
    // A pin's plane lies in front of the stone; a press on it selects the pin and keeps the mode.
    if (collider.layer != kLettoraPlacement && collider.layer != Layers::kLettora) return false;
    Log::Info("Trafil som collider: " + collider.name);
    return true;
}

void ConfiguratorManager::ShowActualAlternativeFlag() const {
    Log::Info("Memorial alternative state: " + ToText(hasAlternative));
}

void ConfiguratorManager::Update() {
    if (_overlayTransitionBusy) return;
    const Input& input = Input::Get();
    if (!input.Touches().empty()) {
        const TouchPhase phase = input.Touches().front().phase;
        if (phase == TouchPhase::Began) {
            isTouched = true;
            Log::Info("First finger entered!");
        } else if (phase == TouchPhase::Ended) {
            isTouched = false;
            Log::Info("First finger left.");
        }
    }
    if (_mainCamera && _mainCamera->IsActiveInHierarchy()) {
        ReadPointer();
    } else if (_mode == Mode::Lettora && !MouseOverUI() && input.WasPressed(MouseButton::Left)) {
        // A press on the stone or on a pin keeps the lettering mode. One elsewhere ends it, unless
        // a visible exit button is there for that.
        if (MouseOverLayer()) return;
        if (!lettoraExitButton || !lettoraExitButton->Owner().IsActiveInHierarchy()) FadeOut(false);
    }
    RecordScrollPosition();
}

void ConfiguratorManager::ReadPointer() {
    const Input& input = Input::Get();
    const bool overUi = MouseOverUI();
    // Locks the orbit for a press that starts on a control, so that dragging in a list does not
    // turn the model as well.
    if (overUi && input.WasPressed(MouseButton::Left)) SetOrbitEnabled(false);
    // Handled before the return for the UI, since a press that began on a control may end there
    // too and would leave the orbit locked. In add modes the orbit stays off, as OpenAddList left
    // it.
    if (input.WasReleased(MouseButton::Left) && !IsAddMode(_mode)) {
        isOrbitInputAllowed_ = true;
        SetOrbitEnabled(true);
    }
    // Follows the release above, so that an open mail form has the last word and keeps the orbit
    // off.
    if (_mailSenderGui && _mailSenderGui->IsActiveInHierarchy()) SetOrbitEnabled(false);
    if (overUi) return;

    const Vec3 pointer(input.MousePosition(), 0);
    if (input.WasPressed(MouseButton::Left)) _lastMousePosition = pointer;
    // A release counts as a tap only near its press, measured against the screen height: a
    // sensitivity of 0.01 on 1080 pixels would allow just under 10.8. A longer way is a drag for
    // the orbit.
    if (input.WasReleased(MouseButton::Left) &&
        glm::distance(pointer, _lastMousePosition) < selectSensitivity * Runtime::Get().screenSize.y) {
        TapSelection();
    }
}

// Casts a first ray at everything pointable and opens the list of the model part it hits. If that
// opens nothing, a second ray looks for an add pin. In an add mode the model parts are passed
// over, so a tap can only change to another pin or, on empty space, leave.
void ConfiguratorManager::TapSelection() {
    Camera* camera = MainCamera();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::Get().MousePosition());
    const auto hit = Physics::Raycast(ray, Physics::kUnlimited, Layers::kPointable);
    if (!hit) {
        if (_mode != Mode::DetailView) FadeOut(false);
        return;
    }
    Object& collider = hit->collider->Owner();
    Log::Info(collider.name);
    if (const auto root = GetModelRootLayer(collider); root && !IsAddMode(_mode)) {
        // In each of these branches the list is filled before SetMode shows the panel, and the
        // button mark is cleared because the mode came from the model and not from a button.
        if (*root == memorialLayer) {
            ListMemorials();
            SetOrbitEnabled(true);
            SelectButton(-1);
            return SetMode(Mode::Memorial);
        }
        if (*root == graveLayer) {
            ListGraves();
            SelectButton(-1);
            return SetMode(Mode::Grave);
        }
        if (*root == benchLayer) {
            Log::Info("Bench Layer Hit");
            ListBenches();
            SelectButton(-1);
            return SetMode(Mode::Bench);
        }
    }

    // Restricted to the add layer, so it also finds a pin behind whatever stopped the first ray. A
    // first hit on an add gets here as well, since no branch above takes that layer.
    const auto add = Physics::Raycast(ray, Physics::kUnlimited, LayerMask{addLayer});
    if (!add) return;
    Object& hitObject = add->collider->Owner();
    Object* pin = hitObject.Parent();
    Log::Info("Hit Layer je Add");
    Log::Info(hitObject.name);
    Log::Info(pin ? pin->name : QString());
    if (!pin) return;
    // The collider is a child of the pin, so the parent's tag tells the slot; a parent without one
    // of these tags opens nothing.
    for (AddSlot slot : kAddSlots) {
        if (pin->tag == Tags::kAddPin[slot]) return OpenAddList(slot, hitObject);
    }
}

void ConfiguratorManager::OpenAddList(AddSlot slot, Object& hit) {
    const QString& cameraTag = Tags::kAddCamera[slot];
    // The slot's camera hangs below the hit object and is switched on before the callback looks it
    // up by tag, even when the mode is open already.
    for (Object* child : hit.Children()) {
        if (child->tag != cameraTag) continue;
        child->SetActive(true);
        break;
    }
    // Indexed by the slot's value, so the order here has to follow AddSlot.
    const Mode mode = std::array{Mode::AddLeft, Mode::AddRight, Mode::AddCenter}[static_cast<size_t>(slot)];
    if (_mode == mode) return;
    // The captures are copies, the tag included, because the callback may run after this method
    // has returned.
    TryPlayOverlayTransition(
        [this, slot, mode, cameraTag] {
            ListAdds(slot);
            SelectButton(-1);
            SetMode(mode);
            if (hintManagerScript) hintManagerScript->SetHintsDisabled();
            SetOrbitEnabled(false);
            pinCamera = Runtime::Get().ActiveScene().Root().FindByTag(cameraTag);
            Log::Info(ModeName(mode));
            // The main camera itself moves to the pin's pose, as SetMode keeps it active in the
            // add modes.
            if (pinCamera && _mainCamera) _mainCamera->TakePoseOf(*pinCamera);
        },
        true, false, 0);
}

}  // namespace velmora
