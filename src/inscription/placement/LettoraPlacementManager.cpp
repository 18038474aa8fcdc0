/*
 * Lets a user tap engraved content on a 3D model to move, scale or turn it, fill empty places, and
 * visit a separate editor scene. EnterLettoraMode collects the pins under fieldsRoot; Update then
 * turns a press into a selection, SelectPin prepares buttons, lists and scale limit, and the
 * current mode picks the gesture handler. _activePin is the selected pin, while lastLettoraPin is
 * the one whose plus or list was used last. Mode, toggle states and the edited pin's id are
 * static, so Awake and EnterLettoraMode can pick them up after a scene change. A separate
 * component holds the plus icon near a fixed pixel height.
 */
#include "inscription/placement/LettoraPlacementManager.h"

#include "builder/Builder.h"
#include "configurator/ConfiguratorManager.h"
#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "platform/Lists.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/ScreenAnchor.h"

namespace velmora {
namespace {

// In world units. A collider farther along the ray is not hit, although NearPointerPin, which
// works on screen positions, has no such limit.
constexpr float kTapRayLength = 100;

bool IsShown(const Object* object) { return object && object->IsActiveInHierarchy(); }

Object* PlaneOf(const LettoraPin& pin) { return pin.universalPlanePrefab; }

// A pin counts as filled while its plane is active in the hierarchy, so a plane under a hidden
// parent counts as empty too.
bool HasContent(const LettoraPin& pin) { return IsShown(PlaneOf(pin)); }

// Uses the axis-aligned world bounds and leaves out depth, so a turned plane measures larger than
// it is. The result serves to rank overlapping content: 0.4 by 0.2 gives 0.08.
float FrontArea(const Collider& collider) {
    const Vec3 size = collider.WorldBounds().Size();
    return size.x * size.y;
}

/// The squared distance on the screen from a point to a quadrilateral, 0 inside it.
float SquaredDistanceToQuad(Vec2 point, const std::array<Vec2, 4>& corners) {
    // The sign of this product tells on which side of an edge the point lies.
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    int sign = 0;
    bool inside = true;
    float nearest = std::numeric_limits<float>::max();
    // A point is inside a convex shape when it lies on the same side of each edge. The first edge
    // with a clear side sets the expected sign, so corners may run clockwise or counterclockwise.
    // Example: for the square (0,0), (10,0), (10,10), (0,10) and the point (13,5), the first edge
    // gives +50 and the second -30, so the point is outside; its nearest spot is (10,5) and the
    // result is 9.
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2& from = corners[i];
        const Vec2& to = corners[(i + 1) % corners.size()];
        const Vec2 edge = to - from;
        const float product = cross(edge, point - from);
        // A point on an edge's line counts as on either side of it.
        if (std::abs(product) > 0.001f) {
            const int side = product > 0 ? 1 : -1;
            if (sign == 0) sign = side;
            if (side != sign) inside = false;
        }
        const float length = glm::dot(edge, edge);
        // Clamping keeps the nearest spot between the two corners. An edge of zero length would
        // divide by zero, so its start corner is used instead.
        const float t = length > 0 ? std::clamp(glm::dot(point - from, edge) / length, 0.0f, 1.0f) : 0;
        const Vec2 offset = point - (from + edge * t);
        nearest = std::min(nearest, glm::dot(offset, offset));
    }
    return inside ? 0 : nearest;
}

/// Where a plane's collider lies on the screen, or nothing when a corner is behind the camera.
std::optional<std::array<Vec2, 4>> ScreenCorners(const Camera& camera, const Object& plane, const BoxCollider& box) {
    const Vec3 half = box.size * 0.5f;
    // The corners go round the rectangle, because SquaredDistanceToQuad joins each one to the
    // next. They lie at the centre's depth; the thickness of the box is ignored.
    const std::array<Vec3, 4> local{Vec3(box.center.x - half.x, box.center.y - half.y, box.center.z),
                                    Vec3(box.center.x + half.x, box.center.y - half.y, box.center.z),
                                    Vec3(box.center.x + half.x, box.center.y + half.y, box.center.z),
                                    Vec3(box.center.x - half.x, box.center.y + half.y, box.center.z)};
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < local.size(); ++i) {
        const Vec3 seen = camera.WorldToScreenPoint(plane.TransformPoint(local[i]));
        // The third component is the depth in front of the camera. A point behind it projects to a
        // misleading position, so one such corner rules out the whole plane.
        if (seen.z <= 0) return std::nullopt;
        corners[i] = Vec2(seen);
    }
    return corners;
}

// Goes through the whole catalog, not just the chosen product, so that the removed content does
// not come back when another product is chosen. An empty entry is logged and skipped, and the rest
// are still handled.
template <class Record>
void RemoveFromAll(const Catalog<Record>& records, const QString& pinId) {
    for (const auto& record : records) {
        if (!record) {
            Log::Warning("[Lettora] A product without its record keeps no placement of " + pinId);
            continue;
        }
        record->RemoveLettoraPlacement(pinId);
    }
}

}  // namespace

