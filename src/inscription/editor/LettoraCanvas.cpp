/*
 * Lays an inscription out as a column of lines and paints the result. LayOutCanvas walks the
 * root's children, and Builder works out each line's height, places the boxes of date rows, and
 * collects texts and images as items together with their horizontal reach. When the total height
 * is known, the items are shifted to centre the column. PaintCanvas then draws the items in the
 * order they were collected. The items point at the text blocks without owning them, so a layout
 * may be painted only while those blocks exist.
 */
#include "inscription/editor/LettoraCanvas.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraOverflowCorrectors.h"
#include "platform/assets/Font.h"
#include "platform/assets/Texture.h"

namespace velmora {

namespace {

using Kind = LettoraFieldData::LettoraFieldType;

constexpr float kCanvas = LettoraCanvasLayout::kCanvasSize;

class Builder {
public:
    explicit Builder(LettoraCanvasLayout& layout) : layout_(layout) {}

    float Field(LettoraFieldData& field, float top) {
        switch (field.lettoraFieldType) {
            case Kind::Name: return NameLine(field, top);
            case Kind::DateLine: return DateLine(field, top);
            default: return SpacerHeight(field);
        }
    }

private:
    // Keeps a broken size from spreading through the sums: NaN and infinity become 0, -5 becomes 0
    // and 3000 becomes 2048. The finite test is needed because std::clamp hands NaN back
    // unchanged.
    static float Bounded(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, kCanvas) : 0; }

    static float SpacerHeight(const LettoraFieldData& field) {
        const LayoutElement* spacer = field.verticalSpacer.Get();
        return Bounded(spacer ? spacer->preferredHeight : field.spacerHeight);
    }

    float NameLine(LettoraFieldData& field, float top) {
        const TextBlock* text = field.Text();
        if (!text) return 0;
        const LayoutElement* element = field.controlLayoutElement;
        // An enabled layout element with a height of 0 or more decides; a negative height leaves
        // it to the text to measure itself at canvas width.
        const float height = element && element->IsEnabled() && element->preferredHeight >= 0
                                 ? element->preferredHeight
                                 : text->PreferredHeight(kCanvas);
        const float bounded = Bounded(height);
        if (!text->text.isEmpty()) AddText(*text, QRectF(0, top, kCanvas, bounded));
        return bounded;
    }

    float DateLine(LettoraFieldData& field, float top) {
        const float height = SpacerHeight(field);
        const LayoutGroup* row = field.horizontalGroup;
        if (!row) return height;
        auto* flex = field.Owner().Get<LettoraFlexOverflowCorrector>();
        // Has to run before the row's box and the children's sizes are read below, or the placing
        // would use the values from before the correction.
        if (flex && flex->IsEnabled()) flex->Correct();
        // The row's own edges where it has a box, which the corrector may have moved out of the column.
        float rowLeft = 0, rowWidth = kCanvas;
        if (const auto* rowBox = row->Owner().Get<RectBox>(); rowBox && std::isfinite(rowBox->size.x)) {
            rowLeft = std::isfinite(rowBox->position.x) ? rowBox->position.x : 0;
            rowWidth = std::max(rowBox->size.x, 0.0f);
        }
        std::vector<Object*> shown;
        float width = 0;
        for (Object* child : row->Owner().Children()) {
            const RectBox* box = child->Get<RectBox>();
            if (!child->IsActiveSelf() || !box) continue;
            shown.push_back(child);
            width += Bounded(box->size.x);
        }
        if (shown.empty()) return height;
        // Spacing lies only between boxes, so three boxes have two gaps. The early return above
        // keeps the count from going below zero.
        width += row->spacing * static_cast<float>(shown.size() - 1);
        // What fits is aligned within the row; what does not starts at its left padding.
        const float available = rowWidth - row->paddingLeft - row->paddingRight;
        const float surplus = std::max(available - width, 0.0f);
        // For a row of 2048 without padding, boxes of 800, 100 and 800 with a spacing of 20 need
        // 1740, which leaves 308. The first box then starts at 0, 154 or 308 for left, centre or
        // right.
        float x = rowLeft + row->paddingLeft +
                  (row->childAlignment == LayoutGroup::kMiddleLeft    ? 0
                   : row->childAlignment == LayoutGroup::kMiddleRight ? surplus
                                                                      : surplus / 2);
        for (Object* child : shown) {
            RectBox& box = *child->Get<RectBox>();
            // Centres each box on the line: one 80 high in a line of 200 starts 60 below its top.
            // A taller box sticks out equally above and below.
            box.position = {x, top + (height - Bounded(box.size.y)) / 2};
            x += Bounded(box.size.x) + row->spacing;
        }
        auto* corrector = row->Owner().Get<LettoraOverflowCorrector>();
        // This corrector works on boxes that are already placed, and the rectangles are read only
        // afterwards, so whatever it changes reaches the drawing.
        if (corrector && corrector->IsEnabled()) corrector->Correct();
        const auto rectOf = [](const Object& child) {
            const RectBox& box = *child.Get<RectBox>();
            return QRectF(QPointF(box.position.x, box.position.y), QSizeF(Bounded(box.size.x), Bounded(box.size.y)));
        };
        for (Object* child : shown) DrawBox(*child, rectOf(*child));
        // The row reaches from its first box to its last, so that the star and the cross beside the dates count.
        Reach(rectOf(*shown.front()).left(), rectOf(*shown.back()).right());
        return height;
    }

