/*
 * Checks the chain that turns a painted layout into four maps: the threshold makes the base mask,
 * the albedo and the height come from that mask, and the normal map comes from the height. The
 * first two tests call the threshold and the window search on small hand-made pictures. The others
 * set a paint callback, run ExecuteAll and read the results from LettoraCache, whose static fields
 * are shared by the passes, the manager and the save helper. A test that changes the layout must
 * therefore render again before it reads a map.
 */
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include "catalog/CompanyLettoraDescriptionSO.h"
#include "inscription/render/LettoraRenderManager.h"
#include "inscription/render/LettoraSaveHelper.h"
#include "inscription/state/LettoraCache.h"
#include "platform/Lists.h"
#include "platform/assets/Texture.h"
#include "platform/ui/Graphics.h"
#include "support/Support.h"

namespace velmora {
namespace {

// A map that was not made gives a null picture, so the expectation on it fails without a null
// texture being dereferenced.
QImage Pixels(const TexturePtr& texture) { return texture ? texture->Pixels() : QImage(); }

/// The one colour of every pixel, or none when they differ.
std::optional<QRgb> OnlyColour(const QImage& picture) {
    // Reading the pixels as one run needs a non-empty picture of 32 bits a pixel, whose rows have
    // no padding between them. The raw words serve for comparing alone: in RGBA8888 their byte
    // order differs from QRgb, so the colour returned is read through pixel().
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
    const qsizetype count = qsizetype(picture.width()) * picture.height();
    if (std::any_of(pixels, pixels + count, [&](QRgb pixel) { return pixel != pixels[0]; })) return std::nullopt;
    return picture.pixel(0, 0);
}

/// The editor's layout as the tests paint it: white on the dark backdrop, in canvas units.
class Maps : public SceneTest {
protected:
    // The manager looks for the background images below this parent, so objects that a test adds
    // to fields take part in the render.
    Maps() { manager.fieldsParent = &fields; }

    // The callback stays in place until the next Paint, so a second ExecuteAll draws the same
    // layout again.
    void Paint(std::function<void(QPainter&)> paint) { manager.renderCam.paint = std::move(paint); }

