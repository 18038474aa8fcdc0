#pragma once

#include <array>
#include <optional>

#include "builder/Builder.h"
#include "platform/render/Camera.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphics.h"

namespace velmora {

class HintManager;
class PanInputManager;

/// The controller of the 3D configurator screen: its mode, the category buttons, the item lists, the tap selection
/// of model parts and the overlay transitions. One sits in the 3D scene beside the Builder.
///
/// Its static fields outlive the scene: the kept scroll positions, the current memorial's and socket's measures and
/// the memorial to fall back on when the socket class changes. While an overlay transition plays, every mode change,
/// tap, list entry and scene load is ignored. The start step reads Builder::firstRun, which the Builder's own start
/// step clears, so the scene creates this component first.
class ConfiguratorManager : public Component {
public:
    enum class Mode {
        None,
        MaterialMain,
        MaterialSecondary,
        MaterialTertiary,
        MaterialTertiary2,
        MaterialQuaternary,
        MaterialQuinary,
        MaterialSenary,
        MaterialSeptenary,
        MaterialSeptenary2,
        MaterialOctonary,
        Grave,
        Memorial,
        AddLeft,
        AddRight,
        AddCenter,
        Paving,
        Bench,
        DetailView,
        Lettora,
        LettoraColor
    };
    static QString ModeName(Mode mode);
    static bool IsAddMode(Mode mode) { return mode >= Mode::AddLeft && mode <= Mode::AddCenter; }
    static bool IsMaterialMode(Mode mode) { return mode >= Mode::MaterialMain && mode <= Mode::MaterialOctonary; }

    static constexpr int kButtonCount = 13;
    static constexpr int kDetailViewButton = 9, kLettoraButton = 10, kPavingButton = 8;

    ConfiguratorManager();
    ~ConfiguratorManager() override;

    // Set by the scene.
    CompanyPtr _selectedCompany;
    /// List items are copies of it beside it, under the same parent.
    Ref<Object> _listItemPrefab;
    Ref<Builder> _builder;
    Ref<PanInputManager> _panInputManager;
    Ref<Object> _listPanel;
    Ref<Object> _fontCamera, _mainCamera, _uiCamera;
    Ref<Object> _backendTopMenu;
    std::array<Ref<Button>, kButtonCount> _selectableButtons;
    Ref<OrbitCamera> _cameraOrbit;
    Ref<OrbitTouch> _orbitTouch;
    /// While the inquiry panel is shown, the orbit stays off.
    Ref<Object> _mailSenderGui;
    Ref<Object> _buttonAR;
    /// When shown, only this button leaves the inscription mode.
    Ref<Button> lettoraExitButton;
    /// The list's scroll view; the content's anchored position is minus its Position().
    Ref<ScrollView> contentPosition;
    Ref<Toggle> memorialToggle;
    /// The caption of the open list.
    Ref<Label> listTitle;
    Ref<Image> overlayImage, overlayLogo;
    /// A release this far from its press, as a fraction of the screen height, is a drag.
    float selectSensitivity = 0.02f;

    // State.
    Color _colorButtonUnselected;
    std::array<Color, kButtonCount> _originalHighlightedColors{}, _originalSelectedColors{};
    Ref<HintManager> hintManagerScript;
    bool isTouched = false;
    float menuPositionY = 0;
    /// The material list to reopen after SetModeToNone: its list number plus 1, or 0 for none.
    int lastMode = 0;
    Event<> onLettoraLoad, onLettoraUnload;
    /// Raised after the category buttons were shown or hidden.
    Event<> OnButtonsRefreshed;
    Ref<Object> pinCamera;
    bool fontCameraIsActive = false;
    Layer graveLayer, memorialLayer, benchLayer, addLayer;
    float actualFOV = 60;
    Vec3 _lastMousePosition = kZero;
    int imageDefaultAddIndexL = 0, imageDefaultAddIndexR = 0, imageDefaultAddIndexC = 0;
    /// The first material pick spreads to the linked layers.
    bool listFirstTimeRun = true;
    bool isDetailView = false;

