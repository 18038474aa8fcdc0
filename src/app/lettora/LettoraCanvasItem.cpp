/*
 * Paints the inscription editor's square canvas and answers which field lies under a point. The
 * controller set through SetEditor supplies the column's layout and the active field. Its signals
 * lead to Follow, which binds that field's input, and to FollowInput, which works out the
 * rectangle, font and alignment for typing. The text that editText_ points to is then left out of
 * the lettering and gets no hint. A paint goes from stone through hints to lettering and collects
 * the drawn rectangles, which readers get once it is complete. Boxes are in canvas units and
 * become item pixels through Scale().
 */
#include "app/lettora/LettoraCanvasItem.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QScreen>

#include "inscription/editor/LettoraDrag.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraUIManager.h"

namespace velmora {

namespace {

using Kind = LettoraFieldData::LettoraFieldType;

// Scale() divides by a literal 2048, so this size has to stay equal to it; otherwise boxes would
// be centred for one canvas and scaled for another.
constexpr qreal kCanvas = LettoraCanvasLayout::kCanvasSize;

/// Speckles of the stone's grain, the same on every run.
const QImage& Grain() {
    static const QImage grain = [] {
        QImage image(192, 192, QImage::Format_ARGB32_Premultiplied);
        QRandomGenerator random(7);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int light = static_cast<int>(random.bounded(256));
                // One draw decides both strength and shade: 240 gives white at alpha 34, 10 gives
                // black at 40, and 130 gives white at 10. Another seed or order of draws would
                // change the pattern.
                const int alpha = light > 236 ? 34 : light < 24 ? 40 : 10;
                const int value = light > 128 ? 255 : 0;
                image.setPixel(x, y, qPremultiply(qRgba(value, value, value, alpha)));
            }
        }
        return image;
    }();
    return grain;
}

bool IsTopLevel(const Object& field, const Object* root) { return root && field.Parent() == root; }

/// What QML is handed stays the scene's.
Object* Handed(Object* object) {
    // A parentless QObject returned from an invokable method otherwise passes to the JavaScript
    // engine, whose garbage collector could delete it while the scene still uses it.
    if (object) QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

}  // namespace

LettoraCanvasItem::LettoraCanvasItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &LettoraCanvasItem::inkChanged, this, [this] { update(); });
}

QObject* LettoraCanvasItem::Editor() const { return editor_; }

// Null when no editor is set, when it has been destroyed, or when it is of another type.
// PaintFieldHints leaves the test for null to its caller.
LettoraUIManager* LettoraCanvasItem::Controller() const { return qobject_cast<LettoraUIManager*>(editor_.data()); }

QObject* LettoraCanvasItem::EditInput() const { return editText_ ? input_.data() : nullptr; }

void LettoraCanvasItem::SetEditor(QObject* editor) {
    if (editor_ == editor) return;
    // Drops both of the old controller's connections, so that it can no longer move the input or
    // trigger repaints here.
    if (editor_) disconnect(editor_, nullptr, this, nullptr);
    editor_ = editor;
    if (auto* controller = Controller()) {
        connect(controller, &LettoraUIManager::layoutChanged, this, [this] {
            FollowInput();
            update();
        });
        connect(controller, &LettoraUIManager::activeFieldChanged, this, &LettoraCanvasItem::Follow);
    }
    Follow();
    Q_EMIT editorChanged();
}

void LettoraCanvasItem::Follow() {
    auto* controller = Controller();
    Object* field = controller ? controller->ActiveField() : nullptr;
    InputField* input = field ? field->Get<InputField>() : nullptr;
    // The connection is renewed only for a different input, which keeps one link at a time.
    // FollowInput still runs below, because the field or its box may have changed.
    if (input != input_) {
        disconnect(inputChanged_);
        input_ = input;
        if (input) inputChanged_ = connect(input, &Control::Changed, this, &LettoraCanvasItem::FollowInput);
    }
    FollowInput();
    update();
}

