/*
 * Drives the saved designs panel against a local backend and checks what the user sees next to
 * what the backend was asked. The fixture signs in, builds a small menu scene by hand and wires
 * the panel to a real client and loader. Tests then open the panel, wait for its requests to end
 * and read rows, message and buttons. Expired logins come from moving the backend's clock, and
 * failures from answers set in advance for a path. Several tests count requests, so they forget
 * the earlier ones first.
 */
#include <QBuffer>

#include "accounts/AccountsTest.h"
#include "common/StaticMethods.h"
#include "platform/assets/Texture.h"
#include "saved_designs/VelmSavedDesignsMenuManager.h"

namespace velmora {
namespace {

// The path of the list. A single design lies below it, as this path, a slash and its id.
constexpr auto kList = "/me/velmora/saved-graves";

// A picture of one plain colour, held in memory. JPEG is lossy, so a test that reads it back
// should allow a margin around the colour.
QByteArray Jpeg(QColor color) {
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 90);
    return bytes;
}

/// Lets this much of the runtime's real time pass, while answers come in.
void Pass(float seconds) {
    // The deadline is taken from the runtime's clock before stepping, so the frames in between
    // count towards the wait.
    const double end = Time().realTime + seconds;
    StepUntil([&] { return Time().realTime >= end; }, 60);
}

/// The panel as the menu scene has it, with the real loader, signed in at a fresh local backend.
class SavedDesignsPanel : public AccountsTest {
protected:
    SavedDesignsPanel() {
        session = &SignedIn();
        client = &AddClient<BackendAccessClient>();
        client->logRawResponse = false;
        Build();
    }

    // Can be called again once the old "Menu" object is destroyed, which stands for coming back to
    // the menu scene. The session and the client live outside that object and carry over, while
    // loader and panel are pointed at the new objects.
    void Build() {
        // Made whole before anything of it wakes, as a scene is.
        Object& root = Root().AddChild("Menu");
        root.SetActive(false);
        auto& theme = root.AddChild("Theme").Add<ThemeManager>();
        theme.selectedColor = {0.2f, 0.4f, 0.3f, 1};
        loader = &root.AddChild("Loader").Add<VelmSavedDesignLoader>();
        loader->selectedCompany = content.selectedCompany;
        loader->backendAccessClient = *client;

        // The manager sits on an object beside the panel, not on the panel itself, so switching
        // the panel's object off does not switch the manager off with it.
        Object& panelObject = root.AddChild("Panel");
        panel = &root.AddChild("SavedDesigns").Add<VelmSavedDesignsMenuManager>();
        panel->backendAccessClient = *client;
        panel->savedDesignLoader = *loader;
        panel->themeManager = theme;
        panel->panelRoot = panelObject;
        panel->activeColor = kActive;
        panel->contentRoot = panelObject.AddChild("Content");
        // The row that serves as the template: a button as a whole, with the delete button as a
        // child of its own.
        Object& row = panel->contentRoot->AddChild("Row");
        row.Add<Button>();
        auto& item = row.Add<VelmSavedDesignMenuItem>();
        item.saveNameText = row.AddChild("Name").Add<Label>();
        item.saveDateText = row.AddChild("Date").Add<Label>();
        item.thumbnailImage = row.AddChild("Thumbnail").Add<Image>();
        Object& bin = row.AddChild("Delete");
        bin.Add<Image>();
        item.deleteButton = bin.Add<Button>();
        panel->itemTemplate = item;
        Object& overlay = panelObject.AddChild("Overlay");
        // Starts fully transparent; the tests on opening a design read this alpha to follow the
        // cover's fade.
        overlay.Add<Image>(kWhite.WithAlpha(0));
        panel->panelOverlay = overlay;
        panel->messageText = overlay.AddChild("Message").Add<Label>();
        panel->deleteConfirmButton = overlay.AddChild("Confirm").Add<Button>();
        panel->deleteCancelButton = overlay.AddChild("Cancel").Add<Button>();
        panel->backToLoginButton = overlay.AddChild("Back").Add<Button>();
        panel->logoutButton = root.AddChild("Logout");
        Object& toggle = root.AddChild("Dots");
        toggle.Add<Image>();
        panel->dotMenuToggle = toggle.Add<Button>();
        // Counts the panel's announcements that a delete was asked for.
        panel->RequestDelete.Subscribe(*panel, [this] { ++asked; });
        root.SetActive(true);
        // Gives the new objects a frame to start in before a test touches them.
        StepFrame();
    }

