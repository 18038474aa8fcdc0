/*
 * Draws the engravings in code and saves each as a colour image and a normal map, some with an
 * icon for the list. Each drawing function paints in fractions of the canvas side, so it works at
 * any size. SaveDrawing takes a drawing through Mask, which sets up the painter, then through
 * Relief and NormalMap, which turn its coverage into slopes. SaveEngravings holds the table of
 * names and sizes and stops at the first file that cannot be written.
 */
#include "Engravings.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <glm/glm.hpp>

namespace velmora {
namespace {

using Draw = std::function<void(QPainter&, float side)>;

// `width` is a share of the leaf's length. A quadratic curve reaches half as far as its control
// point, so with 0.3 a leaf of 100 has control points 30 to either side and is 30 wide in all.
QPainterPath Leaf(QPointF base, QPointF tip, float width) {
    const QPointF along = tip - base, across(-along.y() * width, along.x() * width);
    QPainterPath leaf(base);
    leaf.quadTo(base + along * 0.5 + across, tip);
    leaf.quadTo(base + along * 0.5 - across, base);
    return leaf;
}

void Cross(QPainter& painter, float side) {
    const float bar = side * 0.12f;
    QPainterPath cross;
    cross.addRoundedRect(QRectF(side / 2 - bar / 2, side * 0.08, bar, side * 0.84), bar * 0.2, bar * 0.2);
    cross.addRoundedRect(QRectF(side * 0.24, side * 0.28 - bar / 2, side * 0.52, bar), bar * 0.2, bar * 0.2);
    // With the default odd-even rule the crossing, covered twice, would become a hole. The rule
    // has to be set before `simplified`, which merges the bars into one outline by it.
    cross.setFillRule(Qt::WindingFill);
    painter.drawPath(cross.simplified());
}

/// Two curved branches of leaves that rise from the foot.
void Wreath(QPainter& painter, float side) {
    const QPointF centre(side / 2, side / 2);
    const float radius = side * 0.34f, degree = std::numbers::pi_v<float> / 180;
    const auto on = [&](float angle, float scale) {
        // The sine is negated because y runs downwards on the canvas, so -90 degrees is the foot.
        return centre + QPointF(std::cos(angle), -std::sin(angle)) * radius * scale;
    };
    painter.save();
    painter.setPen(QPen(Qt::white, side * 0.016, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Arcs are given in sixteenths of a degree. This one runs clockwise from -80 degrees through
    // the foot to 130 at the upper left, the next one from -100 up to 50 at the upper right. They
    // overlap at the foot and leave 80 degrees open at the top.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -80 * 16, -150 * 16);
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -100 * 16, 150 * 16);
    // Brings back the white brush without a pen that Mask set, which the leaves are filled with.
    painter.restore();
    for (const float sense : {-1.f, 1.f}) {
        for (int i = 0; i < 8; ++i) {
            // The pairs sit from 16 to 135 degrees away from the foot, just short of the stem's
            // end at 140. Each tip lies 14 degrees further on, one outside the ring and one
            // inside.
            const float angle = (-90 + sense * (16 + 17 * i)) * degree, ahead = angle + sense * 14 * degree;
            painter.drawPath(Leaf(on(angle, 1), on(ahead, 1.2f), 0.3f));
            painter.drawPath(Leaf(on(angle, 1), on(ahead, 0.82f), 0.3f));
        }
    }
}

/// A flower of five petals on a stem with two leaves.
void Rose(QPainter& painter, float side) {
    const QPointF heart(side / 2, side * 0.34);
    for (int i = 0; i < 5; ++i) {
        // Starts at -90 degrees, which is straight up with y running downwards, so one petal
        // stands upright.
        const float angle = 2 * std::numbers::pi_v<float> * i / 5 - std::numbers::pi_v<float> / 2;
        const QPointF tip = heart + QPointF(std::cos(angle), std::sin(angle)) * side * 0.2;
        painter.drawPath(Leaf(heart, tip, 0.55f));
    }
    QPainterPath stem(QPointF(side / 2, side * 0.42));
    stem.cubicTo(side * 0.46, side * 0.6, side * 0.54, side * 0.75, side / 2, side * 0.92);
    painter.save();
    painter.setPen(QPen(Qt::white, side * 0.025, Qt::SolidLine, Qt::RoundCap));
    // Without this the open curve would be closed and filled as an area.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem);
    painter.restore();
    painter.drawPath(Leaf({side * 0.49, side * 0.66}, {side * 0.3, side * 0.58}, 0.35f));
    painter.drawPath(Leaf({side * 0.51, side * 0.76}, {side * 0.7, side * 0.68}, 0.35f));
}

/// The six-pointed star that stands before a date of birth.
void Star(QPainter& painter, float side) {
    QPainterPath star;
    for (int i = 0; i < 12; ++i) {
        const float angle = std::numbers::pi_v<float> * i / 6 - std::numbers::pi_v<float> / 2;
        // Even points are the tips and odd ones the notches. Steps of 30 degrees put the tips 60
        // degrees apart, the first one at the top.
        const float radius = side * (i % 2 ? 0.2f : 0.46f);
        const QPointF point(side / 2 + radius * std::cos(angle), side / 2 + radius * std::sin(angle));
        i ? star.lineTo(point) : star.moveTo(point);
    }
    star.closeSubpath();
    painter.drawPath(star);
}

/// The cross that stands before a date of death.
void Dagger(QPainter& painter, float side) {
    // A thicker bar than that of Cross, with square ends; this drawing is made at 256, where the
    // bar is about 36 pixels wide.
    const float bar = side * 0.14f;
    QPainterPath cross;
    cross.addRect(QRectF(side / 2 - bar / 2, side * 0.06, bar, side * 0.88));
    cross.addRect(QRectF(side * 0.24, side * 0.3 - bar / 2, side * 0.52, bar));
    cross.setFillRule(Qt::WindingFill);
    painter.drawPath(cross.simplified());
}

/// A dove in flight with an olive twig in its beak.
void Dove(QPainter& painter, float side) {
    // The shape is plotted on a canvas of 1 by 1, with y downwards, and scaled here.
    const auto at = [side](float x, float y) { return QPointF(x * side, y * side); };
    QPainterPath body(at(0.2, 0.58));
    body.cubicTo(at(0.34, 0.5), at(0.52, 0.5), at(0.66, 0.42));
    body.cubicTo(at(0.72, 0.36), at(0.8, 0.36), at(0.82, 0.4));
    body.lineTo(at(0.9, 0.42));
    body.lineTo(at(0.82, 0.45));
    body.cubicTo(at(0.74, 0.6), at(0.52, 0.7), at(0.34, 0.66));
    body.lineTo(at(0.1, 0.74));
    body.lineTo(at(0.16, 0.64));
    body.closeSubpath();
    QPainterPath wing(at(0.42, 0.54));
    wing.cubicTo(at(0.36, 0.34), at(0.4, 0.18), at(0.5, 0.1));
    wing.cubicTo(at(0.56, 0.26), at(0.6, 0.38), at(0.58, 0.5));
    wing.closeSubpath();
    // Uniting the two gives one silhouette, so that the relief has no edge where the wing meets
    // the body.
    painter.drawPath(body.united(wing));
    for (int i = 0; i < 3; ++i) {
        const float x = 0.84f + 0.025f * i;
        painter.drawPath(Leaf(at(x - 0.02f, 0.42f + 0.02f * i), at(x + 0.02f, 0.5f + 0.03f * i), 0.3f));
    }
}

/// A branch of laurel that curves up to the right.
void Branch(QPainter& painter, float side) {
    QPainterPath stem(QPointF(side * 0.2, side * 0.86));
    stem.cubicTo(side * 0.36, side * 0.6, side * 0.56, side * 0.34, side * 0.78, side * 0.14);
    painter.save();
    painter.setPen(QPen(Qt::white, side * 0.022, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem);
    painter.restore();
    // Nine parts with leaves at the eight inner joints keep both ends of the stem bare.
    for (int i = 1; i < 9; ++i) {
        const float t = i / 9.f;
        const QPointF base = stem.pointAtPercent(t);
        // The path reports its angle counter-clockwise although y runs downwards, hence the
        // negated sine below.
        const float angle = glm::radians(stem.angleAtPercent(t));
        const QPointF along(std::cos(angle), -std::sin(angle)), across(-along.y(), along.x());
        // Leaves shrink towards the tip, from about 0.153 of the side at the first pair to 0.107
        // at the last.
        const float length = side * (0.16f - 0.06f * t);
        for (const float sense : {-1.f, 1.f})
            painter.drawPath(Leaf(base, base + (along * 0.55 + across * sense) * length, 0.28f));
    }
}

/// A candle with its flame, standing in a low dish.
void Candle(QPainter& painter, float side) {
    QPainterPath candle;
    candle.addRoundedRect(QRectF(side * 0.42, side * 0.38, side * 0.16, side * 0.44), side * 0.02, side * 0.02);
    // The dish begins at 0.82, exactly where the candle ends, so the two join without a gap.
    candle.addRoundedRect(QRectF(side * 0.28, side * 0.82, side * 0.44, side * 0.07), side * 0.03, side * 0.03);
    QPainterPath flame(QPointF(side * 0.5, side * 0.1));
    flame.cubicTo(side * 0.6, side * 0.22, side * 0.58, side * 0.32, side * 0.5, side * 0.34);
    flame.cubicTo(side * 0.42, side * 0.32, side * 0.4, side * 0.22, side * 0.5, side * 0.1);
    painter.drawPath(candle.united(flame));
}

/// A cross with a ring round its crossing.
void RingCross(QPainter& painter, float side) {
    const float bar = side * 0.1f, middle = side * 0.36f;
    QPainterPath cross;
    cross.addRect(QRectF(side / 2 - bar / 2, side * 0.06, bar, side * 0.88));
    cross.addRect(QRectF(side * 0.2, middle - bar / 2, side * 0.6, bar));
    // The two ellipses rely on the default odd-even rule: what lies inside both is left out, and a
    // band from 0.15 to 0.2 remains. A winding rule would fill the disc.
    QPainterPath ring;
    ring.addEllipse(QPointF(side / 2, middle), side * 0.2, side * 0.2);
    ring.addEllipse(QPointF(side / 2, middle), side * 0.15, side * 0.15);
    painter.drawPath(cross.united(ring));
}

/// A lily of three petals on a stem.
void Lily(QPainter& painter, float side) {
    const QPointF heart(side / 2, side * 0.42);
    painter.drawPath(Leaf(heart, {side * 0.5, side * 0.08}, 0.4f));
    painter.drawPath(Leaf(heart, {side * 0.24, side * 0.2}, 0.38f));
    painter.drawPath(Leaf(heart, {side * 0.76, side * 0.2}, 0.38f));
    painter.save();
    painter.setPen(QPen(Qt::white, side * 0.024, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(side / 2, side * 0.42), QPointF(side / 2, side * 0.92));
    painter.restore();
    painter.drawPath(Leaf({side * 0.5, side * 0.74}, {side * 0.3, side * 0.6}, 0.3f));
    painter.drawPath(Leaf({side * 0.5, side * 0.8}, {side * 0.7, side * 0.66}, 0.3f));
}

/// The shape of a frame's opening, `width` and `height` of the canvas across, in its middle.
using FrameShape = std::function<QPainterPath(QRectF)>;

// A square box gives a circle, which is how the round frame gets its shape.
QPainterPath OvalShape(QRectF box) {
    QPainterPath shape;
    shape.addEllipse(box);
    return shape;
}

QPainterPath RectangleShape(QRectF box) {
    QPainterPath shape;
    shape.addRoundedRect(box, box.width() * 0.04, box.width() * 0.04);
    return shape;
}

QPainterPath ArchedShape(QRectF box) {
    // The arch is a half circle over the full width, so the box must be at least half as high as
    // it is wide. At 11 by 15 the radius is 5.5 and the straight sides are 9.5.
    const float r = box.width() / 2;
    QPainterPath shape(box.bottomLeft());
    shape.lineTo(box.left(), box.top() + r);
    // Starts at the left end of the half circle, where the line has just arrived, and sweeps
    // clockwise over the top to the right side.
    shape.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 180, -180);
    shape.lineTo(box.bottomRight());
    shape.closeSubpath();
    return shape;
}

/// Where the photograph will go: a pale picture of a head and shoulders in the frame's shape, at the frame's real
/// size on a canvas of 300 mm.
Draw Portrait(float widthCm, float heightCm, FrameShape shape) {
    // Everything is captured by value, since the drawing is run long after this call has returned.
    return [=](QPainter& painter, float side) {
        // The canvas stands for 30 cm, so a frame 9 cm wide takes 307 of 1024 pixels.
        const QSizeF size(side * widthCm / 30, side * heightCm / 30);
        const QRectF box(QPointF(side / 2 - size.width() / 2, side / 2 - size.height() / 2), size);
        const QPainterPath outline = shape(box);
        painter.setBrush(QColor(214, 211, 205));
        painter.drawPath(outline);
        // The shoulders reach past the lower edge and are cut off here. The clip stays on the
        // painter, so anything drawn later would be cut as well.
        painter.setClipPath(outline);
        painter.setBrush(QColor(160, 156, 150));
        const QPointF head(box.center().x(), box.top() + box.height() * 0.42);
        painter.drawEllipse(head, box.width() * 0.17, box.width() * 0.21);
        painter.drawEllipse(QPointF(box.center().x(), box.bottom() + box.height() * 0.08), box.width() * 0.42,
                            box.height() * 0.36);
    };
}

// Sets the state that the drawings count on: smooth edges, no pen and a white brush on a clear
// canvas. A drawing that changes pen or brush for a stroke has to restore them before it fills
// again.
QImage Mask(int side, const Draw& draw) {
    QImage mask(side, side, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    draw(painter, static_cast<float>(side));
    return mask;
}

/// The depth of a carving: deepest in the middle of a stroke, sloping up to its edges.
std::vector<float> Relief(const QImage& mask, int passes) {
    const int side = mask.width();
    std::vector<float> depth(static_cast<size_t>(side * side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) depth[y * side + x] = qAlpha(mask.pixel(x, y)) / 255.f;
    std::vector<float> next(depth.size());
    const auto at = [&](int x, int y) { return depth[std::clamp(y, 0, side - 1) * side + std::clamp(x, 0, side - 1)]; };
    // Next to a straight edge a pixel of 1 has the neighbours 0, 1, 1 and 1 and drops to 0.75; in
    // the second pass the pixel behind it drops to 0.9375. Taking the minimum keeps the ground
    // outside the drawing at 0.
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                next[y * side + x] =
                    std::min(at(x, y), (at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1)) / 4);
        // Each pass reads the finished result of the one before; writing in place would make the
        // slope depend on the scan direction.
        std::swap(depth, next);
    }
    return depth;
}

QImage NormalMap(const std::vector<float>& depth, int side, float strength) {
    QImage normals(side, side, QImage::Format_RGB32);
    const auto at = [&](int x, int y) { return depth[std::clamp(y, 0, side - 1) * side + std::clamp(x, 0, side - 1)]; };
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(normals.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // Carved in, so the surface falls where the depth rises; image rows run downwards and green points up.
            const glm::vec3 normal = glm::normalize(
                glm::vec3((at(x + 1, y) - at(x - 1, y)) * strength, (at(x, y - 1) - at(x, y + 1)) * -strength, 1));
            // Maps -1 to 1 onto 0 to 255 with rounding. Level ground gives 128, 128, 255, the same
            // colour that SaveEngravings uses for its flat map.
            const glm::ivec3 colour((normal * 0.5f + 0.5f) * 255.f + 0.5f);
            row[x] = qRgb(colour.r, colour.g, colour.b);
        }
    }
    return normals;
}

// Adds the suffix that selects PNG, and reports a failure on stderr so that callers need only pass
// the result on.
bool Write(const QImage& image, const QDir& folder, const QString& name) {
    if (image.save(folder.filePath(name + ".png"))) return true;
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(folder.filePath(name + ".png")));
    return false;
}

/// The picture of a list entry: the drawing in the colour of dark stone, so that it shows on a light card. A drawing
/// that has colours of its own keeps them.
QImage Icon(const QImage& mask, bool ownColours) {
    QImage icon = mask.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (ownColours) return icon;
    QPainter painter(&icon);
    // Replaces the colour but keeps the drawing's own coverage, so the edges stay smooth.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(icon.rect(), QColor(58, 56, 54));
    return icon;
}

bool SaveDrawing(const QDir& folder, const QString& name, int side, const Draw& draw) {
    const QImage mask = Mask(side, draw);
    // Passes and strength both follow the side: 1024 gives 16 and 64, 256 gives 4 and 16. A side
    // under 64 would give no passes and so no slope beyond the smoothed edge.
    const int passes = side / 64;
    // The start of the name decides whether there is an icon; the symbols get none.
    const bool listed = name.startsWith("ornament_") || name.startsWith("photoframe_");
    return Write(mask, folder, name + "_albedo") &&
           Write(NormalMap(Relief(mask, passes), side, side / 16.f), folder, name + "_normal") &&
           (!listed || Write(Icon(mask, name.startsWith("photoframe_")), folder, name + "_icon"));
}

}  // namespace

bool SaveEngravings(const QDir& folder) {
    // Makes the folder itself where it is missing, and succeeds where it exists.
    if (!folder.mkpath(".")) return false;
    struct Drawing {
        const char* name;
        int side;
        Draw draw;
    };
    // The centimetres of the portraits match the metres in WritePhotoFrames, 9 by 12 for 0.09 by
    // 0.12, so a change of size belongs in both places.
    const Drawing drawings[] = {
        {"ornament_cross", 1024, Cross},
        {"ornament_wreath", 1024, Wreath},
        {"ornament_rose", 1024, Rose},
        {"symbol_star", 256, Star},
        {"symbol_cross", 256, Dagger},
        {"ornament_dove", 1024, Dove},
        {"ornament_branch", 1024, Branch},
        {"ornament_candle", 1024, Candle},
        {"ornament_ringcross", 1024, RingCross},
        {"ornament_lily", 1024, Lily},
        {"photoframe_oval", 1024, Portrait(9, 12, OvalShape)},
        {"photoframe_rectangle", 1024, Portrait(10, 14, RectangleShape)},
        {"photoframe_arched", 1024, Portrait(11, 15, ArchedShape)},
        {"photoframe_round", 1024, Portrait(10, 10, OvalShape)},
    };
    for (const Drawing& drawing : drawings) {
        // Files written before a failure stay in the folder.
        if (!SaveDrawing(folder, drawing.name, drawing.side, drawing.draw)) return false;
    }
    // An inscription plane that shows nothing yet: clear, and flat.
    QImage blank(4, 4, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    QImage flat(4, 4, QImage::Format_RGB32);
    flat.fill(qRgb(128, 128, 255));
    return Write(blank, folder, "inscription_blank_albedo") && Write(flat, folder, "inscription_blank_normal");
}

}  // namespace velmora
