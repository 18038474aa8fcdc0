#pragma once

#include <QString>

namespace velmora {

class Label;

/// Puts a text of the string table "Lettora" into a label, or the fallback when the table lacks it.
class LettoraLocalization {
public:
    /// A missing label is ignored; a blank key shows the fallback without a lookup. A key that the table lacks
    /// shows the fallback and logs a warning.
    static void SetText(Label* textField, const QString& localizationKey, const QString& fallbackText);

private:
    static inline const QString TableName = "Lettora";
};

}  // namespace velmora
