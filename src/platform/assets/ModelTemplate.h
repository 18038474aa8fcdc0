#pragma once

#include "platform/assets/Assets.h"
#include "platform/scene/Object.h"

namespace velmora {

class AssetLibrary;

/// An object hierarchy that is copied into scenes.
class ModelTemplate {
public:
    explicit ModelTemplate(std::unique_ptr<Object> root) : root_(std::move(root)) {}
    ModelTemplate(std::shared_ptr<AssetLibrary> library, QString path)
        : library_(std::move(library)), path_(std::move(path)) {}

    const QString& Path() const { return path_; }

    /// Reads the file unless that is done. Throws ContentError.
    void Load();
    /// Null, after one logged error, when the file is damaged.
    Object* Root();

private:
    std::shared_ptr<AssetLibrary> library_;
    QString path_;
    std::unique_ptr<Object> root_;
};

/// A copy of the template as the parent's last child; null when the template is missing or damaged.
Object* Instantiate(const TemplatePtr& model, Object& parent);

}  // namespace velmora
