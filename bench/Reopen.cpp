/*
 * Builds a design with seven texts, stores it through a local backend, then times how long the
 * loader needs to bring it back from the menu. ComposeSevenTexts writes the design into static
 * state and the selected company's catalog, so it has to run before the 3D scene loads and the
 * manager there builds the document. Each timed pass starts from the menu with an emptied catalog,
 * and RunOnTheClock drives frames until ShowsSevenTexts holds. A failed step gives an empty map
 * instead of a figure.
 */
#include "Reopen.h"

#include <algorithm>
#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "accounts/BackendAuthClient.h"
#include "accounts/VelmAuthSession.h"
#include "builder/Builder.h"
#include "builder/LettoraPin.h"
#include "common/StaticMethods.h"
#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "saved_designs/VelmSavedDesignLoader.h"
#include "saved_designs/VelmSavedDesignManager.h"
#include "support/Await.h"
#include "support/LocalBackend.h"
#include "support/Support.h"

namespace velmora {
namespace {

constexpr auto kEmail = "bench@example.com";
constexpr auto kPassword = "Seven lines of gold";
// Odd, so that the sorted times have one middle value.
constexpr int kRepetitions = 3;

using Snapshot = LettoraSnapshotSystem;

/// The single grave "Douro" carries the text pins "lettora-0" to "lettora-5" and an ornament whose text is the
/// seventh; its memorial stays hidden, so that no pin of the memorial shares their ids.
bool ComposeSevenTexts(App& app) {
    CompanyScriptableObject& company = app.SelectedCompany()->CurrentCompany();
    auto& catalog = *app.SelectedCompany()->CurrentLettoraDescription();
    const auto& graves = company.GraveSingle();
    const auto douro = std::ranges::find_if(graves, [](const auto& grave) { return grave->Label == "VLSG_Douro"; });
    // The check on the fonts also guards the front() call below, which needs a list that is not
    // empty.
    if (douro == graves.end() || catalog.LettoraFonts.empty()) return false;
    Builder::GraveType = Builder::MemorialType = kSingleGrave;
    // The selection is an index into GraveSingle, so the iterator is turned into its distance from
    // the start: the third grave gives 2.
    Builder::SetGraveType2(static_cast<int>(douro - graves.begin()));
    Builder::firstRun = false;
    StaticMethods::memorialActiveOnStart = false;
    catalog.RemoveAllBlocks();
    (*douro)->lettoraPlacements.clear();
    for (const QString& id : LettoraIds::AllSupportedTextSlots) {
        (*douro)->lettoraPlacements.push_back({.pinId = id});
        auto& block = catalog.SetActiveBlock(id);
        block.useGravePlacement = true;
        block.savedFont = catalog.LettoraFonts.front().fontAsset;
        block.snapshots = {Snapshot{.eFieldText = "Anna Nováková", .eFontSize = 80},
                           Snapshot{.eSiblingIndex = 1,
                                    .eFieldType = Snapshot::FieldType::DateLine,
                                    .eDate1 = "12.03.1941",
                                    .eDate2 = "29.02.2024",
                                    .eFieldHeight = 40},
                           Snapshot{.eSiblingIndex = 2, .eFieldText = "Odpočívaj v pokoji", .eFontSize = 60}};
    }
    // The ornament's text is an optional pin and has to be switched on besides having a block.
    // MeasureReopen clears the optional pins again at its end.
    LettoraCache::SetOptionalTextActive(LettoraIds::GetOrnamentPinId(LettoraIds::Lettora6), true);
    return true;
}

/// Steps the runtime by the wall clock, and lets Qt draw each frame, until the condition holds.
bool RunOnTheClock(App& app, const std::function<bool()>& done, double seconds) {
    // Two timers: one runs on for the time limit, the other is restarted at each step to give the
    // length of the last frame.
    QElapsedTimer clock, frame;
    clock.start();
    frame.start();
    while (!done()) {
        if (clock.elapsed() > seconds * 1000) return false;
        // restart() answers the milliseconds since the previous step, so 16 ms become a step of
        // 0.016 s and waits in the runtime's time keep pace with the wall clock.
        Runtime::Get().Step(static_cast<float>(frame.restart()) / 1000);
        QCoreApplication::processEvents();
        // The grabbed image is dropped; the call is there because it renders the window, even when
        // nothing else asks for a frame.
        app.Window().grabWindow();
    }
    return true;
}

/// The 3D scene shows every text with its maps rendered again.
bool ShowsSevenTexts(App& app) {
    // A pass begins in the menu, so this stays false until the loader has brought up the 3D scene.
    if (Runtime::Get().ActiveScene().Name() != app.SelectedCompany()->CurrentCompany().scene_3D) return false;
    if (LettoraCache::restoreSavedDesignLettora || !Builder::Instance) return false;
    const auto& catalog = *app.SelectedCompany()->CurrentLettoraDescription();
    QStringList shown;
    // Ids are collected once each, so two pins with the same id count as one text and cannot stand
    // in for a missing one.
    for (LettoraPin* pin : Runtime::Get().ActiveScene().Root().GetAllInChildren<LettoraPin>()) {
        const auto block = catalog.GetBlock(pin->pinId);
        if (block && block->FinalAlbedo && block->FinalNormal && pin->universalPlanePrefab &&
            pin->universalPlanePrefab->IsActiveInHierarchy() && !shown.contains(pin->pinId))
            shown.append(pin->pinId);
    }
    return shown.size() == LettoraIds::AllSupportedTextSlots.size();
}

template <class T>
T* InScene() {
    return Runtime::Get().ActiveScene().Root().GetInChildren<T>(Search::IncludeInactive);
}

}  // namespace

std::map<std::string, double> MeasureReopen(App& app) {
    LocalBackend backend;
    backend.SeedUser({.email = kEmail, .password = kPassword});
    // One configuration shared by the session and every client, so that all of them talk to the
    // same local backend.
    const auto config = std::make_shared<BackendConfig>();
    config->developmentBaseUrl = backend.BaseUrl();
    const CompanyScriptableObject& company = app.SelectedCompany()->CurrentCompany();

    // Saved as the 3D screen saves it.
    if (!ComposeSevenTexts(app)) {
        std::fputs("The sample company lacks the grave with seven texts.\n", stderr);
        return {};
    }
    Runtime::Get().LoadSceneNow(company.scene_3D);
    StepFrame();
    auto& auth = Runtime::Get().ActiveScene().Root().AddChild("Sign-in").Add<BackendAuthClient>();
    auth.backendConfig = config;
    const auto signedIn = Await(auth.LoginWithEmail(kEmail, kPassword));
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    session.ConfigureBackend(config);
    session.SetAuth(signedIn.record ? &*signedIn.record : nullptr);
    auto* manager = InScene<VelmSavedDesignManager>();
    const auto document = manager ? manager->BuildDocument() : std::nullopt;
    // Checked before saving, since a design with fewer texts would reopen with less work and
    // falsify the time.
    if (!document || !document->lettora || document->lettora->textBlocks.size() != 7) {
        std::fputs("The design with seven texts could not be written.\n", stderr);
        return {};
    }
    auto& access = Runtime::Get().ActiveScene().Root().AddChild("Access").Add<BackendAccessClient>();
    access.backendConfig = config;
    access.logRawResponse = false;
    const auto saved = Await(access.SaveDesign(session.AccessToken(), WriteJson(*document, true)));
    if (!saved.record) {
        std::fprintf(stderr, "The design was not saved: %s\n", qPrintable(saved.error));
        return {};
    }

    std::vector<double> seconds;
    for (int i = 0; i < kRepetitions; ++i) {
        Runtime::Get().LoadSceneNow(company.menuScene);
        StepFrame();
        auto* loader = InScene<VelmSavedDesignLoader>();
        // Leaving the loop here still runs the cleanup below; the count of times then falls short
        // and no figure is given.
        if (!loader) break;
        // The menu scene is loaded anew in each pass, so its loader needs a client with the local
        // configuration every time, before it is asked for the design.
        auto& client = loader->Owner().Add<BackendAccessClient>();
        client.backendConfig = config;
        client.logRawResponse = false;
        loader->backendAccessClient = client;
        // From the menu's other design, so that nothing of the texts is left.
        app.SelectedCompany()->CurrentLettoraDescription()->RemoveAllBlocks();

        // Started only now, so that loading the menu and emptying the catalog stay out of the
        // figure.
        QElapsedTimer clock;
        clock.start();
        loader->LoadSavedDesignById(saved.record->id);
        // The condition is tested between frames, so the time is exact to about one frame; a pass
        // over 60 seconds ends the measurement.
        if (!RunOnTheClock(app, [&] { return ShowsSevenTexts(app); }, 60)) {
            std::fputs("The reopened design did not show its seven texts.\n", stderr);
            return {};
        }
        seconds.push_back(clock.elapsed() / 1000.0);
    }
    // The figures that follow are taken on a fresh design of a signed-out app.
    StaticMethods::memorialActiveOnStart = true;
    app.SelectedCompany()->CurrentLettoraDescription()->RemoveAllBlocks();
    LettoraCache::ClearOptionalTextPins();
    session.Clear();
    if (seconds.size() != kRepetitions) return {};
    std::ranges::sort(seconds);
    // Index 3 / 2 = 1 is the middle of the sorted times: 4.1, 4.4 and 5.0 give 4.4.
    return {{"reopen_7_blocks_s", seconds[kRepetitions / 2]}};
}

}  // namespace velmora
