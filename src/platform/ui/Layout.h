#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include "platform/Math.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Component.h"

namespace velmora {

/// A box of a layout that C++ measures itself, in the units of its canvas. Its layout group places it; y grows
/// downwards from the group's top left corner.
class RectBox : public Component {
    Q_OBJECT

public:
    Vec2 size{0, 0};
    /// Where its group put its top left corner, relative to the group's.
    Vec2 position{0, 0};

    void Describe(Fields& fields) override;
};

/// What a box asks of the group that lays it out. While disabled, the group measures the box itself.
class LayoutElement : public Component {
    Q_OBJECT

public:
    /// Below 0 for none.
    float preferredHeight = -1;
    bool ignoreLayout = false;

    void Describe(Fields& fields) override;
};

/// Lays its active children out in a row, or in a column.
class LayoutGroup : public Component {
    Q_OBJECT

public:
    enum class Direction { Row, Column };
    /// The stored anchor codes: 3 middle left, 4 middle centre, 5 middle right.
    static constexpr int kMiddleLeft = 3, kMiddleCenter = 4, kMiddleRight = 5;

    explicit LayoutGroup(Direction direction = Direction::Row) : direction(direction) {}

    Direction direction;
    float spacing = 0;
    int childAlignment = kMiddleCenter;
    float paddingLeft = 0, paddingRight = 0;

    void Describe(Fields& fields) override;
};

/// A text of a layout that C++ measures and paints, such as an inscription line.
class TextBlock : public Component {
    Q_OBJECT

public:
    /// The stored alignment codes, all vertically centred.
    static constexpr int kLeft = 513, kCenter = 514, kRight = 516;
    enum class Overflow : int { Overflow = 0, Ellipsis, Masking, Truncate, Scroll, Page, Linked };

    QString text;
    FontPtr font;
    float fontSize = 80;
    /// Extra space after each character, in hundredths of the font size.
    float characterSpacing = 0;
    int alignment = kCenter;
    Overflow overflowMode = Overflow::Overflow;
    bool wrap = true;

    /// The face at its size and spacing; the application font without a face.
    QFont QtFont() const;
    /// The width of its longest line, unwrapped.
    float PreferredWidth() const { return PreferredWidthOf(text); }
    float PreferredWidthOf(const QString& some) const;
    /// The height of the text wrapped at this width (unbounded below 0).
    float PreferredHeightOf(const QString& some, float width) const;
    float PreferredHeight(float width = -1) const { return PreferredHeightOf(text, width); }
    int LineCount(const QString& some, float width) const;

    void Describe(Fields& fields) override;

protected:
    void CopyFrom(const Component& original) override;
};

}  // namespace velmora
