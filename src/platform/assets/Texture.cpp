#include "platform/assets/Texture.h"

#include <map>

#include <QImageReader>

#include "platform/Log.h"

namespace velmora {
namespace {

// Never freed: textures that statics hold outlive every other static.
std::map<quint64, std::weak_ptr<Texture>>& Live() {
    static auto* live = new std::map<quint64, std::weak_ptr<Texture>>;
    return *live;
}

quint64 lastId = 0;

}  // namespace

Texture::Texture() : id_(++lastId) {}

Texture::~Texture() { Live().erase(id_); }

TexturePtr Texture::Create() {
    TexturePtr texture(new Texture);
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

TexturePtr Texture::FromImage(QImage image, Sampling sampling) {
    auto texture = Create();
    texture->image_ = std::move(image);
    texture->sampling_ = sampling;
    return texture;
}

TexturePtr Texture::FromUrlId(const QString& id) {
    const auto found = Live().find(id.toULongLong());
    return found == Live().end() ? nullptr : found->second.lock();
}

QImage Texture::Pixels() const {
    if (!image_.isNull()) return image_;
    QImage image = path_.isEmpty() ? QImage::fromData(encoded_) : QImageReader(path_).read();
    if (!image.isNull()) return image;

    Log::Error("The picture " + (path_.isEmpty() ? "inside a model" : path_) + " cannot be decoded.");
    image = QImage(1, 1, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

QUrl Texture::Url() const {
    return path_.isEmpty() ? QUrl(QString("image://%1/%2").arg(kImageProvider).arg(id_)) : QUrl::fromLocalFile(path_);
}

}  // namespace velmora
