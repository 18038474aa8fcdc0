#pragma once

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

    /// The file is decoded whenever its pixels are asked for, and not before.
    static TexturePtr FromFile(QString path);
    /// The file that it is read from; empty for one that is not.
    const QString& Path() const { return path_; }
    static TexturePtr FromEncoded(QByteArray bytes);
    static TexturePtr FromImage(QImage image, Sampling sampling);
    /// For a large picture made for a 3D view: the view shares the rows rather than copying them, so the picture is
    /// held once however often it is shown.
    static TexturePtr FromRows(Rows rows, Sampling sampling);
    /// The live texture that a Url() names, for an image provider.
    static TexturePtr FromUrlId(const QString& id);
    static constexpr auto kImageProvider = "texture";

    Texture(const Texture&) = delete;
    ~Texture();

    /// A picture that cannot be decoded logs an error and reads as one grey pixel.
    QImage Pixels() const;
    /// The pixels for a 3D view: those of a texture made from rows, shared; otherwise converted from Pixels().
    Rows BottomUpRows() const;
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
};

}  // namespace velmora