void LettoraPlacementManager::Awake() {
    // A second manager removes its own object and leaves before it touches the static pointers, so
    // the first one stays in charge.
    if (Instance && Instance.Get() != this) return Owner().Destroy();
    Instance = this;
    LettoraPinHost::Current = this;

    for (Object* hidden : {gizmo.Get(), msrPanel.Get(), plusToggle.Get(), gridToggleObject.Get()}) {
        if (hidden) hidden->SetActive(false);
    }
    if (!_selectedCompany) {
        Log::Error("[Lettora] The engraving mode has no company.");
        return SetEnabled(false);
    }
    // Must be set before DropUnrenderedEditedPin below, which looks up and removes blocks through
    // it.
    _lettoraDesc = _selectedCompany->CurrentLettoraDescription().get();
    const auto& company = _selectedCompany->CurrentCompany();
    normalColor = company.ColorNormal;
    activeColor = company.ColorMain;
    for (Image* checkmark : {toggleCheckmark.Get(), gridToggleCheckmark.Get()}) {
        if (checkmark) checkmark->SetColor(activeColor);
    }
    // The mode chosen before a scene change carries on here, unless DropUnrenderedEditedPin resets
    // it to None further down.
    currentMode = LastMode;
    // SelectPin overwrites maxScale for each unlocked pin, so the starting value is kept apart for
    // pins without movement bounds.
    configuredMaxScale = maxScale;

    if (company.allowLettora) {
        // The company's description takes precedence over the value set on the component.
        if (_lettoraDesc) snapInUpdate = _lettoraDesc->snapLettoraFieldInUpdate;
        if (Builder::firstRun) ClearLettoraComplete();
    }
    DropUnrenderedEditedPin();

    leftMenuPositionX = leftContentPosition ? static_cast<float>(leftContentPosition->Position().x()) : 0;
    HandleListMode(ListMode::NoneList, nullptr);
}

// On a first run the check of the block is skipped and the pin is dropped in any case. Later it
// stays when its block holds both maps; a block with just one of them counts as unrendered.
void LettoraPlacementManager::DropUnrenderedEditedPin() {
    const auto& company = _selectedCompany->CurrentCompany();
    if (LettoraCache::restoreSavedDesignLettora || !company.allowLettora) return;
    // The editor leaves the maps of its last render in the cache, and those of the pin it edited in that pin's block.
    // After one empty layout the cache holds none for as long as no other is rendered, so it cannot tell whether
    // the pin that was opened last has content: its own block can.
    if (!Builder::firstRun) {
        const auto block = _lettoraDesc ? _lettoraDesc->GetBlock(LastEditedPinId) : nullptr;
        if (block && block->FinalAlbedo && block->FinalNormal) return;
    }
    // The id is cleared after both removals because they still need it. When it is empty,
    // RemovePlacementsOf returns without touching the products.
    RemovePlacementsOf(LastEditedPinId);
    if (_lettoraDesc) _lettoraDesc->RemoveBlock(LastEditedPinId);
    LastEditedPinId.clear();
    _activePin = nullptr;
    ApplyMode(TransformMode::None);
    Log::Info("No Last edited pin");
}

void LettoraPlacementManager::Start() {
    UpdateGizmoVisuals();
    if (fieldsRoot) {
        // The list of pins is filled by Rebuild on entering the mode, so the scene tree is
        // searched directly here, hidden pins included.
        for (LettoraPin* pin : fieldsRoot->GetAllInChildren<LettoraPin>(Search::IncludeInactive)) {
            WirePin(*pin);
            if (pin->uiPlaceholder) pin->EnablePinPlaceholder(false);
        }
    }
    if (lettoraGridMain) lettoraGridMain->SetActive(false);
    if (!_activePin) {
        SetShown(runLettoraButton, false);
        SetModeButtonsUsable(false);
    }
    if (placeholdersToggle)
        placeholdersToggle->onValueChanged.Subscribe(*this, &LettoraPlacementManager::SetPlaceholders);
    if (gridToggle) gridToggle->onValueChanged.Subscribe(*this, &LettoraPlacementManager::SetGrid);
}

void LettoraPlacementManager::OnDestroy() {
    // A duplicate that Awake destroyed also ends up here. Each pointer is therefore cleared when
    // it refers to this manager, not when it refers to the one still in use.
    if (Instance.Get() == this || !Instance) Instance = nullptr;
    if (LettoraPinHost::Current == this) LettoraPinHost::Current = nullptr;
}

// The order matters: an open context menu is dealt with first, then the open list, then the
// selection, and last the gesture on whatever pin is selected by then.
void LettoraPlacementManager::Update() {
    const Input& input = Input::Get();
    const bool pressed = input.WasPressed(MouseButton::Left);
    const bool pressedOutsideUi = pressed && !ConfiguratorManager::MouseOverUI();

    if (lastLettoraPin && lastLettoraPin->IsContextMenuOpen()) {
        // While the menu is open, nothing below runs until a press lands outside the interface.
        // That press closes the menu and goes on to select in the same frame.
        if (!pressedOutsideUi) return;
        CloseActiveContextMenu(true);
    }
    // The scroll position is stored each frame while a list is open, in static fields, so it is
    // still there after the list closes or the scene changes.
    const float listY = leftContentPosition ? static_cast<float>(leftContentPosition->Position().y()) : 0;
    if (currentListMode == ListMode::OrnamentList) {
        ornamentMenuPositionY = listY;
        // This applies to a list opened from a plus, where no pin is selected. With a selected
        // ornament the list stays open here, and TapSelection decides whether the selection ends.
        if (pressedOutsideUi && !_activePin) {
            HandleListMode(ListMode::NoneList, nullptr);
            if (lastLettoraPin) lastLettoraPin->ResetPlusButton();
        }
    } else if (currentListMode == ListMode::PhotoframeList) {
        photoframeMenuPositionY = listY;
        // Closes the list even with a pin selected. If the same press lands on a photo frame,
        // SelectPin opens the list again a moment later.
        if (pressedOutsideUi) {
            HandleListMode(ListMode::NoneList, nullptr);
            if (lastLettoraPin) lastLettoraPin->ResetPlusButton();
        }
    }
    if (pressed) {
        const Vec2 pointer = input.MousePosition();
        TapSelection(QPointF(pointer.x, pointer.y));
    }
    // Read after TapSelection, which may have changed it, so one press can both select a pin and
    // start a gesture on it.
    LettoraPin* pin = _activePin;
    if (!pin) return;
    switch (currentMode) {
        case TransformMode::Rotate:
            // SelectPin leaves the turning mode for text and photo frames that may not turn, but
            // not for ornaments, so the permission is checked here as well.
            if (pin->allowRotate) HandleRotate(*pin);
            break;
        case TransformMode::Scale: HandleScale(*pin); break;
        case TransformMode::Move: HandleMove(*pin); break;
        case TransformMode::None:
        case TransformMode::Lock: break;
    }
}

