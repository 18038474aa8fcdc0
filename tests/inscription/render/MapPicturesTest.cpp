#include <QDir>
#include <QPainter>
#include <QVector3D>

#include "inscription/render/FullScreenPass.h"
#include "inscription/render/LettoraRenderManager.h"
#include "inscription/state/LettoraCache.h"
#include "platform/assets/Material.h"
#include "platform/assets/Texture.h"
#include "support/Inscriptions.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// The stone seen with a light from the upper left, as the normal map shades it. Flat stone keeps its colour.
QImage Lit(const QImage& albedo, const QImage& normals, QColor stone, std::optional<QColor> paint) {
    const QVector3D light = QVector3D(-0.5f, 0.6f, 0.62f).normalized();
    QImage lit(normals.size(), QImage::Format_RGB32);
    for (int y = 0; y < lit.height(); ++y) {
        for (int x = 0; x < lit.width(); ++x) {
            const QRgb n = normals.pixel(x, y);
            const QVector3D normal =
                QVector3D(qRed(n) / 127.5f - 1, qGreen(n) / 127.5f - 1, qBlue(n) / 127.5f - 1).normalized();
            const float shade = std::max(QVector3D::dotProduct(normal, light), 0.f) / light.z();
            const float cover = paint ? qAlpha(albedo.pixel(x, y)) / 255.f : 0;
            const auto channel = [&](float own, float painted) {
                return std::clamp(static_cast<int>((own * (1 - cover) + painted * cover) * shade), 0, 255);
            };
            const QColor colour = paint.value_or(stone);
            lit.setPixel(x, y,
                         qRgb(channel(stone.red(), colour.red()), channel(stone.green(), colour.green()),
                              channel(stone.blue(), colour.blue())));
        }
    }
    return lit;
}

TEST(MapPictures, TheFourMapsOfANameDatesAndAVerseAreSavedForALook) {
    ResetSession();
    const LogCapture log;
    Runtime runtime;
    auto& manager = runtime.ActiveScene().Root().AddChild("render").Add<LettoraRenderManager>();
    manager.renderCam.paint = PaintSampleLayout;
    ASSERT_TRUE(manager.ExecuteAll());

    const QString folder = VELMORA_BUILD_DIR "/shots/inscription_maps";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QImage albedo = LettoraCache::LastRender_Albedo->Pixels(), normal = LettoraCache::LastRender_Normal->Pixels();
    const std::vector<std::pair<const char*, QImage>> pictures{
        {"base", LettoraCache::LastRender_BaseMap->Pixels()},
        {"albedo", albedo},
        {"height", LettoraCache::LastRender_HeightMap->Pixels()},
        {"normal", normal},
        {"lit_grey_granite", Lit(albedo, normal, QColor(150, 148, 144), std::nullopt)},
        {"lit_black_granite_gold", Lit(albedo, normal, QColor(38, 38, 40), QColor(212, 175, 85))}};
    // A name seen close up: the first letters at one texel to a pixel, and the bowl of the d at four pixels.
    const QRect closeUp(330, 440, 640, 260), bowl(570, 460, 160, 160);
    for (const auto& [name, picture] : pictures) {
        ASSERT_TRUE(picture.save(QString("%1/%2.png").arg(folder, name))) << name;
        ASSERT_TRUE(picture.copy(closeUp).save(QString("%1/%2_close.png").arg(folder, name))) << name;
        ASSERT_TRUE(picture.copy(bowl).scaled(bowl.size() * 4).save(QString("%1/%2_zoom.png").arg(folder, name)))
            << name;
    }

    // The lettering is cut where it was painted: the middle of the L's stem lies below the stone's face.
    const QImage base = LettoraCache::LastRender_BaseMap->Pixels();
    const QImage height = LettoraCache::LastRender_HeightMap->Pixels();
    const std::optional<QPoint> inStroke = [&]() -> std::optional<QPoint> {
        for (int x = 0; x < base.width(); ++x) {
            if (qRed(base.pixel(x, 550)) == 255) return QPoint(x, 550);
        }
        return std::nullopt;
    }();
    ASSERT_TRUE(inStroke);
    EXPECT_LT(qRed(height.pixel(*inStroke + QPoint(4, 0))), 230);
}

// The maps hold only the lettered part of the canvas, for this name, dates and verse less than half of it, and are the
// same to the byte as the passes make them over the whole canvas.
TEST(MapPictures, TheMapsOfANameHoldItsPartOfTheCanvasAndAreThoseOfTheWholeCanvas) {
    ResetSession();
    const LogCapture log;
    Runtime runtime;
    auto& manager = runtime.ActiveScene().Root().AddChild("render").Add<LettoraRenderManager>();
    manager.renderCam.paint = PaintSampleLayout;

    QImage mask = manager.RenderToTexture()->Pixels();
    ApplySoftThreshold(mask, 0.6f, 0.08f, 0.85f);
    const auto whole = [](const QString& shader, const char* input, QImage picture) {
        Material material = *LettoraRenderManager::PassMaterial(shader);
        material.Set(input, Texture::FromImage(std::move(picture), {.mipmaps = false}));
        return FullScreenPass::Draw(material, {2048, 2048});
    };
    const QImage height = whole("Height", "_BaseTex", mask);
    const std::pair<const char*, QImage> expected[] = {{"base", mask},
                                                       {"albedo", whole("Albedo", "_BaseTex", mask)},
                                                       {"height", height},
                                                       {"normal", whole("Normal", "_HeightTex", height)}};

    ASSERT_TRUE(manager.ExecuteAll());
    const TexturePtr maps[] = {LettoraCache::LastRender_BaseMap, LettoraCache::LastRender_Albedo,
                               LettoraCache::LastRender_HeightMap, LettoraCache::LastRender_Normal};
    for (int i = 0; i < 4; ++i) {
        const auto& [name, picture] = expected[i];
        const QSize held = maps[i]->StoredPixels().size();
        EXPECT_LT(held.width() * held.height(), 2048 * 2048 / 2) << name;
        EXPECT_EQ(maps[i]->Pixels().convertToFormat(QImage::Format_RGBA8888),
                  picture.convertToFormat(QImage::Format_RGBA8888))
            << name;
    }
}

}  // namespace
}  // namespace velmora
