#pragma once

#include <vector>

#include <QFont>
#include <QPaintDevice>
#include <QString>

#include "platform/assets/Assets.h"

namespace velmora {

/// One face of a font family, read from a font file, with the table of the family's other faces.
///
/// The table is indexed by weight / 100 (4 regular, 7 bold) and is filled by whoever loads the family; a face may be
/// missing. Text takes its weight and slant from the face itself, never from synthetic emboldening.
class FontAsset {
public:
    struct Weight {
        FontPtr regularTypeface, italicTypeface;
    };

    /// Registers the file with the font database. None, with a warning, for a file that holds no font.
    static FontPtr FromFile(const QString& path);
    /// A face that the font database already knows.
    static FontPtr FromFamily(QString family, QString styleName = {});

    const QString& Family() const { return family_; }
    const QString& StyleName() const { return styleName_; }
    const QString& Path() const { return path_; }
    /// The face at this size in pixels of the canvas device, without synthetic bold or italic.
    QFont At(float pixelSize) const;
    /// Where text is measured and drawn: one point is one pixel.
    static const QPaintDevice& CanvasDevice();

    std::vector<Weight> fontWeightTable;

private:
    QString family_, styleName_, path_;
};

}  // namespace velmora
