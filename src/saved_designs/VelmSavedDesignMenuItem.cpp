/*
 * Fills one row from a summary, ties its two buttons to the owning menu and fetches its picture in
 * a routine. Bind first takes back what an earlier binding left, so a row can be bound again. The
 * id it stores is what the clicks pass to the menu, and what a finished download is compared with
 * before its picture is shown.
 */
#include "saved_designs/VelmSavedDesignMenuItem.h"

#include "accounts/VelmAuthSession.h"
#include "common/StaticMethods.h"
#include "platform/assets/Texture.h"
#include "platform/net/Redact.h"
#include "platform/scene/Fields.h"
#include "saved_designs/VelmSavedDesignsMenuManager.h"

namespace velmora {

QString VelmSavedDesignMenuItem::FormatDate(const QString& createdAt) {
    if (createdAt.trimmed().isEmpty()) return {};
    QDateTime time = QDateTime::fromString(createdAt.trimmed(), Qt::ISODateWithMs);
    if (!time.isValid()) return createdAt;
    // A text without a zone is parsed as local time. Setting the spec relabels it as UTC without
    // moving the clock, so "2025-03-01T14:05:09" shows as "01.03.2025 - 15:05" on a device at
    // UTC+1. Texts with "Z" or an offset skip this.
    if (time.timeSpec() == Qt::LocalTime) time.setTimeSpec(Qt::UTC);
    return time.toLocalTime().toString("dd.MM.yyyy - HH:mm");
}

void VelmSavedDesignMenuItem::Describe(Fields& fields) {
    fields("saveNameText", saveNameText);
    fields("saveDateText", saveDateText);
    fields("thumbnailImage", thumbnailImage);
    fields("button", button);
    fields("deleteButton", deleteButton);
}

void VelmSavedDesignMenuItem::Awake() { TakeDefaults(); }

// A row bound while its panel is hidden has not woken yet.
void VelmSavedDesignMenuItem::TakeDefaults() {
    // Runs once, from Bind or Awake, whichever comes first. A later run could take a downloaded
    // picture for the default.
    if (std::exchange(_defaultsTaken, true)) return;
    if (!button) button = Owner().Get<Button>();
    if (thumbnailImage) _defaultThumbnail = thumbnailImage->Sprite();
}

void VelmSavedDesignMenuItem::OnDestroy() { ClearThumbnail(); }

void VelmSavedDesignMenuItem::Bind(const VelmSavedGraveSummaryDto& summary, VelmSavedDesignsMenuManager* owner) {
    TakeDefaults();
    _owner = owner;
    ClearThumbnail();
    for (Button* control : {button.Get(), deleteButton.Get()}) {
        if (control) control->onClick.Unsubscribe(*this);
    }
    if (owner) StaticMethods::ResetButtonColor(deleteButton, owner->activeColor);

    _savedGraveId = summary.id;
    if (saveNameText) saveNameText->SetText(summary.name.trimmed().isEmpty() ? kUnnamed : summary.name);
    if (saveDateText) saveDateText->SetText(FormatDate(summary.createdAt));
    if (button) {
        button->onClick.Subscribe(*this, [this] {
            // The id is read at the click, not captured, so it is that of the latest binding.
            if (_owner && !_savedGraveId.isEmpty()) _owner->LoadSavedDesign(_savedGraveId);
        });
    }
    if (deleteButton) {
        deleteButton->onClick.Subscribe(*this, [this] {
            if (!_owner || _savedGraveId.isEmpty()) return;
            _owner->RequestDeleteSavedDesign(_savedGraveId);
            _owner->SetButtonActiveState(deleteButton);
        });
    }
    if (!summary.thumbnailUrl.trimmed().isEmpty())
        _download = StartRoutine(DownloadThumbnail(summary.thumbnailUrl.trimmed(), summary.id));
}

void VelmSavedDesignMenuItem::ClearThumbnail() {
    // Stopped first, so that a running download cannot put its picture over the default.
    _download.Stop();
    if (thumbnailImage) thumbnailImage->SetSprite(_defaultThumbnail);
    _downloadedThumbnail = nullptr;
}

Routine VelmSavedDesignMenuItem::DownloadThumbnail(QString address, QString expectedId) {
    const VelmAuthSession* session = VelmAuthSession::Current();
    const QString token = session ? session->AccessToken() : QString();
    const BackendConfigPtr config = _owner ? _owner->BackendConfiguration() : nullptr;
    // The token goes only to the backend and the origins that its configuration trusts; without one, nowhere.
    const HttpPicture picture = co_await BackendAccessClient::DownloadPicture(config, token, address);
    // The row may have been bound to another design during the wait.
    if (_savedGraveId != expectedId) co_return;
    if (!picture.response.Succeeded() || picture.image.isNull()) {
        // Without an error text the status stands in, so an answer of 200 whose picture is null is
        // logged as "HTTP=200".
        const QString failure = picture.response.error.isEmpty() ? "HTTP=" + QString::number(picture.response.status)
                                                                 : picture.response.error;
        Log::Warning(Redacted(
            "[VelmSavedDesignMenuItem] Thumbnail download failed. URL=" + address + " Error=" + failure, {token}));
        co_return;
    }
    _downloadedThumbnail = Texture::FromImage(picture.image, {.mipmaps = true, .repeat = false});
    if (thumbnailImage) {
        thumbnailImage->SetSprite(_downloadedThumbnail);
        thumbnailImage->SetEnabled(true);
    }
}

}  // namespace velmora
