/*
 * Finds font faces through Qt's font database and turns them into fonts for measuring and drawing.
 * FromFile and Installed settle on a family and a style name and build the face with FromFamily;
 * Installed also fills the weight table that Face and MissingLetters read. At makes the QFont from
 * those names and ties it to the canvas device. The glyph checks go through At as well, so they
 * ask the face that At selects.
 */
#include "platform/assets/Font.h"

#include <algorithm>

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
    // The database lists families, so the style name is read from the file itself; the size of 12
    // has no bearing on it.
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

FontPtr FontAsset::Installed(const QString& family) {
    if (family.trimmed().isEmpty() || !QFontDatabase::hasFamily(family)) return nullptr;
    std::vector<Weight> table;
    for (const QString& style : QFontDatabase::styles(family)) {
        // Weight 400 lands at index 4 and stretches the table to five entries; weights under 100
        // or over 900 are pulled to 1 or 9.
        const auto index = static_cast<size_t>(std::clamp(QFontDatabase::weight(family, style) / 100, 1, 9));
        if (table.size() <= index) table.resize(index + 1);
        FontPtr& face =
            QFontDatabase::italic(family, style) ? table[index].italicTypeface : table[index].regularTypeface;
        // Oblique and italic can share a weight; the first one listed is kept.
        if (!face) face = FromFamily(family, style);
    }
    if (table.empty()) return nullptr;
    // Prefers the upright face of weight 400, otherwise the lightest upright one. A family with
    // italics alone leaves this null, and the style name stays empty.
    const FontPtr* regular = table.size() > 4 && table[4].regularTypeface ? &table[4].regularTypeface : nullptr;
    for (size_t index = 0; !regular && index < table.size(); ++index) {
        if (table[index].regularTypeface) regular = &table[index].regularTypeface;
    }
    auto font = FromFamily(family, regular ? (*regular)->StyleName() : QString());
    font->fontWeightTable = std::move(table);
    return font;
}

QString FontAsset::Face(int weightIndex, bool italic) const {
    if (weightIndex < 0 || weightIndex >= static_cast<int>(fontWeightTable.size())) return {};
    const Weight& weight = fontWeightTable[static_cast<size_t>(weightIndex)];
    const FontPtr& face = italic ? weight.italicTypeface : weight.regularTypeface;
    return face ? face->StyleName() : QString();
}

QString FontAsset::MissingLetters(const QString& text) const {
    QString missing;
    for (const Weight& weight : fontWeightTable) {
        for (const FontPtr& face : {weight.regularTypeface, weight.italicTypeface}) {
            if (!face) continue;
            const QRawFont raw = QRawFont::fromFont(face->At(48));
            for (const char32_t letter : text.toUcs4()) {
                // Working in UCS-4 keeps a letter outside the 16-bit range whole instead of
                // splitting it into surrogates.
                const QString one = QString::fromUcs4(&letter, 1);
                if (QChar::isSpace(letter) || missing.contains(one)) continue;
                // Qt may answer with another family when it can't match the request, so a
                // different family name counts as lacking the letter.
                if (!raw.isValid() || raw.familyName() != family_ || !raw.supportsCharacter(letter)) missing += one;
            }
        }
    }
    return missing;
}

bool FontAsset::CanDraw(char32_t character) const {
    // Kept after the first call, because resolving a raw font for each character would be slow.
    if (!raw_) raw_ = QRawFont::fromFont(At(48));
    return raw_->isValid() && raw_->supportsCharacter(character);
}

const QPaintDevice& FontAsset::CanvasDevice() {
    // At 72 dots per inch a point is a pixel, so that sizes keep their fractions.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        // 72 / 0.0254 is about 2834.6 dots per meter, rounded to 2835.
        image.setDotsPerMeterX(qRound(72 / 0.0254));
        image.setDotsPerMeterY(qRound(72 / 0.0254));
        return image;
    }();
    return device;
}

QFont FontAsset::At(float pixelSize) const {
    QFont font(family_);
    if (!styleName_.isEmpty()) font.setStyleName(styleName_);
    // Qt rejects point sizes of zero or less, hence the floor of 0.5.
    font.setPointSizeF(std::max(0.5f, pixelSize));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setKerning(true);
    return QFont(font, &CanvasDevice());
}

}  // namespace velmora
