#pragma once

#include "platform/render/OffscreenView.h"

namespace velmora {

/// The one off-screen view that every capture of the run shares, so that its shaders compile once. It is made at the
/// first picture; whoever owns the application object releases it before that object goes.
OffscreenView& CaptureView();
void ReleaseCaptureView();

}  // namespace velmora
