#pragma once

#include "accounts/BackendAccessClient.h"

namespace velmora {

/// Developer controls of the menu that log the backend's raw answers for the saved designs: the list, and the detail
/// of one design. Nothing is parsed or changed; secrets in the answers are masked in the log.
class VelmSavedDesignDebug : public Component {
public:
    Ref<BackendAccessClient> backendAccessClient;
    QString debugSavedGraveId;

    void DebugGetSavedGraves();
    void DebugGetSavedGraveDetail();

private:
    Routine LogList();
    Routine LogDetail(QString savedGraveId);
    /// The session's token; empty, with the reason logged, when the request cannot be made.
    QString Token() const;
};

}  // namespace velmora