    /// Uploads a design as the 3D screen saves one, and answers its id.
    QString Save(const QString& name, const QByteArray& thumbnail = {}, const QString& graveSlug = "VLSG_Avon") {
        VelmSavedDesignDocument design;
        // Category and slug are enough for the list. A test passes another slug to get a design
        // that the catalog cannot resolve.
        design.grave = VelmGraveSaveData{.category = "grave_single", .slug = graveSlug};
        const auto saved = Await(client->SaveDesign(session->AccessToken(), WriteJson(design, true), name, thumbnail));
        // An EXPECT and not an ASSERT, since an ASSERT cannot be used in a function that returns a
        // value. After a failure the id comes back empty.
        EXPECT_TRUE(saved.record) << saved.error.toStdString();
        return saved.record ? saved.record->id : QString();
    }

    /// Until the list is in with this many rows.
    bool Lists(size_t rows) {
        // Both conditions are needed: during a refresh the row count may still be that of the list
        // before.
        return StepUntil([&] { return !panel->IsRefreshing() && panel->Rows().size() == rows; });
    }
    VelmSavedDesignMenuItem& Row(size_t index) { return *panel->Rows().at(index); }
    // A hidden label counts as no message, whatever text it still holds, so comparing with an
    // empty string checks that nothing is shown.
    QString Message() const {
        return panel->messageText->Owner().IsActiveSelf() ? panel->messageText->Text() : QString();
    }
    bool Shown(const Ref<Button>& button) const { return button->Owner().IsActiveSelf(); }
    int Requests(const QString& method, const QString& path) const {
        int count = 0;
        // The path must match in full, so counting the list leaves out requests for single designs
        // and their thumbnails.
        for (const auto& seen : backend.Requests()) count += seen.method == method && seen.path == path;
        return count;
    }

