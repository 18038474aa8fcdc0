// Renders the list pictures of a company's products from the products themselves, in the company's default stones,
// so that a picture shows what a tap on it puts on the grave. Only pictures under pictures/ are made; the hand-drawn
// markers of the placeholder entries stay as they are.

#include <iostream>

#include <QDir>
#include <QGuiApplication>

#include <nlohmann/json.hpp>

#include "app/Scenes.h"
#include "builder/Builder.h"
#include "builder/ModelComponents.h"
#include "platform/Lists.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/content/AssetLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Ground.h"
#include "platform/render/OffscreenView.h"
#include "platform/render/Renderer.h"

namespace velmora {
namespace {

constexpr QSize kPictureSize{384, 288};
constexpr auto kStudioScene = "Pictures";
/// A stone sample as a mason hands it over: a polished tile.
constexpr Vec3 kSampleSize{0.3f, 0.03f, 0.3f};

using nlohmann::json;

// Throws when the file cannot be opened, and the parser throws on malformed text, so a broken
// catalog ends the run instead of counting as one failed picture.
json ReadJson(const QDir& folder, const QString& path) {
    QFile file(folder.filePath(path));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Cannot read " + path.toStdString());
    return json::parse(file.readAll().toStdString());
}

// A key that is absent gives an empty text, which IsRendered then turns down. A value that is not
// a string throws.
QString Text(const json& value, const char* key) { return QString::fromStdString(value.value(key, std::string())); }

/// A box with its foot at the origin; a texture unit is a metre on every face.
MeshPtr Slab(Vec3 size) {
    MeshData data;
    const Vec3 half = size * 0.5f;
    // Each face gets four corners of its own, 24 in all, because corners shared between faces
    // could not carry a separate texture position for each.
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            Vec3 normal(0);
            normal[axis] = sign;
            // Taking the axes in cyclic order makes u cross v point along +axis, so the corners
            // run counter-clockwise seen from the positive side and have to be reversed for the
            // negative one.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto first = static_cast<std::uint32_t>(data.vertices.size());
            for (auto [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
                Vec3 corner = normal * half;
                corner[u] = a * half[u];
                corner[v] = b * half[v];
                // The lift puts the foot at y = 0. The texture position below uses the corner
                // before the lift, so it stays centred on the face.
                data.vertices.push_back(corner + Vec3(0, half.y, 0));
                data.uv.push_back({corner[u], corner[v]});
            }
            // The winding that makes the normal the front.
            const bool flip = sign < 0;
            for (std::uint32_t index : {0u, flip ? 2u : 1u, flip ? 1u : 2u, 0u, flip ? 3u : 2u, flip ? 2u : 3u})
                data.triangles.push_back(first + index);
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

/// The scene in which single products stand: a ground, a place for the product, and a camera.
struct Studio {
    Ref<Object> subject;
    Ref<Camera> camera;

    static void Create(Scene& scene, Studio& studio) {
        Object& subject = scene.Root().AddChild("Subject");
        scene.Root().AddChild("Ground").Add<Ground>().subject = subject;
        studio.subject = subject;
        studio.camera = scene.Root().AddChild("Camera").Add<Camera>();
    }
};

/// Looks at the box from the visitor's left front, as the 3D scene does at first, as close as it fits the picture.
void Frame(Camera& camera, const Bounds& bounds, float pitch) {
    camera.drawsToScreen = false;
    camera.fieldOfView = 24;
    const Quat turn = FromEuler({-pitch, -32, 0});
    const Vec3 outward = turn * kForward, right = turn * kRight, up = turn * kUp;
    // The factor leaves a margin of a tenth round the product. Half of 24 degrees gives 0.213,
    // less a tenth 0.191, so a corner 1 m above the centre needs a depth of about 5.2 m.
    const float reach = std::tan(glm::radians(camera.fieldOfView / 2)) * 0.9f;
    const auto fits = [&](float distance) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec3 offset = bounds.extents * sign;
            // Corners that lean towards the camera have less depth and so need more distance;
            // testing the centre alone would cut them off.
            const float depth = distance - glm::dot(offset, outward);
            const float aspect = float(kPictureSize.width()) / float(kPictureSize.height());
            if (depth <= 0 || std::abs(glm::dot(offset, right)) > depth * reach * aspect ||
                std::abs(glm::dot(offset, up)) > depth * reach)
                return false;
        }
        return true;
    };
    float near = 0, far = 100;
    for (int step = 0; step < 30; ++step) (fits((near + far) / 2) ? far : near) = (near + far) / 2;
    Object& eye = camera.Owner();
    // Takes `far` and not the middle, since that is the end which passed the test.
    eye.SetPosition(bounds.center + outward * far);
    eye.SetRotation(LookRotation(-outward));
}

/// Gives every part the default stone of its layer, as the builder does on a fresh design.
void PaintWithDefaults(Object& root, const CompanyScriptableObject& company) {
    for (Renderer* renderer : root.GetAllInChildren<Renderer>()) {
        for (MaterialLayer layer : kMaterialLayers) {
            // Parts on a layer that is not painted keep the material they came with, as do parts
            // whose layer offers no entry.
            if (renderer->Owner().layer != Layers::kPainted[layer]) continue;
            const auto* entry = EntryOrFirst(company.Materials(layer), Builder::materialTypes[layer], "defaults");
            if (entry) renderer->SetSharedMaterial((*entry)->Material);
        }
    }
}

class PictureMaker {
public:
    // The members are initialised in the order of their declaration, and each needs the ones
    // before it: the library reads the folder, the content comes from the library, and `company_`
    // refers to what the content has selected. The studio scene captures `this`, so the object
    // must stay where it is.
    explicit PictureMaker(const QString& folder)
        : folder_(folder),
          library_(Library(folder)),
          content_(LoadCompany(*library_)),
          company_(content_.selectedCompany->CurrentCompany()) {
        RegisterScenes(runtime_, content_);
        runtime_.RegisterScene(kStudioScene, [this](Scene& scene) { Studio::Create(scene, studio_); });
    }

