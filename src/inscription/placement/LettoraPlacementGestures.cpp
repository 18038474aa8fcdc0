#include "catalog/CompanyLettoraDescriptionSO.h"
#include "configurator/ConfiguratorManager.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "inscription/placement/PlacementRules.h"
#include "inscription/state/LettoraCache.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace velmora {
namespace {

BoxCollider* PlaneCollider(const LettoraPin& pin) {
    return pin.universalPlanePrefab ? pin.universalPlanePrefab->Get<BoxCollider>() : nullptr;
}

SurfaceProjector* Projector(const LettoraPin& pin) {
    if (pin.surfaceProjector) return pin.surfaceProjector;
    return pin.universalPlanePrefab ? pin.universalPlanePrefab->Get<SurfaceProjector>() : nullptr;
}

std::optional<Ray> PointerRay() {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay(Input::Get().MousePosition());
}

bool PressedOutsideUi() { return Input::Get().WasPressed(MouseButton::Left) && !ConfiguratorManager::MouseOverUI(); }

void SetActive(Object* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void LettoraPlacementManager::UpdateGizmoVisuals() {
    SetActive(gizmoMove, currentMode == TransformMode::Move);
    SetActive(gizmoScale, currentMode == TransformMode::Scale);
    SetActive(gizmoRotate, currentMode == TransformMode::Rotate);
    SetButtonColor(mButton, currentMode == TransformMode::Move);
    SetButtonColor(sButton, currentMode == TransformMode::Scale);
    SetButtonColor(rButton, currentMode == TransformMode::Rotate);
}

void LettoraPlacementManager::UpdatePlaneCollider(LettoraPin& pin) {
    BoxCollider* collider = PlaneCollider(pin);
    const auto block = _lettoraDesc ? _lettoraDesc->GetBlock(pin.pinId) : nullptr;
    if (!collider || !block) return;
    Renderer* renderer = pin.universalPlanePrefab->Get<Renderer>();
    if (!renderer || !renderer->mesh) return;
    const Vec3 size = collider->size, centre = collider->center;
    FitColliderToLayout(*collider, renderer->mesh->LocalBounds(), *block, textureResolution);
    // Only the part under the content is bent onto the stone, so new content is bent anew; the gizmo's flat plane
    // during a gesture is left alone, as its size does not change then.
    SurfaceProjector* projector = Projector(pin);
    if (projector && projector->HasStarted() && (collider->size != size || collider->center != centre))
        projector->SnapToSurface();
    if (renderer->materials.empty()) return;
    // The collider is shifted by the layout's offset instead, so the maps start at the canvas's left edge.
    const MaterialPtr material = renderer->OwnMaterial(0);
    const Vec2 offset{0, material->GetTextureOffset("_MainTex").y};
    material->SetTextureOffset("_MainTex", offset);
    material->SetTextureOffset("_NormalTex", offset);
}

float LettoraPlacementManager::CalculateMaxScale(LettoraPin& pin) {
    BoxCollider* collider = PlaneCollider(pin);
    if (!pin.movementBounds || !collider) return maxScale;
    return MaxScaleInBounds(*pin.universalPlanePrefab, *collider, *pin.movementBounds);
}

void LettoraPlacementManager::ClampScale(LettoraPin& pin) {
    if (!pin.universalPlanePrefab) return;
    Object& plane = *pin.universalPlanePrefab;
    const float scale = plane.LocalScale().x;
    const float clamped = ClampScaleValue(scale, minScale, maxScale);
    const bool scaled = ScaleDiffers(scale, clamped);
    if (scaled) plane.SetLocalScale(Vec3(clamped));
    // The position is held in at the size the content now has: held in at its earlier size, content that was too
    // large would stand off the middle of its bounds, and stand elsewhere again once clamped at its new size.
    const Vec3 position = ClampPosition(pin, plane.LocalPosition());
    const bool moved = scaled || glm::distance(position, plane.LocalPosition()) > 1e-6f;
    plane.SetLocalPosition(position);
    // A plane bent onto the stone where it stood before would float or sink where it stands now. One that has not
    // started is bent once it does.
    SurfaceProjector* projector = moved ? Projector(pin) : nullptr;
    if (projector && projector->HasStarted()) projector->SnapToSurface();
    // Where the clamp put shown content is where the customer sees it, so it is kept there: otherwise the next
    // rebuild, the AR room and a reopened design put it back where it stood before.
    if (moved && plane.IsActiveInHierarchy()) SavePlacementData(pin, false);
}

Vec3 LettoraPlacementManager::ClampPosition(LettoraPin& pin, Vec3 localPosition) {
    BoxCollider* collider = PlaneCollider(pin);
    if (!pin.movementBounds || !collider) return localPosition;
    return ClampInsideBounds(*pin.universalPlanePrefab, *collider, *pin.movementBounds, localPosition);
}

void LettoraPlacementManager::SavePlacementData(LettoraPin& pin, bool saveMaterialData) {
    SavePinPlacement(pin, saveMaterialData);
}

void LettoraPlacementManager::SaveAllPlacementData() {
    for (const Ref<LettoraPin>& pin : pins) {
        if (!pin || !pin->Owner().IsActiveInHierarchy()) continue;
        if (_lettoraDesc && _lettoraDesc->GetBlock(pin->pinId)) SavePlacementData(*pin, false);
    }
}

void LettoraPlacementManager::ClampAllScales() {
    Rebuild();
    for (const Ref<LettoraPin>& pin : pins) {
        if (!pin || !pin->Owner().IsActiveInHierarchy()) continue;
        BoxCollider* collider = PlaneCollider(*pin);
        if (collider) collider->SetEnabled(true);
        UpdatePlaneCollider(*pin);
        // As when a pin is selected: one without bounds is not held to the last bounded pin's largest size.
        maxScale = pin->movementBounds ? CalculateMaxScale(*pin) : configuredMaxScale;
        ClampScale(*pin);
        if (collider) collider->SetEnabled(false);
    }
}

void LettoraPlacementManager::ShowGizmo(Object& plane) {
    if (!gizmo) return;
    gizmo->SetActive(true);
    gizmo->SetParent(plane);
    gizmo->SetLocalPosition(kZero);
    gizmo->SetLocalRotation(kNoRotation);
    RefreshGizmo();
}

void LettoraPlacementManager::RefreshGizmo() {
    if (!gizmo || !_activePin || !_activePin->universalPlanePrefab) return;
    Object& plane = *_activePin->universalPlanePrefab;
    const float scale = plane.LossyScale().x;
    if (std::abs(scale) > 1e-6f) gizmo->SetLocalScale(Vec3(1 / scale));
    BoxCollider* collider = PlaneCollider(*_activePin);
    if (gizmoRect) {
        // The frame is measured in the gizmo's own space, which the plane's scale does not reach.
        if (auto* box = gizmoRect->Get<BoxCollider>(); box && collider) {
            box->size = {scale * collider->size.x, scale * collider->size.y, 0};
        }
    }
    const SurfaceProjector* projector = Projector(*_activePin);
    Vec3 at = projector ? projector->visualCenterOffset : kZero;
    if (collider) at.x += collider->center.x;
    gizmo->SetLocalPosition(at);
}

void LettoraPlacementManager::HandleMove(LettoraPin& pin) {
    if (!pin.universalPlanePrefab) return;
    Object& plane = *pin.universalPlanePrefab;
    const Input& input = Input::Get();
    const auto ray = PointerRay();
    if (PressedOutsideUi()) {
        dragPlaneNormal = Normalized(plane.Forward());
        dragPlaneDistance = -glm::dot(dragPlaneNormal, plane.Position());
        const auto hit = ray ? MeetPlane(*ray, dragPlaneNormal, dragPlaneDistance) : std::nullopt;
        if (hit) {
            dragStartWorld = *hit;
            dragStartLocalPos = plane.LocalPosition();
            isDragging = true;
            if (!snapInUpdate) {
                if (SurfaceProjector* projector = Projector(pin)) projector->ResetMesh();
            }
        }
    }
    if (isDragging && input.IsHeld(MouseButton::Left) && !disableManipulation) {
        if (const auto hit = ray ? MeetPlane(*ray, dragPlaneNormal, dragPlaneDistance) : std::nullopt) {
            const Vec3 moved = *hit - dragStartWorld;
            const Vec3 local = plane.Parent() ? plane.Parent()->InverseTransformVector(moved) : moved;
            plane.SetLocalPosition(ClampPosition(pin, dragStartLocalPos + local));
            if (snapInUpdate) {
                if (SurfaceProjector* projector = Projector(pin)) projector->SnapToSurface();
            }
        }
    }
    if (isDragging && input.WasReleased(MouseButton::Left)) {
        isDragging = false;
        if (SurfaceProjector* projector = Projector(pin)) projector->SnapToSurface();
        SavePlacementData(pin, false);
    }
}

void LettoraPlacementManager::HandleScale(LettoraPin& pin) {
    if (!pin.universalPlanePrefab) return;
    Object& plane = *pin.universalPlanePrefab;
    const Input& input = Input::Get();
    const auto ray = PointerRay();
    const auto meet = [&]() { return ray ? MeetPlane(*ray, dragPlaneNormal, dragPlaneDistance) : std::nullopt; };
    const auto setDragPlane = [&](Vec3 through) {
        dragPlaneNormal = Normalized(plane.Forward());
        dragPlaneDistance = -glm::dot(dragPlaneNormal, through);
    };
    BoxCollider* collider = PlaneCollider(pin);

    if (PressedOutsideUi()) {
        Log::Info("Start Scaling");
        scalePivotLocal = collider ? collider->center : kZero;
        isCornerScaling = false;
        setDragPlane(plane.TransformPoint(scalePivotLocal));
        if (const auto hit = collider ? meet() : std::nullopt) {
            if (const auto corner =
                    OppositeCorner(*collider, plane.InverseTransformPoint(*hit), cornerScaleThreshold)) {
                isCornerScaling = true;
                scalePivotLocal = *corner;
            }
        }
        scalePivotLocal.z = 0;
        scalePivotWorld = plane.TransformPoint(scalePivotLocal);
        setDragPlane(scalePivotWorld);
        dragStartWorld = meet().value_or(kZero);
        dragStartScale = plane.LocalScale();
        dragStartLocalPos = plane.LocalPosition();
        isScaling = true;
        if (!snapInUpdate) {
            if (SurfaceProjector* projector = Projector(pin)) projector->ResetMesh();
        }
    }
    if (isScaling && input.IsHeld(MouseButton::Left) && !disableManipulation) {
        Log::Info("Scaling");
        const auto hit = meet();
        if (!hit) {
            Log::Info(QString("Funguuuuj>(normal: (%1, %2, %3), distance: %4)")
                          .arg(dragPlaneNormal.x)
                          .arg(dragPlaneNormal.y)
                          .arg(dragPlaneNormal.z)
                          .arg(dragPlaneDistance));
        } else {
            const float sensitivity = isCornerScaling ? cornerScaleSensitivity : centerScaleSensitivity;
            float scale = DraggedScale(dragStartScale.x, scalePivotWorld, dragStartWorld, *hit, sensitivity);
            scale = SnapToFrameSize(ClampScaleValue(scale, minScale, maxScale), pin, _lettoraDesc);
            plane.SetLocalScale(Vec3(scale));
            // The pivot stays where it was on the stone.
            plane.SetPosition(plane.Position() + scalePivotWorld - plane.TransformPoint(scalePivotLocal));
            plane.SetLocalPosition(ClampPosition(pin, plane.LocalPosition()));
            if (snapInUpdate) {
                if (SurfaceProjector* projector = Projector(pin)) projector->SnapToSurface();
            }
        }
    }
    if (isScaling && input.WasReleased(MouseButton::Left)) {
        if (SurfaceProjector* projector = Projector(pin)) projector->SnapToSurface();
        isScaling = false;
        SavePlacementData(pin, false);
    }
}

void LettoraPlacementManager::HandleRotate(LettoraPin& pin) {
    if (!pin.universalPlanePrefab) return;
    Object& plane = *pin.universalPlanePrefab;
    const Input& input = Input::Get();
    const Camera* camera = Camera::Main();
    const auto angle = [&] {
        const Vec2 pointer = input.MousePosition();
        return glm::degrees(std::atan2(pointer.y - screenCenter.y, pointer.x - screenCenter.x));
    };

    if (PressedOutsideUi() && pin.allowRotate && camera) {
        if (currentMode != TransformMode::Rotate) ApplyMode(TransformMode::Rotate);
        screenCenter = Vec2(camera->WorldToScreenPoint(plane.Position()));
        previousAngle = angle();
        isRotating = true;
        if (!snapInUpdate) {
            if (SurfaceProjector* projector = Projector(pin)) projector->ResetMesh();
        }
    }
    if (isRotating && input.IsHeld(MouseButton::Left) && !disableManipulation) {
        const float now = angle();
        const float turn = ShortestTurn(previousAngle, now);
        // Half the pointer's angle, and the same way round as the viewer sees it, so the content follows the finger
        // calmly. The forward axis points out of the stone, towards the viewer.
        plane.SetLocalRotation(plane.LocalRotation() * glm::angleAxis(glm::radians(-0.5f * turn), kForward));
        previousAngle = now;
        plane.SetLocalPosition(ClampPosition(pin, plane.LocalPosition()));
        if (snapInUpdate) {
            if (SurfaceProjector* projector = Projector(pin)) projector->SnapToSurface();
        }
    }
    if (isRotating && input.WasReleased(MouseButton::Left)) {
        isRotating = false;
        if (SurfaceProjector* projector = Projector(pin)) projector->SnapToSurface();
        SavePlacementData(pin, false);
        Log::Info("Saving rotate data");
    }
}

}  // namespace velmora