    static constexpr Color kActive{0.8f, 0.2f, 0.1f, 1};
    CompanyContent content = LoadSampleCompany();
    VelmAuthSession* session = nullptr;
    BackendAccessClient* client = nullptr;
    VelmSavedDesignLoader* loader = nullptr;
    VelmSavedDesignsMenuManager* panel = nullptr;
    int asked = 0;
};

// Covers the plain case from opening to closing.
TEST_F(SavedDesignsPanel, ListsTheDesignsNewestFirstWithTheirNamesDatesAndPictures) {
    const QString named = Save(QString::fromUtf8("Mother – Garonne"), Jpeg(Qt::red));
    // Saved second and without a name, so it should be row 0 and carry the placeholder title.
    Save("");
    panel->Open();
    EXPECT_FALSE(panel->logoutButton->IsActiveSelf()) << "the sign-out hides while the panel is open";
    ASSERT_TRUE(Lists(2));
    // The list can be in before its pictures are, so the sprite is read after the download has
    // ended.
    ASSERT_TRUE(StepUntil([&] { return !Row(1).IsDownloadingThumbnail(); }));

    EXPECT_EQ(Row(0).saveNameText->Text(), "Bez názvu");
    EXPECT_EQ(Row(1).saveNameText->Text(), QString::fromUtf8("Mother – Garonne"));
    EXPECT_THAT(Row(0).saveDateText->Text().toStdString(),
                testing::MatchesRegex("[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} - [0-9]{2}:[0-9]{2}"));
    EXPECT_EQ(Row(0).thumbnailImage->Sprite(), nullptr) << "a design saved without a picture keeps the default";
    ASSERT_NE(Row(1).thumbnailImage->Sprite(), nullptr);
    // The middle of the 48 by 32 picture. The bounds below allow for the loss in JPEG, so red need
    // not come back as exactly 255.
    const QColor shown = Row(1).thumbnailImage->Sprite()->Pixels().pixelColor(24, 16);
    EXPECT_GT(shown.red(), 200);
    EXPECT_LT(shown.green(), 60);
    // The backend's own pictures go with the token.
    const auto requests = backend.Requests();
    const auto picture = std::ranges::find_if(
        requests, [&](const auto& seen) { return seen.path == QString(kList) + "/" + named + "/thumbnail"; });
    ASSERT_NE(picture, requests.end());
    EXPECT_TRUE(picture->authorized);
    // The button that opens the panel takes the theme's colour while the panel is open.
    EXPECT_EQ(panel->dotMenuToggle->Owner().Get<Image>()->GetColor(), panel->themeManager->selectedColor);

    panel->Close();
    EXPECT_TRUE(panel->logoutButton->IsActiveSelf());
}

// Works on a single row, first for where the login token is sent and then for a row that is given
// another design during a download.
TEST_F(SavedDesignsPanel, APictureElsewhereGoesWithoutTheTokenAndALatePictureIsDropped) {
    // A second local server plays the other host, and records whether a request carried
    // authorization.
    LocalBackend elsewhere;
    elsewhere.Answer("/picture.jpg", 200, Jpeg(Qt::blue), "image/jpeg", {}, 2);
    panel->Open();
    ASSERT_TRUE(Lists(0));
    // A row as the list makes one, bound to a design whose picture lies on another host.
    panel->itemTemplate->Owner().SetActive(true);
    VelmSavedDesignMenuItem& row = *panel->itemTemplate;
    row.Bind({.id = "a", .thumbnailUrl = elsewhere.BaseUrl() + "/picture.jpg"}, panel);
    ASSERT_TRUE(StepUntil([&] { return !row.IsDownloadingThumbnail(); }));
    ASSERT_NE(row.thumbnailImage->Sprite(), nullptr);
    ASSERT_EQ(elsewhere.Requests().size(), 1u);
    EXPECT_FALSE(elsewhere.Requests().front().authorized);

    // Bound to another design while the first one's picture is on its way.
    elsewhere.Stall("/picture.jpg", 1);
    row.Bind({.id = "a", .thumbnailUrl = elsewhere.BaseUrl() + "/picture.jpg"}, panel);
    EXPECT_EQ(row.thumbnailImage->Sprite(), nullptr) << "the last design's picture goes at once";
    // The new design has no picture, so a sprite appearing after this could come from nothing but
    // the first design's late answer.
    row.Bind({.id = "b", .name = "Father"}, panel);
    // Leaves time for the held answer to arrive, so the check below is not passed merely by being
    // early.
    Pass(2);
    EXPECT_EQ(row.thumbnailImage->Sprite(), nullptr);
    EXPECT_EQ(row.SavedGraveId(), "b");
}

// Bratislava is one hour ahead of UTC in winter and two in summer. So 14:05Z in March shows as
// 15:05, and 23:30Z on New Year's Eve falls in the next year. A time without an offset is read as
// UTC: 10:00 in July becomes 12:00. With +01:00 the same clock time is 09:00 UTC and shows as
// 11:00. Text that is no date comes back unchanged.
TEST(SavedDesignMenuItem, ShowsTheTimeOfSavingInTheDevicesZone) {
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Bratislava");
    // The C library keeps the zone it has read, so it must be told to read TZ again after each
    // change.
    tzset();
    for (auto [createdAt, shown] : {std::pair{"2025-03-01T14:05:09.1234567Z", "01.03.2025 - 15:05"},
                                    {"2025-07-01T10:00:00", "01.07.2025 - 12:00"},
                                    {"2025-07-01T10:00:00+01:00", "01.07.2025 - 11:00"},
                                    {"2025-12-31T23:30:00Z", "01.01.2026 - 00:30"},
                                    {"last Tuesday", "last Tuesday"},
                                    {"", ""}}) {
        EXPECT_EQ(VelmSavedDesignMenuItem::FormatDate(createdAt), shown) << createdAt;
    }
    // A null value means that TZ was not set at all, which differs from being set to nothing, so
    // it is removed rather than written back.
    zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
    tzset();
}

// A refused request leads to one renewal of the login and one more try, for the list and the
// delete alike.
TEST_F(SavedDesignsPanel, AnExpiredLoginIsRenewedOnceForTheListAndForADelete) {
    const QString id = Save("Mother");
    Save("Father");
    // Takes the backend past the life of the access token, while the login can still be renewed.
    backend.AdvanceClock(1000);
    backend.ForgetRequests();
    panel->Open();
    ASSERT_TRUE(Lists(2));
    // Two requests: the one refused for its old token and the one repeated with the new token.
    EXPECT_EQ(Requests("GET", kList), 2);
    EXPECT_EQ(Requests("POST", "/auth/refresh"), 1);

    backend.AdvanceClock(1000);
    backend.ForgetRequests();
    panel->RequestDeleteSavedDesign(id);
    panel->ConfirmDeleteSavedDesign();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsDeletingDesign(); }));
    // The list is fetched again after a delete, and the row goes with that.
    ASSERT_TRUE(Lists(1));
    EXPECT_EQ(Requests("DELETE", QString(kList) + "/" + id), 2);
    EXPECT_EQ(Requests("POST", "/auth/refresh"), 1);
    EXPECT_EQ(Row(0).saveNameText->Text(), "Father");
}

