#pragma once

#include <optional>

#include "builder/LettoraPin.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/ui/Widgets.h"

namespace velmora {

class Camera;
class CompanyLettoraDescriptionSO;
class ConfiguratorManager;

/// The engraving mode of the 3D scene: the pins of the grave and memorial, their plus buttons, the content that is
/// chosen, moved, scaled and turned on them, the lists of ornaments, photo frames and colours, and the way to the
/// inscription editor and back. One per 3D scene; what it keeps between scenes is static.
class LettoraPlacementManager : public Component, public LettoraPinHost {
    Q_OBJECT

public:
    enum class TransformMode : int { None = 0, Move = 1, Scale = 2, Rotate = 3, Lock = 4 };
    enum class ListMode : int {
        NoneList = 0,
        OrnamentList = 1,
        ColorList = 2,
        PhotoframeList = 3,
        NunaryColorList = 4
    };

    // Kept across scenes.
    static inline Ref<LettoraPlacementManager> Instance;
    /// The pin whose block the editor scene edits.
    static inline QString LastEditedPinId;
    static inline TransformMode LastMode = TransformMode::None;
    static inline bool lastGridState = false;
    static inline bool lastPlusState = false;
    static inline float ornamentMenuPositionY = 0, photoframeMenuPositionY = 0;

    // References, set by the scene.
    CompanyPtr _selectedCompany;
    /// Taken at wake.
    CompanyLettoraDescriptionSO* _lettoraDesc = nullptr;
    Ref<ConfiguratorManager> _configuratorManager;

    // UI elements, set by the scene.
    Ref<Object> fieldsRoot;
    Ref<Object> gizmo;
    /// The frame of the gizmo; its box's size is set in metres of the plane's parent.
    Ref<Object> gizmoRect;
    Ref<Object> gizmoMove, gizmoScale, gizmoRotate;
    Ref<Object> msrPanel, leftPanel, rightPanel, bottomToggle, memorialToggle, plusToggle, gridToggleObject,
        detailViewToggle;
    Ref<Object> lettoraGridMain;
    Ref<Button> runLettoraButton, mButton, sButton, rButton, colorButton, binButton;
    Ref<Toggle> placeholdersToggle, gridToggle;
    Ref<Image> toggleCheckmark, gridToggleCheckmark;
    Ref<Object> _listLeft;
    /// The first child of its parent; list items are made beside it.
    Ref<Object> _listItemPrefab;
    Color normalColor = kWhite, activeColor = kWhite;
    Ref<Object> topSlidePanel;
    Ref<ScrollView> leftContentPosition;

    // State.
    float leftMenuPositionX = 0;
    bool fieldIsLocked = false;
    Ref<LettoraPin> lastLettoraPin;
    TransformMode currentMode = TransformMode::None;
    ListMode currentListMode = ListMode::NoneList;
    bool disableManipulation = false;

    // Parameters.
    LayerMask lettoraLayer{Layers::kLettora};
    float centerScaleSensitivity = 15, cornerScaleSensitivity = 5;
    float minScale = 0.5f, maxScale = 1;
    float textureResolution = 2048;
    float cornerScaleThreshold = 0.65f;
    float selectionPaddingPixels = 24;
    bool snapInUpdate = true;

    const std::vector<Ref<LettoraPin>>& Pins() const { return pins; }
    LettoraPin* ActivePin() const { return _activePin; }

    // Bound in the scene.
    void EnterLettoraMode();
    void ExitLettoraMode();
    void LoadLettoraEditor();
    void RemoveSelectedField();
    void SetMoveMode();
    void SetScaleMode();
    void SetRotateMode();
    void SetLockMode();
    void OnButtonMaterial();
    void SetPlaceholders(bool on);
    void SetGrid(bool on);

    // Called by pins and by the builder.
    void CreateNewLettoraField(const QString& pinId) override;
    void OnButtonLettoraOrnamentExternal(const QString& pinId) override;
    void OnButtonPhotoframeExternal(const QString& pinId) override;
    void RegisterPlusClick(LettoraPin& pin) override;
    void ClampAllScales() override;
    void SaveAllPlacementData() override;

    // Called by other parts.
    void GetGridOcclusionPins(std::vector<LettoraPin*>& result) const;
    void ChangeOrnament(const QString& pinId, int index);
    void ChangePhoto(const QString& pinId, int index);
    void ClearLettoraComplete();
    void CollidersUpdate();
    void RefreshAllPlaneColliders();

