#pragma once

#include "catalog/SelectedCompanyScriptableObject.h"
#include "inscription/editor/LettoraSnapshots.h"
#include "platform/scene/Object.h"

namespace velmora {

/// Moves the inscription of the edited pin between its block of the catalog and the column of field objects: it loads
/// the active block when it wakes, and stores the column back when the user confirms. A component of the editor scene,
/// which must wake after the controller.
///
/// The fields are made from the catalog's three snapshot templates; without them, from the editor's own.
class LettoraSnapShotManager : public Component {
    Q_OBJECT

public:
    CompanyPtr _selectedCompany;
    /// The column whose direct children are the top-level fields.
    Ref<Object> snapshotParent;
    /// Developer mode: the block "lettora-default" is used, and the two buttons are shown.
    bool createDefaultBlockIfMissing = false;
    Ref<Object> buttonLoad, buttonSave;

    void OnButtonLoadSnapshot();
    void OnButtonSaveSnapshot() { SaveSnapShot(); }
    /// Stores the column into the active block, with the maps just rendered; an empty column clears them.
    void SaveSnapShot();
    const LettoraFieldTemplates& Templates();

protected:
    void Awake() override;

private:
    CompanyLettoraDescriptionSO* Catalog() const;
    void RecalculateWhenReady();

    std::optional<LettoraFieldTemplates> templates_;
};

}  // namespace velmora