    // Kept across scene loads.
    static inline bool& hasAlternative = Builder::hasAlternative;
    static inline float gravesPositionX = 0, memorialsPositionX = 0, memorialsPositionAlternativeX = 0;
    static inline float mainPositionX = 0, secondaryPositionX = 0, tertiaryPositionX = 0, tertiary2PositionX = 0;
    static inline float quaternaryPositionX = 0, quinaryPositionX = 0, senaryPositionX = 0, septenaryPositionX = 0;
    static inline float septenary2PositionX = 0, octonaryPositionX = 0;
    static inline float addTypePositionLX = 0, addTypePositionRX = 0, addTypePositionCX = 0, pavingTypePositionX = 0;
    static inline float actualMemorialDepth = 0, actualMemorialWidth = 0;
    static inline float actualSocketDepth = 0, actualSocketWidth = 0;
    static inline int actualMemorialCompatibility = 0, actualSocketCompatibility = 0;
    static inline int lastCompatibilityIndex0 = 0, lastCompatibilityIndex1 = 0;
    static inline int listMaterialsMenuCount = 0;

    Mode CurrentMode() const { return _mode; }
    bool IsTransitionBusy() const { return _overlayTransitionBusy; }

    /// The panning acts only while this is true; a release of the pointer outside an add mode sets it again.
    bool IsOrbitInputAllowed() const { return isOrbitInputAllowed_; }
    void SetOrbitInputAllowed(bool allowed) { isOrbitInputAllowed_ = allowed; }

    // Modes and category buttons.
    void SetModeToNone();
    /// What the list's close button does: repaints as SetModeToNone does, and then leaves whatever list is still
    /// open, as a tap beside the model would, so that the list goes whatever it shows.
    void CloseList();
    void SelectableButtonsActiveState();
    void MemorialCheck();
    void MemorialToggle(bool setToNone);
    void plusImageHandler(bool enabled);
    /// An index into the current memorial list, or -1.
    int FindFirstCompatibleMemorialIndex(int targetCompatibility) const;
    static bool MouseOverUI();
    /// The first of the grave, memorial, bench and add layers met from the object up through its parents.
    std::optional<Layer> GetModelRootLayer(const Object& object) const;
    bool MouseOverLayer() const;
    void ResetMaterialLists() { listMaterialsMenuCount = 0; }
    void ShowActualAlternativeFlag() const;

    // Category buttons; each opens its list, and a second press closes it.
    void OnButtonColorPrimary() { FadeTo3DMenu(Mode::MaterialMain, 0, 0); }
    void OnButtonColorSecondary() { FadeTo3DMenu(Mode::MaterialSecondary, 1, 1); }
    void OnButtonColorTertiary() { FadeTo3DMenu(Mode::MaterialTertiary, 2, 2); }
    void OnButtonColorTertiary2() { FadeTo3DMenu(Mode::MaterialTertiary2, 12, 9); }
    void OnButtonColorQuaternary() { FadeTo3DMenu(Mode::MaterialQuaternary, 3, 3); }
    void OnButtonColorQuinary() { FadeTo3DMenu(Mode::MaterialQuinary, 4, 4); }
    void OnButtonColorSenary() { FadeTo3DMenu(Mode::MaterialSenary, 5, 5); }
    void OnButtonColorSeptenary() { FadeTo3DMenu(Mode::MaterialSeptenary, 6, 6); }
    void OnButtonColorSeptenary2() { FadeTo3DMenu(Mode::MaterialSeptenary2, 11, 8); }
    void OnButtonColorOctonary() { FadeTo3DMenu(Mode::MaterialOctonary, 7, 7); }
    void OnButtonPaving() { FadeTo3DMenu(Mode::Paving, kPavingButton, 0); }
    void OnButtonLettora() { FadeTo2DMenu(Mode::Lettora, kLettoraButton, -1); }

