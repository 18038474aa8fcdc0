#include "inscription/state/LettoraLocalization.h"

#include "platform/Log.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Graphics.h"

namespace velmora {

void LettoraLocalization::SetText(Label* textField, const QString& localizationKey, const QString& fallbackText) {
    if (!textField) return;
    if (localizationKey.trimmed().isEmpty()) {
        textField->SetText(fallbackText);
        return;
    }
    // The tables are in memory, so the answer is there at once and the label cannot be gone before it comes.
    const QString text = Localization::Lookup(TableName, localizationKey);
    if (!text.trimmed().isEmpty()) {
        textField->SetText(text);
        return;
    }
    textField->SetText(fallbackText);
    Log::Warning("[LettoraLocalization] Localization key not found: Lettora/" + localizationKey);
}

}  // namespace velmora
