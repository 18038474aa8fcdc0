#pragma once

#include "accounts/BackendConfig.h"
#include "platform/ui/Graphics.h"

namespace velmora {

/// The earlier loader of the customer's background picture into an image, with the bearer token for the backend's
/// own addresses. Without a current AuthSession, which there never is, it does nothing.
class CustomBackgroundLoader : public Component {
public:
    BackendConfigPtr config;
    Ref<Image> target;

protected:
    void Start() override;

private:
    Routine Load(QString address, QString accessToken);
};

}  // namespace velmora
