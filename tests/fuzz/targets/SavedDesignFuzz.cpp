#include "app/Scenes.h"
#include "builder/Builder.h"
#include "fuzz/targets/FuzzSupport.h"
#include "inscription/state/LettoraCache.h"
#include "saved_designs/VelmSavedDesignLoader.h"
#include "saved_designs/document/VelmSavedDesignDocument.h"
#include "support/Support.h"

namespace velmora::fuzz {
namespace {

/// The sample company's scenes, and a menu with nothing but the loader on it.
struct Menu {
    Menu() {
        RegisterScenes(runtime, content);
        runtime.RegisterScene("Loader", [this](Scene& scene) {
            AddSceneBasics(scene, content.selectedCompany);
            loader = &scene.Root().AddChild("Loader").Add<VelmSavedDesignLoader>();
            loader->selectedCompany = content.selectedCompany;
            loader->logDebug = false;
        });
    }

    Runtime runtime;
    CompanyContent content = LoadSampleCompany();
    VelmSavedDesignLoader* loader = nullptr;
};

/// What is read is written again as it was read: the saved form holds every value that the reader took.
void ReadsBackAsWritten(const VelmSavedDesignDocument& document) {
    const QByteArray written = WriteJson(document, true);
    auto [again, error] = ParseRecord<VelmSavedDesignDocument>(written);
    if (!again || !error.isEmpty()) Violated("a written document can be read");
    if (WriteJson(*again, true) != written) Violated("a document reads back as it was written");
}

}  // namespace

void SavedDesign(Input input) {
    static Menu& menu = *new Menu;
    // As the detail request reads the backend's answer.
    auto [detail, unreadable] = ParseRecord<VelmSavedGraveDetailDto>(Bytes(input));
    if (!detail || !detail->design) return;
    if (!unreadable.isEmpty()) Violated("a record that is read has no error");
    const VelmSavedDesignDocument& document = *detail->design;
    ReadsBackAsWritten(document);

    // The loader's steps against the sample company, as a load runs them, and then the 3D scene that shows the design.
    ResetSession();
    menu.runtime.LoadSceneNow("Loader");
    const VelmSavedDesignLoader& loader = *menu.loader;
    const std::optional<ResolvedSavedDesign> resolved = loader.ResolveDocument(&document);
    if (!resolved || !loader.CanRestoreLettora(document, *resolved)) return;
    loader.WriteDesignState(*resolved);
    loader.RestoreLettora(document, *resolved);
    loader.ArmAutomaticRestore(document);
    Builder::firstRun = false;
    // The inscriptions' maps are rendered again in the editor scene, which needs a window; the journeys go there.
    LettoraCache::restoreSavedDesignLettora = false;
    menu.runtime.LoadSceneNow(menu.content.selectedCompany->CurrentCompany().scene_3D);
    Advance(0.2f);
}

}  // namespace velmora::fuzz
