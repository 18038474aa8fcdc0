#include <QPainter>

#include "builder/Builder.h"
#include "platform/assets/Texture.h"
#include "platform/input/Orbit.h"
#include "platform/render/Camera.h"
#include "support/Journey.h"

namespace velmora {
namespace {

/// How bright the picture is around a point of the window.
float Brightness(const QImage& picture, QPoint at) {
    float sum = 0;
    int count = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            sum += qGray(picture.pixel(at + QPoint(dx, dy)));
            ++count;
        }
    }
    return sum / float(count);
}

// A layout is cut in the stone as it was drawn: not mirrored, not upside down, and at its true size.
TEST(PinPicture, ALayoutStandsOnTheMemorialAsItWasDrawnAtItsTrueSize) {
    Journey journey("pin_picture", {900, 700});
    Builder::GraveType = Builder::MemorialType = kSingleGrave;
    Builder::firstRun = true;
    Runtime::Get().LoadScene(journey.Company().scene_3D);
    journey.Wait(2);

    // A square in the upper left of the canvas, 400 of its 2048 units (58.6 mm) wide.
    QImage layout(2048, 2048, QImage::Format_ARGB32);
    layout.fill(Qt::transparent);
    QPainter(&layout).fillRect(QRect(200, 200, 400, 400), Qt::white);
    QImage flat(4, 4, QImage::Format_RGB32);
    flat.fill(qRgb(128, 128, 255));
    auto lettora = journey.GetApp().SelectedCompany()->CurrentLettoraDescription();
    LettoraBlock& block = lettora->SetActiveBlock("lettora-0");
    block.FinalAlbedo = Texture::FromImage(layout, {});
    block.FinalNormal = Texture::FromImage(flat, {.linear = true});
    block.totalFieldsWidth = block.totalFieldsHeight = 2048;
    Builder& builder = *Builder::Instance;
    builder.ChangeMemorial(Builder::MemorialType2);

    Object* plane = nullptr;
    for (LettoraPin* pin : builder._lettoraPins) {
        if (pin && pin->pinId == "lettora-0") plane = pin->universalPlanePrefab;
    }
    ASSERT_TRUE(plane && plane->IsActiveInHierarchy());
    Object& eye = Camera::Main()->Owner();
    eye.Get<OrbitCamera>()->SetEnabled(false);
    eye.TakePoseOf(*builder._memorial->FindByTag("PinCamera", Search::IncludeInactive));
    const QImage picture = journey.Shot("square");

    // Seen from the front, the square is in the upper left of the plane, which carries 300 mm at scale 1.
    const float unit = 0.3f / 2048;
    const auto on = [&](float x, float y) { return journey.OnScreen(plane->TransformPoint({x * unit, y * unit, 0})); };
    const QPoint middle = on(0, 0);
    std::vector<QPoint> quarters{on(624, 624), on(-624, 624), on(624, -624), on(-624, -624)};
    const auto seenUpperLeft =
        std::ranges::find_if(quarters, [&](QPoint p) { return p.x() < middle.x() && p.y() < middle.y(); });
    ASSERT_NE(seenUpperLeft, quarters.end());
    for (QPoint quarter : quarters) {
        const bool square = quarter == *seenUpperLeft;
        EXPECT_EQ(Brightness(picture, quarter) > 180, square) << quarter.x() << ", " << quarter.y();
    }
    // Its edges lie where the canvas has them: 58.6 mm apart on the stone.
    const Vec3 left = plane->TransformPoint({824 * unit, 0, 0}), right = plane->TransformPoint({424 * unit, 0, 0});
    EXPECT_NEAR(glm::distance(left, right), 0.0586f, 1e-4f);
    const float side = (seenUpperLeft - quarters.begin()) % 2 == 0 ? 1 : -1;
    EXPECT_GT(Brightness(picture, on(side * 480, 624)), 180);
    EXPECT_LT(Brightness(picture, on(side * 360, 624)), 130);
}

// An inscription's maps hold only the part of the canvas that has lettering, and the 3D view still lays it where the
// whole canvas has it: the two pictures of the stone are the same.
TEST(PinPicture, ALayoutHeldAsItsLetteredPartLooksAsTheWholeCanvasDoes) {
    Journey journey("pin_picture_window", {900, 700});
    Builder::GraveType = Builder::MemorialType = kSingleGrave;
    Builder::firstRun = true;
    Runtime::Get().LoadScene(journey.Company().scene_3D);
    journey.Wait(2);

    // A white ring off the canvas's middle, on a blank that is white and clear as the albedo pass leaves it.
    QImage layout(2048, 2048, QImage::Format_RGBA8888);
    layout.fill(QColor(255, 255, 255, 0));
    {
        QPainter painter(&layout);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 60));
        painter.drawEllipse(QRect(330, 1200, 500, 300));
    }
    QImage flat(4, 4, QImage::Format_RGB32);
    flat.fill(qRgb(128, 128, 255));
    const QRect lettered(192, 1088, 768, 576);
    const std::pair<TexturePtr, const char*> albedos[] = {
        {Texture::FromImage(layout, {.repeat = false}), "whole"},
        {Texture::FromImage(layout.copy(lettered), {.repeat = false}, {{2048, 2048}, lettered.topLeft()}), "part"}};

    auto lettora = journey.GetApp().SelectedCompany()->CurrentLettoraDescription();
    std::vector<QImage> pictures;
    for (const auto& [albedo, name] : albedos) {
        LettoraBlock& block = lettora->SetActiveBlock("lettora-0");
        block.FinalAlbedo = albedo;
        block.FinalNormal = Texture::FromImage(flat, {.linear = true});
        block.totalFieldsWidth = block.totalFieldsHeight = 2048;
        Builder& builder = *Builder::Instance;
        builder.ChangeMemorial(Builder::MemorialType2);
        Object& eye = Camera::Main()->Owner();
        eye.Get<OrbitCamera>()->SetEnabled(false);
        eye.TakePoseOf(*builder._memorial->FindByTag("PinCamera", Search::IncludeInactive));
        pictures.push_back(journey.Shot(name));
    }
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    int differing = 0, ring = 0;
    for (int y = 0; y < pictures[0].height(); ++y) {
        for (int x = 0; x < pictures[0].width(); ++x) {
            const QRgb a = pictures[0].pixel(x, y), b = pictures[1].pixel(x, y);
            differing += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                   std::abs(qBlue(a) - qBlue(b))}) > 2;
            ring += qGray(a) > 200;
        }
    }
    EXPECT_GT(ring, 200) << "the ring is not seen";
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace velmora