    Object& fields = Root().AddChild("fields");
    LettoraRenderManager& manager = Root().AddChild("render").Add<LettoraRenderManager>();
};

TEST(SoftThreshold, TurnsTheRedOfTheLayoutIntoAnOpaqueGreyMask) {
    // Red, then the grey it gives: the ramp runs from 0.52 to 0.68 of full red, along pow(t, 0.85).
    const std::vector<std::pair<int, int>> cases{{0, 0},     {132, 0},   {133, 5},   {134, 14},
                                                 {173, 252}, {174, 255}, {200, 255}, {255, 255}};
    QImage layout(static_cast<int>(cases.size()), 1, QImage::Format_ARGB32);
    // Green differs from pixel to pixel, and blue and alpha are far from the expected values, so a
    // mask that took anything but red, or kept the alpha of 30, would fail.
    for (int i = 0; i < Count(cases); ++i) layout.setPixel(i, 0, qRgba(cases[i].first, 255 - i, 90, 30));

    // The ramp is 0.6 - 0.08 to 0.6 + 0.08. Red 173 is 0.6784 of full, 0.990 of the way up the
    // ramp; to the power 0.85 that is 0.9917, times 255 is 252.9, and the fraction is dropped to
    // give 252.
    ApplySoftThreshold(layout, 0.6f, 0.08f, 0.85f);

    // The picture came in as ARGB32: the call changes the format of the caller's picture as well
    // as its pixels.
    EXPECT_EQ(layout.format(), QImage::Format_RGBA8888);
    for (int i = 0; i < Count(cases); ++i) {
        const int grey = cases[i].second;
        EXPECT_EQ(layout.pixel(i, 0), qRgba(grey, grey, grey, 255)) << "red " << cases[i].first;
    }
}

// The maps keep the lettering and at least one blank cell of 64 texels around it, on a grid of 64, within the canvas.
TEST(SoftThreshold, TheMapsHoldTheLetteringWithABlankCellAroundIt) {
    struct Case {
        QRect lettering;
        QRect window;
    };
    // For the third case, x 640 to 1339 touches the cells from 640 to 1344; one more cell on each
    // side gives 576 to 1408, a width of 832. At the far corner the extra cell would leave the
    // canvas and is cut off, and a blank mask still gives one cell, so the window is never empty.
    for (const auto& [lettering, window] :
         {Case{{}, {0, 0, 64, 64}}, Case{{100, 100, 1, 1}, {0, 0, 192, 192}},
          Case{{640, 900, 700, 120}, {576, 832, 832, 256}}, Case{{2047, 2047, 1, 1}, {1920, 1920, 128, 128}},
          Case{{0, 0, 2048, 2048}, {0, 0, 2048, 2048}}}) {
        QImage mask(2048, 2048, QImage::Format_RGBA8888);
        mask.fill(QColor(0, 0, 0, 255));
        // Grey 40 instead of white shows that faint texels, such as those of a soft edge, count as
        // lettering too.
        if (!lettering.isEmpty()) QPainter(&mask).fillRect(lettering, QColor(40, 40, 40));
        EXPECT_EQ(LetteredWindow(mask), window) << lettering.x() << ", " << lettering.y();
    }
}

TEST_F(Maps, EachMapHasTheSizeOfItsTargetAndTheSamplingThatThe3DSceneNeeds) {
    // A height target that is neither square nor as large as the canvas shows that its size comes
    // from rtHeight, while the other maps stay at 2048.
    manager.rtHeight = {1024, 512};
    Paint([](QPainter& painter) { painter.fillRect(900, 900, 200, 200, Qt::white); });

    ASSERT_TRUE(manager.ExecuteAll());

    struct Expected {
        const char* map;
        TexturePtr texture;
        QSize size;
        bool mipmaps, repeat, linear;
    };
    // Base and height, which later passes read, repeat and have no mipmaps; albedo and normal, the
    // end results, are the other way round.
    for (const auto& [map, texture, size, mipmaps, repeat, linear] :
         {Expected{"base", LettoraCache::LastRender_BaseMap, {2048, 2048}, false, true, false},
          Expected{"albedo", LettoraCache::LastRender_Albedo, {2048, 2048}, true, false, false},
          Expected{"height", LettoraCache::LastRender_HeightMap, {1024, 512}, false, true, false},
          Expected{"normal", LettoraCache::LastRender_Normal, {2048, 2048}, true, false, true}}) {
        ASSERT_TRUE(texture) << map;
        EXPECT_EQ(texture->Pixels().size(), size) << map;
        EXPECT_EQ(texture->Pixels().format(), QImage::Format_RGBA8888) << map;
        EXPECT_EQ(texture->GetSampling().mipmaps, mipmaps) << map;
        EXPECT_EQ(texture->GetSampling().repeat, repeat) << map;
        EXPECT_EQ(texture->GetSampling().linear, linear) << map;
    }
    // With no fields registered, only that is said.
    EXPECT_EQ(log.lines.filter("Žiadne").size(), log.lines.size()) << log.lines.join('\n').toStdString();
}

TEST_F(Maps, AStrokeIsCutDeepestAlongItsMiddleWithWallsThatFaceOutOfTheGroove) {
    // A stroke 30 texels wide, from x 1000 to 1030, and long enough that its ends are far from the row measured.
    Paint([](QPainter& painter) { painter.fillRect(1000, 600, 30, 800, Qt::white); });
    ASSERT_TRUE(manager.ExecuteAll());
    const QImage height = Pixels(LettoraCache::LastRender_HeightMap), normal = Pixels(LettoraCache::LastRender_Normal);
    const int row = 1000;

    // The stone's face is white; inside, the surface falls by 1/24 of full white per texel from each edge, to
    // 15 / 24 of the depth in the middle: 255 * (1 - 15 / 24) = 96.
    EXPECT_EQ(qRed(height.pixel(990, row)), 255);
    EXPECT_EQ(qRed(height.pixel(1040, row)), 255);
    EXPECT_NEAR(qRed(height.pixel(1015, row)), 96, 6);
    // Both loops stop short of the middle, where the two walls meet and neighbouring texels can be
    // equally deep.
    for (int x = 1001; x < 1014; ++x) EXPECT_LT(qRed(height.pixel(x + 1, row)), qRed(height.pixel(x, row))) << x;
    for (int x = 1016; x < 1029; ++x) EXPECT_GT(qRed(height.pixel(x + 1, row)), qRed(height.pixel(x, row))) << x;

    // The walls slope at 45 degrees: the left one faces right and up, (0.71, 0, 0.71), the right one left and up.
    for (int x : {1004, 1008, 1012}) {
        EXPECT_NEAR(qRed(normal.pixel(x, row)), 218, 8) << x;
        EXPECT_NEAR(qRed(normal.pixel(2029 - x, row)), 37, 8) << 2029 - x;
        for (int wall : {x, 2029 - x}) {
            EXPECT_NEAR(qGreen(normal.pixel(wall, row)), 128, 3) << wall;
            EXPECT_NEAR(qBlue(normal.pixel(wall, row)), 218, 8) << wall;
        }
    }
    // Beside the stroke the stone is flat.
    EXPECT_EQ(normal.pixel(980, row), qRgba(128, 128, 255, 255));

    // Across a horizontal stroke the walls face up and down: green is towards the top of the picture.
    Paint([](QPainter& painter) { painter.fillRect(600, 1000, 800, 30, Qt::white); });
    ASSERT_TRUE(manager.ExecuteAll());
    const QImage across = Pixels(LettoraCache::LastRender_Normal);
    // Row 1006 lies on the upper wall, which faces down the picture, and 1023 is its mirror on the
    // lower wall.
    EXPECT_NEAR(qGreen(across.pixel(1000, 1006)), 37, 8);
    EXPECT_NEAR(qGreen(across.pixel(1000, 1023)), 218, 8);
}

TEST_F(Maps, TheAlbedoIsOpaqueOverTheLettersAndClearAroundThemWithSoftenedEdges) {
    Paint([](QPainter& painter) { painter.fillRect(1000, 600, 30, 800, Qt::white); });
    ASSERT_TRUE(manager.ExecuteAll());
    const QImage albedo = Pixels(LettoraCache::LastRender_Albedo);

    EXPECT_EQ(albedo.pixel(1015, 1000), qRgba(255, 255, 255, 255));
    // The colour stays white where alpha is 0, so filtering across the edge cannot mix in a dark
    // fringe.
    EXPECT_EQ(albedo.pixel(980, 1000), qRgba(255, 255, 255, 0));
    // The edge runs between texels 999 and 1000; the tent filter spreads it over one texel to each side.
    EXPECT_NEAR(qAlpha(albedo.pixel(999, 1000)), 64, 2);
    // With tent weights of 1/4, 1/2 and 1/4, texel 999 gets a quarter from its lettered neighbour,
    // 64 of 255, and texel 1000 gets 1/2 + 1/4, which is 191.
    EXPECT_NEAR(qAlpha(albedo.pixel(1000, 1000)), 191, 2);
}

TEST_F(Maps, ABlankLayoutGivesABlackBaseAndFlatMaps) {
    Paint([](QPainter&) {});
    ASSERT_TRUE(manager.ExecuteAll());

    // OnlyColour gives no value for a mixed picture, and that equals no colour, so one stray texel
    // fails the comparison.
    EXPECT_EQ(OnlyColour(Pixels(LettoraCache::LastRender_BaseMap)), qRgba(0, 0, 0, 255));
    EXPECT_EQ(OnlyColour(Pixels(LettoraCache::LastRender_Albedo)), qRgba(255, 255, 255, 0));
    EXPECT_EQ(OnlyColour(Pixels(LettoraCache::LastRender_HeightMap)), qRgba(255, 255, 255, 255));
    EXPECT_EQ(OnlyColour(Pixels(LettoraCache::LastRender_Normal)), qRgba(128, 128, 255, 255));
}

TEST_F(Maps, EveryRunMakesNewMapsAndThoseThatNothingShowsAnyMoreAreFreed) {
    Paint([](QPainter& painter) { painter.fillRect(900, 900, 200, 200, Qt::white); });
    ASSERT_TRUE(manager.ExecuteAll());
    // Another pin's block keeps showing the first albedo.
    CompanyLettoraDescriptionSO catalog;
    catalog.SetActiveBlock("lettora-1").FinalAlbedo = LettoraCache::LastRender_Albedo;
    // Weak pointers let the test watch the first maps without keeping them alive itself.
    const std::weak_ptr<Texture> base = LettoraCache::LastRender_BaseMap, albedo = LettoraCache::LastRender_Albedo,
                                 height = LettoraCache::LastRender_HeightMap, normal = LettoraCache::LastRender_Normal;

    ASSERT_TRUE(manager.ExecuteAll());

    EXPECT_TRUE(base.expired());
    EXPECT_TRUE(height.expired());
    EXPECT_TRUE(normal.expired());
    ASSERT_FALSE(albedo.expired());
    EXPECT_NE(albedo.lock(), LettoraCache::LastRender_Albedo);
    EXPECT_EQ(qAlpha(albedo.lock()->Pixels().pixel(1000, 1000)), 255);
    // The manager holds base and height as well as the cache does. Both holders must move on to
    // the new maps, or the old ones would not have expired above.
    EXPECT_EQ(manager.baseMap, LettoraCache::LastRender_BaseMap);
    EXPECT_EQ(manager.heightMap, LettoraCache::LastRender_HeightMap);

    // The block was the last owner of the first albedo, so removing it frees the texture.
    catalog.RemoveAllBlocks();
    EXPECT_TRUE(albedo.expired());
}

TEST_F(Maps, WhileRenderingOnlyTheLetteringAndTheBackdropAreShown) {
    Object& backdrop = Root().AddChild("backdrop");
    backdrop.SetActive(false);
    manager.backgroundQuad = &backdrop;
    Object& frame = fields.AddChild("frame");
    frame.tag = LettoraRenderManager::kBackgroundTag;
    auto& frameImage = frame.Add<Image>();
    Object& hidden = fields.AddChild("hidden frame");
    hidden.tag = LettoraRenderManager::kBackgroundTag;
    // An inactive object must be found by its tag as well, since its image is expected to be
    // disabled during the render.
    hidden.SetActive(false);
    auto& hiddenImage = hidden.Add<Image>();
    auto& plainImage = fields.AddChild("ornament").Add<Image>();
    Object& name = fields.AddChild("name");
    auto& select = name.AddChild("select").Add<Button>();
    // A registered field may have no button; the null pointer must be passed over.
    Object& spacer = fields.AddChild("spacer");
    manager.registeredFields = [&] {
        return std::vector<LettoraRenderManager::RegisteredField>{{&name, &select}, {&spacer, nullptr}};
    };

    bool seenAsWanted = false;
    // The callback runs in the middle of the render, the one moment when the temporary state can
    // be seen.
    Paint([&](QPainter&) {
        seenAsWanted = backdrop.IsActiveSelf() && !frameImage.IsEnabled() && !hiddenImage.IsEnabled() &&
                       plainImage.IsEnabled() && !select.Owner().IsActiveSelf();
    });
    ASSERT_TRUE(manager.ExecuteAll());

    EXPECT_TRUE(seenAsWanted);
    EXPECT_FALSE(backdrop.IsActiveSelf());
    EXPECT_TRUE(frameImage.IsEnabled());
    EXPECT_TRUE(hiddenImage.IsEnabled());
    EXPECT_TRUE(select.Owner().IsActiveSelf());
    EXPECT_FALSE(log.Has("Žiadne"));

    // A layout that throws while it is painted still gets its buttons back, and no maps are made.
    Paint([](QPainter&) { throw std::runtime_error("The layout is broken."); });
    EXPECT_FALSE(manager.ExecuteAll());
    EXPECT_TRUE(select.Owner().IsActiveSelf());
    EXPECT_TRUE(log.Has("The layout is broken."));
}

TEST_F(Maps, WithNoFieldsRegisteredTheRenderSaysSoOnTheWayInAndOut) {
    Paint([](QPainter&) {});
    ASSERT_TRUE(manager.ExecuteAll());
    EXPECT_EQ(log.lines.filter("⚠️ Žiadne Lettora fields na prepnutie buttonov.").size(), 2);
}

TEST_F(Maps, AMissingInputKeepsThatPassesMapAndAFailingStepEndsTheRun) {
    Paint([](QPainter& painter) { painter.fillRect(900, 900, 200, 200, Qt::white); });
    ASSERT_TRUE(manager.ExecuteAll());
    const TexturePtr albedo = LettoraCache::LastRender_Albedo, normal = LettoraCache::LastRender_Normal;

    // The passes take their inputs from the cache: the manager still holds the base and height of
    // the run before, yet each pass warns and returns.
    LettoraCache::LastRender_BaseMap = nullptr;
    LettoraCache::LastRender_HeightMap = nullptr;
    manager.GenerateAlbedoGPU();
    manager.GenerateHeightGPU();
    manager.GenerateNormalGPU();
    EXPECT_EQ(LettoraCache::LastRender_Albedo, albedo);
    EXPECT_EQ(LettoraCache::LastRender_Normal, normal);
    EXPECT_EQ(LettoraCache::LastRender_HeightMap, nullptr);
    for (const char* warning : {"⚠️ Lettora: BaseMap is null – cannot generate Albedo.",
                                "⚠️ Lettora: BaseMap is null – cannot generate Height.",
                                "⚠️ Lettora: HeightMap is null – cannot generate Normal."}) {
        EXPECT_TRUE(log.Has(warning)) << warning;
    }

    // A height target without a size is refused; the normal pass after it does not run.
    manager.rtHeight = {0, 0};
    EXPECT_FALSE(manager.ExecuteAll());
    EXPECT_TRUE(log.Has("the render target height is 0 x 0"));
    // Base and albedo are made before the height, so the failed run has already replaced the
    // albedo while the normal map is still the old one.
    EXPECT_NE(LettoraCache::LastRender_Albedo, albedo);
    EXPECT_EQ(LettoraCache::LastRender_Normal, normal);
}

TEST_F(Maps, TheDevelopersRenderIsNotThresholdedAndIsWrittenToTheDesktop) {
    // Grey 150 lies on the threshold's ramp: thresholded it becomes 123.
    Paint([](QPainter& painter) { painter.fillRect(0, 0, 2048, 2048, QColor(150, 150, 150)); });
    ASSERT_TRUE(manager.ExecuteAll());
    // 150 / 255 is 0.588, which is 0.426 of the way up the ramp; to the power 0.85 that is 0.485,
    // times 255 is 123.6, cut to 123.
    EXPECT_EQ(qRed(Pixels(LettoraCache::LastRender_BaseMap).pixel(5, 5)), 123);

    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    // On Linux the desktop folder can depend on HOME and on the user directories file in the
    // config folder, so both are pointed into the temporary folder.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    auto& helper = Root().AddChild("save").Add<LettoraSaveHelper>();
    helper.SaveToDesktop();
    EXPECT_TRUE(log.Has("RenderManager missing!"));
    helper.renderManager = &manager;
    helper.SaveToDesktop();
    // The environment belongs to the whole process, so it is put back before the first ASSERT that
    // could leave the test early.
    qputenv("HOME", oldHome);
    // A null array means that the variable was not set, which differs from set but empty, so it is
    // removed again.
    oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);

    const QImage saved(QDir(home.path()).filePath("Desktop/Lettora_Base.png"));
    // A file that is missing loads as a null picture of size 0 x 0, which ends the test here,
    // before pixels are read.
    ASSERT_EQ(saved.size(), QSize(2048, 2048));
    EXPECT_EQ(qRed(saved.pixel(5, 5)), 150);
    // The save leaves its own render, without the threshold, in the cache as the base map.
    EXPECT_EQ(qRed(Pixels(LettoraCache::LastRender_BaseMap).pixel(5, 5)), 150);
}

}  // namespace
}  // namespace velmora
