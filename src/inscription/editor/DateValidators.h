#pragma once

#include "platform/ui/CharacterValidator.h"

namespace velmora {

// The validators that a date box's template puts on its input field. Each writes the accepted text and caret itself
// and answers the null character; a refused character leaves both as they were.

/// Day, month and year with their dots, typed as they are: "15.9.2024". No calendar check.
class DateValidator : public CharacterValidator {
public:
    QChar Validate(QString& text, int& caret, QChar typed) const override;
};

/// Day and month without leading zeros, and an optional third part of up to four characters: "5.12".
class ShortDateValidator : public CharacterValidator {
public:
    QChar Validate(QString& text, int& caret, QChar typed) const override;
};

/// Digits only, shown as DD.MM.YYYY with the dots put in; the caret goes to the end. A day or month is refused as soon
/// as it cannot become a real one, and 29 February once the year is known not to be a leap year.
class SmartDateValidator : public CharacterValidator {
public:
    QChar Validate(QString& text, int& caret, QChar typed) const override;
};

/// Up to four digits.
class YearValidator : public CharacterValidator {
public:
    QChar Validate(QString& text, int& caret, QChar typed) const override;
};

}  // namespace velmora
