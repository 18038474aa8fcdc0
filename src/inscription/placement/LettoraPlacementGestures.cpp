// Stand-in for the gestures, the clamping and the placement save until they are written: content can be selected and
// shown, but neither moved nor clamped, and a placement keeps only the plane's pose.
#include "builder/Builder.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "inscription/state/LettoraCache.h"
#include "platform/scene/Fields.h"

namespace velmora {

void LettoraPlacementManager::UpdateGizmoVisuals() {
    const std::array<std::pair<Object*, TransformMode>, 3> parts{
        {{gizmoMove, TransformMode::Move}, {gizmoScale, TransformMode::Scale}, {gizmoRotate, TransformMode::Rotate}}};
    for (auto [part, mode] : parts) {
        if (part) part->SetActive(currentMode == mode);
    }
    SetButtonColor(mButton, currentMode == TransformMode::Move);
    SetButtonColor(sButton, currentMode == TransformMode::Scale);
    SetButtonColor(rButton, currentMode == TransformMode::Rotate);
}

void LettoraPlacementManager::UpdatePlaneCollider(LettoraPin& pin) {
    Object* plane = pin.universalPlanePrefab;
    auto* box = plane ? plane->Get<BoxCollider>() : nullptr;
    const auto block = _lettoraDesc ? _lettoraDesc->GetBlock(pin.pinId) : nullptr;
    const Renderer* renderer = plane ? plane->Get<Renderer>() : nullptr;
    if (!box || !block || !renderer || !renderer->mesh) return;
    const Vec3 mesh = renderer->mesh->LocalBounds().Size();
    box->size = {block->totalFieldsWidth * mesh.x / textureResolution,
                 block->totalFieldsHeight * mesh.y / textureResolution, box->size.z};
}

float LettoraPlacementManager::CalculateMaxScale(LettoraPin&) { return maxScale; }

void LettoraPlacementManager::ClampScale(LettoraPin&) {}

Vec3 LettoraPlacementManager::ClampPosition(LettoraPin&, Vec3 localPosition) { return localPosition; }

void LettoraPlacementManager::SavePlacementData(LettoraPin& pin, bool) {
    Object* plane = pin.universalPlanePrefab;
    if (LettoraCache::restoreSavedDesignLettora || !plane) return;
    const auto& memorial = Builder::currentMemorialDescription;
    const auto& grave = Builder::currentGraveDescription;
    const bool onGrave = !Builder::Instance || !Builder::Instance->isMemorialInScene || pin.forceUseGraveToSavePosition;
    LettoraPlacementData* entry = nullptr;
    if (onGrave && grave) {
        entry = &grave->GetOrCreateLettoraPlacement(pin.pinId, pin.defaultLocalScale.x, nullptr);
    } else if (!onGrave && memorial) {
        entry = &memorial->GetOrCreateLettoraPlacement(pin.pinId, pin.useVariantPlacementData, pin.defaultLocalScale.x,
                                                       nullptr);
    }
    if (!entry) return;
    entry->localPosition = plane->LocalPosition();
    entry->localRotation = plane->LocalEulerAngles();
    entry->localScale = plane->LocalScale();
}

void LettoraPlacementManager::SaveAllPlacementData() {
    for (LettoraPin* pin : pins) {
        if (pin && pin->Owner().IsActiveInHierarchy() && _lettoraDesc && _lettoraDesc->GetBlock(pin->pinId))
            SavePlacementData(*pin, false);
    }
}

void LettoraPlacementManager::ClampAllScales() { Rebuild(); }

void LettoraPlacementManager::ShowGizmo(Object& plane) {
    if (!gizmo) return;
    gizmo->SetActive(true);
    gizmo->SetParent(plane);
    gizmo->SetLocalPosition(kZero);
    gizmo->SetLocalRotation(kNoRotation);
}

void LettoraPlacementManager::RefreshGizmo() {}
void LettoraPlacementManager::HandleMove(LettoraPin&) {}
void LettoraPlacementManager::HandleScale(LettoraPin&) {}
void LettoraPlacementManager::HandleRotate(LettoraPin&) {}

void GizmoScaleCompensator::LateUpdate() {}
void GizmoScaleCompensator::Describe(Fields&) {}

}  // namespace velmora
