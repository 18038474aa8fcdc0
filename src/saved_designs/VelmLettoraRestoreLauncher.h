#pragma once

#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/scene/Component.h"

namespace velmora {

/// Takes a loaded saved design's inscription texts to the editor scene, which renders them again. A component of the
/// 3D scene; it acts once per scene load, and only while the loader's flag LettoraCache::restoreSavedDesignLettora is
/// set. Once the builder has built the design it makes the first text block with snapshots the edited one and
/// switches scenes; when it cannot, it clears the flag and the design stays as it is, its texts unrendered.
///
/// Every text block counts, the three that stand in place of ornaments too, so that a design whose only texts are
/// those comes back with them.
class VelmLettoraRestoreLauncher : public Component {
public:
    CompanyPtr selectedCompany;
    bool logDebug = true;

protected:
    void Start() override;

private:
    Routine Launch();
    void Cancel();

    bool _launchStarted = false;
};

}  // namespace velmora
