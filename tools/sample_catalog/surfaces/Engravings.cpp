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
    painter.drawPath(cross.simplified());
}

/// Two curved branches of leaves that rise from the foot.
void Wreath(QPainter& painter, float side) {
    const QPointF centre(side / 2, side / 2);
    const float radius = side * 0.34f, degree = std::numbers::pi_v<float> / 180;
    const auto on = [&](float angle, float scale) {
        return centre + QPointF(std::cos(angle), -std::sin(angle)) * radius * scale;
    };
    painter.save();
    painter.setPen(QPen(Qt::white, side * 0.016, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -80 * 16, -150 * 16);
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -100 * 16, 150 * 16);
    painter.restore();
    for (const float sense : {-1.f, 1.f}) {
        for (int i = 0; i < 8; ++i) {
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
        const float angle = 2 * std::numbers::pi_v<float> * i / 5 - std::numbers::pi_v<float> / 2;
        const QPointF tip = heart + QPointF(std::cos(angle), std::sin(angle)) * side * 0.2;
        painter.drawPath(Leaf(heart, tip, 0.55f));
    }
    QPainterPath stem(QPointF(side / 2, side * 0.42));
    stem.cubicTo(side * 0.46, side * 0.6, side * 0.54, side * 0.75, side / 2, side * 0.92);
    painter.save();
    painter.setPen(QPen(Qt::white, side * 0.025, Qt::SolidLine, Qt::RoundCap));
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
        const float radius = side * (i % 2 ? 0.2f : 0.46f);
        const QPointF point(side / 2 + radius * std::cos(angle), side / 2 + radius * std::sin(angle));
        i ? star.lineTo(point) : star.moveTo(point);
    }
    star.closeSubpath();
    painter.drawPath(star);
}

/// The cross that stands before a date of death.
void Dagger(QPainter& painter, float side) {
    const float bar = side * 0.14f;
    QPainterPath cross;
    cross.addRect(QRectF(side / 2 - bar / 2, side * 0.06, bar, side * 0.88));
    cross.addRect(QRectF(side * 0.24, side * 0.3 - bar / 2, side * 0.52, bar));
    painter.drawPath(cross.simplified());
}

/// An oval frame with a narrow inner rim, where the photograph will go.
void OvalFrame(QPainter& painter, float side) {
    QPainterPath frame;
    frame.addEllipse(QRectF(side * 0.14, side * 0.04, side * 0.72, side * 0.92));
    frame.addEllipse(QRectF(side * 0.22, side * 0.13, side * 0.56, side * 0.74));
    painter.drawPath(frame);
}

void RectangleFrame(QPainter& painter, float side) {
    QPainterPath frame;
    frame.addRoundedRect(QRectF(side * 0.16, side * 0.04, side * 0.68, side * 0.92), side * 0.04, side * 0.04);
    frame.addRect(QRectF(side * 0.24, side * 0.12, side * 0.52, side * 0.76));
    painter.drawPath(frame);
}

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
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                next[y * side + x] =
                    std::min(at(x, y), (at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1)) / 4);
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
            const glm::ivec3 colour((normal * 0.5f + 0.5f) * 255.f + 0.5f);
            row[x] = qRgb(colour.r, colour.g, colour.b);
        }
    }
    return normals;
}

bool Write(const QImage& image, const QDir& folder, const QString& name) {
    if (image.save(folder.filePath(name + ".png"))) return true;
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(folder.filePath(name + ".png")));
    return false;
}

bool SaveDrawing(const QDir& folder, const QString& name, int side, const Draw& draw) {
    const QImage mask = Mask(side, draw);
    const int passes = side / 64;
    return Write(mask, folder, name + "_albedo") &&
           Write(NormalMap(Relief(mask, passes), side, side / 16.f), folder, name + "_normal");
}

}  // namespace

bool SaveEngravings(const QDir& folder) {
    if (!folder.mkpath(".")) return false;
    struct Drawing {
        const char* name;
        int side;
        Draw draw;
    };
    const Drawing drawings[] = {
        {"ornament_cross", 1024, Cross},
        {"ornament_wreath", 1024, Wreath},
        {"ornament_rose", 1024, Rose},
        {"symbol_star", 256, Star},
        {"symbol_cross", 256, Dagger},
        {"photoframe_oval", 1024, OvalFrame},
        {"photoframe_rectangle", 1024, RectangleFrame},
    };
    for (const Drawing& drawing : drawings) {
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