// Pins the wording of the log for renewals, and how often each line is written.
TEST_F(SavedDesignsPanel, EachRequestSaysInItsOwnWordsThatItRenewsTheLogin) {
    const QString id = Save("Mother");
    Save("Father");
    FullLog full;
    backend.AdvanceClock(1000);
    panel->Open();
    ASSERT_TRUE(Lists(2));
    backend.AdvanceClock(1000);
    panel->RequestDeleteSavedDesign(id);
    panel->ConfirmDeleteSavedDesign();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsDeletingDesign(); }));
    ASSERT_TRUE(Lists(1));
    const QString prefix = "[VelmSavedDesignsMenuManager] ";
    for (const QString& line : {prefix + "Access token expired. Refreshing authentication...",
                                prefix + "Authentication refreshed. Retrying saved designs request...",
                                prefix + "Access token expired during delete. Refreshing authentication..."}) {
        // Compares whole lines, prefix included, so a line written twice fails as much as a
        // missing one.
        EXPECT_EQ(full.lines.count(line), 1) << line.toStdString();
    }
    EXPECT_TRUE(full.lines.filter("Authentication refreshed. Retrying delete").isEmpty())
        << "the delete goes again without a line of its own";

    // A renewal that fails, for a delete.
    panel->RequestDeleteSavedDesign(Row(0).SavedGraveId());
    // After 31 days the login can no longer be renewed, unlike after the 1000 seconds above.
    backend.AdvanceClock(31 * 24 * 3600);
    panel->ConfirmDeleteSavedDesign();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsDeletingDesign(); }));
    EXPECT_EQ(full.lines.filter(prefix + "Delete token refresh failed: ").size(), 1)
        << full.lines.join('\n').toStdString();
    // Guards against the log giving the same reason twice in one line.
    EXPECT_TRUE(full.lines.filter("Delete token refresh failed. Token refresh failed").isEmpty());
    EXPECT_EQ(Message(), "Your saved designs cannot be reached right now. Please try again in a moment.");
}

// The panel must end its refresh by itself even when the retry can never call back; otherwise it
// would go on counting as refreshing.
TEST_F(SavedDesignsPanel, AListWhoseClientGoesDuringTheRenewalSaysItHadNoAnswer) {
    backend.AdvanceClock(1000);
    panel->Open();
    // The log line marks the moment when the renewal has begun, so the client is destroyed between
    // the refused request and its repetition.
    ASSERT_TRUE(StepUntil([&] { return log.Has("Access token expired. Refreshing authentication..."); }));
    client->Owner().Destroy();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsRefreshing(); }));
    EXPECT_TRUE(log.Has("[VelmSavedDesignsMenuManager] List retry ended without callback."));
    EXPECT_EQ(Message(), "Your saved designs cannot be reached right now. Please try again in a moment.");
    EXPECT_TRUE(Shown(panel->backToLoginButton));
}

