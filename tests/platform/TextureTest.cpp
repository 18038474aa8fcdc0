#include "platform/assets/Texture.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// Three rows of two pixels, each pixel a colour of its own, and the top row red.
QImage Picture() {
    QImage picture(2, 3, QImage::Format_RGBA8888);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x) picture.setPixel(x, y, qRgba(y == 0 ? 255 : 40 * x, 60 * y, 10 + x, 200 + y));
    }
    return picture;
}

TEST(Textures, APictureMadeFromRowsReadsAsThePictureAndTheViewGetsTheSameRowsAsFromAnImage) {
    const QImage picture = Picture();
    const Texture::Rows fromImage = Texture::FromImage(picture, {})->BottomUpRows();
    ASSERT_EQ(fromImage.size, QSize(2, 3));
    // The bottom row comes first: its first pixel is (0, 120, 10, 202).
    EXPECT_EQ(fromImage.rgba.left(4), QByteArray("\x00\x78\x0a\xca", 4));

    const TexturePtr fromRows = Texture::FromRows(fromImage, {.mipmaps = false});
    EXPECT_EQ(fromRows->Pixels(), picture);
    EXPECT_FALSE(fromRows->GetSampling().mipmaps);
    // Shared rather than copied: the view holds the very pixels that the texture keeps.
    EXPECT_EQ(fromRows->BottomUpRows().rgba.constData(), fromImage.rgba.constData());
}

TEST(Textures, APictureInAnotherFormatReachesTheViewAsRgba) {
    QImage picture(1, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(1, 2, 3));
    picture.setPixel(0, 1, qRgb(4, 5, 6));
    const Texture::Rows rows = Texture::FromImage(picture, {})->BottomUpRows();
    EXPECT_EQ(rows.rgba, QByteArray("\x04\x05\x06\xff\x01\x02\x03\xff", 8));
}

}  // namespace
}  // namespace velmora
