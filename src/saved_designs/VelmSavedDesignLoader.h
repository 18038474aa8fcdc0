#pragma once

#include <optional>

#include "accounts/BackendAccessClient.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "saved_designs/document/VelmSavedDesignDocument.h"

namespace velmora {

/// A saved design's document matched against the company's lists: kinds and indexes, -1 where nothing was resolved.
struct ResolvedSavedDesign {
    int graveType = -1, graveIndex = -1, memorialType = -1, memorialIndex = -1;
    bool memorialActive = false, memorialBottomActive = false, hasAlternative = false, memorialAvailable = false;
    int materialMainIndex = -1, materialSecondaryIndex = -1, materialTertiaryIndex = -1, materialTertiary2Index = -1,
        materialQuaternaryIndex = -1, materialQuinaryIndex = -1, materialSenaryIndex = -1, materialSeptenaryIndex = -1,
        materialSeptenary2Index = -1, materialOctonaryIndex = -1;
    int addLeftIndex = -1, addRightIndex = -1, addCenterIndex = -1;
    int graveVariantIndex = 0;
    bool addsActive = false;
    /// -1 where the document names no paving or bench. The paving's list is the one that the grave's model uses.
    int pavingList = -1, pavingIndex = -1, benchIndex = -1;

    /// The fields above by layer and by slot.
    static const PerLayer<int ResolvedSavedDesign::*> kMaterialIndex;
    static const PerAddSlot<int ResolvedSavedDesign::*> kAddIndex;
};

/// Opens a saved design from the menu: fetches its document, matches it against the company's lists, writes it into
/// the static design state and the inscription store, arms the re-rendering of its texts, and loads the 3D scene.
///
/// The whole document is checked before anything is written, so a load that fails leaves the design as it was. One
/// load runs at a time; each one that fails raises exactly one of the two events.
class VelmSavedDesignLoader : public Component {
public:
    CompanyPtr selectedCompany;
    Ref<BackendAccessClient> backendAccessClient;
    /// Opened by the developer control.
    QString debugSavedGraveId;
    bool applyToBuilderAfterResolve = true;
    bool logDebug = true;

    /// Ignored while a load runs.
    void LoadSavedDesignById(QString savedGraveId);
    void DebugLoadHardcodedSavedDesign() { LoadSavedDesignById(debugSavedGraveId); }
    bool IsLoading() const { return _isLoadingSavedDesign; }

    /// A detail record came but its document did not match the catalog.
    Event<> ResolveFailed;
    /// Every other failed load: no session, an empty id, the request, the inscription data, the scene name.
    Event<> LoadFailed;

    /// Matches the document against the company's lists; none when any part of it does not match. Every problem is
    /// logged, not only the first.
    std::optional<ResolvedSavedDesign> ResolveDocument(const VelmSavedDesignDocument* document) const;
    /// Whether the document's inscription data can be restored onto the resolved design, with the reason logged
    /// when not. Nothing is changed.
    bool CanRestoreLettora(const VelmSavedDesignDocument& document, const ResolvedSavedDesign& resolved) const;
    /// Writes the resolved design into Builder, StaticMethods and the grave record.
    void WriteDesignState(const ResolvedSavedDesign& resolved) const;
    /// Replaces the placements, blocks and inscription slots by the document's. Check CanRestoreLettora first.
    void RestoreLettora(const VelmSavedDesignDocument& document, const ResolvedSavedDesign& resolved) const;
    /// Sets the flags by which the 3D scene renders the texts again; answers whether it will.
    bool ArmAutomaticRestore(const VelmSavedDesignDocument& document) const;

private:
    Routine LoadRoutine(QString savedGraveId);
    Task<std::optional<VelmSavedGraveDetailDto>> FetchDetail(QString savedGraveId);
    void Debug(const QString& line) const;

    bool _isLoadingSavedDesign = false;
};

}  // namespace velmora
