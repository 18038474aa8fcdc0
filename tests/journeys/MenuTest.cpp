/*
 * Drives the menu by pointer and keyboard on a tablet and a phone, first without a backend and
 * then against a local one. The backend tests go through BackendMenu, which seeds a user, starts
 * the app with the backend's address and polls the running scene. They sign in first, since the
 * synchronisation they watch starts once the menu opens, and wait for MenuReady before using the
 * menu. Progress texts last a short while, so they are awaited in the order in which they appear.
 */
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "accounts/VelmAuthSession.h"
#include "builder/Builder.h"
#include "menu/MenuManager.h"
#include "menu/SettingsManager.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "support/Journey.h"
#include "support/LocalBackend.h"

namespace velmora {
namespace {

class MenuJourney : public testing::TestWithParam<QSize> {};

// Gives an empty string when the item is missing or has no text, so a comparison fails with a
// readable message instead of a crash.
QString Text(Journey& journey, const QString& objectName) {
    QQuickItem* item = journey.Find(objectName);
    return item ? item->property("text").toString() : QString();
}

TEST_P(MenuJourney, StandaloneShowsTheKindsOfGraveAndEntersTheChosenOne) {
    Journey journey("menu", GetParam(), "standalone", {}, true);
    journey.Wait(1.5f);
    journey.Settle();
    EXPECT_EQ(Runtime::Get().ActiveScene().Name(), "Menu");
    EXPECT_EQ(journey.Find("sync"), nullptr) << "Sync can do nothing without a backend";
    journey.Shot("menu");

    journey.Tap("settings");
    journey.Settle();
    // Without a backend the settings offer neither the deletion of an account nor a language
    // choice, while the paving option stays.
    EXPECT_EQ(journey.Find("deleteAccount"), nullptr);
    EXPECT_EQ(journey.Find("languageChoice"), nullptr);
    EXPECT_NE(journey.Find("narrowPaving"), nullptr);
    journey.Shot("settings");
    journey.Tap("settingsClose");
    journey.Settle();

    journey.Tap("category3");
    journey.Wait(1.5f);
    EXPECT_EQ(Runtime::Get().ActiveScene().Name(), journey.Company().scene_3D);
    // The choice reaches the 3D scene through a static of Builder: category3 sets kUrnGrave, as
    // category2 sets kDoubleGrave in the backend test.
    EXPECT_EQ(Builder::GraveType, kUrnGrave);
}

TEST_P(MenuJourney, EveryLanguageCaptionsTheMenu) {
    Journey journey("menu", GetParam(), "languages", {}, true);
    journey.Wait(1.5f);
    // The first entry spells out std::pair so that the element type can be deduced; the bare
    // braces after it take that type.
    for (auto [code, caption] :
         {std::pair{"sk", "Jednohrob"}, {"cs", "Jednohrob"}, {"pl", "Grób pojedynczy"}, {"en", "Single grave"}}) {
        ASSERT_TRUE(Localization::SelectLocale(code));
        journey.Settle();
        EXPECT_EQ(Text(journey, "category1"), QString::fromUtf8(caption)) << code;
        journey.Shot(QString("menu-") + code);
    }
}

constexpr auto kEmail = "marta.kovacova@example.com";
constexpr auto kPassword = "Polished granite 12";

/// The menu in backend mode against a local backend that hosts the sample company's content: a customer signs in and
/// the menu synchronises the catalog of her picks, the demo company's.
class BackendMenu {
public:
    // The user and the address must exist before the journey starts, hence the optional that is
    // filled here. The result of Forgive is ignored because the warning is absent where a key
    // store answers.
    explicit BackendMenu(const QString& prefix) {
        backend.SeedUser({.email = kEmail, .password = kPassword, .displayName = "Marta Kováčová"});
        Options options;
        options.backendUrl = backend.BaseUrl();
        options.dataFolder = data.path();
        journey.emplace("menu", size, prefix, options, true);
        Forgive("[TokenProtection] No key store answered");
    }

    // Shared by the class so that a test names just its prefix; the fixture sets it from the
    // test's parameter.
    static inline QSize size = kTablet;
    LocalBackend backend;
    QTemporaryDir data;
    // Declared last and so destroyed first, while the backend and the data folder still exist.
    std::optional<Journey> journey;

    // Null when the screen has no such key or when the object is of another type.
    template <class T>
    T* Exposed(const QString& key) {
        return qobject_cast<T*>(Runtime::Get().ActiveScene().Screen().value(key).value<QObject*>());
    }
    QString SceneName() { return Runtime::Get().ActiveScene().Name(); }
    // Null outside the menu scene. Fetch it again after a scene change instead of keeping the
    // pointer.
    MenuManager* Menu() {
        return SceneName() == "Menu" ? Runtime::Get().ActiveScene().Root().GetInChildren<MenuManager>() : nullptr;
    }
    QString Text(const QString& objectName) {
        QQuickItem* item = journey->Find(objectName);
        return item ? item->property("text").toString() : QString();
    }
    // Tests the condition before the clock, so one that already holds returns at once, even with a
    // limit of zero. Between tests the journey moves on by two frames; the limit is in elapsed
    // time, 30 seconds being 30,000 ms.
    bool WaitFor(const std::function<bool()>& condition, float seconds = 30) {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > seconds * 1000) return false;
            journey->Wait(2 * kFrame);
        }
        return true;
    }
    /// Takes the lines that begin so out of the log; false when there was none.
    bool Forgive(const QString& beginning) {
        return journey->log.lines.removeIf([&](const QString& line) { return line.startsWith(beginning); }) > 0;
    }