// Runs on a new active field, a new layout, a change of the input or a new item width. Typing
// needs an input that is active, enabled and not read-only; otherwise editText_ becomes null and
// the painter draws the text again.
void LettoraCanvasItem::FollowInput() {
    auto* controller = Controller();
    Object* field = controller ? controller->ActiveField() : nullptr;
    const TextBlock* text = input_ && field && !input_->IsReadOnly() && input_->IsActiveAndEnabled()
                                ? input_->textComponent.Get()
                                : nullptr;
    const bool wasEditing = editText_ != nullptr;
    editText_ = text;
    if (text) {
        const qreal scale = Scale();
        const QRectF box = BoxOf(*field);
        editRect_ = QRectF(box.topLeft() * scale, box.size() * scale);
        QFont font = text->QtFont();
        // Qt Quick turns points into pixels at the screen's logical resolution.
        const qreal dpi =
            QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchY() : 96;
        // At an item width of 1024 the scale is 0.5, so size 96 at 96 dpi becomes 36 points. The
        // floor of 0.5 keeps the size above zero, which Qt requires, even while the item has no
        // width.
        font.setPointSizeF(std::max<qreal>(std::clamp<qreal>(text->fontSize, 1, 4096) * scale * 72 / dpi, 0.5));
        font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * scale);
        editFont_ = font;
        editAlignment_ = text->alignment == TextBlock::kLeft    ? Qt::AlignLeft
                         : text->alignment == TextBlock::kRight ? Qt::AlignRight
                                                                : Qt::AlignHCenter;
    }
    // Also announced once when typing ends, so that QML sees editInput turn null. With no typing
    // before or after, nothing is emitted.
    if (text || wasEditing) {
        Q_EMIT editChanged();
        update();
    }
}

QRectF LettoraCanvasItem::BoxOf(const Object& field) const {
    auto* controller = Controller();
    const auto* box = field.Get<RectBox>();
    // An empty rectangle contains no point, so hit tests miss such a field, and PaintFieldHints
    // skips it.
    if (!controller || !box) return {};
    // The column is laid out from the top and then moved to the middle of the canvas.
    const qreal shift = (kCanvas - controller->Layout().totalHeight) / 2;
    return {box->position.x, box->position.y + shift, box->size.x, box->size.y};
}

Object* LettoraCanvasItem::lineAt(QPointF point) const {
    auto* controller = Controller();
    Object* root = controller ? controller->LayoutRoot() : nullptr;
    // Before the item has a width the scale is zero, and the division below would have no meaning.
    if (!root || Scale() <= 0) return nullptr;
    const QPointF at = point / Scale();
    for (Object* child : root->Children()) {
        const auto* field = child->Get<LettoraFieldData>();
        if (field && child->IsActiveSelf() && field->lettoraFieldType != Kind::Date && BoxOf(*child).contains(at))
            return Handed(child);
    }
    return nullptr;
}

// Narrows the result of lineAt to one of a date line's two dates. A line found there also means
// that the scale is above zero, so dividing by it again is sound. Between the dates, the line
// itself is the answer.
Object* LettoraCanvasItem::fieldAt(QPointF point) const {
    Object* line = lineAt(point);
    const auto* field = line ? line->Get<LettoraFieldData>() : nullptr;
    if (!field || !field->IsDateLine()) return line;
    const QPointF at = point / Scale();
    for (const LettoraFieldData* date : {field->date1Data.Get(), field->date2Data.Get()}) {
        if (date && date->Owner().IsActiveInHierarchy() && BoxOf(date->Owner()).contains(at))
            return Handed(&date->Owner());
    }
    return line;
}

void LettoraCanvasItem::reportSquare() {
    if (auto* drop = LettoraContainerDrop::Instance()) drop->reportCanvas(mapRectToScene(boundingRect()));
}

void LettoraCanvasItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    reportSquare();
    // The scale depends on the width alone. The edit rectangle and font were stored in item
    // pixels, so they have to be worked out again.
    if (newGeometry.width() != oldGeometry.width()) {
        Q_EMIT scaleChanged();
        FollowInput();
    }
}

QVariantList LettoraCanvasItem::PaintedTexts() const {
    const QMutexLocker lock(&paintedLock_);
    return paintedTexts_;
}

void LettoraCanvasItem::paint(QPainter* painter) {
    painting_.clear();
    PaintStone(*painter);
    PaintLettering(*painter);
    // The look check reads what was painted from another thread.
    const QMutexLocker lock(&paintedLock_);
    // painting_ is filled without the lock and handed over whole, so a reader gets the last
    // finished paint and never a half-filled list.
    paintedTexts_ = painting_;
}

void LettoraCanvasItem::PaintLettering(QPainter& painter) {
    auto* controller = Controller();
    // The width test also protects PaintFieldHints, which divides by the scale.
    if (!controller || width() <= 0) return;
    painter.save();
    painter.scale(Scale(), Scale());
    PaintFieldHints(painter);
    // A copy, so that taking out the text being typed affects this paint and not the controller's
    // layout.
    LettoraCanvasLayout shown = controller->Layout();
    std::erase_if(shown.items, [this](const auto& item) { return item.text && item.text == editText_; });
    PaintCanvas(painter, shown, ink_);
    for (const auto& item : shown.items) {
        if (item.text) NotePainted(item.rect, *item.text);
    }
    painter.restore();
}

