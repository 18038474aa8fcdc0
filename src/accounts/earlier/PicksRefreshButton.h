#pragma once

#include "accounts/BackendConfig.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace velmora {

/// The earlier button that loads the access record again into the current AuthSession; without one it says so.
class PicksRefreshButton : public Component {
public:
    BackendConfigPtr config;
    Ref<Button> refreshButton;
    Ref<Label> statusText;

    void OnRefresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine Refresh();
    void Show(const QString& text);
};

}  // namespace velmora
