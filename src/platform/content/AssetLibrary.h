#pragma once

#include <chrono>
#include <map>
#include <optional>

#include <QDir>

#include "platform/assets/Assets.h"
#include "platform/content/ComponentRegistry.h"

namespace velmora {

class ContentReader;

/// The files of one content folder. An asset is shared by everyone who names the same path.
///
/// Every operation throws ContentError for a file that is missing, damaged or outside the folder.
class AssetLibrary : public std::enable_shared_from_this<AssetLibrary> {
public:
    AssetLibrary(const QString& folder, ComponentRegistry components);
    /// Files that lie elsewhere under names of their own, such as a cache that names them by their hash: the paths
    /// of the content, cleaned, and where each is on disk. No other path can be read.
    AssetLibrary(std::map<QString, QString> files, const QString& name, ComponentRegistry components);

    /// For the tool that makes the pictures.
    bool allowMissingPictures = false;

    const ComponentRegistry& Components() const { return components_; }

    /// Where a file of the folder is on disk.
    QString Locate(const QString& path) const;
    QByteArray ReadBytes(const QString& path) const;
    ContentReader ReadJson(const QString& path);

    TexturePtr GetTexture(const QString& path);
    MaterialPtr GetMaterial(const QString& path);
    /// An installed typeface family, found by its name.
    FontPtr GetFont(const QString& family);
    /// The file is read when the template is first used. An error in it also names the field given here.
    TemplatePtr GetTemplate(const QString& path, const QString& namedBy = {});
    /// Reads all templates named so far, and those that they name, to find a damaged one now.
    void LoadTemplates();
    /// The same for about this long, and it logs a damaged template rather than throwing. False while some are left.
    bool LoadTemplatesFor(std::chrono::milliseconds time);

    /// Larger files are refused unread.
    static constexpr qint64 kLargestFile = 64 << 20;

private:
    QDir folder_;
    std::optional<std::map<QString, QString>> files_;
    QString name_;
    ComponentRegistry components_;
    std::map<QString, std::weak_ptr<Texture>> textures_;
    std::map<QString, std::weak_ptr<Material>> materials_;
    std::map<QString, std::weak_ptr<FontAsset>> fonts_;
    std::map<QString, std::weak_ptr<ModelTemplate>> templates_;
    struct Unloaded {
        std::weak_ptr<ModelTemplate> model;
        QString namedBy;
    };
    std::vector<Unloaded> unloaded_;

    /// Reads the next unread template. Throws ContentError that also names the field that named it.
    void LoadNextTemplate();
};

}  // namespace velmora