// Once offered, the way back to the login should last through later failures that say nothing
// about the login.
TEST_F(SavedDesignsPanel, TheSignInStaysOfferedThroughListsThatCouldNotRun) {
    backend.AdvanceClock(31 * 24 * 3600);
    panel->Open();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsRefreshing(); }));
    ASSERT_TRUE(Shown(panel->backToLoginButton));
    // A fresh login, so that what fails next is the gateway and not the token.
    const auto again = SignIn();
    session->SetTokens(again.accessToken, again.refreshToken, false);

    backend.Fail(kList, 502);
    panel->Refresh();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsRefreshing(); }));
    EXPECT_TRUE(Shown(panel->backToLoginButton)) << "after a gateway failure";
    panel->itemTemplate = nullptr;
    // Longer than the two seconds after which a list is asked for again following a gateway
    // failure. That list is the one that meets the missing template.
    Pass(2.5f);
    ASSERT_TRUE(StepUntil([&] { return !panel->IsRefreshing(); }));
    EXPECT_EQ(Message(), "ItemTemplate missing.");
    EXPECT_TRUE(Shown(panel->backToLoginButton)) << "after a list without its row";
}

// Two failures that end in the same message: a login that has run out, and an error from the
// backend itself.
TEST_F(SavedDesignsPanel, WhenTheListCannotBeHadThePanelSaysSoAndOffersTheSignIn) {
    Save("Mother");
    // Long enough for the sign-in itself to have ended.
    backend.AdvanceClock(31 * 24 * 3600);
    panel->Open();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsRefreshing(); }));
    EXPECT_EQ(Message(), "Your saved designs cannot be reached right now. Please try again in a moment.");
    EXPECT_TRUE(Shown(panel->backToLoginButton));
    EXPECT_TRUE(panel->Rows().empty());

    // A 500 whose body names a design 1502 is no gateway failure: nothing is asked again.
    const auto again = SignIn();
    session->SetTokens(again.accessToken, again.refreshToken, false);
    // The number 1502 contains 502, so a check that searched the error's text for gateway codes
    // would take this for a gateway failure and ask again.
    backend.Fail(kList, 500, R"({"code":"broken","message":"design 1502 is broken"})");
    backend.ForgetRequests();
    panel->Refresh();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsRefreshing(); }));
    // Outlasts the two-second wait of a repeated list, so a second request would have been counted
    // by now.
    Pass(3);
    EXPECT_EQ(Requests("GET", kList), 1);
    EXPECT_EQ(Message(), "Your saved designs cannot be reached right now. Please try again in a moment.");
}

// The repetition is tied to the panel being open, and it goes on without a message.
TEST_F(SavedDesignsPanel, AGatewayFailureListsAgainEveryTwoSecondsWhileThePanelIsOpen) {
    // The large count keeps the gateway failing for the whole test.
    backend.Fail(kList, 502, "<html>Bad Gateway</html>", 1000);
    backend.ForgetRequests();
    const double opened = Time().realTime;
    panel->Open();
    // The requests go out at about 0, 2 and 4 seconds, so the third one marks the end of the
    // second wait.
    ASSERT_TRUE(StepUntil([&] { return Requests("GET", kList) == 3; }));
    // Two waits of 2 s, and the answers' own time on top.
    EXPECT_GE(Time().realTime - opened, 4);
    EXPECT_LT(Time().realTime - opened, 6);
    EXPECT_EQ(Message(), "") << "nothing is said meanwhile";
    EXPECT_FALSE(Shown(panel->backToLoginButton));

    panel->Close();
    Pass(5);
    // A fourth request is allowed for, as one may have gone out around the time of closing. The
    // count taken next must then stand still.
    EXPECT_LE(Requests("GET", kList), 4) << "the list is not asked for once the panel is closed";
    const int asked = Requests("GET", kList);
    Pass(3);
    EXPECT_EQ(Requests("GET", kList), asked);
}

