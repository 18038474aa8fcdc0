/*
 * Tests the smaller parts around a session: the sign-out button, the eye that masks a password,
 * and the debug texts. The sign-out tests start from a real sign-in and follow the button through
 * the revoke request, the clearing of the local session and the return to the login scene. The
 * password and session debug tests build their few objects by hand and wire them before acting,
 * while the list of picks is checked as plain text without a scene.
 */
#include "accounts/LoginSceneFixture.h"
#include "accounts/PasswordVisibilityToggle.h"
#include "accounts/VelmLogoutButton.h"
#include "accounts/VelmSessionDebugView.h"
#include "common/VelmRuntimeMode.h"

namespace velmora {
namespace {

class SignOut : public LoginSceneTest {
protected:
    /// Signed in, on the scene after the login, with the top bar's sign-out button.
    void SetUp() override {
        Open();
        SignIn();
        Object& object = Root().AddChild("logoutButton");
        button = &object.Add<Button>();
        logout = &object.Add<VelmLogoutButton>();
        logout->backendConfig = backend;
        logout->logoutButton = button;
        // Drops the requests of the sign-in, so the counts in the tests cover the sign-out alone.
        server.ForgetRequests();
    }
    bool BackAtLogin() {
        // The scene's name alone is not enough: the tests read the status right afterwards, so the
        // login scene must also have written its first line.
        return StepUntil([this] { return SceneName() == "Login" && !Status().isEmpty(); });
    }

    Button* button = nullptr;
    VelmLogoutButton* logout = nullptr;
};

TEST_F(SignOut, RevokesTheRefreshTokenForgetsTheSessionAndReturnsToTheLogin) {
    // Copied now, because the sign-out clears the session and the token is needed later to try it
    // on the server.
    const QString refreshToken = VelmAuthSession::Current()->RefreshToken();
    logout->OnClickLogout();
    // No frame has run yet, so the click itself has to lock the button.
    EXPECT_FALSE(button->IsInteractable());
    ASSERT_TRUE(BackAtLogin());
    EXPECT_EQ(RequestsTo(BackendAuthClient::LogoutEndpoint), 1);
    EXPECT_FALSE(VelmAuthSession::Current()->IsAuthenticated());
    EXPECT_EQ(Status(), "Please sign in.");
    const auto reuse = server.Call("POST", BackendAuthClient::RefreshEndpoint,
                                   QString(R"({"refreshToken":"%1"})").arg(refreshToken).toUtf8());
    EXPECT_EQ(reuse.status, 401) << "the revoked token renews nothing";
    Restart();
    EXPECT_EQ(Status(), "Please sign in.") << "nothing is left to resume";
}

TEST_F(SignOut, WithoutARefreshTokenSendsNothingAndStillSignsOut) {
    // Keeps the access token but empties the refresh token: there is nothing to revoke, and the
    // local session still has to go.
    VelmAuthSession::Current()->SetTokens(VelmAuthSession::Current()->AccessToken(), {}, true);
    logout->OnClickLogout();
    ASSERT_TRUE(BackAtLogin());
    EXPECT_EQ(RequestsTo(BackendAuthClient::LogoutEndpoint), 0);
    EXPECT_FALSE(VelmAuthSession::Current()->IsAuthenticated());
}

TEST_F(SignOut, AnUnreachableBackendStillSignsOutHere) {
    // Works on a copy, so that only the sign-out button is sent to the dead address and the shared
    // configuration stays as it was.
    auto nowhere = std::make_shared<BackendConfig>(*backend);
    nowhere->UseServer("http://127.0.0.1:9");
    logout->backendConfig = nowhere;
    logout->OnClickLogout();
    ASSERT_TRUE(BackAtLogin());
    // HTTP=0 stands for no HTTP answer at all. The failure is only logged; clearing the session
    // and returning to the login must not depend on it.
    EXPECT_TRUE(log.Has("[Logout] Server revoke failed, local session was cleared: Logout failed. HTTP=0"));
    EXPECT_FALSE(VelmAuthSession::Current()->IsAuthenticated());
    log.lines.clear();
}

TEST_F(SignOut, ASecondTapWhileSigningOutDoesNothing) {
    // Keeps the revoke request open, so the second call falls into a sign-out that is still
    // running.
    server.Stall(BackendAuthClient::LogoutEndpoint, 1);
    logout->OnClickLogout();
    // Called directly and not through the locked button, so the component needs its own guard
    // against running twice.
    logout->OnClickLogout();
    ASSERT_TRUE(BackAtLogin());
    EXPECT_EQ(RequestsTo(BackendAuthClient::LogoutEndpoint), 1);
}

TEST_F(SignOut, WithoutALoginSceneStaysAndCanBeTappedAgain) {
    logout->loginSceneName.clear();
    logout->statusText = Root().AddChild("Status").Add<Label>();
    logout->OnClickLogout();
    // No scene change will come here, so the end of the sign-out is read from the component
    // itself.
    ASSERT_TRUE(StepUntil([this] { return !logout->IsBusy(); }));
    EXPECT_EQ(logout->statusText->Text(), "Login scene name is missing.");
    EXPECT_TRUE(button->IsInteractable());
    // The session is cleared even though there is nowhere to go, so a second tap starts from a
    // signed-out state.
    EXPECT_FALSE(VelmAuthSession::Current()->IsAuthenticated());
}

class PasswordEye : public SceneTest {
protected:
    // Starts with a masked field, which the toggle has to match with a visible mark. The toggle
    // gets its field and its mark before any test clicks.
    PasswordEye() {
        field = &Root().AddChild("Password").Add<InputField>();
        field->SetPassword(true);
        Object& object = Root().AddChild("Eye");
        eye = &object.Add<Button>();
        checkmark = &object.AddChild("Checkmark");
        auto& toggle = object.Add<PasswordVisibilityToggle>();
        toggle.passwordField = field;
        toggle.checkmark = checkmark;
        field->SetText("granite 7");
    }

