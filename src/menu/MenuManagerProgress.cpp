/*
 * Shows catalog progress and short messages in the user's language. Progress events from the
 * bridge, and the failed stage raised by the start-up sequence, go through one handler that keeps
 * the translated texts of the current stage and rebuilds only the numbers.
 * PrepareCatalogProgressLocalization must find the table first, or the English fallbacks are used.
 * Messages run in a routine of their own that a newer message replaces.
 */
#include "menu/MenuManager.h"
#include "platform/locale/Localization.h"

namespace velmora {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

}  // namespace

QString MenuManager::StageKey(Stage stage, bool partial) {
    // Only a completed stage has a separate partial text; other stages use the same key whether
    // partial or not.
    if (stage == Stage::Complete && partial) return "CatalogSync_Partial";
    return "CatalogSync_" + VelmCompanyRuntimeBridge::StageName(stage);
}

QString MenuManager::StageFallback(Stage stage, bool partial) {
    // Without a default case, a compiler can warn when a new stage has no text here.
    switch (stage) {
        case Stage::Checking: return "Checking catalog...";
        case Stage::Downloading: return "Downloading catalog...";
        case Stage::Loading: return "Preparing catalog...";
        case Stage::Preparing: return "Applying catalog...";
        case Stage::Complete: return partial ? "Catalog partially ready" : "Catalog ready";
        case Stage::Failed: return "Catalog unavailable";
        case Stage::LettoraChecking: return "Checking Lettora...";
        case Stage::LettoraDownloading: return "Downloading Lettora...";
        case Stage::LettoraLoading: return "Loading Lettora...";
        case Stage::LettoraComplete: return "Lettora ready";
        case Stage::LettoraFailed: return "Lettora unavailable";
    }
    return {};
}

void MenuManager::HandleCatalogSyncProgress(const ProgressInfo& info) {
    if (catalogProgressRoot) catalogProgressRoot->SetActive(true);
    if (catalogProgressFill) catalogProgressFill->SetValue(info.Progress, Notify::No);

    // Texts are looked up only when the stage or its partial flag changes, so the many events of
    // one download do not repeat the lookup or its warning.
    if (!_hasCatalogProgressStage || info.Stage != _catalogProgressStage || info.Partial != _catalogProgressPartial) {
        _hasCatalogProgressStage = true;
        _catalogProgressStage = info.Stage;
        _catalogProgressPartial = info.Partial;
        _catalogProgressStageTitle =
            GetCatalogProgressTranslation(StageKey(info.Stage, info.Partial), StageFallback(info.Stage, info.Partial));
        // Only these two stages show the word, so the others do not look it up.
        if (info.Stage == Stage::Loading || info.Stage == Stage::Complete)
            _catalogProgressProducts = GetCatalogProgressTranslation("CatalogSync_Products", "products");
        if (info.Stage == Stage::Failed)
            _catalogProgressFailedDetails =
                GetCatalogProgressTranslation("CatalogSync_FailedDetails", "Keeping last valid catalog");
        if (info.Stage == Stage::LettoraFailed)
            _catalogProgressFailedDetails =
                GetCatalogProgressTranslation("CatalogSync_LettoraFailedDetails", "Use Sync to retry");
    }

    QString details;
    switch (info.Stage) {
        case Stage::Loading:
        case Stage::Complete:
            // Three of twelve items read "3 / 12 products" with the English fallback.
            details = QString("%1 / %2 %3").arg(info.Completed).arg(info.Total).arg(_catalogProgressProducts);
            break;
        case Stage::Downloading:
        case Stage::LettoraDownloading:
            // 1572864 of 5242880 bytes read "1.5 / 5.0 MiB".
            details = QString("%1 / %2 MiB")
                          .arg(static_cast<double>(info.DownloadedBytes) / kMiB, 0, 'f', 1)
                          .arg(static_cast<double>(info.TotalBytes) / kMiB, 0, 'f', 1);
            break;
        case Stage::Failed:
        case Stage::LettoraFailed: details = _catalogProgressFailedDetails; break;
        // The remaining stages have no details, and the empty text clears what the previous stage
        // left in the label.
        default: break;
    }
    if (catalogProgressTitle) catalogProgressTitle->SetText(_catalogProgressStageTitle);
    if (catalogProgressDetails) catalogProgressDetails->SetText(details);
}