    // Returns nothing because ASSERT_TRUE can leave only a void method; the callers follow it with
    // a wait of their own.
    void SignIn() {
        ASSERT_TRUE(WaitFor([&] { return SceneName() == "Login"; }));
        journey->Settle();
        journey->Tap("emailFieldInput");
        journey->Type(kEmail);
        journey->Tap("passwordFieldInput");
        journey->Type(kPassword);
        journey->Tap("emailSignIn");
        ASSERT_TRUE(WaitFor([&] { return SceneName() == "Menu"; }));
    }
    /// Until the menu has prepared the catalog and its cover is gone.
    bool MenuReady() {
        // The cover is gone once the catalog is ready.
        const bool ready = WaitFor([&] {
            // Menu() is asked anew on every poll, as the scene may change meanwhile. A menu
            // without its overlay counts as not ready.
            return Menu() && !Menu()->IsBusy() && Menu()->panelOverlay && !Menu()->panelOverlay->IsActiveSelf();
        });
        journey->Settle();
        return ready;
    }
    int Products() {
        const auto& lists = journey->Company().AllLists();
        int count = 0;
        for (const auto& list : lists.graves) count += Count(list);
        for (const auto& list : lists.memorials) count += Count(list);
        for (const auto& list : lists.adds) count += Count(list);
        for (const auto& list : lists.materials) count += Count(list);
        return count;
    }
};

class MenuWithBackend : public testing::TestWithParam<QSize> {
protected:
    // GoogleTest constructs the fixture before the test's body runs, so the size is in place
    // before a BackendMenu reads it.
    MenuWithBackend() { BackendMenu::size = GetParam(); }
};

TEST_P(MenuWithBackend, TheFirstSynchronisationShowsItsProgressAndBringsThePickedCatalog) {
    BackendMenu menu("first-sync");
    menu.SignIn();
    // This must come before the wait for the product count, because both texts appear in the same
    // field and the later one replaces the bytes.
    ASSERT_TRUE(menu.WaitFor([&] { return menu.Text("progressDetails").contains("MiB"); }))
        << "the download shows its bytes";
    menu.journey->Shot("downloading");
    ASSERT_TRUE(menu.WaitFor([&] { return menu.Text("progressDetails").contains("/ 67"); }))
        << "then the products, counted";
    menu.journey->Shot("loading");
    ASSERT_TRUE(menu.MenuReady());
    EXPECT_EQ(menu.Menu()->runtimeBridge->LastCatalogLoadedCount(), 67);
    EXPECT_FALSE(menu.journey->Company().GraveDouble().empty());
    EXPECT_NE(menu.journey->Find("sync"), nullptr);
    menu.journey->Shot("ready");

    menu.journey->Tap("category2");
    menu.journey->Wait(1.5f);
    EXPECT_EQ(menu.SceneName(), menu.journey->Company().scene_3D);
    EXPECT_EQ(Builder::GraveType, kDoubleGrave);
}

TEST_P(MenuWithBackend, AFailedSynchronisationSaysSoAndSyncTriesAgain) {
    BackendMenu menu("failed-sync");
    // Set before the sign-in, since the menu starts to synchronise without a tap on Sync.
    menu.backend.Fail("/content/index.json", 503, {}, 1000);
    menu.SignIn();
    // Without the content's index neither the products nor the lettering load; the menu names the latter, as the
    // screens behind it need it first.
    ASSERT_TRUE(menu.WaitFor([&] { return menu.Text("progressTitle") == "Lettering unavailable"; }));
    EXPECT_EQ(menu.Text("progressDetails"), "Use Sync to retry");
    menu.journey->Shot("failed");
    ASSERT_TRUE(menu.MenuReady());
    EXPECT_EQ(menu.Products(), 0) << "this session has no catalog yet";
    // The cover goes after a failure too, so the category can be tapped; the tap stays in the menu
    // and gives the reason in messageText.
    menu.journey->Tap("category1");
    menu.journey->Settle();
    EXPECT_EQ(menu.SceneName(), "Menu");
    EXPECT_EQ(menu.Exposed<Label>("messageText")->Text(), "The lettering is not loaded yet. Please sync the catalog.");
    menu.journey->Shot("refused");
    // These two lines must be looked for before the loop below, which takes out whatever else
    // begins with the same tags. The loop ignores the results, as a tag may have no lines left.
    EXPECT_TRUE(menu.Forgive("[CatalogRemote] Unable to load VLSG_Avon"));
    EXPECT_TRUE(menu.Forgive("[MenuManager] Lettora catalog unavailable"));
    for (const char* expected : {"[CatalogRemote]", "[CatalogSync]", "[LettoraRemote]", "[MenuManager]"})
        menu.Forgive(expected);

    menu.backend.ClearFaults();
    menu.journey->Tap("sync");
    // Waits for the new attempt to begin. Otherwise MenuReady could accept the idle state that the
    // failed attempt left behind.
    ASSERT_TRUE(menu.WaitFor([&] { return menu.Menu() && menu.Menu()->IsBusy(); }));
    ASSERT_TRUE(menu.MenuReady());
    // The loop above emptied the log of this tag, so a line found here would come from the retry.
    EXPECT_FALSE(menu.journey->log.Has("[CatalogRemote]")) << "this time nothing fails";
    EXPECT_EQ(menu.Menu()->runtimeBridge->LastCatalogLoadedCount(), 67);
    EXPECT_FALSE(menu.journey->Company().GraveSingle().empty());
    menu.journey->Shot("retried");
}

