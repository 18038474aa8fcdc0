#include <cstring>

#include "app/Options.h"
#include "app/Scenes.h"
#include "builder/ModelComponents.h"
#include "fuzz/targets/FuzzSupport.h"
#include "platform/assets/GltfLoader.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentError.h"
#include "support/Designs.h"
#include "support/Support.h"

namespace velmora::fuzz {
namespace {

void Append(QByteArray& bytes, std::uint32_t word) { bytes.append(reinterpret_cast<const char*>(&word), 4); }

/// A binary glTF file of the input: the input itself when it is one, else its JSON and binary chunks, split at the
/// first zero byte, with lengths that fit.
QByteArray AsGlb(const QByteArray& input) {
    if (input.startsWith("glTF")) return input;
    const qsizetype split = input.indexOf('\0');
    QByteArray json = split < 0 ? input : input.left(split);
    QByteArray binary = split < 0 ? QByteArray() : input.mid(split + 1);
    json.append(QByteArray((4 - json.size() % 4) % 4, ' '));
    binary.append(QByteArray((4 - binary.size() % 4) % 4, '\0'));
    QByteArray glb("glTF");
    Append(glb, 2);
    Append(glb, static_cast<std::uint32_t>(12 + 8 + json.size() + (binary.isEmpty() ? 0 : 8 + binary.size())));
    Append(glb, static_cast<std::uint32_t>(json.size()));
    glb.append("JSON");
    glb.append(json);
    if (!binary.isEmpty()) {
        Append(glb, static_cast<std::uint32_t>(binary.size()));
        glb.append("BIN", 4);
        glb.append(binary);
    }
    return glb;
}

/// The sample company's 3D scene, in which the model stands in for the first grave, memorial and left add.
struct Showroom {
    Showroom() {
        RegisterScenes(runtime, content);
        runtime.RegisterScene("Empty", [](Scene&) {});
    }

    CompanyScriptableObject& Company() { return content.selectedCompany->CurrentCompany(); }

    Runtime runtime;
    CompanyContent content = LoadSampleCompany();
    std::shared_ptr<AssetLibrary> library =
        std::make_shared<AssetLibrary>(Options::SampleCompanyFolder(), ModelComponents());
};

/// Puts the model in the place of a record's own for as long as it lives.
template <class Record, class Holder>
class StandIn {
public:
    StandIn(const std::shared_ptr<Record>& record, TemplatePtr Holder::* field, TemplatePtr model)
        : record_(record), field_(field), own_(std::exchange((*record).*field, std::move(model))) {}
    ~StandIn() { (*record_).*field_ = own_; }

private:
    std::shared_ptr<Record> record_;
    TemplatePtr Holder::* field_;
    TemplatePtr own_;
};

}  // namespace

void ModelTemplate(Input input) {
    static Showroom& showroom = *new Showroom;
    std::unique_ptr<Object> root;
    try {
        root = LoadGltf(*showroom.library, "models/Fuzzed.glb", AsGlb(Bytes(input)));
    } catch (const ContentError&) {
        return;
    }
    if (!root) Violated("a model that is read has a root");

    // The builder places the model as a company's grave, memorial and add: whatever it lacks of the contract of
    // models, it may show less, but nothing breaks.
    const auto model = std::make_shared<velmora::ModelTemplate>(std::move(root));
    CompanyScriptableObject& company = showroom.Company();
    ResetSession();
    const StandIn grave(company.GraveSingle().front(), &GraveDescription::Grave, model);
    const StandIn memorial(company.Memorials().front(), &MemorialDescription::Memorial, model);
    const StandIn add(company.AddsLeft().at(Builder::kNoAdd + 1), &AddDescription::Add, model);
    EnterDesign(company, kSingleGrave);
    Furnish(0);
    Advance(0.25f);
    showroom.runtime.LoadSceneNow("Empty");
    StepFrame();
}

}  // namespace velmora::fuzz
