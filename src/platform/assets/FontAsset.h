#pragma once

#include <vector>

#include <QFont>
#include <QStringList>

#include "platform/assets/Assets.h"

namespace velmora {

/// A typeface family as the device has it installed, with the faces found for each weight.
///
/// The weight table is indexed by weight / 100 (4 regular, 7 bold) and is as long as the heaviest face needs, so a
/// family with only a regular face has five entries. A face is named by its style name; an empty name means that
/// the family has no such face. Fonts are never shipped with the program; they come from the system's packages.
class FontAsset {
public:
    struct Weight {
        QString regular, italic;
    };

    /// Null when no face of the family is installed.
    static FontPtr FromFamily(const QString& family);

    const QString& Family() const { return family_; }
    const std::vector<Weight>& WeightTable() const { return weights_; }

    /// The style name of a face; empty when the table lacks it.
    QString Face(int weightIndex, bool italic) const;
    bool HasFace(int weightIndex, bool italic) const { return !Face(weightIndex, italic).isEmpty(); }

    /// The face of that style at a size in pixels. An empty style gives the regular face.
    QFont Font(const QString& styleName, qreal pixelSize) const;
    /// Every letter of the text has a glyph in every face of the family, so nothing is drawn from a stand-in font.
    bool Covers(const QString& text) const;
    /// The letters of the text that some face lacks.
    QString MissingLetters(const QString& text) const;

private:
    QString family_;
    std::vector<Weight> weights_;
};

}  // namespace velmora
