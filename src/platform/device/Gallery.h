#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

/// The device's photo gallery. A desktop has none: its album is a folder in the user's Pictures folder, or in the
/// data folder while one is set for everything that the app writes.
namespace velmora::Gallery {

/// Whether the user lets the app add pictures; a desktop does unless told otherwise.
enum class Permission { Granted, Denied };

/// Makes a desktop refuse as a user who said no does: nothing is stored, and the save never answers.
void SetPermission(Permission permission);

/// The album's folder on a desktop.
QString AlbumFolder(const QString& album);

/// Stores an encoded picture in the album under the file name, or, where a picture already has that name, under
/// the name with " (2)", " (3)" and so on before its extension: nothing is overwritten. Answers later on the main
/// loop with success and the path that the gallery used. The permission is the one asked for before.
Permission SaveImage(const QByteArray& bytes, const QString& album, const QString& fileName,
                     std::function<void(bool saved, const QString& path)> done);

}  // namespace velmora::Gallery
