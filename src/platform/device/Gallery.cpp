/*
 * Stores pictures as files in an album folder below the Pictures folder. SaveImage makes the
 * folder, picks a free name and writes the file before it returns; only the answer waits for the
 * event loop.
 */
#include "platform/device/Gallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include "platform/Log.h"
#include "platform/device/Device.h"

namespace velmora {
namespace {

QString FreeName(const QDir& folder, const QString& fileName) {
    const QFileInfo name(fileName);
    const QString suffix = name.suffix().isEmpty() ? QString() : "." + name.suffix();
    QString candidate = fileName;
    for (int copy = 2; folder.exists(candidate); ++copy) {
        // The complete base name keeps inner dots: a second "a.b.png" becomes "a.b (2).png".
        candidate = QString("%1 (%2)%3").arg(name.completeBaseName()).arg(copy).arg(suffix);
    }
    return candidate;
}

/// A file name that stays in its folder: no folders, no parent steps.
QString SafeName(QString fileName) {
    // Backslashes are turned first, because outside Windows QFileInfo takes "x\y.png" for a single
    // name. A name that ends in a slash leaves nothing and gets the default.
    fileName = QFileInfo(fileName.replace('\\', '/')).fileName();
    return fileName.isEmpty() || fileName == "." || fileName == ".." ? QString("Image.png") : fileName;
}

Gallery::Permission permission = Gallery::Permission::Granted;

}  // namespace

void Gallery::SetPermission(Permission granted) { permission = granted; }

QString Gallery::AlbumFolder(const QString& album) {
    return Device::PicturesFolder() + "/" + SafeName(album.isEmpty() ? QString("Pictures") : album);
}

Gallery::Permission Gallery::SaveImage(const QByteArray& bytes, const QString& album, const QString& fileName,
                                       std::function<void(bool, const QString&)> done) {
    if (permission == Permission::Denied) return Permission::Denied;
    const QDir folder(AlbumFolder(album));
    bool saved = folder.mkpath(".");
    const QString path = folder.filePath(FreeName(folder, SafeName(fileName)));
    if (saved) {
        QSaveFile file(path);
        // QSaveFile puts the file in place only on commit, so a failed write leaves no partial
        // picture. The empty picture is refused before anything is opened.
        saved =
            !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
        if (!saved) {
            Log::Warning("[Gallery] " + path + " could not be written: " +
                         (bytes.isEmpty() ? QString("the picture is empty") : file.errorString()));
        }
    }
    // Posted even when the folder could not be made, so that a permitted save always gets its
    // answer queued, and never from inside this call.
    QTimer::singleShot(0, QCoreApplication::instance(), [done = std::move(done), saved, path] {
        if (done) done(saved, saved ? path : QString());
    });
    return Permission::Granted;
}

}  // namespace velmora
