/*
 * Describes an installed family by the style names of its faces and makes sized fonts from them.
 * FromFamily fills the weight table once, and Face, Font and MissingLetters then work from those
 * names, asking Qt for a font when one is needed. Covers is MissingLetters with an empty result.
 */
#include "platform/assets/FontAsset.h"

#include <algorithm>

#include <QFontDatabase>
#include <QRawFont>

namespace velmora {

FontPtr FontAsset::FromFamily(const QString& family) {
    if (family.trimmed().isEmpty() || !QFontDatabase::hasFamily(family)) return nullptr;
    auto font = std::make_shared<FontAsset>();
    font->family_ = family;
    for (const QString& style : QFontDatabase::styles(family)) {
        const auto index = static_cast<size_t>(std::clamp(QFontDatabase::weight(family, style) / 100, 1, 9));
        // A bold face of weight 700 needs index 7, so the table grows to eight entries, and the
        // gaps hold empty names.
        if (font->weights_.size() <= index) font->weights_.resize(index + 1);
        QString& face =
            QFontDatabase::italic(family, style) ? font->weights_[index].italic : font->weights_[index].regular;
        // Oblique and italic can share a weight; the first one listed is kept.
        if (face.isEmpty()) face = style;
    }
    if (font->weights_.empty()) return nullptr;
    return font;
}

QString FontAsset::Face(int weightIndex, bool italic) const {
    if (weightIndex < 0 || weightIndex >= static_cast<int>(weights_.size())) return {};
    const Weight& weight = weights_[static_cast<size_t>(weightIndex)];
    return italic ? weight.italic : weight.regular;
}

QFont FontAsset::Font(const QString& styleName, qreal pixelSize) const {
    QFont font(family_);
    // Without a style the name at weight 400 is used, which is itself empty if the family has no
    // such face.
    font.setStyleName(styleName.isEmpty() ? Face(4, false) : styleName);
    // Pixel sizes are whole numbers here: 10.4 becomes 10, and 0.2 rounds to 0 and is raised to 1,
    // since Qt needs a size above zero.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

QString FontAsset::MissingLetters(const QString& text) const {
    QString missing;
    for (const Weight& weight : weights_) {
        for (const QString& style : {weight.regular, weight.italic}) {
            if (style.isEmpty()) continue;
            const QRawFont raw = QRawFont::fromFont(Font(style, 48));
            for (const char32_t letter : text.toUcs4()) {
                const QString one = QString::fromUcs4(&letter, 1);
                if (QChar::isSpace(letter) || missing.contains(one)) continue;
                // A substitute family fails the name check, so its glyphs don't count as the
                // family's own.
                if (!raw.isValid() || raw.familyName() != family_ || !raw.supportsCharacter(letter)) missing += one;
            }
        }
    }
    return missing;
}

bool FontAsset::Covers(const QString& text) const { return MissingLetters(text).isEmpty(); }

}  // namespace velmora
