#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

/// The device's photo gallery. On a desktop it is an album folder in the user's Pictures folder, or in the data root
/// when one is set, so that tests never write into the user's own pictures.
namespace velmora::Gallery {

/// Answers with success and the path where the picture went.
using Saved = std::function<void(bool saved, const QString& path)>;

/// Saves the picture's bytes into the album under the file name, or under "name-2.png" and so on when that name is
/// taken: the gallery never overwrites a picture. The answer comes on the main loop after the call has returned.
/// Returns false, and never answers, when the call itself cannot be made (an empty name or no bytes).
bool SaveImage(const QByteArray& bytes, const QString& album, const QString& fileName, Saved saved);

/// The album's folder on a desktop.
QString AlbumFolder(const QString& album);

/// A name in the folder that no file has yet: the wanted one, or with "-2", "-3" ... before its suffix.
QString FreeFileName(const QString& folder, const QString& fileName);

}  // namespace velmora::Gallery
