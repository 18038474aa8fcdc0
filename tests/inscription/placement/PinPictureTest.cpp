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

}  // namespace
}  // namespace velmora
