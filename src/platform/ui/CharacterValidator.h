#pragma once

#include <memory>

#include <QString>

namespace velmora {

/// Decides, one character at a time, what may be typed into an input field. It may rewrite the text and move the
/// caret itself; the character it answers is then inserted at the caret, and the null character inserts nothing.
class CharacterValidator {
public:
    virtual ~CharacterValidator() = default;
    virtual QChar Validate(QString& text, int& caret, QChar typed) const = 0;
};

using ValidatorPtr = std::shared_ptr<const CharacterValidator>;

}  // namespace velmora
