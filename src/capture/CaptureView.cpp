/*
 * Builds the shared view on first request; a request after a release builds a new one.
 */
#include "capture/CaptureView.h"

#include <memory>

namespace velmora {
namespace {

std::unique_ptr<OffscreenView> view;

}  // namespace

OffscreenView& CaptureView() {
    if (!view) view = std::make_unique<OffscreenView>();
    return *view;
}

void ReleaseCaptureView() { view.reset(); }

}  // namespace velmora
