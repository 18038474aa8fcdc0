#include "platform/device/Gallery.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include "platform/Log.h"
#include "platform/device/Device.h"

namespace velmora {

QString Gallery::AlbumFolder(const QString& album) {
    const QString pictures = Device::PicturesFolder();
    // The album is named after the app, but a name must not lead out of the pictures folder.
    QString safe = album;
    safe.replace('/', '_').replace('\\', '_');
    if (safe.isEmpty() || safe == "." || safe == "..") safe = "Velmora";
    return pictures + "/" + safe;
}

QString Gallery::FreeFileName(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    if (!dir.exists(fileName)) return fileName;
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = QString("%1-%2%3").arg(base).arg(n).arg(suffix);
        if (!dir.exists(candidate)) return candidate;
    }
}

bool Gallery::SaveImage(const QByteArray& bytes, const QString& album, const QString& fileName, Saved saved) {
    if (bytes.isEmpty() || QFileInfo(fileName).fileName() != fileName || fileName.isEmpty()) return false;
    const QString folder = AlbumFolder(album);
    QDir().mkpath(folder);
    const QString path = folder + "/" + FreeFileName(folder, fileName);
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) Log::Warning("The picture could not be written to " + path + ": " + file.errorString());
    // A phone's gallery answers later, and callers are written for that.
    QTimer::singleShot(0, [saved = std::move(saved), written, path] {
        if (saved) saved(written, written ? path : QString());
    });
    return true;
}

}  // namespace velmora