QString MenuManager::GetCatalogProgressTranslation(const QString& key, const QString& fallback) const {
    // Without the table no lookup is made, and each request ends in the warning and the fallback.
    // A blank translation counts as missing too.
    QString text = _catalogProgressTableLoaded ? Localization::Lookup(MessagesTable, key) : QString();
    if (!text.trimmed().isEmpty()) return text;
    Log::Warning("[CatalogLocalization] Missing key '" + key + "' in 'User_Messages' for locale '" +
                 Localization::SelectedLocale() + "'. Using English fallback.");
    return fallback;
}

void MenuManager::PrepareCatalogProgressLocalization() {
    const QString code = Localization::SelectedLocale();
    Log::Info("[CatalogLocalization] Selected locale after ApplyBaseSettings: " + code);
    // The tables are compiled into the app; a language without this one shows the English fallbacks.
    const QString checking = Localization::Lookup(MessagesTable, "CatalogSync_Checking");
    // One key stands for the whole table: if it is found, the other keys are looked up one by one,
    // each with its own fallback.
    _catalogProgressTableLoaded = !checking.isEmpty();
    // Forgetting the stage makes the next event fetch its texts again, even for the same stage, so
    // they follow the locale selected now.
    _hasCatalogProgressStage = false;
    if (!_catalogProgressTableLoaded) {
        Log::Warning("[CatalogLocalization] Could not load String Table 'User_Messages' for locale '" + code +
                     "'. English fallback will be used.");
        return;
    }
    Log::Info("[CatalogLocalization] Loaded 'User_Messages' for '" + code + "'. CatalogSync_Checking='" + checking +
              "'");
}

// Runs at both ends of the start-up sequence, so a run neither begins with nor leaves behind old
// progress. The hidden root comes back with the next event.
void MenuManager::ResetProgressDisplay() {
    if (catalogProgressFill) catalogProgressFill->SetValue(0, Notify::No);
    if (catalogProgressTitle) catalogProgressTitle->SetText({});
    if (catalogProgressDetails) catalogProgressDetails->SetText({});
    if (catalogProgressRoot) catalogProgressRoot->SetActive(false);
    _hasCatalogProgressStage = false;
}

void MenuManager::ShowMessageLocalized(const QString& key) {
    // The earlier routine has to stop, or its timer would hide the new message early: a second
    // refusal after 4 of 5 seconds would show for one second.
    messageRoutine_.Stop();
    messageRoutine_ = StartRoutine(ShowMessageLocalizedRoutine(key));
}

// The key is taken by value so that it stays valid inside the routine, whatever happens to the
// caller's string.
Routine MenuManager::ShowMessageLocalizedRoutine(QString key) {
    if (key.trimmed().isEmpty()) co_return;
    const QString text = Localization::Lookup(MessagesTable, key);
    if (text.trimmed().isEmpty()) {
        Log::Warning("[MenuManager] Localization key not found: User_Messages/" + key);
        // A missing translation shows the key itself, and no timer follows, so it stays until
        // something else changes the message.
        ShowMessage(key, true);
        co_return;
    }
    ShowMessage(text, true);
    // Waits in real seconds, for as long as a failed stage is held.
    co_await RealSeconds(errorMessageHoldSeconds);
    ShowMessage({}, false);
}

void MenuManager::ShowMessage(const QString& text, bool shown) {
    if (!messageText) return;
    // Hiding leaves the old text in the label; the next message overwrites it before the label is
    // shown.
    if (shown) messageText->SetText(text);
    messageText->Owner().SetActive(shown);
    // The parent is the visible panel, so it has to switch together with the label.
    if (Object* panel = messageText->Owner().Parent()) panel->SetActive(shown);
}

}  // namespace velmora
