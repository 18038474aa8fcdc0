#pragma once

#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "saved_designs/document/VelmSavedDesignDocument.h"

namespace velmora {

class VelmSavedDesignsMenuManager;

/// One row of the saved-designs panel: a design's name, the time it was saved and its thumbnail, with the row's
/// button that opens the design and a bin button that asks to delete it. Rows are copies of the panel's template,
/// bound to one summary of the list at a time; the panel owns them and destroys them with each refresh.
///
/// The thumbnail is fetched from the address that the backend gives, with the access token only for the origins
/// that the backend configuration trusts. A picture that comes for a design that the row no longer shows is dropped.
class VelmSavedDesignMenuItem : public Component {
public:
    /// The row's title when the design was saved without a name.
    static inline const QString kUnnamed = QString::fromUtf8("Bez názvu");

    Ref<Label> saveNameText, saveDateText;
    Ref<Image> thumbnailImage;
    /// The button on the row's own object when the scene sets none.
    Ref<Button> button;
    Ref<Button> deleteButton;

    void Bind(const VelmSavedGraveSummaryDto& summary, VelmSavedDesignsMenuManager* owner);
    const QString& SavedGraveId() const { return _savedGraveId; }
    bool IsDownloadingThumbnail() const { return _download.IsRunning(); }

    /// "dd.MM.yyyy - HH:mm" in the device's time zone; a time without a zone is taken as UTC. A text that is no date
    /// and time is shown as it stands.
    static QString FormatDate(const QString& createdAt);

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TakeDefaults();
    void ClearThumbnail();
    Routine DownloadThumbnail(QString address, QString expectedId);

    QString _savedGraveId;
    Ref<VelmSavedDesignsMenuManager> _owner;
    TexturePtr _defaultThumbnail, _downloadedThumbnail;
    RoutineHandle _download;
    bool _defaultsTaken = false;
};

}  // namespace velmora
