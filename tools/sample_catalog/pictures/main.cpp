// Takes the list picture of every product of a company folder from the product's own model, and saves it where the
// product's Sprite points. Only pictures in the folder's pictures/ are taken; those elsewhere are drawn by hand.
#include <iostream>

#include <QDir>
#include <QGuiApplication>

#include "builder/ModelComponents.h"
#include "catalog/CompanyLoader.h"
#include "platform/Lists.h"
#include "platform/assets/Material.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/assets/Texture.h"
#include "platform/render/Camera.h"
#include "platform/render/Ground.h"
#include "platform/render/OffscreenView.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

constexpr QSize kPictureSize{384, 288};

/// How a product is looked at: from above the front, turned a little to show its depth.
struct View {
    float pitch, yaw;
};
constexpr View kMonumentView{28, 24}, kFlatView{55, 18};

class Photographer {
public:
    Photographer(const CompanyScriptableObject& company, const QString& folder)
        : company_(company), pictures_(QDir(folder).canonicalPath() + "/pictures/") {
        runtime_.RegisterScene("Pictures", [](Scene&) {});
        runtime_.LoadSceneNow("Pictures");
    }

    /// A sample of each stone or metal as it comes from the quarry photograph, since a rendered slab shows more of the
    /// sky that its polish reflects than of the stone.
    void TakeMaterials() {
        for (MaterialLayer layer : kMaterialLayers) {
            for (const auto& material : company_.Materials(layer)) {
                if (Wanted(material->Sprite) && material->Material)
                    Save(Sample(*material->Material), material->Sprite->Path());
            }
        }
    }

    /// A product in the materials that the company starts with.
    void Take(const TexturePtr& sprite, const TemplatePtr& model, View view) {
        Take(sprite, model, view, [&](MaterialLayer layer) { return DefaultMaterial(layer); });
    }

private:
    template <class Paint>
    void Take(const TexturePtr& sprite, const TemplatePtr& model, View view, Paint paint) {
        if (!model || !model->Root() || !Wanted(sprite)) return;

        Object& root = runtime_.ActiveScene().Root();
        Object& subject = root.AddChild("Subject");
        CopyVisible(*model->Root(), subject, paint);
        const auto bounds = VisibleBounds(subject);
        if (bounds) {
            Object& floor = root.AddChild("Floor");
            floor.SetPosition({0, bounds->Min().y, 0});
            floor.Add<Ground>().subject = subject;
            Object& eye = root.AddChild("Eye");
            Camera& camera = Frame(eye, *bounds, view);
            Save(view_.Render(camera, kPictureSize, OffscreenView::Background::Transparent), sprite->Path());
            floor.DestroyImmediate();
            eye.DestroyImmediate();
        }
        subject.DestroyImmediate();
    }

    bool Wanted(const TexturePtr& sprite) {
        return sprite && sprite->Path().startsWith(pictures_) && taken_.insert(sprite->Path()).second;
    }

    static QImage Sample(const Material& material) {
        const auto texture = material.Get<TexturePtr>("_MainTex");
        const Color tint = material.Get<Color>("_Color", kWhite);
        QImage sample(kPictureSize, QImage::Format_RGB32);
        sample.fill(QColor::fromRgbF(tint.r, tint.g, tint.b));
        if (texture) {
            const QImage pixels = texture->Pixels();
            QImage cut = pixels.copy(QRect(QPoint(), kPictureSize.scaled(pixels.size(), Qt::KeepAspectRatio)))
                             .scaled(kPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < cut.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(cut.scanLine(y));
                for (int x = 0; x < cut.width(); ++x) {
                    line[x] = qRgb(qRed(line[x]) * tint.r, qGreen(line[x]) * tint.g, qBlue(line[x]) * tint.b);
                }
            }
            sample = cut;
        }
        return sample;
    }