void LettoraPlacementManager::LateUpdate() {
    // Runs after the gestures of Update, so the gizmo follows the pose of the same frame.
    if (_activePin) RefreshGizmo();
}

// Modes and buttons.

void LettoraPlacementManager::ApplyMode(TransformMode mode) {
    // Both fields change together: currentMode drives this scene, and LastMode survives into the
    // next one. Setting currentMode alone would bring back an old mode at the next wake.
    currentMode = mode;
    LastMode = mode;
    UpdateGizmoVisuals();
}

void LettoraPlacementManager::SetMoveMode() { ApplyMode(TransformMode::Move); }
void LettoraPlacementManager::SetScaleMode() { ApplyMode(TransformMode::Scale); }
void LettoraPlacementManager::SetRotateMode() { ApplyMode(TransformMode::Rotate); }

void LettoraPlacementManager::SetLockMode() {
    ApplyMode(TransformMode::Lock);
    // The buttons stay unusable until SelectPin reaches a pin that is not locked.
    SetModeButtonsUsable(false);
}

void LettoraPlacementManager::SetButtonColor(Button* button, bool active) const {
    if (Image* image = button ? button->Owner().Get<Image>() : nullptr)
        image->SetColor(active ? activeColor : normalColor);
}

void LettoraPlacementManager::SetShown(Object* object, bool shown) const {
    if (object) object->SetActive(shown);
}

void LettoraPlacementManager::SetShown(Button* button, bool shown) const {
    if (button) button->Owner().SetActive(shown);
}

// Entering and leaving the mode.

void LettoraPlacementManager::HideForMode(Object* object) {
    if (!object) return;
    // An object is recorded once. A second call would find it already hidden and record false, and
    // it would then stay hidden after the mode ends.
    const bool known = std::ranges::any_of(hiddenForMode, [&](const auto& entry) { return entry.first == object; });
    // Stores the object's own flag, since its state in the hierarchy would also reflect a parent
    // that happens to be hidden.
    if (!known) hiddenForMode.emplace_back(object, object->IsActiveSelf());
    object->SetActive(false);
}

// Empties the record while reading it, so a second call restores nothing and the next entry into
// the mode records fresh states.
void LettoraPlacementManager::RestoreHiddenForMode() {
    // What the screen had hidden before, such as the memorial toggle of a company without memorials, stays hidden.
    for (const auto& [object, shown] : std::exchange(hiddenForMode, {})) {
        if (object) object->SetActive(shown);
    }
}

void LettoraPlacementManager::EnterLettoraMode() {
    // Set without notifying, so the subscribed handler does not run before the pins are collected;
    // the grid and the pluses are applied explicitly further down.
    if (gridToggle) gridToggle->SetOn(lastGridState, Notify::No);
    for (Object* shown : {msrPanel.Get(), plusToggle.Get(), gridToggleObject.Get()}) SetShown(shown, true);
    for (Object* hidden : {leftPanel.Get(), rightPanel.Get(), bottomToggle.Get(), memorialToggle.Get(),
                           topSlidePanel.Get(), detailViewToggle.Get()}) {
        HideForMode(hidden);
    }
    if (placeholdersToggle) placeholdersToggle->SetOn(lastPlusState, Notify::No);
    // The pluses of the empty add places belong to the design's lists, which the mode hides; coming back from the
    // editor, nothing else hides them.
    if (_configuratorManager) _configuratorManager->plusImageHandler(false);

    // Has to come before the steps below: RestoreLastEditedPin finds its pin through this list,
    // and the pluses and colliders are set by walking over it.
    Rebuild();
    for (LettoraPin* pin : pins) {
        if (HasContent(*pin)) UpdatePlaneCollider(*pin);
    }
    if (LettoraCache::returnToLettoraMode) {
        RestoreLastEditedPin();
        // Cleared after use, so a later entry that does not come from the editor selects nothing
        // by itself.
        LettoraCache::returnToLettoraMode = false;
    }
    if (placeholdersToggle && placeholdersToggle->IsOn()) SetPlaceholders(true);
    if (gridToggle && gridToggle->IsOn()) SetShown(lettoraGridMain, true);
    // Comes after the restore, which may have shown the button and opened a list. If either map of
    // the last render is missing, both are hidden again.
    if (!LettoraCache::LastRender_Albedo || !LettoraCache::LastRender_Normal) {
        SetShown(runLettoraButton, false);
        HandleListMode(ListMode::NoneList, nullptr);
    }
    for (LettoraPin* pin : pins) pin->EnableCollider(true);
}

