/*
 * Resolves content paths to files on disk and builds textures, materials, fonts and model
 * templates from them. Paths are checked in Locate, either against a fixed table of files or
 * against the root folder. The caches hold weak references, so an asset lives as long as its users
 * and is loaded anew after that. Templates are the exception in timing: GetTemplate only queues
 * them, and LoadTemplates or LoadTemplatesFor reads the queue later.
 */
#include "platform/content/AssetLibrary.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QImageReader>

#include "platform/Log.h"
#include "platform/assets/Font.h"
#include "platform/assets/Material.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/assets/Texture.h"
#include "platform/content/ContentReader.h"

namespace velmora {
namespace {

// The key is the cleaned path, so "a/../b.png" and "b.png" share one asset. When load throws, the
// entry stays empty and the next request tries again.
template <class Asset, class Load>
std::shared_ptr<Asset> Shared(std::map<QString, std::weak_ptr<Asset>>& cache, const QString& path, Load load) {
    const QString key = QDir::cleanPath(path);
    auto asset = cache[key].lock();
    if (!asset) cache[key] = asset = load();
    return asset;
}

// The ending of the name decides the type that the JSON must have: "_MainTex_ST" takes four
// numbers, "_MainTex" a picture path, and a name with none of these endings a single number.
PropertyBlock::Value ReadMaterialProperty(const QString& name, const ContentReader& value) {
    if (name.endsWith("_ST")) return value.As<Vec4>();
    if (name.endsWith("Color")) return value.As<Color>();
    if (name.endsWith("Tex") || name.endsWith("Map")) return value.As<TexturePtr>();
    return value.As<float>();
}

}  // namespace

// The root is made canonical because Locate compares it with canonical file paths; a root reached
// through a symbolic link would otherwise match none of its own files.
AssetLibrary::AssetLibrary(const QString& folder, ComponentRegistry components)
    : folder_(QFileInfo::exists(folder) ? QFileInfo(folder).canonicalFilePath() : folder),
      components_(std::move(components)) {}

AssetLibrary::AssetLibrary(std::map<QString, QString> files, const QString& name, ComponentRegistry components)
    : files_(std::move(files)), name_(name), components_(std::move(components)) {}

QString AssetLibrary::Locate(const QString& path) const {
    if (files_) {
        const QString key = QDir::cleanPath(path);
        if (QDir::isAbsolutePath(path) || key == ".." || key.startsWith("../"))
            throw ContentError(path, {}, "the path leaves the content folder");
        const auto file = files_->find(key);
        if (file == files_->end() || !QFileInfo(file->second).isFile())
            throw ContentError(path, {}, "no such file in " + name_);
        return file->second;
    }
    // The slash at the end keeps a neighbour out: "/data/content2/x" starts with "/data/content"
    // but not with "/data/content/".
    const QString root = folder_.absolutePath() + '/';
    const QFileInfo file(QDir::cleanPath(folder_.absoluteFilePath(path)));
    // The canonical path follows symbolic links, which could lead out as well.
    const QString real = file.exists() ? file.canonicalFilePath() : file.filePath();
    if (QDir::isAbsolutePath(path) || !real.startsWith(root)) {
        throw ContentError(path, {}, "the path leaves the content folder");
    }
    if (!file.isFile()) throw ContentError(path, {}, "no such file in " + folder_.path());
    return real;
}

QByteArray AssetLibrary::ReadBytes(const QString& path) const {
    QFile file(Locate(path));
    if (file.size() > kLargestFile) {
        throw ContentError(path, {}, QString("larger than %1 MB").arg(kLargestFile >> 20));
    }
    if (!file.open(QIODevice::ReadOnly)) throw ContentError(path, {}, file.errorString());
    return file.readAll();
}

ContentReader AssetLibrary::ReadJson(const QString& path) {
    return ContentReader::Parse(*this, path, {}, ReadBytes(path));
}

TexturePtr AssetLibrary::GetTexture(const QString& path) {
    return Shared(textures_, path, [&] {
        if (allowMissingPictures && !files_ && !folder_.exists(path))
            return Texture::FromFile(folder_.absoluteFilePath(path));
        const QString file = Locate(path);
        // This check does not decode the whole picture, so one with damaged pixels can still pass;
        // it then shows up when StoredPixels reads it.
        if (!QImageReader(file).canRead()) throw ContentError(path, {}, "not a readable picture");
        return Texture::FromFile(file);
    });
}

MaterialPtr AssetLibrary::GetMaterial(const QString& path) {
    return Shared(materials_, path, [&] {
        const ContentReader file = ReadJson(path);
        auto material = std::make_shared<Material>();
        material->name = QFileInfo(path).baseName();
        for (const auto& [name, value] : file.Members()) {
            if (name != "shader") material->Set(name, ReadMaterialProperty(name, value));
        }
        // A file without a shader keeps the default of Material, which has to pass the same check.
        file.Read("shader", material->shader);
        if (!QStringList{"Standard", "Transparent", "Unlit"}.contains(material->shader)) {
            file["shader"].Fail("unknown shader \"" + material->shader + '"');
        }
        return material;
    });
}

FontPtr AssetLibrary::GetFont(const QString& family) {
    // The family name is no path, so the cache is keyed by the name as written.
    auto& cached = fonts_[family];
    auto font = cached.lock();
    if (!font) cached = font = FontAsset::Installed(family);
    if (!font) throw ContentError(family, {}, "no installed typeface family of that name");
    return font;
}

TemplatePtr AssetLibrary::GetTemplate(const QString& path, const QString& namedBy) {
    return Shared(templates_, path, [&] {
        // The result is not needed: the call makes a missing file fail here, at the field that
        // names it, and not when the queue is read.
        Locate(path);
        auto model = std::make_shared<ModelTemplate>(shared_from_this(), path);
        // Only the first request for a live template gets here, so an error names the field that
        // asked first. The weak reference lets a template that nobody kept be skipped.
        unloaded_.push_back({model, namedBy});
        return model;
    });
}

void AssetLibrary::LoadTemplates() {
    while (!unloaded_.empty()) LoadNextTemplate();
}

// The time is checked between templates, so one slow template can overrun it, and a time of zero
// loads nothing.
bool AssetLibrary::LoadTemplatesFor(std::chrono::milliseconds time) {
    const QDeadlineTimer deadline(time);
    while (!unloaded_.empty() && !deadline.hasExpired()) {
        try {
            LoadNextTemplate();
        } catch (const ContentError& error) {
            Log::Error(QString::fromUtf8(error.what()));
        }
    }
    return unloaded_.empty();
}

void AssetLibrary::LoadNextTemplate() {
    // A template may name further ones, which join the end of the list as it is read.
    const Unloaded next = unloaded_.front();
    // The entry is copied and removed before Load, which may append to the vector and move its
    // elements. It also means that a damaged template is not tried again on the next round.
    unloaded_.erase(unloaded_.begin());
    const auto model = next.model.lock();
    if (!model) return;
    try {
        model->Load();
    } catch (const ContentError& error) {
        if (next.namedBy.isEmpty()) throw;
        throw ContentError(next.namedBy, {}, QString::fromUtf8(error.what()));
    }
}

}  // namespace velmora