// Takes canvas units and stores item pixels. For a rectangle 800 wide centred at x 1024 and a text
// 300 wide, the left edge is 624, 1124 or 874 for left, right or centre alignment.
void LettoraCanvasItem::NotePainted(const QRectF& rect, const TextBlock& text, qreal factor) {
    // Laid out in the rectangle, then drawn smaller by the factor about its middle.
    qreal natural = 0;
    for (const QString& line : text.text.split('\n')) natural = std::max<qreal>(natural, text.PreferredWidthOf(line));
    const qreal width = (text.wrap ? std::min(natural, rect.width()) : natural) * factor;
    const qreal height =
        std::min<qreal>(rect.height(), text.PreferredHeight(static_cast<float>(rect.width()))) * factor;
    const qreal half = rect.width() * factor / 2;
    const qreal left = text.alignment == TextBlock::kLeft    ? rect.center().x() - half
                       : text.alignment == TextBlock::kRight ? rect.center().x() + half - width
                                                             : rect.center().x() - width / 2;
    const QRectF drawn(left, rect.center().y() - height / 2, width, height);
    painting_.append(QRectF(drawn.topLeft() * Scale(), drawn.size() * Scale()));
}

void LettoraCanvasItem::PaintStone(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = boundingRect();
    const qreal radius = std::min<qreal>(14, square.width() / 40);
    QPainterPath outline;
    outline.addRoundedRect(square, radius, radius);
    QLinearGradient polish(square.topLeft(), square.bottomRight());
    polish.setColorAt(0, QColor(0x45, 0x45, 0x49));
    polish.setColorAt(0.45, QColor(0x2a, 0x2a, 0x2d));
    polish.setColorAt(1, QColor(0x1c, 0x1c, 0x1f));
    painter.fillPath(outline, polish);
    painter.save();
    // Keeps grain and sky inside the rounded corners; the restore below lifts the clip before the
    // lettering is painted.
    painter.setClipPath(outline);
    painter.fillRect(square, QBrush(Grain()));
    // The sky that the polish mirrors, as a soft band across the top.
    QLinearGradient sky(square.topLeft(), QPointF(square.left(), square.top() + square.height() * 0.4));
    sky.setColorAt(0, QColor(255, 255, 255, 26));
    sky.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(square, sky);
    painter.restore();
}

void LettoraCanvasItem::PaintFieldHints(QPainter& painter) {
    auto* controller = Controller();
    Object* root = controller->LayoutRoot();
    if (!root) return;
    // One item pixel in canvas units, 2 at a scale of 0.5, so outlines keep their thickness at any
    // item size.
    const qreal pixel = 1 / Scale();
    QColor faint = ink_;
    faint.setAlphaF(0.16f);
    QColor hint = ink_;
    hint.setAlphaF(0.38f);
    LettoraCanvasLayout hints;
    for (Object* field : controller->RegisteredFields()) {
        const auto* data = field->Get<LettoraFieldData>();
        if (!data || !field->IsActiveInHierarchy()) continue;
        const QRectF box = BoxOf(*field);
        if (box.isEmpty()) continue;
        const bool selected = field == controller->ActiveField();
        // Fields nested in a line, such as its dates, get an outline only while selected;
        // top-level lines always show a dashed one.
        if (selected || IsTopLevel(*field, root)) {
            QColor line = selected ? ink_ : faint;
            if (selected) line.setAlphaF(0.75f);
            QPen pen(line, (selected ? 2 : 1) * pixel, selected ? Qt::SolidLine : Qt::DashLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(6 * pixel, pixel, -6 * pixel, -pixel), 6 * pixel, 6 * pixel);
        }
        // An empty text shows its hint whole, made smaller where it is wider than its box, so that the hints of a
        // date line never run into each other or into the symbols. Only the screen shows hints; nothing is cut.
        const TextBlock* text = data->Text();
        const TextBlock* placeholder = data->Placeholder();
        if (!text || !placeholder || !text->text.isEmpty() || text == editText_) continue;
        const qreal natural = placeholder->PreferredWidth();
        const qreal factor = natural > box.width() && natural > 0 ? box.width() / natural : 1;
        // A hint 600 wide in a box of 400 by 90 gives factor 2/3 and a layout rectangle of 600 by
        // 135. Scaling about the shared centre brings that back to exactly 400 by 90.
        const QRectF drawn(box.center() - QPointF(box.width(), box.height()) / (2 * factor), box.size() / factor);
        painter.save();
        painter.translate(box.center());
        painter.scale(factor, factor);
        painter.translate(-box.center());
        hints.items = {{drawn, placeholder, nullptr}};
        PaintCanvas(painter, hints, hint);
        painter.restore();
        // NotePainted does not see the painter's transform, so it needs the same factor to record
        // the size on screen.
        NotePainted(drawn, *placeholder, factor);
    }
}

}  // namespace velmora