void LettoraPlacementManager::ExitLettoraMode() {
    if (gridToggle) lastGridState = gridToggle->IsOn();
    SetShown(msrPanel, false);
    RestoreHiddenForMode();
    SetShown(_listLeft, false);
    for (LettoraPin* pin : pins) pin->EnablePinPlaceholder(false);
    for (Object* hidden : {lettoraGridMain.Get(), gizmo.Get(), plusToggle.Get(), gridToggleObject.Get()}) {
        SetShown(hidden, false);
    }
    // The gizmo is taken back under the manager here because DeselectPin, which does the same,
    // returns early when no pin is selected.
    if (gizmo) gizmo->SetParent(Owner());
    Log::Info("Lettora Unload - back to configuration");
    for (LettoraPin* pin : pins) pin->EnableCollider(false);
    // With a pin selected this also sets the mode to None. LoadLettoraEditor does not deselect,
    // which is how the mode survives a visit to the editor.
    DeselectPin();
    pins.clear();
    if (lastLettoraPin) lastLettoraPin->ResetPlusButton();
}

void LettoraPlacementManager::Rebuild() {
    pins.clear();
    if (!fieldsRoot) return Log::Warning("LettoraFieldsRoot not set.");
    for (LettoraPin* pin : fieldsRoot->GetAllInChildren<LettoraPin>(Search::IncludeInactive)) {
        pins.emplace_back(pin);
        WirePin(*pin);
    }
    Log::Info("Lettora pins Placement: " + ToText(Count(pins)));
}

// Start and Rebuild both call this, so it may run several times on one pin; a component is added
// just when the pin lacks it.
void LettoraPlacementManager::WirePin(LettoraPin& pin) {
    // The screen draws the placeholder as a plus that can be pressed, and the context menu as a small popup beside it.
    // The pluses keep off the content that the place shows, so that none covers what is engraved.
    if (Object* plane = PlaneOf(pin); plane && !plane->Get<ScreenKeepOff>()) plane->Add<ScreenKeepOff>();
    if (Object* placeholder = pin.uiPlaceholder) {
        // An anchor anywhere below the placeholder is reused, even a hidden one. For the context
        // menu below, just the menu object itself is looked at.
        ScreenAnchor* anchor = placeholder->GetInChildren<ScreenAnchor>(Search::IncludeInactive);
        if (!anchor) anchor = &placeholder->Add<ScreenAnchor>();
        anchor->marker = "PinMarker";
    }
    if (Object* menu = pin.contextMenu) {
        ScreenAnchor* anchor = menu->Get<ScreenAnchor>();
        if (!anchor) anchor = &menu->Add<ScreenAnchor>();
        anchor->marker = "PinContextMenu";
    }
}

// The first pin with the id wins. The result is null outside the mode, since the list is empty
// before Rebuild and after ExitLettoraMode.
LettoraPin* LettoraPlacementManager::GetPinById(const QString& id) const {
    for (LettoraPin* pin : pins) {
        if (pin && pin->pinId == id) return pin;
    }
    return nullptr;
}

void LettoraPlacementManager::RestoreLastEditedPin() {
    if (LastEditedPinId.isEmpty()) return;
    LettoraPin* pin = GetPinById(LastEditedPinId);
    if (!pin) return Log::Warning("[Lettora] Restore skipped, pin not ready: " + LastEditedPinId);
    SelectPin(*pin, true);
    // SelectPin has already updated the collider of the restored pin. The others are updated here
    // whether they have content or not, unlike in EnterLettoraMode.
    for (LettoraPin* other : pins) {
        if (other == pin) continue;
        UpdatePlaneCollider(*other);
        Log::Info("Collider updated> " + other->pinId);
    }
    if (_lettoraDesc) _lettoraDesc->SetActiveBlock(pin->pinId);
    RefreshGizmo();
}

// Placeholders and grid.

void LettoraPlacementManager::SetPlaceholders(bool on) {
    // A plus marks an empty place, so switching them on still leaves it hidden on pins that show
    // content.
    for (LettoraPin* pin : pins) pin->EnablePinPlaceholder(on && !HasContent(*pin));
    lastPlusState = on;
}

// Does not store the state itself; ExitLettoraMode and LoadLettoraEditor read it from the toggle
// when they leave.
void LettoraPlacementManager::SetGrid(bool on) { SetShown(lettoraGridMain, on); }

// Selection.

void LettoraPlacementManager::TapSelection(QPointF pointer) {
    if (ConfiguratorManager::MouseOverUI()) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 point(pointer.x(), pointer.y());

    LettoraPin* hitPin = nullptr;
    float smallest = std::numeric_limits<float>::max();
    // Of all the pins under the pointer, the one with the smallest front area wins, whatever the
    // order of the hits. With a text of 0.50 and an ornament of 0.06 on top of each other, the
    // ornament is chosen; otherwise the larger one could cover it for good.
    for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(point), kTapRayLength, lettoraLayer)) {
        LettoraPin* pin = hit.collider->Owner().GetInParent<LettoraPin>();
        if (!pin) continue;
        if (const float area = FrontArea(*hit.collider); area < smallest) {
            smallest = area;
            hitPin = pin;
        }
    }
    // A press that misses narrowly still selects, within the padding around a plane.
    if (!hitPin) hitPin = NearPointerPin(pointer);
    if (!hitPin) {
        disableManipulation = true;
        return DeselectPin();
    }
    disableManipulation = false;
    SelectPin(*hitPin, true);
}

