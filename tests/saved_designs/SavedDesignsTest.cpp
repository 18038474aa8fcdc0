/*
 * Gives the tests the steps of a saved design's life: showing it, saving it, opening it, and
 * storing or reading it directly at the backend. Saving and opening go through the real components
 * in the scene and step the runtime until they have ended. Save needs the 3D scene to be showing,
 * so ShowDesign comes first. Store and Stored talk to the backend alone and need no scene. Most
 * helpers throw when a step fails, which ends the test there.
 */
#include "saved_designs/SavedDesignsTest.h"

namespace velmora {

Builder& SavedDesignsTest::ShowDesign() {
    Runtime::Get().LoadSceneNow(Company().scene_3D);
    // Long enough for the engraving mode to have put every pin in place.
    Advance(1);
    return *Builder::Instance;
}

VelmSavedDesignManager& SavedDesignsTest::Saver() {
    const auto managers = Root().GetAllInChildren<VelmSavedDesignManager>();
    if (managers.empty()) throw std::runtime_error("The 3D scene has no save manager.");
    return *managers.front();
}

QString SavedDesignsTest::Save() {
    VelmSavedDesignManager& saver = Saver();
    saver.SaveCurrentDesign();
    // Saving runs over several frames, so the runtime is stepped until the manager is done, and
    // the result is read after that.
    if (!RunUntil([&] { return !saver.IsSaving(); }, 30)) throw std::runtime_error("The save did not end in time.");
    return saver.LastResultKey();
}

bool SavedDesignsTest::OpenThroughLoader(const QString& id) {
    VelmSavedDesignLoader& loader = AddLoader();
    int failures = 0;
    loader.ResolveFailed.Subscribe(loader, [&] { ++failures; });
    loader.LoadFailed.Subscribe(loader, [&] { ++failures; });
    // The loader goes with its scene once the design opens, so this reference turning empty is the
    // sign of success. The plain reference must not be used after that.
    const Ref<VelmSavedDesignLoader> alive(&loader);
    loader.LoadSavedDesignById(id);
    // Waits for either outcome. Running out of time counts as a failure too, as RunUntil then
    // answers false.
    return RunUntil([&] { return !alive || failures > 0; }) && failures == 0;
}

VelmSavedDesignLoader& SavedDesignsTest::AddLoader() {
    Object& object = Root().AddChild("Loader");
    auto& client = object.Add<BackendAccessClient>();
    // The client is given its configuration before the loader gets hold of it.
    client.backendConfig = config;
    auto& loader = object.Add<VelmSavedDesignLoader>();
    loader.selectedCompany = content.selectedCompany;
    loader.backendAccessClient = client;
    return loader;
}

QString SavedDesignsTest::Store(const VelmSavedDesignDocument& document, const QString& token) {
    const auto reply = backend.Upload(BackendAccessClient::SavedGravesEndpoint,
                                      {{"design", WriteJson(document, true), {}, "application/json"}}, token);
    // 201 means created; with any other status there is no id to read, so the body goes into the
    // error.
    if (reply.status != 201)
        throw std::runtime_error("The backend did not store the design: " + reply.body.toStdString());
    return QString::fromStdString(reply.Json()["id"].get<std::string>());
}

std::vector<nlohmann::ordered_json> SavedDesignsTest::Stored(const QString& token) const {
    const auto list = backend.Call("GET", BackendAccessClient::SavedGravesEndpoint, {}, token).Json();
    std::vector<nlohmann::ordered_json> designs;
    for (const auto& item : list["items"]) {
        // The list holds summaries, so each design is fetched by its id, in the order of the list.
        const QString path = QString(BackendAccessClient::SavedGravesEndpoint) + "/" +
                             QString::fromStdString(item["id"].get<std::string>());
        designs.push_back(backend.Call("GET", path, {}, token).Json());
    }
    return designs;
}

QString SavedDesignsTest::WithoutMoment(VelmSavedDesignDocument document) {
    // Clears the time on a copy, since two saves of one design differ in it.
    document.savedUtc.clear();
    return QString::fromUtf8(WriteJson(document, true));
}

}  // namespace velmora
