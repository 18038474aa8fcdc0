#pragma once

#include "capture/MailSender.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "inscription/state/LettoraIds.h"
#include "platform/ui/Graphics.h"

namespace velmora {

class LettoraRenderManager;
class LettoraSnapShotManager;

/// Renders a loaded saved design's inscription texts again, behind an overlay that counts them, and goes back to the
/// 3D scene. A component of the inscription editor scene; it acts once per scene load, and only while
/// LettoraCache::restoreSavedDesignLettora is set, which it clears however the run ends.
///
/// A saved design brings its texts back as field snapshots only. Each block with snapshots is loaded into the
/// editor, laid out, rendered and stored with its maps, one after the other. A failure leaves the blocks rendered so
/// far with their maps and the rest without.
class VelmLettoraAutomaticRestoreRunner : public Component {
public:
    /// The four text pins, then the three texts that can stand in place of the ornaments.
    static inline const QStringList& RestoreBlockIds = LettoraIds::AllSupportedTextSlots;

    CompanyPtr selectedCompany;
    Ref<LettoraSnapShotManager> snapshotManager;
    Ref<LettoraRenderManager> renderManager;
    /// Covers the editor while the texts are rendered.
    Ref<Object> overlayObject;
    Ref<Label> progressText;
    LocalizedText Lettora_Preparing_Text, Lettora_Restored_Text;
    bool logDebug = true;

    /// The ids of RestoreBlockIds, in order, whose block exists with at least one snapshot.
    static QStringList BlocksToRestore(const CompanyLettoraDescriptionSO& catalog);
    bool IsRunning() const { return _isRunning; }

protected:
    void Start() override;

private:
    Routine Run();
    /// The reason why the block could not be restored; empty when it was.
    Task<QString> RestoreBlock(SelectedCompanyScriptableObject::LettoraPtr catalog, QString blockId);
    Routine Finish();
    Routine Abandon(QString reason);
    Routine ReturnTo3D();
    void ShowOverlay();
    void ShowProgress(const QString& text);
    static void ClearFlags();
    void Debug(const QString& line) const;

    bool _isRunning = false;
};

}  // namespace velmora