LettoraPin* LettoraPlacementManager::NearPointerPin(QPointF pointer) const {
    const Camera* camera = Camera::Main();
    // A padding of zero or less turns the tolerance off.
    if (selectionPaddingPixels <= 0 || !camera) return nullptr;
    const Vec2 point(pointer.x(), pointer.y());
    // Distances are compared squared, which spares the root: 24 pixels become 576.
    const float reach = selectionPaddingPixels * selectionPaddingPixels;

    LettoraPin* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max(), bestArea = 0;
    for (LettoraPin* pin : pins) {
        Object* plane = pin ? PlaneOf(*pin) : nullptr;
        auto* box = plane ? plane->Get<BoxCollider>() : nullptr;
        if (!IsShown(plane) || !box || !box->IsEnabled()) continue;
        const auto corners = ScreenCorners(*camera, *plane, *box);
        if (!corners) continue;
        const float distance = SquaredDistanceToQuad(point, *corners);
        if (distance > reach) continue;
        const float area = FrontArea(*box);
        // The nearer plane wins, whatever its size: squared distances of 100 and 400 pick the
        // first. Differences up to 0.01 count as a tie, which goes to the smaller area, as in
        // TapSelection.
        const bool closer = distance < bestDistance - 0.01f;
        const bool tied = std::abs(distance - bestDistance) <= 0.01f;
        if (closer || (tied && area < bestArea)) {
            best = pin;
            bestDistance = distance;
            bestArea = area;
        }
    }
    return best;
}

// switchList matters for text alone: CreateNewLettoraField passes false because the editor opens
// right away and the colour list would be of no use.
void LettoraPlacementManager::SelectPin(LettoraPin& pin, bool switchList) {
    // Every press on content selects it again, so a pin that may be turned keeps the turning mode: otherwise the
    // press that starts a turn would end it.
    const bool reselected = _activePin.Get() == &pin;
    if (_activePin && !reselected) _activePin->EnableOutline(false);
    _activePin = pin;
    Log::Info("Selected Pin: " + pin.pinId);
    fieldIsLocked = pin.manipulationIsLocked;

    // DeselectPin leaves LastMode at None, so with this setting a fresh selection can be moved at
    // once, without pressing the move button.
    if (_lettoraDesc && _lettoraDesc->useMoveModeAsSelectMode && LastMode == TransformMode::None) SetMoveMode();
    if (_lettoraDesc) _lettoraDesc->SetActiveBlock(pin.pinId);
    switch (pin.ContentType) {
        case LettoraPin::PinContentType::PhotoFrame: {
            SetShown(runLettoraButton, false);
            HandleListMode(ListMode::PhotoframeList, &pin);
            if (LastMode == TransformMode::Rotate && !pin.allowRotate) SetMoveMode();
            const int slot = LettoraIds::PhotoframeSlot(pin.pinId);
            // The slot is checked first because it indexes the array of chosen frames, and a
            // negative one means that the pin has no slot.
            const auto* frame = _lettoraDesc && slot >= 0
                                    ? EntryAt(_lettoraDesc->PhotoFrames, LettoraCache::actualPhotoframeIndex[slot])
                                    : nullptr;
            if (colorButton) colorButton->SetInteractable(frame && frame->useNunaryColor);
            break;
        }
        case LettoraPin::PinContentType::Ornament:
            SetShown(runLettoraButton, false);
            // A repeated press keeps the open list as it is. The photo frame list has to be opened
            // again each time because Update closes it on that same press.
            if (!reselected) HandleListMode(ListMode::OrnamentList, &pin);
            break;
        case LettoraPin::PinContentType::Text:
            SetShown(runLettoraButton, true);
            if (switchList) HandleListMode(ListMode::ColorList, &pin);
            if (LastMode == TransformMode::Rotate && !pin.allowRotate) SetMoveMode();
            break;
    }
    SetShown(binButton, true);
    UpdatePlaneCollider(pin);

    if (pin.manipulationIsLocked) {
        SetLockMode();
    } else {
        // A locked pin left the mode locked; this one may be moved again.
        if (currentMode == TransformMode::Lock) SetMoveMode();
        if (mButton) mButton->SetInteractable(true);
        ApplyScaleButtonRule(pin);
        if (rButton) rButton->SetInteractable(pin.allowRotate);
        // Without bounds of its own, a pin may grow as far as the scene allows, not as far as the last pin could.
        maxScale = pin.movementBounds ? CalculateMaxScale(pin) : configuredMaxScale;
        ClampScale(pin);
        if (Object* plane = PlaneOf(pin)) ShowGizmo(*plane);
    }
    pin.EnableOutline(true);
}

