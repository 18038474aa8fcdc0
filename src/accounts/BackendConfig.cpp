/*
 * Reads the backend settings of a company folder and derives from them the addresses that requests
 * use. LoadBackendConfig starts with the built-in defaults and lets ReadValue overwrite them from
 * the file. The derived addresses are not cached: ContentAddress and TokenOrigins both ask
 * apiBaseUrl on each call, so a channel or server changed by UseServer counts from the next call
 * on.
 */
#include "accounts/BackendConfig.h"

#include <QFileInfo>
#include <QUrl>

#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentReader.h"
#include "platform/device/Preferences.h"
#include "platform/net/Http.h"

namespace velmora {
namespace {

constexpr auto kFile = "backend.json";

}  // namespace

QString BackendConfig::apiBaseUrl() const {
    return backendChannel == BackendChannel::Production ? productionBaseUrl : developmentBaseUrl;
}

QString BackendConfig::ContentAddress() const {
    const QString base = apiBaseUrl().trimmed();
    // Resolving a relative path drops whatever follows the last "/" of the base, hence the added
    // one. A base path "/v1" with "content/" gives "/v1/content/"; without the slash it would give
    // "/content/". A contentUrl that starts with "/", as the default does, replaces the base's
    // path altogether.
    return QUrl(base.endsWith('/') ? base : base + '/').resolved(QUrl(contentUrl.trimmed())).toString();
}

QStringList BackendConfig::TokenOrigins() const {
    QStringList origins;
    for (const QString& address : QStringList{apiBaseUrl()} + tokenOrigins) {
        const QString origin = Http::Origin(QUrl(address.trimmed()));
        // The backend's own origin comes first. An address that yields no origin is dropped, and
        // two addresses with the same origin give one entry.
        if (!origin.isEmpty() && !origins.contains(origin)) origins.append(origin);
    }
    return origins;
}

void BackendConfig::UseServer(const QString& baseUrl) {
    productionBaseUrl = baseUrl;
    backendChannel = BackendChannel::Production;
}

BackendConfig::BackendChannel BackendConfig::StoredChannel(BackendChannel fallback) {
    return static_cast<BackendChannel>(Preferences::GetInt(BackendChannelKey, static_cast<int>(fallback)));
}

QString BackendConfig::ChannelName(BackendChannel channel) {
    switch (channel) {
        case BackendChannel::Development: return "Development";
        case BackendChannel::Production: return "Production";
    }
    return QString::number(static_cast<int>(channel));
}

void ReadValue(const ContentReader& reader, BackendConfig& config) {
    // An absent key leaves the channel that config already has.
    if (const ContentReader channel = reader["backendChannel"]; channel.Exists()) {
        const QString name = channel.As<QString>();
        if (name == "Development") {
            config.backendChannel = BackendConfig::BackendChannel::Development;
        } else if (name == "Production") {
            config.backendChannel = BackendConfig::BackendChannel::Production;
        } else {
            channel.Fail("expected \"Development\" or \"Production\"");
        }
    }
    reader.Read("developmentBaseUrl", config.developmentBaseUrl);
    reader.Read("productionBaseUrl", config.productionBaseUrl);
    reader.Read("contentUrl", config.contentUrl);
    reader.Read("googleWebClientId", config.googleWebClientId);
    reader.Read("googleIOSClientId", config.googleIOSClientId);
    reader.Read("appleStartEndpoint", config.appleStartEndpoint);
    reader.Read("appleExchangeEndpoint", config.appleExchangeEndpoint);
    reader.Read("mobileAuthCallbackScheme", config.mobileAuthCallbackScheme);
    reader.Read("mobileAuthCallbackHost", config.mobileAuthCallbackHost);
    reader.Read("sceneToLoad", config.sceneToLoad);
    reader.Read("loopbackPort", config.loopbackPort);
    reader.Read("tokenOrigins", config.tokenOrigins);
}

BackendConfigPtr LoadBackendConfig(const QString& companyFolder) {
    auto config = std::make_shared<BackendConfig>();
    // A missing file is no error and returns before a library is opened on the folder.
    if (!QFileInfo(companyFolder + '/' + kFile).isFile()) return config;
    AssetLibrary folder(companyFolder, {});
    ReadValue(folder.ReadJson(kFile), *config);
    return config;
}

}  // namespace velmora
