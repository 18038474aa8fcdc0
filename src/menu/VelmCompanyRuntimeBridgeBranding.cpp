/*
 * Brings the signed-in user's branding into the current company: language, inquiry addresses,
 * colours and the customer logo. ApplyBaseSettings runs these steps in turn from the session's
 * access record and ends by applying the theme. They finish at once except the logo, which a
 * routine downloads while the menu goes on. A missing or unreadable value does not stop the steps
 * after it; the addresses then return to the company's default, while language, colours and logo
 * stay as they were.
 */
#include "accounts/BackendAccessClient.h"
#include "accounts/VelmAuthSession.h"
#include "common/UIAnimations.h"
#include "common/VelmRuntimeMode.h"
#include "menu/Branding.h"
#include "menu/SettingsManager.h"
#include "menu/ThemeManager.h"
#include "menu/VelmCompanyRuntimeBridge.h"
#include "platform/assets/Texture.h"
#include "platform/locale/Localization.h"

namespace velmora {
namespace {

constexpr int kLogoTimeoutMs = 15000;

/// A session whose access record the branding can read, else null.
VelmAuthSession* ReadySession() {
    VelmAuthSession* session = VelmAuthSession::Current();
    return session && session->HasAccessLoaded() ? session : nullptr;
}

}  // namespace

void VelmCompanyRuntimeBridge::Debug(const QString& line) const {
    if (logDebug) Log::Info("[VelmCompanyRuntimeBridge] " + line);
}

void VelmCompanyRuntimeBridge::ApplyBaseSettings(bool applyLogo) {
    if (!_selectedCompany) {
        Log::Warning("[VelmCompanyRuntimeBridge] SelectedCompany missing.");
    } else if (VelmRuntimeMode::IsStandalone()) {
        Debug("Standalone mode. Backend base settings skipped.");
    } else if (!ReadySession()) {
        Debug("Session/access not ready. Base settings skipped.");
    } else {
        // The colours must be in the company before ApplyTheme, which copies them into the
        // buttons. The logo does not hold the theme up, since ApplyLogo only starts its routine.
        ApplyLanguage();
        ApplyEmails();
        ApplyColors();
        if (applyLogo) ApplyLogo();
        ApplyTheme();
        Debug("Base settings applied to company: " + _selectedCompany->CurrentCompany().name);
        return;
    }
    // Reached when the backend settings were skipped; the buttons still take the colours that the
    // company has now.
    ApplyTheme();
}

void VelmCompanyRuntimeBridge::ApplyTheme() {
    if (themeManager) themeManager->ApplyTheme();
}

void VelmCompanyRuntimeBridge::ApplyLanguage() {
    if (!_selectedCompany) {
        Log::Warning("[VelmCompanyRuntimeBridge] SelectedCompany missing. Language was not applied.");
        return;
    }
    if (VelmRuntimeMode::IsStandalone()) return;
    // A reference, so the assignments below change the company itself.
    QString& lang = _selectedCompany->CurrentCompany().lang;
    if (!SettingsManager::UseBackendLanguage()) {
        // A blank choice keeps the company's language, which is then still selected as the locale.
        if (!SettingsManager::SelectedLanguage().trimmed().isEmpty()) lang = SettingsManager::SelectedLanguage();
        ApplyLocalization(lang);
        Debug("Applied user language: " + lang);
        return;
    }
    const VelmAuthSession* session = ReadySession();
    if (!session) {
        Debug("Session/access not ready. Keeping current company language: " + lang);
        return;
    }
    // The country stands in when the record names no language; with language "" and country "CZ"
    // the code is "CZ", which ApplyLocalization turns into "cs".
    const QString code = session->Language().trimmed().isEmpty() ? session->Country() : session->Language();
    if (code.trimmed().isEmpty()) {
        Debug("Backend language/country missing. Keeping current company language: " + lang);
        return;
    }
    // The company keeps the code as it came, even when ApplyLocalization finds no locale for it.
    lang = code;
    ApplyLocalization(lang);
    Debug("Applied backend language: " + lang);
}

void VelmCompanyRuntimeBridge::ApplyLocalization(QString code) {
    code = code.trimmed();
    if (code.isEmpty()) return;
    // "cz" is the country's code, while the Czech language has "cs".
    if (code.compare("cz", Qt::CaseInsensitive) == 0) code = "cs";
    const QString locale = Branding::FindLocaleByCode(code, Localization::kLocales);
    // The locale found counts only if it equals the code, letter case aside. Anything else ends in
    // the warning, and the selected locale stays.
    if (locale.compare(code, Qt::CaseInsensitive) != 0) {
        Log::Warning("[VelmCompanyRuntimeBridge] Locale not found: " + code);
        return;
    }
    if (Localization::SelectedLocale() != locale) Localization::SelectLocale(locale);
    Debug("Localization applied: " + locale);
}

void VelmCompanyRuntimeBridge::ApplyEmails() {
    const VelmAuthSession* session = ReadySession();
    if (!_selectedCompany || !session) return;
    CompanyScriptableObject& company = _selectedCompany->CurrentCompany();
    const std::optional<QStringList>& emails = session->ConfigEmails();
    if (!emails || emails->isEmpty()) {
        Debug("No config emails.");
        // Unlike the colours, the addresses do not stay as they are: without configured ones,
        // those set earlier give way to the default.
        company.Email = company.DefaultEmail;
        return;
    }
    company.Email = *emails;
    Debug("Applied emails count=" + QString::number(company.Email.size()));
}

void VelmCompanyRuntimeBridge::ApplyColors() {
    const VelmAuthSession* session = ReadySession();
    if (!_selectedCompany || !session) return;
    const QString text = session->ConfigColorPalette();
    if (text.isEmpty()) {
        Debug("No config color palette.");
        return;
    }
    // Both colours are taken from one parsed palette or neither is, so a bad text cannot leave a
    // half-changed pair.
    const std::optional<Branding::Palette> palette = Branding::TryParseColorPalette(text);
    if (!palette) {
        Log::Warning("[VelmCompanyRuntimeBridge] Invalid color palette: " + text);
        return;
    }
    CompanyScriptableObject& company = _selectedCompany->CurrentCompany();
    company.ColorMain = palette->main;
    company.ColorSecondary = palette->secondary;
    Debug("Applied colors: Main=" + Branding::ToHex(palette->main) +
          " Secondary=" + Branding::ToHex(palette->secondary));
}

void VelmCompanyRuntimeBridge::ApplyLogo() {
    const VelmAuthSession* session = ReadySession();
    if (!_selectedCompany || !session) return;
    if (session->CustomImageUrl().isEmpty()) {
        Debug("No backend logo to load. Keeping current/default logo.");
        return;
    }
    // An earlier download is stopped first, so that it cannot finish late and cover the newer
    // logo.
    logoRoutine_.Stop();
    logoRoutine_ = StartRoutine(LoadLogo(session->CustomImageUrl()));
}

// The path is taken by value because the routine runs on after its caller has returned and needs
// its own copy.
Routine VelmCompanyRuntimeBridge::LoadLogo(QString path) {
    if (!backendLogoRawImage) co_return;
    // Kept for the failure branches below, which show it again.
    const TexturePtr previous = backendLogoRawImage->Sprite();
    const VelmAuthSession* session = VelmAuthSession::Current();
    if (!session || session->AccessToken().isEmpty()) {
        Log::Warning("[VelmCompanyRuntimeBridge] Cannot load backend logo. Missing session/access token.");
        co_return;
    }
    if (!backendConfig || backendConfig->apiBaseUrl().isEmpty()) {
        Log::Warning("[VelmCompanyRuntimeBridge] Cannot load backend logo. BackendConfig missing.");
        co_return;
    }
    const QString address = Branding::BuildUrl(backendConfig->apiBaseUrl(), path);
    // Hidden while the download runs. After the wait each branch goes through ShowLogo, which
    // enables the image again if it gets a logo with a size.
    backendLogoRawImage->SetEnabled(false);
    Debug("Loading backend logo: " + address);
    // The token goes only to the backend and the origins that its configuration trusts; a logo elsewhere is still
    // fetched, without it.
    const HttpPicture picture =
        co_await BackendAccessClient::DownloadPicture(backendConfig, session->AccessToken(), address, kLogoTimeoutMs);
    if (!picture.response.Succeeded()) {
        Log::Warning("[VelmCompanyRuntimeBridge] Backend logo load failed. Using current/default logo. HTTP=" +
                     QString::number(picture.response.status) + " Error=" + picture.response.error);
        ShowLogo(previous);
    } else if (picture.image.isNull()) {
        Log::Warning("[VelmCompanyRuntimeBridge] Backend logo texture is null. Using current/default logo.");
        ShowLogo(previous);
    } else {
        ShowLogo(Texture::FromImage(picture.image, {}));
    }
}

void VelmCompanyRuntimeBridge::ShowLogo(const TexturePtr& logo) {
    if (!backendLogoRawImage || !logo) return;
    const QSize size = logo->Pixels().size();
    // An empty size would also make the height below a zero divisor.
    if (size.isEmpty()) return;
    backendLogoRawImage->SetSprite(logo);
    // The height is fixed and the width follows the aspect: a 400x200 logo at a maximum height of
    // 225 becomes 450x225.
    backendLogoSize_ = {backendLogoMaxHeight * size.width() / size.height(), backendLogoMaxHeight};
    // Made transparent before it is enabled, so the logo does not flash up at full strength ahead
    // of the fade.
    backendLogoRawImage->SetAlpha(0);
    backendLogoRawImage->SetEnabled(true);
    UIAnimations::Fade(backendLogoRawImage, backendLogoFadeDuration, 1).SetEase(QEasingCurve::OutQuad);
    Debug(QString("Backend logo applied: %1x%2 UI size=%3x%4")
              .arg(size.width())
              .arg(size.height())
              .arg(backendLogoSize_.width())
              .arg(backendLogoSize_.height()));
}

}  // namespace velmora