void LettoraPlacementManager::ApplyScaleButtonRule(LettoraPin& pin) {
    const int slot = LettoraIds::PhotoframeSlot(pin.pinId);
    const auto* frame = _lettoraDesc && slot >= 0
                            ? EntryAt(_lettoraDesc->PhotoFrames, LettoraCache::actualPhotoframeIndex[slot])
                            : nullptr;
    // The scale is locked when the pin is a photo frame, its chosen frame is found and that frame
    // forbids scaling. In the other cases the button becomes usable.
    const bool locked = pin.ContentType == LettoraPin::PinContentType::PhotoFrame && frame && frame->scaleLock;
    if (sButton) sButton->SetInteractable(!locked);
    // Disabling the button does not end a mode that is already running, so it is changed to
    // moving.
    if (locked && currentMode == TransformMode::Scale) SetMoveMode();
}

// Does nothing without a selected pin. Callers that need the mode and the list reset in any case
// therefore do so themselves after calling it.
void LettoraPlacementManager::DeselectPin() {
    LettoraPin* pin = _activePin;
    if (!pin) return;
    Log::Info("Deselected Pin: " + pin->pinId);
    pin->EnableOutline(false);
    _activePin = nullptr;
    if (gizmo) {
        // The gizmo must not stay under the plane of a pin that is no longer selected.
        gizmo->SetParent(Owner());
        gizmo->SetActive(false);
    }
    SetShown(runLettoraButton, false);
    SetShown(binButton, false);
    SetShown(_listLeft, false);
    ApplyMode(TransformMode::None);
    HandleListMode(ListMode::NoneList, nullptr);
    SetModeButtonsUsable(false);
}

void LettoraPlacementManager::SetModeButtonsUsable(bool usable) {
    // With nothing selected there is nothing to move, size or turn.
    for (Button* button : {mButton.Get(), sButton.Get(), rButton.Get()}) {
        if (button) button->SetInteractable(usable);
    }
}

// Content on a pin.

void LettoraPlacementManager::CloseActiveContextMenu(bool resetMode) {
    LettoraPin* pin = lastLettoraPin;
    if (!pin || !pin->IsContextMenuOpen()) return;
    pin->CloseContextMenu();
    pin->ResetPlusButton();
    if (!resetMode) return;
    DeselectPin();
    ApplyMode(TransformMode::None);
    HandleListMode(ListMode::NoneList, nullptr);
    lastLettoraPin = nullptr;
}

void LettoraPlacementManager::RegisterPlusClick(LettoraPin& pin) {
    // Pressing the plus of the same pin again leaves its menu alone; the menu of another pin is
    // closed first.
    if (lastLettoraPin && lastLettoraPin.Get() != &pin) {
        lastLettoraPin->CloseContextMenu();
        lastLettoraPin->ResetPlusButton();
    }
    DeselectPin();
    ApplyMode(TransformMode::None);
    HandleListMode(ListMode::NoneList, nullptr);
    lastLettoraPin = pin;
}

void LettoraPlacementManager::PutAtDefaultPose(LettoraPin& pin) {
    Object* plane = PlaneOf(pin);
    if (!plane) return;
    plane->SetLocalPosition(pin.defaultLocalPosition);
    plane->SetLocalScale(pin.defaultLocalScale);
    plane->SetLocalEulerAngles(pin.defaultLocalRotation);
}

void LettoraPlacementManager::CreateNewLettoraField(const QString& pinId) {
    CloseActiveContextMenu(false);
    if (lastLettoraPin && lastLettoraPin->pinId != pinId) lastLettoraPin->ResetPlusButton();
    if (_lettoraDesc) _lettoraDesc->SetActiveBlock(pinId);
    LettoraPin* pin = GetPinById(pinId);
    if (!pin) return;
    // Makes the pin active, which LoadLettoraEditor relies on to note which pin is being edited.
    SelectPin(*pin, false);
    // Comes after SelectPin, which calls ClampScale, and before the save, so the placement starts
    // from the pin's default pose.
    PutAtDefaultPose(*pin);
    // A negative index means that no material has been chosen, so the first is taken; an earlier
    // choice is kept.
    if (LettoraCache::GetLettoraMaterialIndex(pinId) < 0) LettoraCache::SetLettoraMaterialIndex(pinId, 0);
    SavePlacementData(*pin, false);
    LoadLettoraEditor();
}

void LettoraPlacementManager::OnButtonLettoraOrnamentExternal(const QString& pinId) {
    DeselectPin();
    if (lastLettoraPin && lastLettoraPin->pinId != pinId) lastLettoraPin->ResetPlusButton();
    LettoraPin* pin = GetPinById(pinId);
    if (!pin) return Log::Warning("[Lettora] Pin not found: " + pinId);
    if (LettoraCache::GetLettoraMaterialIndex(pinId) < 0) LettoraCache::SetLettoraMaterialIndex(pinId, 0);
    HandleListMode(ListMode::OrnamentList, pin);
    // The pin is remembered but not selected. That lets Update close the list on a press elsewhere
    // and reset this pin's plus.
    lastLettoraPin = pin;
    if (colorButton) colorButton->SetInteractable(false);
}

void LettoraPlacementManager::OnButtonPhotoframeExternal(const QString& pinId) {
    CloseActiveContextMenu(false);
    DeselectPin();
    if (lastLettoraPin && lastLettoraPin->pinId != pinId) lastLettoraPin->ResetPlusButton();
    LettoraPin* pin = GetPinById(pinId);
    if (!pin) return Log::Warning("[Lettora] Pin not found: " + pinId);
    HandleListMode(ListMode::PhotoframeList, pin);
    lastLettoraPin = pin;
    if (colorButton) colorButton->SetInteractable(false);
}

