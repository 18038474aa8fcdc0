#include "platform/assets/Texture.h"
#include "platform/render/Ground.h"
#include "platform/render/OffscreenView.h"
#include "platform/render/Renderer.h"
#include "support/Shapes.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// A red cube standing on the ground, seen from the front and a little above.
class Picture : public SceneTest {
protected:
    Picture() {
        auto red = std::make_shared<Material>();
        red->Set("_Color", Color{0.8f, 0.05f, 0.05f, 1});
        Object& cube = Root().AddChild("cube");
        cube.SetLocalPosition({0, 0.5f, 0});
        auto& renderer = cube.Add<Renderer>();
        renderer.mesh = Cube();
        renderer.SetSharedMaterial(red);
        Root().AddChild("ground").Add<Ground>().subject = cube;

        eye.SetLocalPosition({0, 1.2f, -3});
        eye.SetRotation(LookRotation(cube.Position() - eye.Position()));
        camera.drawsToScreen = false;
        camera.fieldOfView = 40;
    }

    /// A metre square of the grid's material, a metre up and seen square on from 2 m in front, the cube put away.
    void ShowGridSheet(const std::shared_ptr<Material>& grid) {
        Root().Child("cube")->SetActive(false);
        Object& sheet = Root().AddChild("grid");
        sheet.SetLocalPosition({0, 1, 0});
        auto& renderer = sheet.Add<Renderer>();
        MeshData square;
        square.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        square.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        square.triangles = {0, 1, 2, 0, 2, 3};
        renderer.mesh = std::make_shared<Mesh>(std::move(square));
        renderer.SetSharedMaterial(grid);
        eye.SetLocalPosition({0, 1, 2});
        eye.SetRotation(LookRotation({0, 0, -1}));
    }

    /// A 20 × 20 mask, white but for the black block of these columns and rows (inclusive), as the grid reads one.
    static TexturePtr LeftOut(int firstColumn, int lastColumn, int firstRow, int lastRow) {
        QImage image(20, 20, QImage::Format_RGBA8888);
        image.fill(Qt::white);
        for (int y = firstRow; y <= lastRow; ++y) {
            for (int x = firstColumn; x <= lastColumn; ++x) image.setPixelColor(x, y, Qt::black);
        }
        return Texture::FromImage(image, {.mipmaps = false, .repeat = false, .linear = true});
    }

    static bool IsRed(QColor color) {
        return color.redF() > color.greenF() + 0.25f && color.redF() > color.blueF() + 0.25f;
    }

    Object& eye = Root().AddChild("eye");
    Camera& camera = eye.Add<Camera>();
    OffscreenView view;
};

TEST_F(Picture, ShowsTheLitObjectInItsColourWhereTheCameraSeesItAndTheBackdropAround) {
    const QImage picture = view.Render(camera, {160, 120});
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.size(), QSize(160, 120));

    const QColor middle = picture.pixelColor(80, 60);
    EXPECT_TRUE(IsRed(middle)) << middle.name().toStdString();
    // Lit, and not black.
    EXPECT_GT(middle.redF(), 0.2f);
    const QColor corner = picture.pixelColor(2, 2);
    EXPECT_FALSE(IsRed(corner)) << corner.name().toStdString();
    EXPECT_GT(corner.lightnessF(), 0.5f);
    EXPECT_FALSE(log.Has("cannot be taken"));
}

TEST_F(Picture, ATransparentPictureIsClearAroundTheObjectAndALaterOneFollowsTheScene) {
    const QImage clear = view.Render(camera, {160, 120}, OffscreenView::Background::Transparent);
    ASSERT_FALSE(clear.isNull());
    EXPECT_EQ(qAlpha(clear.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(clear.pixel(80, 60)), 255);

    // Moved out of the camera's mask, the cube is gone from the next picture.
    camera.cullingMask = ~LayerMask{Layer()};
    const QImage empty = view.Render(camera, {160, 120});
    EXPECT_FALSE(IsRed(empty.pixelColor(80, 60)));
}

TEST_F(Picture, AnEmptySizeGivesNoPictureAndAnError) {
    EXPECT_TRUE(view.Render(camera, {0, 120}).isNull());
    EXPECT_TRUE(log.Has("its size is empty"));
}

/// A metre square of measuring grid, 10 cm cells and 1 cm lines in red, facing a camera 2 m in front of it, with
/// a hole of 0.3 x 0.3 m in its middle.
TEST_F(Picture, TheGridDrawsItsLinesAndLeavesItsHolesClear) {
    auto grid = std::make_shared<Material>();
    grid->shader = "Grid";
    grid->Set("_Color", Color{0.8f, 0.05f, 0.05f, 1});
    grid->Set("_GridCell", Vec4(0.1f, 5, 0.01f, 0));
    // The middle 0.3 m of the metre square is kept clear.
    grid->Set("_Holes", LeftOut(7, 12, 7, 12));
    ShowGridSheet(grid);

    // 0.35 m above the middle lies 29 pixels up, between two horizontal lines; the line x = 0 runs down the middle
    // column, and 5 cm beside it is the inside of a cell.
    const QImage picture = view.Render(camera, {160, 120});
    ASSERT_FALSE(picture.isNull());
    for (int row : {31, 89}) {
        EXPECT_TRUE(IsRed(picture.pixelColor(80, row))) << row;
        EXPECT_FALSE(IsRed(picture.pixelColor(84, row))) << row;
    }
    EXPECT_FALSE(IsRed(picture.pixelColor(80, 60)));
    EXPECT_FALSE(log.Has("shader"));
}

TEST_F(Picture, TheGridsHolesAndCoverageLieWhereTheAppPutsThemAsSeenFromTheFront) {
    // Seen from its front, a sheet's +x is on the onlooker's left: a hole and the air at its least x lie on the right.
    auto grid = std::make_shared<Material>();
    grid->shader = "Grid";
    grid->Set("_Color", Color{0.8f, 0.05f, 0.05f, 1});
    // Lines as wide as their spacing: the whole area is drawn.
    grid->Set("_GridCell", Vec4(0.1f, 1, 0.1f, 0));
    // A hole from x -0.4 to -0.15 in the upper half, and no stone below y -0.25 at x above 0.
    grid->Set("_Holes", LeftOut(2, 6, 2, 8));
    grid->Set("_Coverage", LeftOut(10, 19, 15, 19));
    ShowGridSheet(grid);

    // 82.4 pixels a metre at 2 m with a field of view of 40°; +x runs to the left of the picture.
    const QImage picture = view.Render(camera, {160, 120});
    ASSERT_FALSE(picture.isNull());
    const auto drawn = [&](float x, float y) { return IsRed(picture.pixelColor(80 - x * 82.4f, 60 - y * 82.4f)); };
    EXPECT_FALSE(drawn(-0.275f, 0.225f)) << "the hole";
    EXPECT_TRUE(drawn(0.275f, 0.225f)) << "its mirror image";
    EXPECT_FALSE(drawn(0.25f, -0.375f)) << "the air";
    EXPECT_TRUE(drawn(-0.25f, -0.375f)) << "its mirror image";
}

}  // namespace
}  // namespace velmora
