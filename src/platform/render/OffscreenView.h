#pragma once

#include <memory>

#include <QImage>

#include "platform/render/Camera.h"
#include "platform/render/Drawn.h"

namespace velmora {

/// Takes pictures of the scene, with or without an open window. The first one sets up OpenGL and compiles shaders, so
/// keep the view for the next. Destroy it before the application object.
class OffscreenView {
public:
    /// A transparent background keeps the shadows on the ground.
    enum class Background { Backdrop, Transparent };

    OffscreenView();
    ~OffscreenView();

    /// What the camera sees now. A failure is logged and gives a null image.
    QImage Render(const Camera& camera, QSize size, Background background = Background::Backdrop);
    /// What its mirror of the scene hands Qt for the camera, without drawing it; empty when it cannot start.
    std::vector<DrawnModel> Drawn(const Camera& camera);
    /// The longest side of a picture that this device's graphics can take; 0 where there is no display.
    int LargestTexture();

private:
    class Studio;
    std::unique_ptr<Studio> studio_;
};

}  // namespace velmora
