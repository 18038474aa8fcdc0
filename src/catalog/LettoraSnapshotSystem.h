#pragma once

#include <QString>

#include "platform/Math.h"

namespace velmora {

// Saved designs store these codes as numbers, so their values are fixed. A stored code may be none of those named.
enum class TextAlignment : int { Left = 513, Center = 514, Right = 516 };
enum class TextAnchor : int { MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5 };
enum class LineType : int { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
enum class TextOverflow : int { Overflow = 0, Ellipsis, Masking, Truncate, Scroll, Page, Linked };

/// One field of an inscription's layout. Saved designs hold it under these names and in this order.
struct LettoraSnapshotSystem {
    enum class FieldType : int { Name = 0, DateLine = 1, VerticalSpacer = 2 };

    int eSiblingIndex = 0;
    FieldType eFieldType = FieldType::Name;
    QString eFieldText;
    QString eFieldPlaceholder;
    float eFontSize = 0;
    bool eFontBold = false, eFontItalic = false;
    QString eDate1, eDate2;
    float eFieldHeight = 0;
    /// The gap between the two dates.
    float eFieldSpacer = 0;
    int eFieldExtraCharacterCount = 0;
    Vec2 eImageSize{0, 0};
    Vec2 eDate1Size{0, 0}, eDate2Size{0, 0};
    bool eBold1 = false, eItalic1 = false, eBold2 = false, eItalic2 = false;
    TextAlignment eTextAnchor{};
    TextAnchor eDateLineAnchor{};
    int contentType = 0;
    LineType lineType = LineType::SingleLine;
    int lineLimit = 0;
    TextOverflow textOverflowMode = TextOverflow::Overflow;
    float eCharacterSpacing = 0, eDate1CharacterSpacing = 0, eDate2CharacterSpacing = 0;
    /// Without it the three flags below count as on.
    bool eHasDateLineVisibility = false;
    bool eBirthDateEnabled = true, eDeathDateEnabled = true, eDateSymbolsEnabled = true;

    bool operator==(const LettoraSnapshotSystem&) const = default;
};

}  // namespace velmora