void LettoraPlacementManager::LoadLettoraEditor() {
    LettoraPin* pin = _activePin;
    // Without a selected pin the id becomes empty, and RestoreLastEditedPin then does nothing on
    // the way back.
    LastEditedPinId = pin ? pin->pinId : QString();
    if (gridToggle) lastGridState = gridToggle->IsOn();
    if (pin && _lettoraDesc && _lettoraDesc->ActiveBlock()) {
        // The grave is used when the pin demands it, or when there is no memorial that could hold
        // the placement.
        _lettoraDesc->ActiveBlock()->useGravePlacement =
            pin->forceUseGraveToSavePosition || !Builder::currentMemorialDescription;
    }
    if (!_configuratorManager) return Log::Error("[Lettora] The editor cannot be opened without the screen.");
    const QString editor = _selectedCompany->CurrentCompany().scene_Lettora;
    // The callback captures a copy of the scene's name and nothing of this manager, so it does not
    // depend on the manager still existing when it runs.
    _configuratorManager->FadeOverlay(false, [editor] {
        if (Builder::Instance) Builder::Instance->SwitchScene();
        Runtime::Get().LoadScene(editor);
    });
}

void LettoraPlacementManager::RemoveSelectedField() {
    LettoraPin* pin = _activePin;
    if (!pin) return;
    const QString pinId = pin->pinId;
    if (_lettoraDesc && _lettoraDesc->ActiveBlock()) {
        // Maps and placements are cleared before RebuildPin, so the rebuild does not start from
        // the content being removed.
        _lettoraDesc->ActiveBlock()->FinalAlbedo = nullptr;
        _lettoraDesc->ActiveBlock()->FinalNormal = nullptr;
    }
    RemovePlacementsOf(pinId);
    RebuildPin(*pin);
    if (placeholdersToggle && placeholdersToggle->IsOn()) pin->EnablePinPlaceholder(true);
    HandleListMode(ListMode::NoneList, nullptr);
    SetShown(binButton, false);
    SetShown(runLettoraButton, false);
    ApplyMode(TransformMode::None);
    if (_lettoraDesc) _lettoraDesc->RemoveBlock(pinId);
    if (Builder::Instance && pin->ContentType == LettoraPin::PinContentType::PhotoFrame)
        Builder::Instance->DestroyPinObject(pinId);
    pin->ResetOptionalTextPinToDefault();
    // Comes last and ends the selection itself: outline, gizmo and active pin. The steps above
    // work on the pointer and the id taken at the start.
    DeselectPin();
}

void LettoraPlacementManager::RebuildPin(LettoraPin& pin) {
    if (Builder::Instance) Builder::Instance->RebuildLettoraForCurrentPin(&pin);
}

void LettoraPlacementManager::RemovePlacementsOf(const QString& pinId) {
    if (pinId.isEmpty()) return;
    const auto& company = _selectedCompany->CurrentCompany();
    // Covers the memorials of the current type and the graves of the current type, since a
    // placement may be stored with either.
    RemoveFromAll(company.MemorialsFor(Builder::MemorialType, ConfiguratorManager::hasAlternative), pinId);
    RemoveFromAll(company.Graves(Builder::GraveType), pinId);
}

void LettoraPlacementManager::ClearLettoraComplete() {
    // A saved design that is being restored brings its own placements, which this would wipe.
    if (LettoraCache::restoreSavedDesignLettora) return;
    auto& company = _selectedCompany->CurrentCompany();
    company.ClearAllMemorialPlacementData();
    company.ClearAllGravePlacementData();
    if (_lettoraDesc) _lettoraDesc->RemoveAllBlocks();
}

// Colliders.

void LettoraPlacementManager::GetGridOcclusionPins(std::vector<LettoraPin*>& result) const {
    // The caller's vector is emptied first, so it can be reused from call to call. A pin is listed
    // when its plane is shown, its renderer is enabled and it has a collider.
    result.clear();
    for (LettoraPin* pin : pins) {
        if (!pin || !HasContent(*pin)) continue;
        const Renderer* renderer = pin->UniversalPlaneRenderer();
        if (renderer && renderer->IsEnabled() && pin->UniversalPlaneCollider()) result.push_back(pin);
    }
}

void LettoraPlacementManager::CollidersUpdate() {
    for (LettoraPin* pin : pins) {
        if (pin && HasContent(*pin)) UpdatePlaneCollider(*pin);
    }
}

// Includes pins without content, which CollidersUpdate leaves out.
void LettoraPlacementManager::RefreshAllPlaneColliders() {
    for (LettoraPin* pin : pins) {
        if (!pin) continue;
        UpdatePlaneCollider(*pin);
        Log::Info("Collider updated> " + pin->pinId);
    }
}

