/*
 * Drives the inscription editor through window points, taking its geometry from the live canvas
 * item and the editor's layout and its input from the Journey. Canvas settles the screen before it
 * is measured, and the point helpers build on that. Dragging in and typing both start from a
 * cleared selection. Name and Dates chain the two and find their new line through Last, which
 * needs at least one active line.
 */
#include "support/Composer.h"

#include <algorithm>

#include <QQuickItem>
#include <QQuickWindow>

#include "inscription/editor/LettoraCanvas.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraUIManager.h"
#include "support/Journey.h"

namespace velmora {

namespace {

// Dereferenced unchecked, so the editor must be open before a method that reaches for it is
// called.
LettoraUIManager& Editor() { return *LettoraUIManager::Current(); }

}  // namespace

QQuickItem& Composer::Canvas() {
    journey_.Settle();
    QQuickItem* canvas = journey_.Find("canvas");
    if (!canvas) throw std::runtime_error("The editor shows no canvas");
    return *canvas;
}

QPoint Composer::OnCanvas(double across, double down) {
    QQuickItem& canvas = Canvas();
    return canvas.mapToScene(QPointF(canvas.width() * across, canvas.height() * down)).toPoint();
}

QRect Composer::FieldBox(const Object& field) {
    QQuickItem& canvas = Canvas();
    const auto& box = *field.Get<RectBox>();
    // Layout units become window pixels by the canvas width alone: on a canvas drawn at half of
    // kCanvasSize, a box 300 units wide covers 150 pixels.
    const double scale = canvas.width() / LettoraCanvasLayout::kCanvasSize;
    // The lines are centred vertically as a block, so a layout 400 units high on a canvas of 2000
    // starts 800 units down.
    const double shift = (LettoraCanvasLayout::kCanvasSize - Editor().Layout().totalHeight) / 2;
    const QRectF onCanvas(box.position.x, box.position.y + shift, box.size.x, box.size.y);
    return canvas.mapRectToScene(QRectF(onCanvas.topLeft() * scale, onCanvas.size() * scale)).toRect();
}

QPoint Composer::Entry(const QString& text) {
    journey_.Settle();
    // The entries must be numbered from 0 without a gap, because the first name not found ends the
    // search. An entry whose button is not interactable is passed over, so a disabled one ends in
    // the same exception as an absent one.
    for (int index = 0;; ++index) {
        const QString name = "entry" + QString::number(index);
        QQuickItem* entry = journey_.Find(name);
        if (!entry) throw std::runtime_error("The palette has no entry " + text.toStdString());
        auto* object = qobject_cast<Object*>(entry->property("object").value<QObject*>());
        const auto* label = object ? object->Get<Label>() : nullptr;
        const auto* button = object ? object->Get<Button>() : nullptr;
        if (label && label->Text() == text && button && button->IsInteractable()) return journey_.Locate(name);
    }
}

void Composer::DragIn(const QString& entry, QPoint to) {
    Deselect();
    // Located after Deselect, whose tap may change the screen, and before the press, since Locate
    // may scroll the palette.
    const QPoint from = Entry(entry);
    journey_.Press(from);
    journey_.MoveTo(from + QPoint(80, 0));
    journey_.MoveTo(to);
    journey_.Release();
}

void Composer::TypeInto(const Object& field, const QString& text, bool end) {
    Deselect();
    journey_.Tap(OnField(field));
    journey_.Tap("keyboard");
    journey_.Settle();
    // A failed expectation does not stop the typing, so later failures may follow from this one.
    EXPECT_TRUE(journey_.Find("typing")) << text.toStdString();
    journey_.Type(text);
    if (end) journey_.Key(Qt::Key_Return);
}

LettoraFieldData& Composer::Name(const QString& name, QPoint at) {
    DragIn("Name", at);
    // Last takes the final active child of the layout root, so this is the new line only when the
    // drop put it after the others.
    LettoraFieldData& line = Last();
    TypeInto(line.Owner(), name);
    return line;
}

LettoraFieldData& Composer::Dates(const QString& born, const QString& died, QPoint at) {
    DragIn("Dates", at);
    LettoraFieldData& line = Last();
    if (!line.IsDateLine()) {
        ADD_FAILURE() << "the entry Dates gave a line without dates";
        return line;
    }
    // Each date is a field of its own inside the line, with its own selection and keyboard step.
    TypeInto(line.date1Data->Owner(), born);
    TypeInto(line.date2Data->Owner(), died);
    return line;
}

void Composer::Slide(const QString& slider, double from, double to) {
    journey_.Settle();
    QQuickItem* item = journey_.Find(slider);
    if (!item) throw std::runtime_error("The panel shows no " + slider.toStdString());
    // The track is the lower part of the item, under its caption; its ends are half a handle in.
    const double y = item->height() - (item->height() - item->childItems().front()->height()) / 2;
    // In an item 228 wide the track runs from 14 to 214, so a fraction of 0.5 lands at 114. With a
    // height of 60 and a first child 20 high, y is 60 - 40 / 2 = 40.
    const auto at = [&](double across) {
        return item->mapToScene(QPointF(14 + (item->width() - 28) * across, y)).toPoint();
    };
    journey_.Drag(at(from), at(to));
}

void Composer::Deselect() {
    // Right of the stone, where only the background is; where the panel reaches out over that background (it is as
    // wide as the room lets it be), right of the panel instead, as a customer would tap beside it.
    QQuickItem& canvas = Canvas();
    const QPointF right = canvas.mapToScene(QPointF(canvas.width(), canvas.height() / 2));
    const double width = canvas.window() ? canvas.window()->width() : right.x() + 8;
    // Halfway between the stone and the window's edge: 900 for a canvas that ends at 800 in a
    // window 1000 wide.
    QPointF at((right.x() + width) / 2, right.y());
    if (const QQuickItem* panel = journey_.Find("lettoraEditPanel"); panel && panel->isVisible()) {
        const QRectF box = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        // A panel reaching to 940 moves the tap to (940 + 1000) / 2 = 970. One reaching to 990
        // would give 995, less than 8 pixels from the edge, and the next check throws.
        if (box.contains(at)) at.setX((std::max(right.x(), box.right()) + width) / 2);
        if (box.contains(at) || width - at.x() < 8)
            throw std::runtime_error("The panel leaves no room beside the stone");
    }
    journey_.Tap(at.toPoint());
    journey_.Settle();
}

std::vector<LettoraFieldData*> Composer::Lines() {
    std::vector<LettoraFieldData*> lines;
    for (Object* child : Editor().LayoutRoot()->Children()) {
        // Children are taken one level deep, so the two date fields nested in a date line are not
        // listed as lines themselves.
        if (auto* field = child->Get<LettoraFieldData>(); field && child->IsActiveSelf()) lines.push_back(field);
    }
    return lines;
}

}  // namespace velmora
