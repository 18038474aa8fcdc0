#pragma once

#include <QPointF>
#include <QRectF>

#include "platform/assets/Assets.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/ui/Widgets.h"

namespace velmora {

/// What is being dragged into or within the inscription's column: one drag at a time, from the palette or by a
/// field's handle. It survives scene loads. Pointer positions are window pixels from the top left.
class LettoraDragManager {
public:
    static inline TemplatePtr DraggedPrefab;
    static inline Ref<Object> DraggedField;
    static inline bool IsReordering = false;
    /// Where the ghost is drawn, and its picture; no picture shows a plain bar.
    static inline QPointF GhostPosition;
    static inline TexturePtr GhostSprite;
    static inline bool HasGhost = false;

    static void StartDragPrefab(const TemplatePtr& prefab, const TexturePtr& sprite);
    static void UpdateGhostPosition(QPointF screen);
    static void StartReorder(Object& field);
    static void UpdateReorder(QPointF screen) { UpdateGhostPosition(screen); }
    /// Drops onto the column when the pointer is over it; then forgets the drag.
    static void EndDrag(QPointF screen);
    static void Clear();
    static void HideInputSelection();
    static void RestoreInputSelection();

private:
    struct InputSelectionState {
        Ref<InputField> input;
        Color originalColor;
    };
    static inline std::vector<InputSelectionState> inputSelectionStates;
};

/// A field's position in the column as it was when a drag began; drops are computed from it, so that the marker's own
/// movement does not shift them. On the root of every field template.
class LettoraFieldMarker : public Component {
    Q_OBJECT

public:
    int fieldIndex = 0;
    /// The top of the field and its height, in canvas units.
    float anchoredTop = 0, height = 0;

    int FieldIndex() const { return Owner().SiblingIndex(); }
    void CaptureSnapshot();
    void CopyFrom(const Component& original) override;
};

/// The column as a drop target, with the insert marker that shows where a drop lands. One per editor scene.
///
/// The canvas item reports where it shows the 2048 canvas on the window; a pointer outside that square drops nothing.
class LettoraContainerDrop : public Control {
    Q_OBJECT
    Q_PROPERTY(bool dragging READ IsDragging NOTIFY markerChanged)
    Q_PROPERTY(bool markerShown READ IsMarkerShown NOTIFY markerChanged)
    Q_PROPERTY(float markerY READ MarkerY NOTIFY markerChanged)
    Q_PROPERTY(QPointF ghostPosition READ GhostPosition NOTIFY markerChanged)
    Q_PROPERTY(QUrl ghostSource READ GhostSource NOTIFY markerChanged)

public:
    static LettoraContainerDrop* Instance() { return instance.Get(); }

    Ref<Object> contentParent;
    float markerHeight = 20;
    int lastKnownSiblingIndex = 0;
    bool isMarkerVisual = false;
    Event<> fieldDropEvent;
    /// The canvas square on the window, in window pixels.
    QRectF canvasOnScreen;

    Q_INVOKABLE void reportCanvas(QRectF square);
    /// A window point in canvas units; y grows downwards.
    QPointF ToCanvas(QPointF screen) const;
    bool IsOver(QPointF screen) const { return canvasOnScreen.contains(screen); }
    /// Where a drop at this point would go among the column's children; -1 for after the last.
    int CalculateInsertIndex(QPointF screen);
    void HandleDrop(const TemplatePtr& prefab, QPointF screen);
    void HandleReorder(Object& field);
    void ClearMarkerVisual();
    Object* Marker() const { return _marker.Get(); }

    bool IsDragging() const { return LettoraDragManager::HasGhost; }
    bool IsMarkerShown() const { return _marker && _marker->IsActiveSelf(); }
    /// The marker's line across the canvas, in canvas units.
    float MarkerY() const { return markerY_; }
    QPointF GhostPosition() const { return LettoraDragManager::GhostPosition; }
    QUrl GhostSource() const;
    void NotifyMarker() { Q_EMIT markerChanged(); }

Q_SIGNALS:
    void markerChanged();

protected:
    void Awake() override;
    void Update() override;

private:
    static inline Ref<LettoraContainerDrop> instance;
    void PlaceMarker(int index);
    Ref<Object> _marker;
    float markerY_ = 0;
};

/// A palette entry that drags its template into the column. A drag that leaves mostly upwards or downwards scrolls the
/// palette instead, and a drag of any kind keeps the entry's click from firing.
class LettoraListItemDrag : public Control {
    Q_OBJECT

public:
    static constexpr float dragDecisionThreshold = 30;

    TemplatePtr fieldPrefab;
    bool isScrolling = false, isDraggingPrefab = false, suppressClick = false;
    QPointF startPos;

    Q_INVOKABLE void beginDrag(QPointF screen);
    Q_INVOKABLE void drag(QPointF screen);
    Q_INVOKABLE void endDrag(QPointF screen);
    /// True when the release ends a drag, so that it is no click.
    Q_INVOKABLE bool release();
    /// The scroll view took the pointer.
    Q_INVOKABLE void cancel();

protected:
    void CopyFrom(const Component& original) override;
};

/// The handle of a placed field, which moves it within the column.
class LettoraFieldReorder : public Control {
    Q_OBJECT

public:
    Q_INVOKABLE void beginDrag(QPointF screen);
    Q_INVOKABLE void drag(QPointF screen) { LettoraDragManager::UpdateReorder(screen); }
    Q_INVOKABLE void endDrag(QPointF screen);
};

/// Selects its field as soon as the pointer goes down on it.
class LettoraSelectableField : public Control {
    Q_OBJECT

public:
    Q_INVOKABLE void pointerDown();
};

}  // namespace velmora
