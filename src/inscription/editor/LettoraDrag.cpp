/*
 * Handles dragging new fields from a list into the inscription and reordering those already there.
 * LettoraListItemDrag and LettoraFieldReorder turn pointer gestures into calls on
 * LettoraDragManager, which holds the one shared drag state. While something is dragged,
 * LettoraContainerDrop reads the ghost position on each update and moves an insert marker among
 * the fields. Hit tests use snapshots of the field positions, taken when a drag starts and again
 * after a drop. A drag runs from a start call through position updates to EndDrag, which finishes
 * with Clear; Clear alone abandons it.
 */
#include "inscription/editor/LettoraDrag.h"

#include "inscription/editor/LettoraCanvas.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraUIManager.h"
#include "platform/Log.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/assets/Texture.h"

namespace velmora {

namespace {

constexpr float kCanvas = LettoraCanvasLayout::kCanvasSize;

void CaptureAll(Object* parent, Search search) {
    if (!parent) return;
    int count = 0;
    for (auto* marker : parent->GetAllInChildren<LettoraFieldMarker>(search)) {
        marker->CaptureSnapshot();
        ++count;
    }
    Log::Info(QString("📸 Snapshot spustený pre %1 fieldov").arg(count));
}

Object* ContentParent() {
    auto* drop = LettoraContainerDrop::Instance();
    return drop ? drop->contentParent.Get() : nullptr;
}

void NotifyMarker() {
    if (auto* drop = LettoraContainerDrop::Instance()) drop->NotifyMarker();
}

}  // namespace

void LettoraDragManager::StartDragPrefab(const TemplatePtr& prefab, const TexturePtr& sprite) {
    if (!prefab) return;
    DraggedPrefab = prefab;
    GhostSprite = sprite;
    HasGhost = true;
    // Taken before the first position update, as CalculateInsertIndex compares the pointer with
    // these snapshots and not with the live boxes.
    CaptureAll(ContentParent(), Search::ActiveOnly);
    NotifyMarker();
}

void LettoraDragManager::UpdateGhostPosition(QPointF screen) {
    GhostPosition = screen;
    NotifyMarker();
}

void LettoraDragManager::StartReorder(Object& field) {
    if (auto* host = LettoraUIManager::Current()) host->onSelectionChanged(nullptr);
    CaptureAll(ContentParent(), Search::ActiveOnly);
    DraggedField = &field;
    IsReordering = true;
    HideInputSelection();
    GhostSprite = nullptr;
    HasGhost = true;
    NotifyMarker();
}

// Over the canvas the drop is carried out, a new prefab taking precedence over a dragged field;
// elsewhere only the marker goes. Clear runs in each case, so no drag state outlives the gesture.
void LettoraDragManager::EndDrag(QPointF screen) {
    auto* drop = LettoraContainerDrop::Instance();
    if (drop && drop->IsOver(screen)) {
        if (DraggedPrefab) {
            drop->HandleDrop(DraggedPrefab, screen);
        } else if (DraggedField) {
            drop->HandleReorder(*DraggedField);
            // StartReorder reported an empty selection, so the field that is still active is
            // reported again.
            if (auto* host = LettoraUIManager::Current(); host && host->ActiveField())
                host->onSelectionChanged(host->ActiveField());
        }
    } else if (drop) {
        drop->ClearMarkerVisual();
    } else {
        Log::Warning("LettoraContainerDrop.Instance is null – marker cleanup skipped.");
    }
    Clear();
}

void LettoraDragManager::Clear() {
    RestoreInputSelection();
    if (auto* drop = LettoraContainerDrop::Instance()) drop->ClearMarkerVisual();
    HasGhost = false;
    GhostSprite = nullptr;
    DraggedPrefab = nullptr;
    DraggedField = nullptr;
    IsReordering = false;
    NotifyMarker();
}

void LettoraDragManager::HideInputSelection() {
    // Gives back the colours of an earlier call first. Otherwise a second call would store the
    // already transparent colour as the original, and the real one would be lost.
    RestoreInputSelection();
    Object* parent = ContentParent();
    if (!parent) return;
    for (InputField* input : parent->GetAllInChildren<InputField>(Search::IncludeInactive)) {
        if (!input->IsEnabled()) continue;
        inputSelectionStates.push_back({input, input->SelectionColor()});
        input->SetSelectionColor(input->SelectionColor().WithAlpha(0));
    }
}

void LettoraDragManager::RestoreInputSelection() {
    for (const auto& [input, color] : inputSelectionStates) {
        if (!input) continue;
        // Collapses the selection to the caret, so that no highlighted text reappears along with
        // the colour.
        if (input->SelectionAnchor() != input->CaretPosition())
            input->SetSelection(input->CaretPosition(), input->CaretPosition());
        input->SetSelectionColor(color);
    }
    inputSelectionStates.clear();
}

void LettoraFieldMarker::CaptureSnapshot() {
    const auto* box = Owner().Get<RectBox>();
    const auto* host = LettoraUIManager::Current();
    // The column sits in the middle of the canvas.
    const float shift = host ? (kCanvas - host->Layout().totalHeight) / 2 : 0;
    anchoredTop = box ? box->position.y + shift : 0;
    height = box ? box->size.y : 0;
    fieldIndex = FieldIndex();
}

void LettoraFieldMarker::CopyFrom(const Component& original) {
    const auto& other = static_cast<const LettoraFieldMarker&>(original);
    fieldIndex = other.fieldIndex;
    anchoredTop = other.anchoredTop;
    height = other.height;
}

void LettoraContainerDrop::Awake() {
    instance = this;
    if (!contentParent) contentParent = &Owner();
    // The marker is a real child and so takes an index among the fields. It has no
    // LettoraFieldData, so LayOutCanvas skips it and it takes no room in the column.
    Object& marker = contentParent->AddChild("InsertMarker");
    marker.tag = "LettoraMarker";
    auto& element = marker.Add<LayoutElement>();
    element.preferredHeight = markerHeight;
    marker.SetActive(false);
    _marker = marker;
}

void LettoraContainerDrop::Update() {
    if (!LettoraDragManager::DraggedPrefab && !LettoraDragManager::DraggedField) return;
    if (!IsOver(LettoraDragManager::GhostPosition)) {
        if (IsMarkerShown()) ClearMarkerVisual();
        return;
    }
    PlaceMarker(CalculateInsertIndex(LettoraDragManager::GhostPosition));
}

void LettoraContainerDrop::reportCanvas(QRectF square) { canvasOnScreen = square; }

QPointF LettoraContainerDrop::ToCanvas(QPointF screen) const {
    // Until a canvas with a width has been reported there is nothing to scale by, and the division
    // below would fail.
    if (canvasOnScreen.width() <= 0) return {};
    // A canvas shown 512 wide gives a scale of 4, so a point 128 to the right of its left edge
    // lies at 512.
    const double scale = kCanvas / canvasOnScreen.width();
    return (screen - canvasOnScreen.topLeft()) * scale;
}

// Turns a pointer position into a child index, or -1 for the end. Near the shown marker the last
// index is kept, so small movements do not make it jump. Otherwise the first active field whose
// snapshot spans the pointer decides, and if none does, the upper half of the canvas means the
// start and the lower half the end.
int LettoraContainerDrop::CalculateInsertIndex(QPointF screen) {
    const double y = ToCanvas(screen).y();
    if (IsMarkerShown() && std::abs(y - markerY_) <= markerHeight / 2) {
        isMarkerVisual = true;
        Log::Info("marker pod mysou");
        return lastKnownSiblingIndex;
    }
    isMarkerVisual = false;
    for (Object* child : contentParent->Children()) {
        const auto* marker = child->Get<LettoraFieldMarker>();
        if (!marker || !child->IsActiveSelf() || y < marker->anchoredTop || y > marker->anchoredTop + marker->height)
            continue;
        const float centre = marker->anchoredTop + marker->height / 2;
        // For field 2 with its centre at 1000, a pointer at 1003 still inserts before it, at 2;
        // one at 1004 inserts after it, at 3.
        const int index = marker->fieldIndex + (y > centre + 3 ? 1 : 0);
        Log::Info(QString("🎯 Field index: %1, mouseY: %2, fieldY: %3")
                      .arg(marker->fieldIndex)
                      .arg(y, 0, 'f', 2)
                      .arg(centre, 0, 'f', 2));
        Log::Info("Next sibling index:" + ToText(index));
        lastKnownSiblingIndex = index;
        return std::clamp(index, 0, contentParent->ChildCount());
    }
    Log::Info("❌ Nič pod myšou");
    return y < kCanvas / 2 ? 0 : -1;
}

void LettoraContainerDrop::PlaceMarker(int index) {
    if (!_marker) return;
    const int count = contentParent->ChildCount();
    // The marker is itself one of the children, so the last valid index is count - 1; -1 and
    // anything too large end up there.
    _marker->SetSiblingIndex(index < 0 || index >= count ? count - 1 : index);
    _marker->SetActive(true);
    // The line lies at the top of the field after the marker, or under the last one.
    float y = -1, bottom = -1;
    bool after = false;
    for (Object* child : contentParent->Children()) {
        if (child == _marker.Get()) {
            after = true;
            continue;
        }
        const auto* marker = child->Get<LettoraFieldMarker>();
        if (!marker || !child->IsActiveSelf()) continue;
        if (after) {
            y = marker->anchoredTop;
            break;
        }
        bottom = marker->anchoredTop + marker->height;
    }
    // In a column without fields the line goes to the middle of the canvas, at 1024.
    markerY_ = y >= 0 ? y : bottom >= 0 ? bottom : kCanvas / 2;
    Q_EMIT markerChanged();
}

void LettoraContainerDrop::ClearMarkerVisual() {
    if (_marker) {
        _marker->SetActive(false);
        // Parked behind the fields, the hidden marker does not push their indices up.
        _marker->SetSiblingIndex(contentParent->ChildCount() - 1);
    }
    isMarkerVisual = false;
    Q_EMIT markerChanged();
}

void LettoraContainerDrop::HandleDrop(const TemplatePtr& prefab, QPointF screen) {
    // Asked before the marker is hidden, because a pointer close to the shown marker has to get
    // the marker's index.
    int index = CalculateInsertIndex(screen);
    // The count is taken before the new child exists: with four children, the marker included, -1
    // becomes 4, which is the new child's own place at the end.
    if (index < 0) index = contentParent->ChildCount();
    if (_marker) _marker->SetActive(false);
    Object* field = Instantiate(prefab, *contentParent);
    if (!field) return;
    field->SetSiblingIndex(index);
    field->SetActive(true);
    fieldDropEvent();
    ClearMarkerVisual();
    // Comes last, when the new field is in place and the marker is back at the end, so the
    // recorded positions and indices are ready for the next drag.
    for (auto* marker : contentParent->GetAllInChildren<LettoraFieldMarker>(Search::IncludeInactive))
        marker->CaptureSnapshot();
    Log::Info(QString("%1 dropped at %2").arg(field->name).arg(index));
}

void LettoraContainerDrop::HandleReorder(Object& field) {
    // The marker's place in the child order decides here, not the pointer, so it has to be read
    // before ClearMarkerVisual moves the marker to the end.
    int index = _marker ? _marker->SiblingIndex() : -1;
    if (index < 0) index = contentParent->ChildCount();
    if (_marker) _marker->SetActive(false);
    field.SetSiblingIndex(index);
    fieldDropEvent();
    ClearMarkerVisual();
    for (auto* marker : contentParent->GetAllInChildren<LettoraFieldMarker>(Search::IncludeInactive))
        marker->CaptureSnapshot();
}

QUrl LettoraContainerDrop::GhostSource() const {
    return LettoraDragManager::GhostSprite ? LettoraDragManager::GhostSprite->Url() : QUrl();
}

void LettoraListItemDrag::beginDrag(QPointF screen) {
    isScrolling = isDraggingPrefab = suppressClick = false;
    startPos = screen;
}

// Decides once per gesture between scrolling the list and dragging a field out. Below the
// threshold nothing happens; after that a mainly vertical movement scrolls and any other drags. A
// movement of (6, 8) is 10 long and scrolls, while (8, 6) drags. The choice then holds until the
// gesture ends or is cancelled.
void LettoraListItemDrag::drag(QPointF screen) {
    if (!IsActiveAndEnabled()) return;
    if (isDraggingPrefab) {
        LettoraDragManager::UpdateGhostPosition(screen);
        return;
    }
    if (isScrolling) return;
    const QPointF moved = screen - startPos;
    if (std::hypot(moved.x(), moved.y()) < dragDecisionThreshold) return;
    // Set for scrolling as well, so that neither kind of movement ends as a click on the item.
    suppressClick = true;
    if (std::abs(moved.y()) > std::abs(moved.x())) {
        isScrolling = true;
        return;
    }
    if (!fieldPrefab) return;
    isDraggingPrefab = true;
    const auto* icon = Owner().GetInChildren<Image>(Search::IncludeInactive);
    LettoraDragManager::StartDragPrefab(fieldPrefab, icon ? icon->Sprite() : nullptr);
    LettoraDragManager::UpdateGhostPosition(screen);
}

void LettoraListItemDrag::endDrag(QPointF screen) {
    if (isDraggingPrefab)
        LettoraDragManager::EndDrag(screen);
    else
        LettoraDragManager::Clear();
    isDraggingPrefab = isScrolling = false;
}

// Answers whether the click should be ignored and forgets it in the same step, so a second call
// gives false.
bool LettoraListItemDrag::release() {
    const bool suppressed = suppressClick;
    suppressClick = false;
    return suppressed;
}

void LettoraListItemDrag::cancel() {
    if (isDraggingPrefab) LettoraDragManager::Clear();
    isDraggingPrefab = false;
    // Marks the rest of the gesture as scrolling, so that further drag calls do nothing and cannot
    // start a new ghost.
    isScrolling = true;
}

void LettoraListItemDrag::CopyFrom(const Component& original) {
    // Only the prefab is taken over; the state of a running gesture stays with the original.
    fieldPrefab = static_cast<const LettoraListItemDrag&>(original).fieldPrefab;
}

void LettoraFieldReorder::beginDrag(QPointF screen) {
    Log::Info("Reorder START: " + Owner().name);
    LettoraDragManager::StartReorder(Owner());
    LettoraDragManager::UpdateReorder(screen);
}

void LettoraFieldReorder::endDrag(QPointF screen) {
    // With no dragged field there is nothing to drop, but Clear still gives the inputs their
    // selection colours back.
    if (LettoraDragManager::DraggedField)
        LettoraDragManager::EndDrag(screen);
    else
        LettoraDragManager::Clear();
}

void LettoraSelectableField::pointerDown() {
    // Selects on the press itself, without waiting for a release.
    EventSystem::SetSelected(&Owner());
    Log::Info("⚡ Immediate select: " + Owner().name);
}

}  // namespace velmora
