#pragma once

#include "accounts/VelmAuthSession.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

// Developer views of the session, shown only while the run mode's debug views are on.
namespace velmora {

/// A text panel with the signed-in user, and the button that fills it again.
class VelmSessionDebugView : public Component {
public:
    Ref<Label> outputText;
    /// The object of the button that shows the view.
    Ref<Object> debugButton;

    void ShowDebugInfo();

protected:
    void Start() override;
};

/// A button's action that logs the access record's picks by category.
class ShowDebugInfo : public Component {
public:
    void ShowDebug();
};

namespace VelmAccessDebug {

/// One information text: the picks grouped by category, the groups in the order in which their category first
/// occurs, each pick on a line.
QString PicksByCategory(const VelmAuthSession::Picks& picks);
void DumpPicksByCategory();

}  // namespace VelmAccessDebug

}  // namespace velmora
