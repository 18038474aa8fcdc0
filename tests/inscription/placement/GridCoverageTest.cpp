#include "app/configurator/GridRuler.h"
#include "builder/Builder.h"
#include "builder/LettoraPin.h"
#include "configurator/Hints_Manager.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenView.h"
#include "platform/render/Renderer.h"
#include "support/Designs.h"
#include "support/Engraving.h"
#include "support/Journey.h"

namespace velmora {
namespace {

/// The measuring grid as the 3D view draws it over a memorial of the sample catalog, in the engraving mode.
class GridCoverage : public testing::TestWithParam<QSize> {
protected:
    /// Shows the memorial of this label on a grave of this kind, enters the engraving mode and shows the grid.
    void ShowGridOn(int kind, const QString& label) {
        EnterDesign(journey.Company(), kind);
        journey.Wait(0.5f);
        const auto& list = Builder::Instance->MemorialList();
        const auto found = std::ranges::find_if(list, [&](const auto& memorial) { return memorial->Label == label; });
        ASSERT_NE(found, list.end()) << label.toStdString();
        Builder::Instance->ChangeMemorial(static_cast<int>(found - list.begin()));
        journey.Wait(1);
        ASSERT_EQ(Builder::currentMemorialDescription->Label, label);
        EnterEngraving(journey);
        ShowPlaces(journey, false);
        journey.Tap("gridToggle");
        journey.Wait(0.5f);
        grid = LettoraPlacementManager::Instance->lettoraGridMain;
        ASSERT_TRUE(grid && grid->IsActiveInHierarchy());
    }

    /// What the main camera sees of the grid alone, drawn solid: its lines so close that they fill the area, so that
    /// each pixel tells whether the grid is drawn there.
    QImage GridAlone() {
        Renderer& renderer = *grid->Get<Renderer>();
        auto solid = std::make_shared<Material>(*renderer.SharedMaterial());
        solid->Set("_Color", Color{0, 1, 0, 1});
        solid->Set("_GridCell", Vec4(0.02f, 1, 0.02f, 0));
        renderer.SetSharedMaterial(solid);
        const Layer alone = Layer::Define("GridAlone");
        grid->layer = alone;
        journey.Wait(0.1f);
        Object& eye = Runtime::Get().ActiveScene().Root().AddChild("GridEye");
        eye.SetPosition(Camera::Main()->Owner().Position());
        eye.SetRotation(Camera::Main()->Owner().Rotation());
        Camera& camera = eye.Add<Camera>();
        camera.drawsToScreen = false;
        camera.fieldOfView = Camera::Main()->fieldOfView;
        camera.cullingMask = LayerMask{alone};
        size = journey.Window().size();
        view = &eye;
        return GridAgain();
    }

    /// The grid alone once more, as it stands now.
    QImage GridAgain() { return offscreen.Render(*view->Get<Camera>(), size, OffscreenView::Background::Transparent); }

    /// On an open book, the grid covers both pages, stays on the stone and counts from its upper left corner.
    void ExpectTheBookCovered(int kind, const QString& label);

    /// Whether the grid is drawn at this point of the world, in the picture of GridAlone.
    bool Drawn(const QImage& picture, Vec3 world) const {
        const Vec3 seen = view->Get<Camera>()->WorldToScreenPoint(world);
        const int x = static_cast<int>(seen.x), y = size.height() - 1 - static_cast<int>(seen.y);
        if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return false;
        const QColor colour = picture.pixelColor(x, y);
        return colour.alpha() > 100 && colour.greenF() > 0.5f;
    }

    /// Each test's pictures under their own prefix, the memorial's.
    static QString Prefix() {
        const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
        return test.startsWith("OnTheBook")     ? "book"
               : test.startsWith("OnTheUrn")    ? "urn-book"
               : test.startsWith("OnAMemorial") ? "two-stones"
                                                : "eight-places";
    }

