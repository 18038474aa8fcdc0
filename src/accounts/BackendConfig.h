#pragma once

#include <memory>

#include <QString>
#include <QStringList>

namespace velmora {

class ContentReader;

/// Where the maker's backend is and how its sign-ins end: an asset of the company folder, shared by every component
/// that talks to the backend. The login screen writes the chosen channel into it; nothing else changes it.
struct BackendConfig {
    enum class BackendChannel : int { Development = 0, Production = 1 };
    /// The preferences entry that keeps the developer's choice of channel, as its number.
    static constexpr auto BackendChannelKey = "Velmora_BackendChannel";

    BackendChannel backendChannel = BackendChannel::Development;
    QString developmentBaseUrl = "http://127.0.0.1:8470";
    QString productionBaseUrl;
    /// Handed to the Google sign-in.
    QString googleWebClientId;
    QString googleIOSClientId;
    QString appleStartEndpoint = "/auth/apple/start";
    QString appleExchangeEndpoint = "/auth/apple/exchange";
    /// The deep link that ends a sign-in in the browser: scheme://host?code=….
    QString mobileAuthCallbackScheme = "entitlements";
    QString mobileAuthCallbackHost = "auth";
    QString sceneToLoad = "Menu";
    /// Of the earlier loopback sign-in.
    int loopbackPort = 53682;
    /// Origins beside that of apiBaseUrl to which the bearer token may go, such as "https://cdn.example.com"; none by
    /// default. Every other address is fetched without it.
    QStringList tokenOrigins;
    /// The content host that serves the picked products: an absolute address, or a path on the backend. No token goes
    /// there, as it is public.
    QString contentUrl = "/content/";

    /// The base URL of the channel: production for Production, development for any other number.
    QString apiBaseUrl() const;
    /// contentUrl resolved against apiBaseUrl.
    QString ContentAddress() const;
    /// The origin of apiBaseUrl and those of tokenOrigins, as Http::Origin writes them.
    QStringList TokenOrigins() const;

    /// Points the production channel at a server and selects it, as the app's option --backend does.
    void UseServer(const QString& baseUrl);
    /// The channel that the preferences keep, or the given one when they keep none.
    static BackendChannel StoredChannel(BackendChannel fallback);
    /// "Development", "Production", or the number of another.
    static QString ChannelName(BackendChannel channel);
};

using BackendConfigPtr = std::shared_ptr<BackendConfig>;

void ReadValue(const ContentReader& reader, BackendConfig& config);

/// The file "backend.json" of a company folder; the defaults above when the folder has none. Throws ContentError for
/// a damaged one.
BackendConfigPtr LoadBackendConfig(const QString& companyFolder);

}  // namespace velmora
