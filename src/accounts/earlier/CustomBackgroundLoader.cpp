/*
 * Start checks what the download needs and hands copies of the address and token to Load, which
 * puts the downloaded picture on the target.
 */
#include "accounts/earlier/CustomBackgroundLoader.h"

#include "accounts/BackendAccessClient.h"
#include "accounts/earlier/AuthSession.h"
#include "platform/Log.h"
#include "platform/assets/Texture.h"

namespace velmora {

void CustomBackgroundLoader::Start() {
    // Missing wiring is logged, while a missing session, token or picture address further down
    // ends the start silently, as there is simply nothing to load.
    if (!target) {
        Log::Warning("CustomBackgroundLoader: target RawImage is not assigned.");
        return;
    }
    if (!config || config->apiBaseUrl().isEmpty()) {
        Log::Warning("CustomBackgroundLoader: BackendConfig.apiBaseUrl is not set.");
        return;
    }
    AuthSession* session = AuthSession::Current;
    if (!session || session->AccessToken().isEmpty() || session->CustomImageUrl().isEmpty()) return;
    StartRoutine(Load(session->CustomImageUrl(), session->AccessToken()));
}

Routine CustomBackgroundLoader::Load(QString address, QString accessToken) {
    const HttpPicture picture = co_await BackendAccessClient::DownloadPicture(config, accessToken, address);
    if (picture.image.isNull()) {
        Log::Warning(QString("CustomBackgroundLoader: download failed (%1 %2). Keeping design-time texture.")
                         .arg(picture.response.status)
                         .arg(picture.response.error));
        co_return;
    }
    // Tested again because the image may have been destroyed during the download.
    if (target) target->SetSprite(Texture::FromImage(picture.image, {}));
}

}  // namespace velmora