    Journey journey{"grid_coverage", GetParam(), Prefix()};
    Object* grid = nullptr;
    const Object* view = nullptr;
    QSize size;
    OffscreenView offscreen;
};

TEST_P(GridCoverage, KeepsClearOfEveryShownPlaneOfAMemorialWithEightPlaces) {
    ShowGridOn(kDoubleGrave, "VLME_Pilatus");
    std::vector<LettoraPin*> pins;
    for (const Ref<LettoraPin>& pin : LettoraPlacementManager::Instance->Pins()) {
        if (pin && pin->Owner().IsActiveInHierarchy() && pin->universalPlanePrefab) pins.push_back(pin);
    }
    ASSERT_GE(pins.size(), 8u);
    // Each place shows content of a name's size, 12 x 5 cm.
    for (LettoraPin* pin : pins) {
        Object& plane = *pin->universalPlanePrefab;
        plane.SetActive(true);
        BoxCollider& content = *plane.Get<BoxCollider>();
        const Vec3 scale = glm::max(glm::abs(plane.LossyScale()), Vec3(1e-6f));
        content.size = {0.12f / scale.x, 0.05f / scale.y, content.size.z};
    }
    journey.Wait(0.2f);
    journey.Shot("grid");
    const QImage picture = GridAlone();
    ASSERT_FALSE(picture.isNull());
    const Object& memorial = *Builder::Instance->_memorial;
    for (LettoraPin* pin : pins) {
        const Object& plane = *pin->universalPlanePrefab;
        const BoxCollider& content = *plane.Get<BoxCollider>();
        EXPECT_FALSE(Drawn(picture, plane.TransformPoint(content.center))) << pin->pinId.toStdString();
        bool onMemorial = false;
        for (const Object* up = &plane; up && !onMemorial; up = up->Parent()) onMemorial = up == &memorial;
        if (!onMemorial) continue;
        // Beyond the soft border of 2 cm, the grid is drawn again on both sides.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 edge = plane.TransformPoint(content.center + Vec3(side * content.size.x / 2, 0, 0));
            EXPECT_TRUE(Drawn(picture, edge + plane.Right() * (side * 0.035f))) << pin->pinId.toStdString() << side;
        }
    }
    int drawn = 0;
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) drawn += picture.pixelColor(x, y).greenF() > 0.5f;
    }
    EXPECT_GT(drawn, 200) << "the grid is drawn beside the planes";

    // With the places on one side of the stone emptied, the grid comes back there, and only there.
    std::vector<const LettoraPin*> emptied, kept;
    for (LettoraPin* pin : pins) {
        Object& plane = *pin->universalPlanePrefab;
        const bool aside = memorial.InverseTransformPoint(plane.Position()).x < -0.05f;
        if (aside) plane.SetActive(false);
        (aside ? emptied : kept).push_back(pin);
    }
    ASSERT_GE(emptied.size(), 3u);
    journey.Wait(0.2f);
    const QImage oneSided = GridAgain();
    const auto centreOf = [](const LettoraPin& pin) {
        const Object& plane = *pin.universalPlanePrefab;
        return plane.TransformPoint(plane.Get<BoxCollider>()->center);
    };
    for (const LettoraPin* pin : emptied) EXPECT_TRUE(Drawn(oneSided, centreOf(*pin))) << pin->pinId.toStdString();
    for (const LettoraPin* pin : kept) EXPECT_FALSE(Drawn(oneSided, centreOf(*pin))) << pin->pinId.toStdString();
}