void LettoraPlacementManager::Describe(Fields& fields) {
    fields("fieldsRoot", fieldsRoot);
    fields("gizmo", gizmo);
    fields("gizmoRect", gizmoRect);
    fields("gizmoMove", gizmoMove);
    fields("gizmoScale", gizmoScale);
    fields("gizmoRotate", gizmoRotate);
    fields("msrPanel", msrPanel);
    fields("leftPanel", leftPanel);
    fields("rightPanel", rightPanel);
    fields("bottomToggle", bottomToggle);
    fields("memorialToggle", memorialToggle);
    fields("plusToggle", plusToggle);
    fields("gridToggleObject", gridToggleObject);
    fields("detailViewToggle", detailViewToggle);
    fields("lettoraGridMain", lettoraGridMain);
    fields("runLettoraButton", runLettoraButton);
    fields("mButton", mButton);
    fields("sButton", sButton);
    fields("rButton", rButton);
    fields("colorButton", colorButton);
    fields("binButton", binButton);
    fields("placeholdersToggle", placeholdersToggle);
    fields("gridToggle", gridToggle);
    fields("toggleCheckmark", toggleCheckmark);
    fields("gridToggleCheckmark", gridToggleCheckmark);
    fields("_listLeft", _listLeft);
    fields("_listItemPrefab", _listItemPrefab);
    // Awake replaces both colours with those of the company when there is one.
    fields("normalColor", normalColor);
    fields("activeColor", activeColor);
    fields("topSlidePanel", topSlidePanel);
    fields("leftContentPosition", leftContentPosition);
    fields("lettoraLayer", lettoraLayer);
    fields("centerScaleSensitivity", centerScaleSensitivity);
    fields("cornerScaleSensitivity", cornerScaleSensitivity);
    fields("minScale", minScale);
    fields("maxScale", maxScale);
    fields("textureResolution", textureResolution);
    fields("cornerScaleThreshold", cornerScaleThreshold);
    fields("selectionPaddingPixels", selectionPaddingPixels);
    fields("snapInUpdate", snapInUpdate);
}

// The plus icon's size on the screen.

void LettoraPlaceholderScreenSize::OnEnable() {
    // Forgetting the camera and the waiting time makes the next LateUpdate search at once. A
    // camera given through SetRenderingCamera is forgotten too.
    uiCamera = nullptr;
    nextCameraLookupTime = 0;
}

Camera* LettoraPlaceholderScreenSize::FindCamera() {
    if (uiCamera && uiCamera->IsActiveAndEnabled()) return uiCamera;
    // Searching the scene by name in each frame would be costly, so a new attempt waits half a
    // second: after a failed one at 10.0 the next comes at 10.5, and the icon keeps its size
    // meanwhile.
    if (Time().realTime >= nextCameraLookupTime) {
        nextCameraLookupTime = Time().realTime + kCameraLookupSeconds;
        Object* named = Runtime::Get().ActiveScene().Root().Find(
            Search::ActiveOnly, [this](const Object& object) { return object.name == uiCameraObjectName; });
        Camera* camera = named ? named->Get<Camera>() : nullptr;
        // The main camera stands in when the named one is missing or inactive. It is then kept as
        // long as it stays active, even if the named one appears later.
        uiCamera = camera && camera->IsActiveAndEnabled() ? camera : Camera::Main();
    }
    return uiCamera && uiCamera->IsActiveAndEnabled() ? uiCamera.Get() : nullptr;
}

void LettoraPlaceholderScreenSize::LateUpdate() {
    Object* icon = plusIconRect;
    if (!icon) return;
    Camera* camera = FindCamera();
    if (!camera) return;
    const Vec3 middle = camera->WorldToScreenPoint(icon->Position());
    // An icon at or before the near plane is not drawn, and its projected height would be
    // meaningless.
    if (middle.z <= camera->nearClip) return;
    // The icon's rectangle is its object's unit square.
    const Vec3 bottom = camera->WorldToScreenPoint(icon->TransformPoint({0, -0.5f, 0}));
    const Vec3 top = camera->WorldToScreenPoint(icon->TransformPoint({0, 0.5f, 0}));
    const float height = glm::distance(Vec2(bottom), Vec2(top));
    // Seen edge-on the icon has almost no height, and the division below would give a huge scale.
    if (height <= 0.01f) return;
    // Sorting the two limits keeps std::clamp valid even when they are entered the wrong way
    // round, and the floor of 1 rules out a zero or negative size.
    const float low = std::max(1.0f, std::min(minPlusHeightPixels, maxPlusHeightPixels));
    const float high = std::max(1.0f, std::max(minPlusHeightPixels, maxPlusHeightPixels));
    // The wanted height grows with the screen. With the defaults, a screen 2000 high gives 72 *
    // 2000 / 1600 = 90 pixels; 800 gives 36, raised to 44; 3200 gives 144, cut to 96.
    const float target = std::clamp(
        targetPlusHeightPixels * Runtime::Get().screenSize.y / std::max(referenceScreenHeight, 1.0f), low, high);
    // Small differences are left alone so that the scale is not rewritten in each frame. An icon
    // 60 pixels high with a target of 72 is scaled by 1.2, which works because the icon scales
    // along with this object.
    if (std::abs(target - height) > std::max(0.0f, tolerancePixels))
        Owner().SetLocalScale(Owner().LocalScale() * (target / height));
}

// The camera is used until it becomes inactive or this component is enabled again. Passing null
// brings back the search by name.
void LettoraPlaceholderScreenSize::SetRenderingCamera(Camera* camera) { uiCamera = camera; }

void LettoraPlaceholderScreenSize::Describe(Fields& fields) {
    fields("plusIconRect", plusIconRect);
    fields("uiCameraObjectName", uiCameraObjectName);
    fields("targetPlusHeightPixels", targetPlusHeightPixels);
    fields("referenceScreenHeight", referenceScreenHeight);
    fields("minPlusHeightPixels", minPlusHeightPixels);
    fields("maxPlusHeightPixels", maxPlusHeightPixels);
    fields("tolerancePixels", tolerancePixels);
}

}  // namespace velmora
