#include "platform/assets/Font.h"

#include <QFontDatabase>
#include <QImage>
#include <QRawFont>

#include "platform/Log.h"

namespace velmora {

FontPtr FontAsset::FromFile(const QString& path) {
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qWarning().noquote() << "No font in" << path;
        return nullptr;
    }
    auto font = FromFamily(families.front(), QRawFont(path, 12).styleName());
    font->path_ = path;
    return font;
}

FontPtr FontAsset::FromFamily(QString family, QString styleName) {
    auto font = std::make_shared<FontAsset>();
    font->family_ = std::move(family);
    font->styleName_ = std::move(styleName);
    return font;
}

const QPaintDevice& FontAsset::CanvasDevice() {
    // At 72 dots per inch a point is a pixel, so that sizes keep their fractions.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(qRound(72 / 0.0254));
        image.setDotsPerMeterY(qRound(72 / 0.0254));
        return image;
    }();
    return device;
}

QFont FontAsset::At(float pixelSize) const {
    QFont font(family_);
    if (!styleName_.isEmpty()) font.setStyleName(styleName_);
    font.setPointSizeF(std::max(0.5f, pixelSize));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setKerning(true);
    return QFont(font, &CanvasDevice());
}

}  // namespace velmora
