#pragma once

#include <QImage>

#include "platform/assets/Texture.h"

namespace velmora {

/// Draws a material over a whole picture with OpenGL, off screen, and reads the picture back.
///
/// The material's shader names a fragment shader of the inscription maps (":/lettora/Height.frag"). Every texture
/// property of the material is bound to the sampler of the same name with the pixels it stores (of a picture with a
/// window, only the window's), with its size in texels as the vec2
/// "<name>_TexelSize"; float properties go to the float uniform of their name. Texture rows run from the top of the
/// picture down, in the shader as in the pictures.
///
/// The OpenGL context and the compiled shaders are made on first use and kept until the application ends. Main thread
/// only; a failure throws.
namespace FullScreenPass {

/// RGBA, 8 bits per channel, cleared to transparent black before the material is drawn.
QImage Draw(const Material& material, QSize size);
/// The same picture with its bottom row first, for a texture that a 3D view shows.
Texture::Rows DrawBottomUp(const Material& material, QSize size);

}  // namespace FullScreenPass

}  // namespace velmora
