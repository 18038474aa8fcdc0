/*
 * Renders the layout afresh through the render manager and writes it out as a PNG, reporting
 * either outcome to the log.
 */
#include "inscription/render/LettoraSaveHelper.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/Log.h"
#include "platform/assets/Texture.h"

namespace velmora {

void LettoraSaveHelper::SaveToDesktop() {
    if (!renderManager) {
        Log::Error("RenderManager missing!");
        return;
    }
    const TexturePtr texture = renderManager->RenderToTexture();
    if (!texture) return;

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QSaveFile file(QDir(folder).filePath("Lettora_Base.png"));
    // The order counts: the folder must exist before the file opens, and commit comes last because
    // QSaveFile replaces an earlier file only then.
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || !texture->Pixels().save(&file, "PNG") ||
        !file.commit()) {
        Log::Error("The base map cannot be written to " + file.fileName() + ": " + file.errorString());
        return;
    }
    Log::Info("✅ Renderované Lettora mapy uložené na plochu");
}

}  // namespace velmora