    void DrawBox(Object& box, const QRectF& rect) {
        if (const auto* image = box.GetInChildren<Image>()) {
            // Added before the text, so the text is painted over the image.
            if (image->Sprite()) layout_.items.push_back({rect, nullptr, image->Sprite()});
        }
        const auto* date = box.GetInChildren<LettoraFieldData>();
        const TextBlock* text = date ? date->Text() : box.GetInChildren<TextBlock>();
        if (text && !text->text.isEmpty()) AddText(*text, rect);
    }

    void AddText(const TextBlock& text, const QRectF& rect) {
        layout_.items.push_back({rect, &text, nullptr});
        // The drawn reach, from the lines as they will be set.
        for (const QString& line : text.text.split('\n')) {
            const float natural = text.PreferredWidthOf(line);
            // Wrapped text cannot reach past its rectangle, so a line of 2500 in a width of 2048
            // counts as 2048. Without wrapping the full 2500 counts and may pass the canvas edges.
            const float width = text.wrap ? std::min<float>(natural, rect.width()) : natural;
            const float left = text.alignment == TextBlock::kLeft    ? rect.left()
                               : text.alignment == TextBlock::kRight ? rect.right() - width
                                                                     : rect.center().x() - width / 2;
            Reach(left, left + width);
        }
    }

    void Reach(float left, float right) {
        layout_.left = std::min(layout_.left, left);
        layout_.right = std::max(layout_.right, right);
    }

    LettoraCanvasLayout& layout_;
};

// Sets all the paragraphs first and draws them afterwards, because the vertical centring needs
// their total height. Lines are positioned from one running height, so a single origin serves all
// paragraphs.
void PaintText(QPainter& painter, const TextBlock& text, const QRectF& rect, const QColor& ink) {
    const QFont font = text.QtFont();
    QTextOption option(text.alignment == TextBlock::kLeft    ? Qt::AlignLeft
                       : text.alignment == TextBlock::kRight ? Qt::AlignRight
                                                             : Qt::AlignHCenter);
    option.setWrapMode(text.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // Held by pointer because a QTextLayout can be neither copied nor moved when the vector grows.
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    float height = 0;
    for (const QString& paragraph : text.text.split('\n')) {
        auto& layout =
            *paragraphs.emplace_back(std::make_unique<QTextLayout>(paragraph, font, &FontAsset::CanvasDevice()));
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width is needed without wrapping too, as the line is aligned within it.
            line.setLineWidth(rect.width());
            line.setPosition(QPointF(0, height));
            height += static_cast<float>(QFontMetricsF(font, &FontAsset::CanvasDevice()).lineSpacing());
        }
        // A paragraph that yields no line still takes up one line's height.
        if (layout.lineCount() == 0)
            height += static_cast<float>(QFontMetricsF(font, &FontAsset::CanvasDevice()).lineSpacing());
        layout.endLayout();
    }
    painter.setPen(ink);
    // Text of 260 in a rectangle of 200 starts 30 above it and ends 30 below.
    const QPointF origin(rect.left(), rect.top() + (rect.height() - height) / 2);
    for (const auto& layout : paragraphs) layout->draw(&painter, origin);
}

}  // namespace

LettoraCanvasLayout LayOutCanvas(Object& root) {
    LettoraCanvasLayout layout;
    // The limits start the wrong way round so that the first Reach sets both; if nothing is drawn
    // they stay crossed and are reset to 0 below.
    layout.left = std::numeric_limits<float>::max();
    layout.right = std::numeric_limits<float>::lowest();
    Builder builder(layout);
    // First at the top; the column is then moved down to sit in the middle of the canvas.
    float top = 0;
    for (Object* child : root.Children()) {
        auto* field = child->Get<LettoraFieldData>();
        // A Date directly under the root takes no room in the column; DrawBox finds the dates that
        // lie inside a date line's row.
        if (!field || !child->IsActiveSelf() || field->lettoraFieldType == Kind::Date) continue;
        auto* box = child->Get<RectBox>();
        if (box) box->size.x = kCanvas;
        const float height = builder.Field(*field, top);
        if (box) {
            box->position = {0, top};
            box->size = {kCanvas, height};
        }
        top += height;
    }
    layout.totalHeight = top;
    // A column of 600 moves down by 724, and one of 2200 moves up by 76. Only the items are
    // shifted. The boxes keep positions counted from the column's top, and
    // LettoraFieldMarker::CaptureSnapshot adds the same shift itself.
    const float shift = (kCanvas - top) / 2;
    for (auto& item : layout.items) item.rect.translate(0, shift);
    if (layout.left > layout.right) layout.left = layout.right = 0;
    // Lettering past the canvas edge is not cut; it counts up to 50 units beyond.
    layout.left = std::max(layout.left, -50.0f);
    layout.right = std::min(layout.right, kCanvas + 50);
    return layout;
}

void PaintCanvas(QPainter& painter, const LettoraCanvasLayout& layout, const QColor& ink) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& item : layout.items) {
        if (item.text) {
            PaintText(painter, *item.text, item.rect, ink);
        } else if (item.image) {
            // A symbol is drawn as its shape in the ink colour.
            QImage shape = item.image->Pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter tint(&shape);
            // SourceIn keeps the picture's alpha and replaces its colour. It works on a converted
            // copy, so the texture's own pixels stay as they are.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(shape.rect(), ink);
            tint.end();
            painter.drawImage(item.rect, shape);
        }
    }
}

QImage PaintCanvasImage(const LettoraCanvasLayout& layout, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Maps canvas units to pixels: 512 pixels give a scale of 0.25, 4096 a scale of 2.
    painter.scale(pixels / LettoraCanvasLayout::kCanvasSize, pixels / LettoraCanvasLayout::kCanvasSize);
    PaintCanvas(painter, layout, Qt::white);
    return image;
}

}  // namespace velmora
