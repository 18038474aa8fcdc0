#pragma once

#include <QString>

namespace velmora {

/// Plain text for the inquiry e-mail from the little markup that captions carry.
class EmailFormatter {
public:
    /// Line breaks and fixed spaces become spaces, bold tags go, and the ends are trimmed; other markup stays.
    static QString Clean(const QString& text);
};

}  // namespace velmora
