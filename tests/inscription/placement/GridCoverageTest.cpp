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
class GridCoverage : public testing::Test {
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
        solid->Set("_GridCell", Vec4(0.004f, 1, 0.004f, 0));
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
        return offscreen.Render(camera, size, OffscreenView::Background::Transparent);
    }

    /// Whether the grid is drawn at this point of the world, in the picture of GridAlone.
    bool Drawn(const QImage& picture, Vec3 world) const {
        const Vec3 seen = view->Get<Camera>()->WorldToScreenPoint(world);
        const int x = static_cast<int>(seen.x), y = size.height() - 1 - static_cast<int>(seen.y);
        if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return false;
        const QColor colour = picture.pixelColor(x, y);
        return colour.alpha() > 100 && colour.greenF() > 0.5f;
    }

    Journey journey{"grid_coverage", kTablet};
    Object* grid = nullptr;
    const Object* view = nullptr;
    QSize size;
    OffscreenView offscreen;
};

TEST_F(GridCoverage, KeepsClearOfEveryShownPlaneOfAMemorialWithEightPlaces) {
    ShowGridOn(kDoubleGrave, "VLME_Pilatus");
    std::vector<LettoraPin*> pins;
    for (const Ref<LettoraPin>& pin : LettoraPlacementManager::Instance->Pins()) {
        if (pin && pin->Owner().IsActiveInHierarchy() && pin->universalPlanePrefab) pins.push_back(pin);
    }
    ASSERT_GE(pins.size(), 8u);
    for (LettoraPin* pin : pins) pin->universalPlanePrefab->SetActive(true);
    journey.Wait(0.2f);
    journey.Shot("eight-places");
    const QImage picture = GridAlone();
    ASSERT_FALSE(picture.isNull());
    for (LettoraPin* pin : pins) {
        const Object& plane = *pin->universalPlanePrefab;
        const BoxCollider& content = *plane.Get<BoxCollider>();
        EXPECT_FALSE(Drawn(picture, plane.TransformPoint(content.center))) << pin->pinId.toStdString();
    }
    int drawn = 0;
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) drawn += picture.pixelColor(x, y).greenF() > 0.5f;
    }
    EXPECT_GT(drawn, 200) << "the grid is drawn beside the planes";
}

}  // namespace
}  // namespace velmora