    /// Only what is drawn: the components that assemble a monument have no part in its picture.
    template <class Paint>
    static void CopyVisible(const Object& original, Object& copy, Paint& paint) {
        copy.name = original.name;
        copy.layer = original.layer;
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        if (const auto* renderer = original.Get<Renderer>()) {
            auto& shown = copy.Add<Renderer>();
            shown.mesh = renderer->mesh;
            shown.materials = renderer->materials;
            const auto painted = std::ranges::find(Layers::kPainted, original.layer);
            if (painted != Layers::kPainted.end()) {
                const MaterialPtr material = paint(kMaterialLayers[painted - Layers::kPainted.begin()]);
                if (material) std::ranges::fill(shown.materials, material);
            }
        }
        for (const Object* child : original.Children()) {
            if (child->IsActiveSelf()) CopyVisible(*child, copy.AddChild(), paint);
        }
    }

    MaterialPtr DefaultMaterial(MaterialLayer layer) const {
        int index = 0;
        switch (layer) {
            case MaterialLayer::Main:
            case MaterialLayer::Secondary:
            case MaterialLayer::Quaternary:
            case MaterialLayer::Senary:
            case MaterialLayer::Septenary:
            case MaterialLayer::Octonary: index = company_.defaultMaterial; break;
            case MaterialLayer::Tertiary:
            case MaterialLayer::Tertiary2: index = company_.defaultMemorialMaterial; break;
            case MaterialLayer::Quinary: index = company_.defaultBorderMaterial; break;
            case MaterialLayer::Septenary2: break;
        }
        const auto& list = company_.Materials(layer);
        const auto* entry = EntryAt(list, index);
        if (!entry) entry = EntryAt(list, 0);
        return entry ? (*entry)->Material : nullptr;
    }

    /// Far enough back that the box's sphere fills the height of the picture.
    static Camera& Frame(Object& eye, const Bounds& bounds, View view) {
        auto& camera = eye.Add<Camera>();
        camera.drawsToScreen = false;
        camera.fieldOfView = 26;
        const Vec3 toward = FromEuler({view.pitch, 180 + view.yaw, 0}) * kForward;
        const float distance = glm::length(bounds.extents) / std::sin(glm::radians(camera.fieldOfView / 2)) * 0.92f;
        eye.SetPosition(bounds.center - toward * distance);
        eye.SetRotation(LookRotation(toward));
        camera.nearClip = std::max(0.01f, distance / 20);
        camera.farClip = distance * 4;
        return camera;
    }

    static void Save(const QImage& picture, const QString& path) {
        if (picture.isNull() || !QDir().mkpath(QFileInfo(path).path()) || !picture.save(path)) {
            throw std::runtime_error("Cannot take the picture " + path.toStdString());
        }
    }

    const CompanyScriptableObject& company_;
    QString pictures_;
    Runtime runtime_;
    OffscreenView view_;
    std::set<QString> taken_;
};

void TakePictures(const QString& folder) {
    const auto library = std::make_shared<AssetLibrary>(folder, ModelComponents());
    library->allowMissingPictures = true;
    const CompanyContent content = LoadCompany(*library);
    const auto& company = content.selectedCompany->CurrentCompany();
    const auto& paving = content.selectedCompany->CurrentPavingDescription();

    Photographer photographer(company, folder);
    for (const auto& grave : content.manifest.graves) photographer.Take(grave->Sprite, grave->Grave, kMonumentView);
    for (const auto& memorial : content.manifest.memorials) {
        photographer.Take(memorial->Sprite, memorial->Memorial, kMonumentView);
    }
    for (const auto& add : content.manifest.adds) photographer.Take(add->Sprite, add->Add, kMonumentView);
    for (const auto& list : paving.pavings) {
        for (const auto& entry : list) photographer.Take(entry.Sprite, entry.tilingPrefab, kFlatView);
    }
    for (const auto& bench : paving.Bench) photographer.Take(bench.Sprite, bench.bench, kMonumentView);

    photographer.TakeMaterials();
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "Usage: sample_pictures COMPANY_FOLDER\n";
        return 2;
    }
    try {
        velmora::TakePictures(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& error) {
        std::cerr << "sample_pictures: " << error.what() << '\n';
        return 1;
    }
}
