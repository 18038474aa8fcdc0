/*
 * Holds one picture from a file, encoded bytes, a QImage or bottom-up rows, and turns it on
 * request into a top-down QImage or into rows for a 3D view. The factories go through Create,
 * which enters the texture by its id in a table of weak references, so that FromUrlId can turn the
 * id in a Url back into the texture. The destructor takes the entry out again, and liveMutex
 * guards the table.
 */
#include "platform/assets/Texture.h"

#include <cstring>
#include <map>
#include <mutex>

#include <QImageReader>
#include <QPainter>

#include "platform/Log.h"

namespace velmora {
namespace {

// Never freed: textures that statics hold outlive every other static.
std::map<quint64, std::weak_ptr<Texture>>& Live() {
    static auto* live = new std::map<quint64, std::weak_ptr<Texture>>;
    return *live;
}

// Image providers look textures up from Qt's image thread.
std::mutex liveMutex;
quint64 lastId = 0;

}  // namespace

Texture::Texture() : id_(++lastId) {}

Texture::~Texture() {
    const std::scoped_lock lock(liveMutex);
    Live().erase(id_);
}

TexturePtr Texture::Create() {
    TexturePtr texture(new Texture);
    const std::scoped_lock lock(liveMutex);
    Live()[texture->id_] = texture;
    return texture;
}

TexturePtr Texture::FromFile(QString path) {
    auto texture = Create();
    texture->path_ = std::move(path);
    return texture;
}

TexturePtr Texture::FromEncoded(QByteArray bytes) {
    auto texture = Create();
    texture->encoded_ = std::move(bytes);
    return texture;
}

TexturePtr Texture::FromImage(QImage image, Sampling sampling, Window window) {
    auto texture = Create();
    texture->image_ = std::move(image);
    texture->sampling_ = sampling;
    texture->window_ = window;
    return texture;
}

TexturePtr Texture::FromRows(Rows rows, Sampling sampling, Window window) {
    // The product is taken in qsizetype, as 40000 by 40000 pixels need 6.4 billion bytes, more
    // than an int holds.
    Q_ASSERT(rows.rgba.size() == qsizetype(rows.size.width()) * rows.size.height() * 4);
    auto texture = Create();
    texture->rows_ = std::move(rows);
    texture->sampling_ = sampling;
    texture->window_ = window;
    return texture;
}

TexturePtr Texture::FromUrlId(const QString& id) {
    const std::scoped_lock lock(liveMutex);
    // A text that is no number converts to 0, which no texture has, since ids start at 1.
    const auto found = Live().find(id.toULongLong());
    return found == Live().end() ? nullptr : found->second.lock();
}

QImage Texture::Pixels() const {
    QImage stored = StoredPixels();
    if (window_.canvas.isEmpty()) return stored;
    QImage canvas(window_.canvas, stored.format());
    canvas.fill(stored.pixelColor(0, 0));
    QPainter painter(&canvas);
    // Source mode copies the pixels with their alpha; the default mode would blend translucent
    // ones with the fill.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(window_.origin, stored);
    painter.end();
    return canvas;
}

std::array<float, 4> Texture::WindowOnCanvas() const {
    if (window_.canvas.isEmpty()) return {0, 0, 1, 1};
    const QSize size = rows_.rgba.isEmpty() ? image_.size() : rows_.size;
    const auto width = static_cast<float>(window_.canvas.width()), height = static_cast<float>(window_.canvas.height());
    // The origin counts down from the top, texture coordinates up from the bottom. For a canvas of
    // 100 by 50, an origin of (10, 5) and a picture of 20 by 10, bottom is 50 - 15 = 35 and the
    // answer is (0.1, 0.7, 0.2, 0.2).
    const float bottom = height - static_cast<float>(window_.origin.y() + size.height());
    return {static_cast<float>(window_.origin.x()) / width, bottom / height, static_cast<float>(size.width()) / width,
            static_cast<float>(size.height()) / height};
}

QImage Texture::StoredPixels() const {
    if (!image_.isNull()) return image_;
    if (!rows_.rgba.isEmpty()) {
        const QSize size = rows_.size;
        // This image only borrows the bytes of rows_; mirrored() makes a flipped copy, so the
        // result does not depend on the texture's lifetime.
        const QImage bottomUp(reinterpret_cast<const uchar*>(rows_.rgba.constData()), size.width(), size.height(),
                              size.width() * 4, QImage::Format_RGBA8888);
        return bottomUp.mirrored();
    }
    QImage image = path_.isEmpty() ? QImage::fromData(encoded_) : QImageReader(path_).read();
    if (!image.isNull()) return image;

    Log::Error("The picture " + (path_.isEmpty() ? "inside a model" : path_) + " cannot be decoded.");
    image = QImage(1, 1, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

Texture::Rows Texture::BottomUpRows() const {
    if (!rows_.rgba.isEmpty()) return rows_;
    const QImage image = StoredPixels().convertToFormat(QImage::Format_RGBA8888);
    const int height = image.height();
    const qsizetype row = qsizetype(image.width()) * 4;
    Rows rows{image.size(), QByteArray(row * height, Qt::Uninitialized)};
    // QImage counts its lines from the top, so they are copied in reverse: of three lines, the
    // first lands at offset 2 * row.
    for (int y = 0; y < height; ++y)
        std::memcpy(rows.rgba.data() + (height - 1 - y) * row, image.constScanLine(y), row);
    return rows;
}

QUrl Texture::Url() const {
    return path_.isEmpty() ? QUrl(QString("image://%1/%2").arg(kImageProvider).arg(id_)) : QUrl::fromLocalFile(path_);
}

}  // namespace velmora
