#include "Families.h"
#include "Lettering.h"

namespace velmora {

void WritePhotoFrames(const ModelFolder& folder) {
    // Their sizes are the real ones that the inscription catalog gives, in metres.
    folder.Write(PhotoFrameModel("Oval", {0.09f, 0.12f}, true, false, true));
    folder.Write(PhotoFrameModel("Rectangle", {0.10f, 0.14f}, false, false, false));
    folder.Write(PhotoFrameModel("Arched", {0.11f, 0.15f}, false, true, true));
    folder.Write(PhotoFrameModel("Round", {0.10f, 0.10f}, true, false, true));
}

}  // namespace velmora
