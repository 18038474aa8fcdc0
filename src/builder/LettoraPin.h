#pragma once

#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace velmora {

class LettoraOutline;
class LettoraPin;
class SurfaceProjector;

/// What a pin asks of the engraving mode of the 3D scene, which answers while it is there. The builder asks it too,
/// after it has rebuilt the pins.
class LettoraPinHost {
public:
    /// The engraving mode of the scene that is loaded, or null.
    static inline LettoraPinHost* Current = nullptr;

    virtual void CreateNewLettoraField(const QString& pinId) = 0;
    virtual void OnButtonLettoraOrnamentExternal(const QString& pinId) = 0;
    virtual void OnButtonPhotoframeExternal(const QString& pinId) = 0;
    virtual void RegisterPlusClick(LettoraPin& pin) = 0;
    virtual void ClampAllScales() = 0;
    virtual void SaveAllPlacementData() = 0;

protected:
    ~LettoraPinHost() = default;
};

/// A spot on a grave or memorial model where a text block, an ornament or a photo frame is shown, on a plane that
/// lies on the model's surface. The model template sets it up; the plane shows the rendered maps of the pin's block.
class LettoraPin : public Component {
    Q_OBJECT

public:
    enum class PinContentType : int { Text = 0, Ornament = 1, PhotoFrame = 2 };

    /// Changes while an ornament pin carries its optional text.
    QString pinId;
    bool allowRotate = false;
    bool forceUseGraveToSavePosition = false;
    bool useVariantPlacementData = false;
    PinContentType ContentType = PinContentType::Text;
    /// The plane child that shows the content, with renderer, box collider, mesh and surface projector.
    Ref<Object> universalPlanePrefab;
    MaterialPtr baseLettoraMaterial;
    /// Where the content may move; optional.
    Ref<BoxCollider> movementBounds;
    Ref<LettoraOutline> outline;
    Vec3 defaultLocalPosition = kZero;
    Vec3 defaultLocalScale = kOne;
    /// Euler angles, degrees.
    Vec3 defaultLocalRotation = kZero;
    /// The empty-slot marker with the plus button and the label.
    Ref<Object> uiPlaceholder;
    bool manipulationIsLocked = false;
    Ref<SurfaceProjector> surfaceProjector;
    Ref<Label> placeholderText;
    QString tableName = QStringLiteral("Pins");
    Ref<Button> plusButton;
    Color selectedButtonColor = kWhite;
    /// The choice between text and ornament of an ornament pin; optional.
    Ref<Object> contextMenu;

    bool IsContextMenuOpen() const;
    Renderer* UniversalPlaneRenderer() const { return _renderer; }
    BoxCollider* UniversalPlaneCollider() const;
    const QString& OriginalPinId() const { return _originalPinId; }
    const Vec3& OriginalDefaultLocalScale() const { return _originalDefaultLocalScale; }

    void CreateNewLettoraFieldOnPin();
    void CreateNewPhotoframeFieldOnPin();
    void CreateNewOrnamentFiledOnPin();
    void SelectTextFromContextMenu();
    void SelectOrnamentFromContextMenu();
    void ResetOptionalTextPinToDefault();
    void SetPlusButtonSelected();
    void ResetPlusButton();
    void EnablePinPlaceholder(bool enable);
    void CloseContextMenu();
    void EnableCollider(bool enable);
    void EnableOutline(bool enable);
    void CollectVertices();
    void SnapToCollider(bool reset);

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    /// The id, scale and plane components as the template gave them.
    void TakeTemplate();

    Ref<Collider> _collider;
    Ref<Renderer> _renderer;
    QString _originalPinId;
    Vec3 _originalDefaultLocalScale = kOne;
};

/// The frame round the selected content on its plane.
class LettoraOutline : public Component {
    Q_OBJECT

public:
    Color outlineColor{1, 1, 1, 0.6f};
    float outlineWidth = 0.0005f;
    float zOffset = 0.001f;
    bool showOnStart = false;
    MaterialPtr outlineMaterial;

    /// Fits the frame to the plane's box collider again.
    void UpdateOutline();
    void Show();
    void Hide();
    bool IsShown() const;

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Ref<BoxCollider> col;
    Ref<Object> line;
    /// What the frame was last built for: the collider's box, the plane's scale, the width and the offset.
    std::vector<float> builtFor;
};

/// Lays a pin's plane onto the model's surface below it, so that content follows a curved or leaning face.
class SurfaceProjector : public Component {
    Q_OBJECT

public:
    /// The layers of the model's surface that the rays may hit.
    LayerMask surfaceLayer;
    /// How far behind the plane the rays reach, and how far in front of it they start, for faces that stand out.
    float rayDistance = 0.2f;
    float surfaceOffset = 0.001f;
    float rayStartForwardOffset = 0.3f;
    /// Texts and ornaments: only the triangles under the content, plus the padding in mesh units, are projected.
    bool limitSnapToContentCollider = true;
    float projectionAreaPadding = 0;
    /// Texts and ornaments: vertices snap only to the collider under the content's centre, and the others take
    /// their depth from their neighbours, so that content over a plinth's edge stays on the memorial.
    bool requireSameSnapCollider = false;
    Ref<Object> outline;
    Ref<BoxCollider> boxCollider;
    Ref<LettoraPin> lettoraPin;

    /// Where the middle of what is seen lies from the plane's origin, in the plane's space, after a snap.
    Vec3 visualCenterOffset = kZero;
    float forwardOffset = 0;

    /// Takes the plane's own mesh back, flat.
    void ResetMesh();
    /// Projects the plane onto the surface under it.
    void SnapToSurface();
    void CollectVertices();
    void SnapToCollider(bool reset);

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool HasOwnMesh();
    std::optional<RaycastHit> SurfaceRay(Vec3 localPoint) const;
    float CenterDepth() const;
    /// The surface offset in the plane's own units.
    float LocalOffset() const;
    void ProjectVertices();
    void FillFromNeighbours();
    void StandOnSurface();

    MeshPtr mesh;
    std::vector<Vec3> baseVertices, workingVertices;
    std::vector<std::uint32_t> baseTriangles;
    std::vector<char> verticesToProject, successfullySnappedVertices;
    std::vector<float> neighborDepthSums, neighborWeightSums;
    bool warnedMissingReferenceCollider = false;
    /// Shown again, as with its memorial: bent at the end of the frame, once the stone under it is shown too.
    bool snapWhenShown = false;
    Vec3 _defaultLocalPosition = kZero;
    Quat _defaultLocalRotation = kNoRotation;
};

}  // namespace velmora