void GridCoverage::ExpectTheBookCovered(int kind, const QString& label) {
    ShowGridOn(kind, label);
    journey.Shot("grid");
    Object& memorial = *Builder::Instance->_memorial;
    const Bounds stone = FindTaggedBox(memorial, "MemorialSize")->WorldBounds();
    // The stone's upper left corner as the customer faces it lies at its largest x.
    const Hints_Manager& hints =
        *Runtime::Get().ActiveScene().Root().GetInChildren<Hints_Manager>(Search::IncludeInactive);
    const Vec3 corner = grid->TransformPoint({hints.MemorialWidth() / 2, hints.MemorialHeight(), 0});
    EXPECT_NEAR(corner.x, stone.Max().x, 0.02f) << "the ruler counts from the stone's left edge";
    EXPECT_NEAR(corner.y, stone.Max().y, 0.02f) << "the ruler counts from the stone's top";
    EXPECT_NEAR(corner.z, stone.center.z, stone.extents.z + 0.03f) << "the ruler stands on the stone's face";
    const QPoint seen = journey.OnScreen(corner);
    std::optional<QPointF> ruled;
    for (const QVariant& mark : grid->Get<GridRuler>()->Marks()) {
        const QVariantMap entry = mark.toMap();
        if (entry["edge"] == "corner") ruled = QPointF(entry["x"].toDouble(), entry["y"].toDouble());
    }
    ASSERT_TRUE(ruled) << "the ruler shows its corner";
    EXPECT_NEAR(ruled->x(), seen.x(), 2);
    EXPECT_NEAR(ruled->y(), seen.y(), 2);

    const QImage picture = GridAlone();
    ASSERT_FALSE(picture.isNull());
    int places = 0;
    for (const Ref<LettoraPin>& pin : LettoraPlacementManager::Instance->Pins()) {
        if (!pin || !pin->Owner().IsActiveInHierarchy() || !pin->movementBounds) continue;
        bool onBook = false;
        for (const Object* up = &pin->Owner(); up && !onBook; up = up->Parent()) onBook = up == &memorial;
        if (!onBook) continue;
        // Each page, to a centimetre of its lettering area's corners.
        const BoxCollider& page = *pin->movementBounds;
        const Object& area = page.Owner();
        for (const Vec2& corner : {Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, 0}}) {
            const Vec3 local = page.center + Vec3(corner * (Vec2(page.size) * 0.5f - Vec2(0.01f)), 0);
            EXPECT_TRUE(Drawn(picture, area.TransformPoint(local)))
                << pin->pinId.toStdString() << " " << corner.x << ", " << corner.y;
        }
        ++places;
    }
    EXPECT_GE(places, 3) << "every place of both pages";
    const Vec3 low = stone.Min(), high = stone.Max(), middle = stone.center;
    EXPECT_FALSE(Drawn(picture, {middle.x, low.y - 0.03f, high.z})) << "the plinth below the book";
    EXPECT_FALSE(Drawn(picture, {low.x - 0.03f, middle.y, high.z})) << "beside the book's right edge";
    EXPECT_FALSE(Drawn(picture, {high.x + 0.03f, middle.y, high.z})) << "beside the book's left edge";
}

TEST_P(GridCoverage, OnTheBookCoversBothPagesFromTheStonesUpperLeftCornerAndStaysOnTheStone) {
    ExpectTheBookCovered(kSingleGrave, "VLME_Fatra");
}

TEST_P(GridCoverage, OnTheUrnGravesBookToo) { ExpectTheBookCovered(kUrnGrave, "VLME_Untersberg"); }

TEST_P(GridCoverage, OnAMemorialOfTwoStonesOfUnequalHeightCoversTheStoneAndNotTheAirBeside) {
    // The slim stone rises to 0.99 m on the customer's right, at x -0.22 (+x is on the left of one who faces the
    // memorial); the broad one, on the left, ends below 0.8 m.
    ShowGridOn(kSingleGrave, "VLME_Jura");
    journey.Shot("grid");
    const Object& memorial = *Builder::Instance->_memorial;
    const QImage picture = GridAlone();
    ASSERT_FALSE(picture.isNull());
    const auto front = [&](float x, float y) {
        const Vec3 top = memorial.TransformPoint({x, y, 0});
        const BoxCollider& box = *FindTaggedBox(const_cast<Object&>(memorial), "MemorialSize");
        return Vec3(top.x, top.y, box.WorldBounds().Max().z);
    };
    EXPECT_TRUE(Drawn(picture, front(-0.25f, 0.9f))) << "the slim stone's top";
    EXPECT_FALSE(Drawn(picture, front(0.25f, 0.9f))) << "the air above the broad stone";
    EXPECT_TRUE(Drawn(picture, front(0.2f, 0.5f))) << "the broad stone";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridCoverage, testing::Values(kTablet, kPhone), [](const auto& info) {
    return info.param == kPhone ? std::string("Phone") : std::string("Tablet");
});

}  // namespace
}  // namespace velmora