    // Transitions, detail view and scene changes.
    void FadeOverlay(bool fadeOut, std::function<void()> callback);
    void OnButtonDetailView();
    void UpdateMemorialClamping();
    void LoadMenu(bool openSavedDesigns);
    void LoadAR();
    void LettoraDisable();
    Routine DisableLettoraDelayed();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetMode(Mode mode);
    void FadeOut(bool reset);
    void SelectButton(int index);
    void SetOrbitEnabled(bool enabled);
    void SetCamerasFieldOfView(float degrees);
    void TakeDesignMeasures();
    void ResetKeptPositions();
    void ReadPointer();
    void TapSelection();
    void OpenAddList(AddSlot slot, Object& hit);
    Camera* MainCamera() const;
    bool AnyDefaultAddIndexUnset() const;

    // Lists.
    void FadeTo3DMenu(Mode mode, int button, int list);
    void FadeTo2DMenu(Mode mode, int button, int list);
    void HandleModeSelection(Mode mode, int button, int list);
    /// The material list number of a material mode.
    static int MaterialListOf(Mode mode);
    void ReopenMaterialList(int list);
    void ListGraves();
    void ListMemorials();
    void ListMaterials(int list);
    void ListAdds(AddSlot slot);
    void ListAddsLeft() { ListAdds(AddSlot::Left); }
    void ListAddsRight() { ListAdds(AddSlot::Right); }
    void ListAddsCenter() { ListAdds(AddSlot::Center); }
    void ListPaving();
    void ListBenches();
    void ListLettora();
    void ClearExistingItems();
    void BeginList(std::optional<float> keptPosition);
    /// Without a value for marked, the item shows no marker.
    Object& AddItem(int index, const TexturePtr& sprite, const QString& caption, std::optional<bool> marked,
                    bool interactable, std::function<void()> onPress);
    void EndList();
    static QString GetLocalizedMaterialName(const MaterialDescription* material, const QString& table);
    QString CatalogCaption(const CatalogEntry& entry, bool labels) const;
    void SetListTitle(const QString& key, const QString& english);

    void GravePick(int index);
    void MemorialPick(int index);
    void MaterialPick(int list, int index);
    void SpreadMaterial(int list, int index);
    void AddPick(AddSlot slot, int index);
    void PavingPick(int index);
    void BenchPick(int index);
    /// The memorial to show on a socket of this class: the remembered one when it is there and fits, else the first
    /// that fits, else -1.
    int MemorialForSocket(int remembered, int socketCompatibility) const;
    /// Shows that memorial, or none when none fits.
    void ShowMemorialFor(int remembered, int socketCompatibility);
    void RecordScrollPosition();
    float ScrollPositionX() const;

    // Transitions.
    bool TryPlayOverlayTransition(std::function<void()> coveredAction, bool fadeBack, bool startCovered,
                                  float delayBeforeAction);
    void ReleaseTransition(int transition);
    void SwitchDetailView(int button);
    void TweenFieldOfView(float degrees);
    void FrameCloseUp();
    void LoadLettoraOnSceneReload(Mode mode, int button, int list);
    void LoadSceneCovered(const QString& scene);

    Mode _mode = Mode::None;
    Tween _overlayTransition;
    int _overlayTransitionId = 0;
    bool _overlayTransitionBusy = false;
    bool _previousOverlayRaycastTarget = false, _restoreOverlayRaycastTarget = false;
    Tween _detailMainFovTween, _detailUiFovTween;
    bool isOrbitInputAllowed_ = true;
};

/// How far from the memorial the close-up stands so that it shows the memorial whole, arch, cross and foot, in what the
/// panels leave free (in pixels), with a little air round it: the memorial's size in metres (width, height, depth) and
/// the camera's vertical field of view in degrees.
float CloseUpDistance(Vec3 size, float fieldOfView, Vec2 free);

}  // namespace velmora
