/*
 * Paints four fixed text blocks with a painter that must already be active and scaled to canvas
 * units.
 */
#include "support/Inscriptions.h"

#include <QPainter>

#include "inscription/render/LettoraRenderManager.h"

namespace velmora {

void PaintSampleLayout(QPainter& painter) {
    painter.setPen(Qt::white);
    // Text is centred both ways in a band as wide as the canvas.
    const auto line = [&](const QString& text, int pixelSize, int top, int height, bool italic = false) {
        QFont font("Linux Libertine O");
        font.setPixelSize(pixelSize);
        font.setItalic(italic);
        painter.setFont(font);
        painter.drawText(QRect(0, top, LettoraRenderManager::kCanvasUnits, height), Qt::AlignCenter, text);
    };
    // The bands do not overlap: this one ends at 420 + 260 = 680 and the next starts at 700.
    line("Ľudmila Šťastná", 200, 420, 260);
    line("Żółć Řehoř", 140, 700, 200);
    line("12. 3. 1931 – 29. 2. 2024", 90, 930, 120);
    line("Odpočívaj v pokoji,\nnikdy nezabudneme.", 80, 1120, 220, true);
}

}  // namespace velmora