    // The graves come first because they need the builder's own scenes; the rest share the studio
    // scene loaded afterwards. A failed picture does not stop the run, but turns the result into a
    // failure.
    int MakeAll() {
        MakeGraves();
        runtime_.LoadSceneNow(kStudioScene);
        Step();
        for (const QString& file : QDir(folder_.filePath("products")).entryList({"*.json"}))
            MakeProduct("products/" + file);
        MakePavings();
        std::cout << "Rendered " << made_ << " pictures.\n";
        return failed_ ? EXIT_FAILURE : EXIT_SUCCESS;
    }

private:
    /// The pictures are what is missing.
    static std::shared_ptr<AssetLibrary> Library(const QString& folder) {
        auto library = std::make_shared<AssetLibrary>(folder, ModelComponents());
        // This has to be set before LoadCompany runs, which the constructor's order ensures.
        library->allowMissingPictures = true;
        return library;
    }

    // Advances the scene by one frame. Callers do so between changing what is shown and taking its
    // picture.
    void Step() { runtime_.Step(1.0f / 60); }

    // Frames the camera anew for each product, so small and large ones fill their pictures alike.
    // The file type follows from the suffix of `sprite`, and missing folders are made on the way.
    void Save(const QString& sprite, Camera& camera, Object& shown, float pitch) {
        const std::optional<Bounds> bounds = VisibleBounds(shown);
        if (!bounds) return Fail(sprite, "shows nothing");
        Frame(camera, *bounds, pitch);
        const QImage picture = view_.Render(camera, kPictureSize, OffscreenView::Background::Transparent);
        const QString path = folder_.filePath(sprite);
        QDir().mkpath(QFileInfo(path).path());
        if (picture.isNull() || !picture.save(path)) return Fail(sprite, "cannot be written");
        ++made_;
    }

    // Counts the problem instead of throwing, so that the remaining pictures are still made.
    void Fail(const QString& sprite, const char* problem) {
        std::cerr << "sample_pictures: " << sprite.toStdString() << " " << problem << "\n";
        ++failed_;
    }

    static bool IsRendered(const QString& sprite) { return sprite.startsWith("pictures/"); }