    LettoraPin* GetPinById(const QString& id) const;
    void SelectPin(LettoraPin& pin, bool switchList);
    void DeselectPin();

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Engraving mode, selection and the hand-over to the editor.
    void ApplyMode(TransformMode mode);
    void Rebuild();
    void SetButtonColor(Button* button, bool active) const;
    void CloseActiveContextMenu(bool resetMode);
    void RestoreLastEditedPin();
    void RemovePlacementsOf(const QString& pinId);
    void TapSelection(QPointF pointer);
    LettoraPin* NearPointerPin(QPointF pointer) const;
    /// The wake's drop of what the editor left without maps.
    void DropUnrenderedEditedPin();
    /// Gives the pin's placeholder and context menu the markers that the screen draws them with.
    void WirePin(LettoraPin& pin);
    void RebuildPin(LettoraPin& pin);
    /// The scale button, and the mode, for a pin whose chosen frame may not be scaled.
    void ApplyScaleButtonRule(LettoraPin& pin);
    void HideForMode(Object* object);
    void RestoreHiddenForMode();
    void SetShown(Object* object, bool shown) const;
    void SetShown(Button* button, bool shown) const;
    void SetModeButtonsUsable(bool usable);

    // Gestures, clamping, collider sizing, gizmo and placement save.
    void UpdateGizmoVisuals();
    void UpdatePlaneCollider(LettoraPin& pin);
    float CalculateMaxScale(LettoraPin& pin);
    void ClampScale(LettoraPin& pin);
    Vec3 ClampPosition(LettoraPin& pin, Vec3 localPosition);
    void SavePlacementData(LettoraPin& pin, bool saveMaterialData);
    void ShowGizmo(Object& plane);
    void RefreshGizmo();
    void HandleMove(LettoraPin& pin);
    void HandleScale(LettoraPin& pin);
    void HandleRotate(LettoraPin& pin);

    // Lists.
    void HandleListMode(ListMode mode, LettoraPin* pin);
    void BuildOrnamentList(LettoraPin& pin);
    void BuildColorList();
    void BuildPhotoframeList(LettoraPin& pin);
    void BuildNunaryColorList();
    void ChangeMaterial(int index);
    void ClearLeftPanelItems();
    void ResetPositionsOnChange(LettoraPin& pin, bool position, bool scale, bool rotation);
    void UpdateListButtons(bool interactable);
    void SetMenuPosition(float x, float y);
    void ChooseOrnament(LettoraPin& pin, int index);
    void ChoosePhotoframe(LettoraPin& pin, int index);
    void ChooseAddMaterial(int index);
    /// Whether the pin's content has a placement on the current memorial or grave.
    bool HasPlacement(const LettoraPin& pin) const;
    void PutAtDefaultPose(LettoraPin& pin);
    /// Clears the list and shows it again, opened at a kept position when there is one.
    void BeginList(std::optional<float> keptPosition);
    /// An entry of the list; marked when it is the one that the pin shows.
    void AddListItem(const TexturePtr& icon, const QString& name, const QString& localizationKey, bool marked,
                     std::function<void()> onPress);
    void EndList();
    /// Marks the entry that the pin shows now; the others lose their mark.
    void MarkListItem(int index);

    std::vector<Ref<LettoraPin>> pins;
    Ref<LettoraPin> _activePin;
    /// The largest scale that the scene set, for pins without movement bounds.
    float configuredMaxScale = 1;
    /// What the mode hid, and whether it was shown then.
    std::vector<std::pair<Ref<Object>, bool>> hiddenForMode;

    // Gesture state.
    bool isDragging = false, isScaling = false, isRotating = false, isCornerScaling = false;
    Vec3 dragPlaneNormal = kZero;
    float dragPlaneDistance = 0;
    Vec3 dragStartWorld = kZero, dragStartLocalPos = kZero, dragStartScale = kOne, scalePivotLocal = kZero,
         scalePivotWorld = kZero;
    float previousAngle = 0;
    Vec2 screenCenter{0, 0};
};

/// Keeps a pin's plus icon at one size on the screen, whatever the distance of the camera.
class LettoraPlaceholderScreenSize : public Component {
    Q_OBJECT

public:
    Ref<Object> plusIconRect;
    QString uiCameraObjectName = QStringLiteral("UI Camera_2D");
    float targetPlusHeightPixels = 72, referenceScreenHeight = 1600, minPlusHeightPixels = 44, maxPlusHeightPixels = 96,
          tolerancePixels = 0.5f;

    /// Measures with this camera from now on.
    void SetRenderingCamera(Camera* camera);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    static constexpr double kCameraLookupSeconds = 0.5;

    Camera* FindCamera();

    Ref<Camera> uiCamera;
    double nextCameraLookupTime = 0;
};

/// Keeps the gizmo's frame at the size of the content while its plane is scaled.
class GizmoScaleCompensator : public Component {
    Q_OBJECT

public:
    Ref<Object> gizmoRoot;

    void Describe(Fields& fields) override;

protected:
    void LateUpdate() override;
};

}  // namespace velmora
