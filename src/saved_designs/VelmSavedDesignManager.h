#pragma once

#include <optional>

#include "accounts/BackendAccessClient.h"
#include "capture/ScreenshotCapturer.h"
#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "saved_designs/SavedDesignMessages.h"
#include "saved_designs/document/VelmSavedDesignDocument.h"

namespace velmora {

/// The Save button of the 3D screen: turns the design that the scene shows into a saved-design document, uploads it
/// with a thumbnail for the signed-in user and tells the outcome in a message overlay. One save runs at a time, its
/// result message included. An expired token is renewed once; a gateway failure is judged by looking at the newest
/// saved design, never by uploading again.
class VelmSavedDesignManager : public Component {
public:
    static inline const QString& MessagesTable = SavedDesignMessages::kTable;
    static inline const QString SavingKey = "SavedDesigns_Save_Saving";
    static inline const QString RefreshingLoginKey = "SavedDesigns_Save_RefreshingLogin";
    static inline const QString SuccessKey = "SavedDesigns_Save_Success";
    static inline const QString ErrorKey = "SavedDesigns_Save_Error";
    static inline const QString WithoutThumbnailKey = "SavedDesigns_Save_WithoutThumbnail";
    static inline const QString DebugFileName = "SavedDesign_Debug.json";

    /// Without it designs are saved without thumbnail.
    Ref<ScreenshotCapturer> screenshotCapturer;
    int thumbnailCameraIndex = 0;
    int thumbnailWidth = 768, thumbnailHeight = 512;
    CompanyPtr selectedCompany;
    Ref<BackendAccessClient> backendAccessClient;
    Ref<Label> systemMessages;
    /// Hidden when the scene starts.
    Ref<Object> systemOverlay;
    /// In real seconds.
    float resultMessageDuration = 1.5f;
    /// Logs the document and writes its copy into the data folder; it holds a family's names and dates.
    bool logDebug = true;

    /// Bound to the Save button; ignored while a save runs.
    void SaveCurrentDesign();
    /// Shows the key's text for resultMessageDuration, then hides the overlay.
    void ShowKeyMessage(QString key);
    bool IsSaving() const { return _isSaving; }
    /// The key of the last save's result, empty before the first.
    const QString& LastResultKey() const { return lastResultKey_; }

    /// The design of the scene as a document; none without a company.
    std::optional<VelmSavedDesignDocument> BuildDocument() const;
    /// "grave – memorial", either alone, or empty.
    QString BuildOptionalName() const;

    /// The test for a failure of the gateway in front of the backend: "HTTP=502", "HTTP 502" or "502 Bad Gateway",
    /// without regard to case.
    static bool IsGatewayFailure(const QString& error);

protected:
    void Start() override;

private:
    Routine SaveRoutine();
    /// The result key of an upload.
    Task<QString> Upload(QByteArray json, QString savedUtc, QByteArray thumbnail);
    /// Whether the newest saved design is this document, after a gateway failure left it unknown.
    Task<bool> NewestSavedIs(QString savedUtc);
    Task<QByteArray> CaptureThumbnail();
    void WriteDebugCopy(const QByteArray& json) const;
    Routine ShowMessage(QString key);
    Routine ShowResult(QString key);

    std::optional<VelmLettoraSaveData> BuildLettora() const;

    bool _isSaving = false;
    QString optionalSaveName;
    QString lastResultKey_;
};

}  // namespace velmora