    // A grave is shown by the builder, bottom pieces and all, but without its memorial.
    void MakeGraves() {
        for (int kind : {kSingleGrave, kDoubleGrave, kUrnGrave}) {
            // The types are static and are set before the scene is loaded, so that the builder
            // starts with the right kind of grave.
            Builder::GraveType = Builder::MemorialType = kind;
            Builder::firstRun = true;
            runtime_.LoadSceneNow(company_.scene_3D);
            Step();
            Builder& builder = *Builder::Instance;
            // Loading the scene for each kind calls for a new camera each time.
            Object& eye = runtime_.ActiveScene().Root().AddChild("Picture camera");
            Camera& camera = eye.Add<Camera>();
            for (int index = 0; index < Count(company_.Graves(kind)); ++index) {
                builder.ChangeGrave(index);
                // Repeated after every change of grave, so that no memorial gets into the bounds
                // or the picture.
                builder.SwitchMemorial(false);
                Step();
                const auto& grave = *company_.Graves(kind)[index];
                if (IsRendered(SpriteOf(grave.Label))) Save(SpriteOf(grave.Label), camera, *builder._parent, 30);
            }
        }
        // From here on, code that looks at the instance finds no builder while the studio scene is
        // in use.
        Builder::Instance = nullptr;
    }

    // A grave's label doubles as the name of its product file; if there is no such file, ReadJson
    // throws.
    QString SpriteOf(const QString& label) { return Text(ReadJson(folder_, "products/" + label + ".json"), "Sprite"); }

    void MakeProduct(const QString& file) {
        const json product = ReadJson(folder_, file);
        const QString type = Text(product, "type"), sprite = Text(product, "Sprite");
        // Graves have their pictures already from MakeGraves.
        if (!IsRendered(sprite) || type == "grave") return;
        if (type == "material") return MakeSample(sprite, library_->GetMaterial(Text(product, "Material")));
        // Whatever is neither a grave, a material nor a memorial is looked up under "Add".
        const QString model = Text(product, type == "memorial" ? "Memorial" : "Add");
        MakeModel(sprite, library_->GetTemplate(model), type == "memorial" ? 12 : 18);
    }

    void MakePavings() {
        // The company file names the catalog, so two files are read here. Lists that the catalog
        // lacks count as empty.
        const json catalog = ReadJson(folder_, Text(ReadJson(folder_, "company.json"), "pavingCatalog"));
        for (const char* list : CompanyPavingDescriptionSO::kListNames) {
            for (const json& paving : catalog.value(list, json::array())) {
                if (IsRendered(Text(paving, "Sprite")))
                    MakeModel(Text(paving, "Sprite"), library_->GetTemplate(Text(paving, "tilingPrefab")), 40);
            }
        }
        for (const json& bench : catalog.value("Bench", json::array())) {
            if (IsRendered(Text(bench, "Sprite")))
                MakeModel(Text(bench, "Sprite"), library_->GetTemplate(Text(bench, "bench")), 18);
        }
    }

    void MakeModel(const QString& sprite, const TemplatePtr& model, float pitch) {
        Object* instance = Instantiate(model, *studio_.subject);
        if (!instance) return Fail(sprite, "has no model");
        PaintWithDefaults(*instance, company_);
        Step();
        Save(sprite, *studio_.camera, *instance, pitch);
        // The instance has to go before the next product comes, or both would stand in the same
        // place.
        instance->Destroy();
        Step();
    }

    void MakeSample(const QString& sprite, const MaterialPtr& material) {
        Object& sample = studio_.subject->AddChild("Sample");
        auto& renderer = sample.Add<Renderer>();
        renderer.mesh = Slab(kSampleSize);
        renderer.SetSharedMaterial(material);
        Step();
        Save(sprite, *studio_.camera, sample, 48);
        sample.Destroy();
        Step();
    }

    QDir folder_;
    std::shared_ptr<AssetLibrary> library_;
    CompanyContent content_;
    // Refers into `content_`, which therefore has to be declared before it and live as long.
    const CompanyScriptableObject& company_;
    Runtime runtime_;
    Studio studio_;
    OffscreenView view_;
    int made_ = 0, failed_ = 0;
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    // Qt takes the options it knows out of the arguments, so they are counted after this.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "Usage: sample_pictures COMPANY_FOLDER\n";
        return 2;
    }
    // Starts as a failure, so that a call which does not reach its end leaves a failing exit code.
    int result = EXIT_FAILURE;
    velmora::Log::Guarded([&] { result = velmora::PictureMaker(QString::fromLocal8Bit(argv[1])).MakeAll(); });
    return result;
}
