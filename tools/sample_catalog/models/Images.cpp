/*
 * Computes the catalog's pictures in code. Heap scatters shapes once into a field of samples, and
 * colours, normals and occlusion are all read from those samples, so the maps of one finish match
 * pixel for pixel. The markers and the logo are painted apart from that, around the middle of a
 * transparent canvas. Bedding finishes keep their images in memory, while WriteImages saves its
 * pictures under the company folder.
 */
#include "Images.h"

#include <random>
#include <stdexcept>

#include <QPainter>
#include <QPainterPath>

namespace velmora {
namespace {

const QColor kGreen("#2f5d50"), kPaper("#efeae2"), kQuiet("#8a857c");

/// A seamless picture of overlapping round shapes. Each pixel holds what the topmost shape is like there.
class Heap {
public:
    struct Sample {
        float height = -1;
        vec2 slope{0};
        float shade = 0;
    };

    /// `pile` is how far the shapes differ in level, `stretch` how much longer than wide they can be.
    Heap(int count, float radius, float pile, float stretch) {
        // The seed is the count, so equal arguments give an equal picture, and adding, removing or
        // reordering a call of random() changes the whole pattern.
        std::mt19937 engine(count);
        const auto random = [&] { return float(engine() % 10000) / 10000; };
        for (int i = 0; i < count; ++i) {
            const glm::ivec2 centre{random() * kSize, random() * kSize};
            const float angle = random() * glm::pi<float>(), level = random() * pile, shade = random();
            const float width = radius * (0.7f + 0.5f * random()), length = width * (1 + stretch * random());
            const vec2 along(std::cos(angle), std::sin(angle)), across(-along.y, along.x);
            for (int y = -int(length); y <= length; ++y) {
                for (int x = -int(length); x <= length; ++x) {
                    const vec2 at(dot(vec2(x, y), along) / length, dot(vec2(x, y), across) / width);
                    // A dome over an ellipse, 1 above its level in the middle and down to the
                    // level at the rim, where dot(at, at) is 1. With a level of 0.4, a point
                    // halfway to the rim gets 0.4 + 1 - 0.25 = 1.15.
                    const float height = level + 1 - dot(at, at);
                    // Shapes that cross an edge go on at the opposite one, which makes the picture
                    // seamless. Adding kSize once prevents a negative index only while no shape
                    // reaches further than 512 pixels.
                    auto& sample = samples[(centre.y + y + kSize) % kSize * kSize + (centre.x + x + kSize) % kSize];
                    if (height > std::max(level, sample.height)) sample = {height, along * at.x + across * at.y, shade};
                }
            }
        }
    }

    QImage Picture(const std::function<vec3(const Sample&)>& colourOf) const {
        QImage image(kSize, kSize, QImage::Format_RGB32);
        for (int i = 0; i < kSize * kSize; ++i) {
            const glm::ivec3 colour = clamp(colourOf(samples[i]), 0.f, 1.f) * 255.f;
            image.setPixel(i % kSize, i / kSize, qRgb(colour.r, colour.g, colour.b));
        }
        return image;
    }

    /// A negative relief turns the shapes into dents.
    QImage Normals(float relief) const {
        return Picture([&](const Sample& sample) {
            // Image rows run downwards, hence the opposite sign for y. A level spot becomes (0.5,
            // 0.5, 1) and is stored as 127, 127, 255.
            return normalize(vec3(sample.slope * vec2(relief, -relief), 1)) / 2.f + 0.5f;
        });
    }

private:
    static constexpr int kSize = 512;
    std::vector<Sample> samples = std::vector<Sample>(kSize * kSize);
};

Finish Bedding(const std::string& name, const Heap& heap, vec3 dark, vec3 light) {
    const auto colour = [&](const Heap::Sample& sample) {
        // The square root favours the light colour: a shade of 0.25 already mixes half and half.
        // Low spots are darkened: a height of 0.95 is midway between the limits and keeps 0.7 of
        // its colour.
        return mix(dark, light, std::sqrt(sample.shade)) *
               glm::mix(0.4f, 1.f, glm::smoothstep(0.2f, 1.7f, sample.height));
    };
    return {.name = name,
            .roughness = 0.9f,
            .albedo = heap.Picture(colour),
            .normals = heap.Normals(0.8f),
            .repeatsPerMetre = 1.6f};
}

QImage Drawing(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    draw(painter);
    return image;
}

QPen Stroke(const QColor& colour, qreal width) { return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin}; }

void DrawPlus(QPainter& painter) {
    painter.setPen(Stroke(kGreen, 5));
    painter.setBrush(kPaper);
    painter.drawEllipse(QPointF(), 59, 59);
    painter.setPen(Stroke(kGreen, 10));
    painter.drawLine(-26, 0, 26, 0);
    painter.drawLine(0, -26, 0, 26);
}

void DrawNone(QPainter& painter) {
    painter.setPen(Stroke(kQuiet, 8));
    painter.drawEllipse(QPointF(), 64, 64);
    painter.drawLine(-45, 45, 45, -45);
}

void DrawLogo(QPainter& painter) {
    QPainterPath stone({-130, 160});
    // A negative sweep runs clockwise in Qt, so the arc leads from the left over the top to the
    // right. arcTo also draws the left side, as it joins the current point to the arc's start.
    stone.arcTo(-130, -220, 260, 260, 180, -180);
    stone.lineTo(130, 160);
    painter.fillPath(stone, kGreen);
    painter.setPen(Stroke(kGreen, 32));
    painter.drawLine(-170, 196, 170, 196);
    painter.setPen(Stroke(kPaper, 22));
    painter.drawPolyline(QPolygon({{-62, -85}, {0, 75}, {62, -85}}));
}

}  // namespace

const Finish& Gravel() {
    static const Finish finish =
        Bedding("Gravel", Heap(5200, 7.5f, 1, 0.6f), {0.66f, 0.63f, 0.58f}, {0.95f, 0.94f, 0.91f});
    return finish;
}

const Finish& Soil() {
    static const Finish finish =
        Bedding("Soil", Heap(14000, 3.2f, 1, 1.8f), {0.14f, 0.1f, 0.07f}, {0.33f, 0.24f, 0.17f});
    return finish;
}

const Finish& Mortar() {
    static const Finish finish{.name = "Mortar", .colour = {0.035f, 0.033f, 0.03f, 1}, .roughness = 1};
    return finish;
}

void WriteImages(const std::filesystem::path& company) {
    // With a pile of 0 all shapes share one level, so the shape whose middle is relatively nearest
    // wins at each pixel and neighbours meet in creases.
    const Heap dents(5000, 13, 0, 0.1f);
    const std::pair<const char*, QImage> images[] = {
        {kPlusImage, Drawing({128, 128}, DrawPlus)},
        {"images/none.png", Drawing({384, 288}, DrawNone)},
        {"images/logo.png", Drawing({512, 512}, DrawLogo)},
        {kHammeredAlbedo, dents.Picture([](const auto& sample) { return vec3(0.88f + 0.12f * sample.shade); })},
        {kHammeredNormals, dents.Normals(-0.45f)},
        {kHammeredOcclusion,
         dents.Picture([](const auto& sample) { return vec3(0.8f + 0.3f * length(sample.slope)); })},
    };
    // Saving an image does not create its folder, so this has to come first.
    create_directories(company / "images");
    for (const auto& [path, image] : images) {
        const std::string file = company / path;
        if (!image.save(QString::fromStdString(file))) throw std::runtime_error("Cannot write " + file);
    }
}

}  // namespace velmora
