#pragma once

#include <QPointer>

#include "inscription/render/LettoraRenderManager.h"

namespace velmora {

/// A developer's aid: writes the layout, as the render camera sees it before the threshold, to "Lettora_Base.png" on
/// the desktop.
class LettoraSaveHelper : public Component {
    Q_OBJECT

public:
    QPointer<LettoraRenderManager> renderManager;

    void SaveToDesktop();
};

}  // namespace velmora
