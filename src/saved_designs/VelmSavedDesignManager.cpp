/*
 * Carries a press of the Save button through to a result message. SaveRoutine builds the document,
 * turns it into JSON, takes the thumbnail, uploads both and shows the key that Upload returns,
 * while the busy flag keeps a second save out. Upload sorts the answers: a gateway failure leads
 * to a look at the newest saved design, any other error is final. The document's savedUtc links
 * the two steps, since it is what NewestSavedIs recognises the design by.
 */
#include "saved_designs/VelmSavedDesignManager.h"

#include <QDir>
#include <QSaveFile>

#include "platform/device/Device.h"
#include "platform/scene/Object.h"
#include "saved_designs/RenewedRequest.h"
#include "saved_designs/SavedDesignMessages.h"

namespace velmora {
namespace {

const QString kPrefix = "[VelmSavedDesignManager] ";

void Error(const QString& line) { Log::Error(kPrefix + line); }
void Warning(const QString& line) { Log::Warning(kPrefix + line); }
void Info(const QString& line) { Log::Info(kPrefix + line); }

/// The newest of the list by its creation time; the first of equals, and the first of all when no time reads.
const VelmSavedGraveSummaryDto* Newest(const std::vector<VelmSavedGraveSummaryDto>& items) {
    const VelmSavedGraveSummaryDto* newest = nullptr;
    QDateTime newestTime;
    for (const VelmSavedGraveSummaryDto& item : items) {
        // Text that is no ISO date gives an invalid time, which the comparison below has to allow
        // for.
        const QDateTime time = QDateTime::fromString(item.createdAt, Qt::ISODateWithMs);
        // The first item is always taken; after that a readable time beats an unreadable one, and
        // only a later time beats a readable one. For the times unreadable, 10:00, 10:00 and 09:00
        // the second item wins.
        if (!newest || (time.isValid() && (!newestTime.isValid() || time > newestTime))) {
            newest = &item;
            newestTime = time;
        }
    }
    return newest;
}

}  // namespace

// Only the wording of the error is examined, so a message such as "code 502" does not match.
// Upload relies on this to tell an unknown outcome from a definite failure.
bool VelmSavedDesignManager::IsGatewayFailure(const QString& error) {
    return error.contains("HTTP=502", Qt::CaseInsensitive) || error.contains("HTTP 502", Qt::CaseInsensitive) ||
           error.contains("502 Bad Gateway", Qt::CaseInsensitive);
}

void VelmSavedDesignManager::Start() {
    if (systemOverlay) systemOverlay->SetActive(false);
}

void VelmSavedDesignManager::SaveCurrentDesign() {
    if (_isSaving) return;
    // Set at once, so that a second press in the same frame is ignored too.
    _isSaving = true;
    StartRoutine(SaveRoutine());
    EventSystem::SetSelected(nullptr);
}

// Runs beside any save: it neither tests _isSaving nor changes the last result key.
void VelmSavedDesignManager::ShowKeyMessage(QString key) { StartRoutine(ShowResult(std::move(key))); }

Routine VelmSavedDesignManager::SaveRoutine() {
    // Ties the flag to this coroutine's lifetime, so that the refusals below need not reset it
    // themselves.
    const BusyScope saving(_isSaving);
    // Starting with the error key lets each refusal below just log its reason; only an upload
    // replaces the key.
    QString result = ErrorKey;
    const std::optional<VelmSavedDesignDocument> document = BuildDocument();
    const VelmAuthSession* session = VelmAuthSession::Current();
    if (!document) {
        Warning("Save cancelled. Document is null.");
    } else if (!document->grave) {
        // A document without a grave could never be opened again.
        Error("Save cancelled. The design has no grave.");
    } else if (!session || session->AccessToken().isEmpty()) {
        Error("Save failed. Missing VelmAuthSession/access token.");
    } else if (!backendAccessClient) {
        Error("Save failed. BackendAccessClient missing.");
    } else {
        // The JSON is written before the first wait, so changes to the scene during the capture or
        // the upload do not reach the saved document.
        const QByteArray json = WriteJson(*document, true);
        if (logDebug) {
            Info("Saved design JSON:\n" + QString::fromUtf8(json));
            WriteDebugCopy(json);
        }
        // The picture is taken before the saving message goes up; in the reverse order the overlay
        // would be showing during the capture.
        const QByteArray thumbnail = co_await CaptureThumbnail();
        co_await ShowMessage(SavingKey);
        result = co_await Upload(json, document->savedUtc, thumbnail);
    }
    // Set before the message is shown, so the key can be read while the overlay is still up.
    lastResultKey_ = result;
    co_await ShowResult(result);
}

Task<QByteArray> VelmSavedDesignManager::CaptureThumbnail() {
    if (!screenshotCapturer) {
        Warning("ScreenshotCapturer missing. Design will be saved without thumbnail.");
        co_return QByteArray();
    }
    // The callback below fills this local by reference, so it has to run before the wait ends.
    // Bytes that stay empty make Upload report a save without thumbnail.
    QByteArray jpeg;
    // The capturer hands the picture over; only its bytes are kept. A render that fails never answers, and the
    // design then goes without thumbnail.
    co_await screenshotCapturer->CaptureSaveThumbnail(thumbnailCameraIndex, thumbnailWidth, thumbnailHeight,
                                                      [&jpeg](QImage, QByteArray bytes) { jpeg = std::move(bytes); });
    co_return jpeg;
}

// The arguments are taken by value, so the coroutine's own frame keeps them through its waits.
Task<QString> VelmSavedDesignManager::Upload(QByteArray json, QString savedUtc, QByteArray thumbnail) {
    optionalSaveName = BuildOptionalName();
    const Ref<VelmSavedDesignManager> self(this);
    // This may run twice, with the old and with the renewed token, so it keeps its own copies of
    // the data and does not move them away. The component may be gone by then, hence the test of
    // self.
    const auto send = [json, thumbnail, self](const BackendAccessClient& client, QString token) {
        return client.SaveDesign(std::move(token), json, self ? self->optionalSaveName : QString(), thumbnail);
    };
    const auto answer = co_await SendRenewingOnce<BackendAnswer<BackendAccessClient::SavedGraveSummary>>(
        backendAccessClient, send,
        {.prefix = kPrefix,
         .expired = "Access token expired. Refreshing authentication...",
         .refreshFailed = "Save failed. Token refresh failed: ",
         .refreshed = "Authentication refreshed. Retrying save...",
         .unanswered = "Save request ended without callback.",
         .retryUnanswered = "Save retry ended without callback.",
         .beforeRenewal = [self] { return self->ShowMessage(RefreshingLoginKey); },
         .beforeRetry = [self] { return self->ShowMessage(SavingKey); }});
    if (!answer) co_return ErrorKey;

    // Must come before the general error test, which would report every 502 as a failed save.
    if (IsGatewayFailure(answer->error)) {
        // The gateway may have answered after the backend stored the design, or without ever reaching it.
        Info("Backend returned 502. Looking whether the design was saved: " + answer->error);
        if (co_await NewestSavedIs(savedUtc)) {
            Warning("Backend returned 502. Design may have been saved without thumbnail: " + answer->error);
            // After a 502 nothing tells whether the thumbnail arrived, so this key is returned
            // even if one was sent.
            co_return WithoutThumbnailKey;
        }
        Error("Save failed. The design is not among the saved designs after: " + answer->error);
        co_return ErrorKey;
    }
    if (!answer->error.isEmpty()) {
        Error("Save failed: " + answer->error);
        co_return ErrorKey;
    }
    if (const auto& summary = answer->record) {
        Info(QString("Save complete. id=%1 name=%2 parts=%3")
                 .arg(summary->id, summary->name, ToText(summary->partsCount)));
    } else {
        Info("Save complete.");
    }
    // A design sent with empty picture bytes is stored too, but the user is told that the
    // thumbnail is missing.
    co_return thumbnail.isEmpty() ? WithoutThumbnailKey : SuccessKey;
}

// Asks for the list, then for the details of its newest entry, and compares savedUtc exactly. Any
// failure on the way counts as "not saved", so the user sees an error and not an unproven success.
Task<bool> VelmSavedDesignManager::NewestSavedIs(QString savedUtc) {
    const Ref<BackendAccessClient> client = backendAccessClient;
    const VelmAuthSession* session = VelmAuthSession::Current();
    if (!client || !session) co_return false;
    // Token and id are copied, so that the second request depends neither on the session nor on
    // the list.
    const QString token = session->AccessToken();
    const auto list = co_await client->GetSavedGraves(token);
    const VelmSavedGraveSummaryDto* newest = list.record ? Newest(list.record->items) : nullptr;
    if (!list.error.isEmpty() || !newest) co_return false;
    const QString id = newest->id;
    // The client may have gone during the first request, so it is tested again.
    if (!client) co_return false;
    const auto detail = co_await client->GetSavedGraveDetail(token, id);
    co_return detail.error.isEmpty() &&
        detail.record&& detail.record->design&& detail.record->design->savedUtc == savedUtc;
}

void VelmSavedDesignManager::WriteDebugCopy(const QByteArray& json) const {
    const QString path = QDir(Device::DataFolder()).filePath(DebugFileName);
    // QSaveFile replaces the target only on commit, so a failed write leaves the earlier copy as
    // it was.
    QSaveFile file(path);
    // The copy is for developers only: a save never depends on it.
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit()) {
        Warning("Could not write the debug copy " + path + ": " + file.errorString());
        return;
    }
    Info("Full JSON saved to:\n" + path);
}

Routine VelmSavedDesignManager::ShowMessage(QString key) {
    // A blank key leaves the overlay and its text as they are. A message shown here stays up until
    // ShowResult hides it.
    if (key.trimmed().isEmpty()) co_return;
    const QString text = SavedDesignMessages::Text(key, kPrefix);
    if (systemMessages) systemMessages->SetText(text);
    if (systemOverlay) systemOverlay->SetActive(true);
}

Routine VelmSavedDesignManager::ShowResult(QString key) {
    co_await ShowMessage(key);
    co_await RealSeconds(resultMessageDuration);
    if (systemOverlay) systemOverlay->SetActive(false);
}

}  // namespace velmora
