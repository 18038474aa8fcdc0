#pragma once

#include <vector>

#include <QColor>
#include <QRectF>

#include "platform/assets/Assets.h"

class QPainter;

namespace velmora {

class Object;
class TextBlock;

/// The inscription's column laid out on the 2048 x 2048 canvas, in canvas units with y growing downwards. One
/// layout serves the screen, where inputs lie over the texts, and the maps, so what is seen is what is cut.
struct LettoraCanvasLayout {
    static constexpr float kCanvasSize = 2048;

    struct Item {
        QRectF rect;
        /// A text, drawn with its own font and alignment inside the rectangle; or else an image.
        const TextBlock* text = nullptr;
        TexturePtr image;
    };
    std::vector<Item> items;
    /// The column's height, and the horizontal reach of what is drawn, for the block's stored measures.
    float totalHeight = 0, left = 0, right = 0;

    float Width() const { return right > left ? right - left : 0; }
    /// The centre of what is drawn, from the canvas centre.
    float OffsetX() const { return right > left ? (left + right) / 2 - kCanvasSize / 2 : 0; }
};

/// Lays out the active fields that are direct children of the root, top to bottom, the column centred on the canvas.
/// Placeholders are not drawn. Boxes get their positions.
LettoraCanvasLayout LayOutCanvas(Object& root);

/// Paints the layout in one colour onto a painter whose units are canvas units.
void PaintCanvas(QPainter& painter, const LettoraCanvasLayout& layout, const QColor& ink);

/// A canvas of this many pixels a side, white lettering on transparent black: the base of the maps.
QImage PaintCanvasImage(const LettoraCanvasLayout& layout, int pixels);

}  // namespace velmora
