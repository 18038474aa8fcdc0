#pragma once

#include <optional>
#include <vector>

#include <QFont>
#include <QPaintDevice>
#include <QRawFont>
#include <QString>

#include "platform/assets/Assets.h"

namespace velmora {

/// One face of a font family, read from a font file or found among the installed fonts, with the table of the
/// family's other faces.
///
/// The table is indexed by weight / 100 (4 regular, 7 bold) and is filled by whoever loads the family; a face may be
/// missing. Text takes its weight and slant from the face itself, never from synthetic emboldening. Fonts are never
/// shipped with the program; an installed family comes from the system's packages.
class FontAsset {
public:
    struct Weight {
        FontPtr regularTypeface, italicTypeface;
    };

    /// Registers the file with the font database. None, with a warning, for a file that holds no font.
    static FontPtr FromFile(const QString& path);
    /// A face that the font database already knows.
    static FontPtr FromFamily(QString family, QString styleName = {});
    /// The regular face of an installed family, with the table of all its installed faces. Null when none is.
    static FontPtr Installed(const QString& family);

    const QString& Family() const { return family_; }
    const QString& StyleName() const { return styleName_; }
    const QString& Path() const { return path_; }
    /// The face at this size in pixels of the canvas device, without synthetic bold or italic.
    QFont At(float pixelSize) const;
    /// Where text is measured and drawn: one point is one pixel.
    static const QPaintDevice& CanvasDevice();

    /// The style name of a face of the table; empty when the table lacks it.
    QString Face(int weightIndex, bool italic) const;
    bool HasFace(int weightIndex, bool italic) const { return !Face(weightIndex, italic).isEmpty(); }
    /// The letters of the text that some face of the table lacks, so that they would be drawn from a stand-in font.
    QString MissingLetters(const QString& text) const;
    /// Whether this face itself has a glyph for the character, rather than an empty box or a stand-in font's letter.
    bool CanDraw(char32_t character) const;

    std::vector<Weight> fontWeightTable;

private:
    QString family_, styleName_, path_;
    /// The face that the font database gives for it, read once.
    mutable std::optional<QRawFont> raw_;
};

}  // namespace velmora
