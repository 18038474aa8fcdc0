#pragma once

#include <array>

#include <QImage>
#include <QString>
#include <QUrl>

#include "platform/assets/Assets.h"

namespace velmora {

/// A picture for a material or a control. It never changes; a new picture is a new texture.
///
/// Texture coordinate (0, 0) is the picture's bottom left corner.
class Texture {
public:
    struct Sampling {
        bool mipmaps = true;
        bool repeat = true;
        /// The values are data, such as normals, and not sRGB colours.
        bool linear = false;
    };
    /// Pixels as a 3D view takes them: RGBA with 8 bits per channel, tightly packed, the bottom row first.
    struct Rows {
        QSize size;
        QByteArray rgba;
    };
    /// Where a picture lies on a larger canvas, as the lettering of an inscription lies on its plane's canvas. The rest
    /// of the canvas is the colour of the picture's edge, which is what sampling clamped to the edge reads there, so
    /// only the part that shows something is held. Empty for a picture that is its own canvas.
    struct Window {
        QSize canvas;
        /// The picture's top left corner on the canvas, in pixels from the canvas's top left.
        QPoint origin;
    };

    /// The file is decoded whenever its pixels are asked for, and not before.
    static TexturePtr FromFile(QString path);
    /// The file that it is read from; empty for one that is not.
    const QString& Path() const { return path_; }
    static TexturePtr FromEncoded(QByteArray bytes);
    static TexturePtr FromImage(QImage image, Sampling sampling, Window window = {});
    /// For a large picture made for a 3D view: the view shares the rows rather than copying them, so the picture is
    /// held once however often it is shown.
    static TexturePtr FromRows(Rows rows, Sampling sampling, Window window = {});
    /// The live texture that a Url() names, for an image provider.
    static TexturePtr FromUrlId(const QString& id);
    static constexpr auto kImageProvider = "texture";

    Texture(const Texture&) = delete;
    ~Texture();

    /// A picture that cannot be decoded logs an error and reads as one grey pixel. A picture with a window answers its
    /// whole canvas, its rest filled with the colour of the picture's top left pixel.
    QImage Pixels() const;
    /// The pixels that the texture holds: of a picture with a window, only those inside it.
    QImage StoredPixels() const;
    /// The stored pixels for a 3D view: those of a texture made from rows, shared; otherwise converted.
    Rows BottomUpRows() const;
    const Window& GetWindow() const { return window_; }
    /// The part of the canvas that the stored pixels cover, in texture coordinates of the canvas (from its bottom
    /// left): x, y of the corner and the width and height. (0, 0, 1, 1) for a picture without a window.
    std::array<float, 4> WindowOnCanvas() const;
    const Sampling& GetSampling() const { return sampling_; }
    /// A source for a QML Image.
    QUrl Url() const;

private:
    Texture();
    static TexturePtr Create();

    quint64 id_;
    QString path_;
    QByteArray encoded_;
    QImage image_;
    Rows rows_;
    Sampling sampling_;
    Window window_;
};

}  // namespace velmora