// The repeated list would rebuild the rows and clear the message while the user is being asked, so
// it is held back until there is an answer.
TEST_F(SavedDesignsPanel, AListAskedForAgainWaitsForTheQuestionOfADelete) {
    const QString id = Save("Mother");
    panel->Open();
    ASSERT_TRUE(Lists(1));
    backend.Fail(kList, 502);
    panel->Refresh();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsRefreshing(); }));
    panel->RequestDeleteSavedDesign(id);
    // Longer than the two-second wait, so the list is due by now and is being held by the open
    // question.
    Pass(3);
    EXPECT_EQ(Message(), "Delete this design? It cannot be brought back.");
    EXPECT_TRUE(Shown(panel->deleteConfirmButton));
    panel->CancelDeleteSavedDesign();
    // Cancelling is what lets the waiting list go; the test does not call Refresh.
    ASSERT_TRUE(StepUntil([&] { return panel->IsRefreshing(); }));
    EXPECT_TRUE(Lists(1));
}

// Goes through the question twice, cancelled and then confirmed, and follows the colours of the
// bin.
TEST_F(SavedDesignsPanel, ADeleteIsAskedFirstAndCancellingKeepsTheDesign) {
    Save("Mother");
    const QString father = Save("Father");
    panel->Open();
    ASSERT_TRUE(Lists(2));
    // Row 0 is the design saved last, "Father". The reference is used until the list is fetched
    // again after the confirmed delete.
    Button& bin = *Row(0).deleteButton;
    bin.click();
    EXPECT_EQ(Message(), "Delete this design? It cannot be brought back.");
    EXPECT_TRUE(Shown(panel->deleteConfirmButton) && Shown(panel->deleteCancelButton));
    EXPECT_FALSE(panel->dotMenuToggle->IsInteractable()) << "the panel stays open until it is answered";
    EXPECT_EQ(bin.Colors().normalColor, kActive);
    EXPECT_EQ(asked, 1);

    panel->CancelDeleteSavedDesign();
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(Shown(panel->deleteConfirmButton));
    EXPECT_TRUE(panel->dotMenuToggle->IsInteractable());
    EXPECT_EQ(bin.Colors().normalColor, kWhite);
    // After cancelling, the active colour is left for hovering, and the resting colour is white
    // again.
    EXPECT_EQ(bin.Colors().highlightedColor, kActive);
    Pass(1);
    // The second of waiting before this gives a request sent by mistake the time to show up.
    EXPECT_EQ(Requests("DELETE", QString(kList) + "/" + father), 0);

    bin.click();
    panel->ConfirmDeleteSavedDesign();
    EXPECT_EQ(bin.Colors().normalColor, kActive) << "the bin stays marked until the list comes again";
    ASSERT_TRUE(StepUntil([&] { return !panel->IsDeletingDesign(); }));
    ASSERT_TRUE(Lists(1));
    EXPECT_EQ(Requests("DELETE", QString(kList) + "/" + father), 1);
    EXPECT_EQ(Row(0).saveNameText->Text(), "Mother");
}

// A gateway error leaves open whether the delete reached the backend. The panel therefore fetches
// the list instead of sending the delete again.
TEST_F(SavedDesignsPanel, ADeleteAnsweredByTheGatewayIsNotRepeatedAndTheListTellsWhetherItWentThrough) {
    const QString id = Save("Mother");
    panel->Open();
    ASSERT_TRUE(Lists(1));
    // Set for the path of this one design, so the list itself still answers.
    backend.Fail(QString(kList) + "/" + id, 502);
    backend.ForgetRequests();
    panel->RequestDeleteSavedDesign(id);
    panel->ConfirmDeleteSavedDesign();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsDeletingDesign(); }));
    // Waits long enough to show that neither the delete nor the list is repeated after two
    // seconds.
    Pass(3);
    ASSERT_TRUE(Lists(1));
    EXPECT_EQ(Requests("GET", kList), 1) << "the list comes again once";
    EXPECT_EQ(Requests("DELETE", QString(kList) + "/" + id), 1);
    EXPECT_EQ(panel->Rows().size(), 1u) << "the backend never deleted it";
    EXPECT_EQ(Message(), "");
}

