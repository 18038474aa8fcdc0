#pragma once

#include <memory>

#include "catalog/LettoraSnapshotSystem.h"
#include "platform/assets/Assets.h"

namespace velmora {

/// The character checks that a date box applies while the user types into it.
enum class LettoraDateValidator : int {
    /// Day, month and year with dots typed by the user; a bare year of up to four digits also passes.
    DateValidator = 0,
    /// Day and month, then an optional year.
    ShortDateValidator,
    /// Digits only; the dots of DD.MM.YYYY are put in while typing.
    SmartDateValidator,
    /// Up to four digits.
    YearValidator,
};
inline constexpr const char* kLettoraDateValidatorNames[] = {"DateValidator", "ShortDateValidator",
                                                             "SmartDateValidator", "YearValidator"};

/// A field of the inscription editor as the catalog describes it, before the editor has built it.
///
/// It is plain data: the editor makes its field from it the way a snapshot is turned back into a field, then adds
/// what only a template knows (ranges, validators, symbols). The editor may copy a template and change the copy,
/// as user presets do; the catalog's own template is shared and stays as it was loaded.
struct LettoraFieldTemplate {
    /// Which of the editor's two date formats a date line was made for: FullDate 0, YearOnly 1, ShortDate 2.
    enum class DateInputFormat : int { FullDate = 0, YearOnly = 1, ShortDate = 2 };

    /// Type, text, placeholder, size, faces, alignment, input kind and, for a date line, its dates, sizes and parts.
    LettoraSnapshotSystem field;

    float sliderMinValue = 70, sliderMaxValue = 350;
    float characterSpacingMinValue = -10, characterSpacingMaxValue = 30;
    /// Engraved characters that the field counts besides its letters and digits.
    int automaticFontCount = 0;

    DateInputFormat dateInputFormat = DateInputFormat::FullDate;
    LettoraDateValidator date1Validator = LettoraDateValidator::DateValidator;
    LettoraDateValidator date2Validator = LettoraDateValidator::DateValidator;
    QString date1Placeholder, date2Placeholder;
    /// Drawn before the birth and the death date. No inscription font has these signs, so they are pictures.
    TexturePtr birthSymbol, deathSymbol;
    /// Stands between the dates when no symbols are shown.
    QString dashText = QStringLiteral("\u2013");
    float horizontalSpaceMin = 0, horizontalSpaceMax = 200;
};

using FieldTemplatePtr = std::shared_ptr<LettoraFieldTemplate>;

}  // namespace velmora