TEST_P(MenuWithBackend, TheCustomerChoosesEachLanguageAndDeletesHerAccount) {
    BackendMenu menu("settings");
    menu.SignIn();
    ASSERT_TRUE(menu.MenuReady());
    menu.journey->Tap("settings");
    menu.journey->Settle();
    // Switches the automatic language off, without which the dropdown below does not accept input.
    menu.journey->Tap("automaticLanguageSwitch");
    menu.journey->Settle();
    auto* choice = menu.Exposed<Dropdown>("languageDropdown");
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(choice->IsInteractable()) << "the choice opens when the company's language is off";
    for (auto [index, caption] :
         {std::pair{0, "Jednohrob"}, {1, "Jednohrob"}, {3, "Grób pojedynczy"}, {2, "Single grave"}}) {
        menu.journey->Tap("languageChoice");
        menu.journey->Settle();
        // Walks from the current entry to the wanted one by arrow keys: from 1 to 3 takes two
        // presses of Down, from 3 to 2 one of Up. Return then confirms the entry.
        for (int step = choice->Value(); step != index; step += step < index ? 1 : -1)
            menu.journey->Key(step < index ? Qt::Key_Down : Qt::Key_Up);
        menu.journey->Key(Qt::Key_Return);
        menu.journey->Settle();
        EXPECT_EQ(Localization::SelectedLocale(), SettingsManager::LanguageCodes[index]);
        EXPECT_EQ(menu.Text("category1"), QString::fromUtf8(caption)) << index;
        menu.journey->Shot("settings-" + SettingsManager::LanguageCodes[index]);
    }

    menu.journey->Tap("deleteAccount");
    menu.journey->Settle();
    menu.journey->Shot("delete-confirmation");
    menu.journey->Tap("deleteConfirm");
    ASSERT_TRUE(menu.WaitFor([&] { return menu.SceneName() == "Login"; }));
    menu.journey->Settle();
    menu.journey->Shot("deleted");
    EXPECT_FALSE(VelmAuthSession::Current() && VelmAuthSession::Current()->IsAuthenticated());
    // Asks the backend directly with the old credentials, because a return to the login would also
    // follow a mere sign-out.
    const auto signIn = menu.backend.Call(
        "POST", "/auth/login", QString(R"({"email": "%1", "password": "%2"})").arg(kEmail, kPassword).toUtf8());
    EXPECT_EQ(signIn.status, 401) << "the account is gone";
}

TEST_P(MenuWithBackend, SavedDesignsTappedAsTheCustomerSignsOutEndOnTheLoginQuietly) {
    BackendMenu menu("sign-out-race");
    menu.SignIn();
    ASSERT_TRUE(menu.MenuReady());
    menu.journey->Tap("settings");
    menu.journey->Settle();
    // Located before the sign-out begins, so that the second tap goes straight to a point without
    // a search for the item.
    const QPoint savedDesigns = menu.journey->Locate("savedDesigns");
    menu.journey->Tap("logout");
    // The sign-out is on its way to the backend, and the list's request follows within a frame.
    menu.journey->Tap(savedDesigns);
    ASSERT_TRUE(menu.WaitFor([&] { return menu.SceneName() == "Login"; }));
    menu.journey->Settle();
    // Leaves time for a late answer to the list's request to arrive on the login screen.
    menu.journey->Wait(3);
    EXPECT_FALSE(VelmAuthSession::Current() && VelmAuthSession::Current()->IsAuthenticated());
    menu.journey->Shot("signed-out");
}

// The last argument names the variants Tablet and Phone instead of 0 and 1. Names must be unique,
// so a third size would need a name of its own.
INSTANTIATE_TEST_SUITE_P(Sizes, MenuWithBackend, testing::Values(kTablet, kPhone),
                         [](const auto& info) { return info.param == kTablet ? "Tablet" : "Phone"; });

INSTANTIATE_TEST_SUITE_P(Sizes, MenuJourney, testing::Values(kTablet, kPhone),
                         [](const auto& info) { return info.param == kTablet ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace velmora
