/*
 * Feeds one answer of the access request through the parser, the session, the base settings and
 * the catalog synchronisation, then holds the resulting company against the record. The scene,
 * session and content host are built on the first input and kept for the process, so an input
 * starts from whatever the one before it left in the company. The synchronisation is a routine
 * that moves on only with frames, so the target steps the runtime itself until it ends. Input
 * without a readable record returns before the session is touched.
 */
#include "accounts/BackendAccessClient.h"
#include "fuzz/targets/FuzzSupport.h"
#include "menu/FakeContent.h"

namespace velmora::fuzz {
namespace {

/// The menu scene's bridge in backend mode with a signed-in session, and a content host in memory that holds one
/// product of each kind.
struct Menu {
    Menu() {
        CompanyScriptableObject company;
        company.name = "Fuzzed company";
        company.allowBackendRuntimeOverwrite = true;
        company.clearBeforeBackendRuntimeFill = true;
        holder = std::make_shared<SelectedCompanyScriptableObject>(std::move(company));
        for (const auto& asset : {Grave("VLSG_Avon"), Grave("VLDG_Havel"), Grave("VLUG_Tisa"), Memorial("VLME_Etna"),
                                  Memorial("VLME_Rila", true, true, false, false), Add("VLAD_Como", 3),
                                  Add("VLAD_Orta", 4), Material("VLMT_Black"), Material("VLMT_Red")})
            content->assets[LabelOf(asset)] = asset;
        content->delay = 0;
        RemoteCatalogSource::SetCurrent(content);
        VelmRuntimeMode::SetStandalone(false);
        // The lambda keeps this, so the menu must stay at its address, and bridge is null until
        // the scene has been loaded.
        runtime.RegisterScene("Menu", [this](Scene& scene) {
            bridge = &scene.Root().AddChild("Bridge").Add<VelmCompanyRuntimeBridge>();
            bridge->catalogSource = VelmCompanyRuntimeBridge::CatalogSourceMode::RemoteContent;
            bridge->_selectedCompany = holder;
            bridge->runtimeFixedCatalog = std::make_shared<RuntimeFixedCatalogSO>();
            bridge->profileCatalogSync = false;
        });
        runtime.LoadSceneNow("Menu");
        session = &VelmAuthSession::EnsureExists();
        runtime.Step(kFrame);
        session->SetTokens("access", "refresh", false);
        session->SetUser("7", "anna@example.com", "Anna", "customer", false);
    }

    void Sync() {
        bool done = false;
        // The lambda takes its arguments as parameters, not captures: the closure is gone after
        // this statement, while the routine runs on through later frames.
        RoutineHandle sync = bridge->StartRoutine([](VelmCompanyRuntimeBridge& bridge, bool& finished) -> Routine {
            co_await bridge.ApplyRuntimeCatalogsFromSessionRoutine(false);
            finished = true;
        }(*bridge, done));
        for (int frame = 0; frame < 600 && !done; ++frame) runtime.Step(kFrame);
        if (!done) Violated("a synchronisation of picks in memory ends");
    }

    Runtime runtime;
    CompanyPtr holder;
    std::shared_ptr<FakeContent> content = std::make_shared<FakeContent>();
    VelmCompanyRuntimeBridge* bridge = nullptr;
    VelmAuthSession* session = nullptr;
};

/// The labels of every list of the company.
std::set<QString> Shown(CompanyScriptableObject& company) {
    std::set<QString> labels;
    const auto& lists = company.AllLists();
    const auto collect = [&](const auto& list) {
        for (const auto& entry : list)
            if (entry) labels.insert(entry->Label);
    };
    for (const auto& list : lists.graves) collect(list);
    for (const auto& list : lists.memorials) collect(list);
    for (const auto& list : lists.adds) collect(list);
    for (const auto& list : lists.materials) collect(list);
    return labels;
}

}  // namespace

void AccessRecord(Input input) {
    // Built on the first call, after PrepareProcess has made the application, and never destroyed.
    static Menu& menu = *new Menu;
    // As the login screen and the access refresh read the answer of GET /me/access.
    auto [access, unreadable] = ParseRecord<BackendAccessClient::AccessResponse>(Bytes(input));
    if (!access) return;
    if (!unreadable.isEmpty()) Violated("a record that is read has no error");
    menu.session->SetAccess(&*access);
    if (!menu.session->IsFullyReady()) Violated("a stored access record makes the session fully ready");
    menu.bridge->ApplyBaseSettings(false);
    menu.Sync();

    CompanyScriptableObject& company = menu.holder->CurrentCompany();
    // More live handles than the company holds would be a leak, fewer would be a handle kept after
    // its release.
    if (menu.content->live != VelmCompanyRuntimeBridge::RuntimeHandleCount(&company))
        Violated("the company holds every handle that is open, and no other");
    // Inactive picks stay out, so showing one counts as a violation. The reverse is not checked: a
    // pick that the host has no asset for may simply be missing.
    std::set<QString> picked;
    for (const auto& pick : access->picks)
        if (pick.active) picked.insert(VelmCompanyRuntimeBridge::NormalizeSlug(pick.slug));
    for (const QString& label : Shown(company))
        if (!picked.contains(label) && menu.bridge->LastCatalogApplySucceeded())
            Violated("a committed catalog shows only what was picked");
    // Without a config in the record nothing is checked here.
    for (const QString& email : company.Email)
        if (access->config && !access->config->emails.contains(email) && !company.DefaultEmail.contains(email))
            Violated("inquiries go to the record's addresses or the company's own");
}

}  // namespace velmora::fuzz