    InputField* field = nullptr;
    Button* eye = nullptr;
    Object* checkmark = nullptr;
};

TEST_F(PasswordEye, ShowsAndMasksThePasswordWithTheCaretWhereItWas) {
    EXPECT_TRUE(field->IsPassword());
    EXPECT_TRUE(checkmark->IsActiveSelf()) << "the mark shows while the password is masked";
    // The text has nine characters, so this puts the caret behind the last one with nothing
    // selected.
    field->SetSelection(9, 9);
    eye->click();
    EXPECT_FALSE(field->IsPassword());
    EXPECT_FALSE(checkmark->IsActiveSelf());
    EXPECT_EQ(field->CaretPosition(), 9);
    EXPECT_EQ(field->SelectionAnchor(), 9) << "nothing is selected";

    // Selects from 2 to 6 with the caret at 6. After the click the caret is still at 6 and the
    // anchor has moved from 2 to 6, so the selection is gone but the place is kept.
    field->SetSelection(2, 6);
    eye->click();
    EXPECT_TRUE(field->IsPassword());
    EXPECT_TRUE(checkmark->IsActiveSelf());
    EXPECT_EQ(field->CaretPosition(), 6);
    EXPECT_EQ(field->SelectionAnchor(), 6);
    EXPECT_EQ(field->Text(), "granite 7");
}

TEST_F(PasswordEye, PressingAndLettingGoDoNothing) {
    // Changes only the pressed state, without a click, so a toggle bound to pressing or releasing
    // would unmask the field here.
    eye->setPointerDown(true, Selectable::kMouse);
    eye->setPointerDown(false, Selectable::kMouse);
    EXPECT_TRUE(field->IsPassword());
}

class SessionDebug : public SceneTest {
protected:
    // Wires the view completely before its first frame, in which it decides whether to show itself
    // and writes its text. The debug mode and the session therefore have to be set before this is
    // called.
    VelmSessionDebugView& AddView() {
        Object& views = Root().AddChild("SessionDebug");
        auto& view = views.Add<VelmSessionDebugView>();
        view.outputText = views.AddChild("Output").Add<Label>();
        view.debugButton = views.AddChild("Button");
        StepFrame();
        return view;
    }
};

TEST_F(SessionDebug, StaysHiddenAndSilentWhileDebugViewsAreOff) {
    // Information lines are let through only while the view starts, so that one it wrote would be
    // caught. The filter rules hold for the whole process and are switched off again right after.
    QLoggingCategory::setFilterRules("velmora.info=true");
    VelmSessionDebugView& view = AddView();
    QLoggingCategory::setFilterRules("velmora.info=false");
    EXPECT_FALSE(view.debugButton->IsActiveSelf());
    EXPECT_FALSE(view.outputText->Owner().IsActiveSelf());
    EXPECT_TRUE(log.everything.isEmpty()) << log.everything.join('\n').toStdString();
}

TEST_F(SessionDebug, SaysWhenThereIsNoSession) {
    VelmRuntimeMode::SetDebug(true);
    VelmSessionDebugView& view = AddView();
    EXPECT_TRUE(view.debugButton->IsActiveSelf());
    EXPECT_EQ(view.outputText->Text(), "No VelmAuthSession found.");
    EXPECT_TRUE(log.Has("[VelmSessionDebugView] No VelmAuthSession found."));
    log.lines.clear();
}

TEST_F(SessionDebug, ShowsTheSignedInUser) {
    VelmRuntimeMode::SetDebug(true);
    VelmAuthSession& session = VelmAuthSession::EnsureExists();
    // The new session gets its first frame before tokens and user are set, so nothing it does on
    // starting can replace them.
    StepFrame();
    session.SetTokens("access", "refresh", false);
    session.SetUser("7", "anna@example.com", "Anna", "customer", false);
    EXPECT_EQ(AddView().outputText->Text(),
              "User: Anna\nEmail: anna@example.com\nRole: customer\nAuthenticated: True\nReady: True");
}

TEST(AccessDebug, GroupsThePicksByCategoryInTheOrderInWhichTheyFirstOccur) {
    const auto pick = [](const QString& category, const QString& slug) {
        return BackendAccessClient::PickDto{
            .id = slug, .category = category, .slug = slug, .displayName = slug, .active = true, .source = "catalog"};
    };
    // The first category returns after another one: the third pick has to join the first group and
    // raise its count to 2 instead of opening a new group. Groups keep the order of their first
    // pick, and an empty category gets a heading of its own.
    const VelmAuthSession::Picks picks{pick("memorial", "VLME_Arber"), pick("", "VLSG_Avon"),
                                       pick("memorial", "VLME_Cheviot")};
    EXPECT_EQ(VelmAccessDebug::PicksByCategory(picks),
              "[VelmAccessDebug] Picks by category:\n"
              "Total picks: 3\n"
              "\n"
              "CATEGORY: memorial count=2\n"
              "- active=True | displayName=VLME_Arber | slug=VLME_Arber | catalogItemId= | family= | source=catalog\n"
              "- active=True | displayName=VLME_Cheviot | slug=VLME_Cheviot | catalogItemId= | family= | "
              "source=catalog\n"
              "\n"
              "CATEGORY: (no category) count=1\n"
              "- active=True | displayName=VLSG_Avon | slug=VLSG_Avon | catalogItemId= | family= | source=catalog");
}

}  // namespace
}  // namespace velmora
