/*
 * Measures text with Qt's layout engine and lists the stored fields of the layout components.
 * Widths, heights and line counts all come from MeasureText, with the font that QtFont builds for
 * the same canvas device.
 */
#include "platform/ui/Layout.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include "platform/assets/Font.h"
#include "platform/scene/Fields.h"

namespace velmora {

namespace {

struct Measure {
    float width = 0, height = 0;
    int lines = 0;
};

/// Sizes that are not finite, or are absurd, would let the text engine run away.
float Bounded(float value, float low, float high) { return std::isfinite(value) ? std::clamp(value, low, high) : low; }

// Wraps at a width above 0; at 0 or below, each paragraph stays on one line.
Measure MeasureText(const QFont& font, const QString& text, float width) {
    Measure measure;
    const QFontMetricsF metrics(font, &FontAsset::CanvasDevice());
    for (const QString& paragraph : QString(text).replace('\r', '\n').split('\n')) {
        QTextLayout layout(paragraph, font, &FontAsset::CanvasDevice());
        QTextOption option;
        option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Without wrapping the line is made wide enough not to matter, and the natural width
            // below gives the real extent.
            line.setLineWidth(width > 0 ? width : 1e6);
            measure.width = std::max(measure.width, static_cast<float>(line.naturalTextWidth()));
            ++measure.lines;
        }
        layout.endLayout();
        // An empty paragraph still takes up a line, counted here only if the engine made none.
        // "a\n\nb" has three lines.
        if (paragraph.isEmpty() && layout.lineCount() == 0) ++measure.lines;
    }
    // Height depends on the line count and the font's spacing alone: 3 lines at a spacing of 20
    // give 60.
    measure.height = static_cast<float>(measure.lines * metrics.lineSpacing());
    return measure;
}

}  // namespace

QFont TextBlock::QtFont() const {
    const float size = Bounded(fontSize, 1, 4096);
    QFont qtFont = font ? font->At(size) : QFont(QFont(), &FontAsset::CanvasDevice());
    if (!font) qtFont.setPointSizeF(size);
    // Spacing is relative to the size: 5 at size 80 adds 4 units after each character.
    qtFont.setLetterSpacing(QFont::AbsoluteSpacing, Bounded(characterSpacing, -100, 400) * size / 100);
    return qtFont;
}

float TextBlock::PreferredWidthOf(const QString& some) const { return MeasureText(QtFont(), some, -1).width; }

float TextBlock::PreferredHeightOf(const QString& some, float width) const {
    // A width that is not finite becomes -1, which means no wrapping, just as when wrap is off.
    return MeasureText(QtFont(), some, wrap ? Bounded(width, -1, 1e6f) : -1).height;
}

int TextBlock::LineCount(const QString& some, float width) const {
    // Must bound the width as PreferredHeightOf does, or the count and the height would disagree.
    return MeasureText(QtFont(), some, wrap ? Bounded(width, -1, 1e6f) : -1).lines;
}

void RectBox::Describe(Fields& fields) {
    fields("size", size);
    fields("position", position);
}

void LayoutElement::Describe(Fields& fields) {
    fields("preferredHeight", preferredHeight);
    fields("ignoreLayout", ignoreLayout);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("direction", direction, Direction::Column);
    fields("spacing", spacing);
    fields("childAlignment", childAlignment);
    fields("paddingLeft", paddingLeft);
    fields("paddingRight", paddingRight);
}

void TextBlock::Describe(Fields& fields) {
    fields("text", text);
    fields("fontSize", fontSize);
    fields("characterSpacing", characterSpacing);
    fields("alignment", alignment);
    fields("overflowMode", overflowMode, Overflow::Linked);
    fields("wrap", wrap);
}

// The font is the one public field that Describe leaves out, so it is copied here.
void TextBlock::CopyFrom(const Component& original) { font = static_cast<const TextBlock&>(original).font; }

}  // namespace velmora