// The design is listed as usual, because the list does not check it against the catalog; the
// mismatch comes out on opening.
TEST_F(SavedDesignsPanel, ADesignThatNoLongerMatchesTheCatalogSaysSoAndGivesThePanelBack) {
    Save("Gone", {}, "VLSG_Withdrawn");
    panel->Open();
    ASSERT_TRUE(Lists(1));
    Row(0).button->click();
    Image& cover = *panel->panelOverlay->Get<Image>();
    EXPECT_EQ(Message(), QString::fromUtf8("Opening the design…"));
    // Half a second brings the cover to about half its opacity, so the fade takes around one
    // second.
    Advance(0.5f);
    EXPECT_NEAR(cover.GetColor().a, 0.5f, 0.05f) << "the cover fades in before the design is asked for";
    // The loader is idle during the fade, which shows that the request waits for the cover.
    EXPECT_FALSE(loader->IsLoading());
    ASSERT_TRUE(StepUntil([&] { return Message().startsWith("This design uses a product"); }));
    EXPECT_FALSE(panel->IsLoadingDesign());
    EXPECT_TRUE(panel->panelOverlay->IsActiveSelf());
    // The message stays for a while after the load has ended, and then the cover goes and the list
    // can be used again.
    Pass(2.6f);
    EXPECT_FALSE(panel->panelOverlay->IsActiveSelf());
    EXPECT_EQ(cover.GetColor().a, 0);
    EXPECT_FALSE(Shown(panel->backToLoginButton));
}

// Here the backend refuses the design itself, so the message is the general one and not the one
// about products.
TEST_F(SavedDesignsPanel, ALoadThatFailsOtherwiseSaysSoAndGivesThePanelBack) {
    const QString id = Save("Mother");
    panel->Open();
    ASSERT_TRUE(Lists(1));
    backend.Fail(QString(kList) + "/" + id, 500);
    panel->LoadSavedDesign(id);
    ASSERT_TRUE(StepUntil([&] { return Message().startsWith("Your saved designs cannot be reached"); }));
    EXPECT_FALSE(panel->IsLoadingDesign());
    Pass(2.6f);
    EXPECT_FALSE(panel->panelOverlay->IsActiveSelf());
    EXPECT_EQ(panel->panelOverlay->Get<Image>()->GetColor().a, 0);

    // The next press opens it again.
    Row(0).button->click();
    // Shows that the failed load left nothing behind that would block another.
    EXPECT_TRUE(panel->IsLoadingDesign());
}

// A part missing from the scene has nothing to do with the login, so the sign-in is not offered
// when it was not offered before.
TEST_F(SavedDesignsPanel, SaysWhatIsMissingWhenTheSceneLacksAPart) {
    panel->itemTemplate = nullptr;
    panel->Open();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsRefreshing(); }));
    EXPECT_EQ(Message(), "ItemTemplate missing.");
    EXPECT_FALSE(Shown(panel->backToLoginButton));
}

// The request to open is a static flag, so it outlives the scene that set it. The panel takes it
// back when it opens, and a later visit to the menu starts closed.
TEST_F(SavedDesignsPanel, OpensByItselfOnceWhenTheScreenSentTheUserBackForIt) {
    StaticMethods::openSavedDesigns = true;
    // Destroyed at once, so that the old menu is gone before Build adds another of the same name.
    Root().Child("Menu")->DestroyImmediate();
    Build();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_FALSE(StaticMethods::openSavedDesigns);
    ASSERT_TRUE(Lists(0));
    Root().Child("Menu")->DestroyImmediate();
    Build();
    EXPECT_FALSE(panel->IsOpen());
}

}  // namespace
}  // namespace velmora
