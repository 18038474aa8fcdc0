#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include "accounts/AccountsTest.h"
#include "accounts/LoopbackSignIn.h"
#include "accounts/earlier/AuthSession.h"
#include "accounts/earlier/CustomBackgroundLoader.h"
#include "accounts/earlier/GoogleLoginController.h"
#include "accounts/earlier/MenuAuthDisplay.h"
#include "accounts/earlier/PicksRefreshButton.h"
#include "support/Browser.h"

namespace velmora {
namespace {

class EarlierSignInTest : public AccountsTest {
protected:
    EarlierSignInTest() {
        // An empty scene under this name, since MenuAuthDisplay switches to it when nobody is
        // signed in.
        runtime.RegisterScene("Login", [](Scene&) {});
    }

    GoogleLoginController& AddController() {
        Object& object = Root().AddChild("GoogleLogin");
        auto& controller = object.Add<GoogleLoginController>();
        controller.backendConfig = config;
        controller.statusText = object.Add<Label>();
        controller.signInButton = object.Add<Button>();
        // Points the sign-in at the test backend, whose page plays the part of Google's.
        controller.authorizationEndpoint = backend.BaseUrl() + "/dev/google/authorize";
        return controller;
    }
};

TEST_F(EarlierSignInTest, FindsNoCurrentSessionAnywhere) {
    Object& menu = Root().AddChild("Menu");
    auto& refresh = menu.Add<PicksRefreshButton>();
    refresh.config = config;
    refresh.statusText = menu.Add<Label>();
    auto& background = menu.Add<CustomBackgroundLoader>();
    background.config = config;
    background.target = menu.Add<Image>();
    AddController();
    StepFrame();
    refresh.OnRefresh();
    EXPECT_EQ(refresh.statusText->Text(), "Not signed in.");
    EXPECT_FALSE(background.target->Sprite());
    EXPECT_FALSE(AuthSession::Current);
    EXPECT_TRUE(Paths().isEmpty());

    // Added last and on its own, because it leaves the scene that the checks above look at.
    menu.Add<MenuAuthDisplay>();
    StepFrame();
    EXPECT_EQ(runtime.ActiveScene().Name(), "Login");
}

TEST_F(EarlierSignInTest, EndsAnAcceptedSignInWithNowhereToKeepItInAFailure) {
    Browser browser(backend, "gustav@example.com");
    GoogleLoginController& controller = AddController();
    StepFrame();
    controller.OnClickGoogleSignIn();
    // The button is off while a sign-in runs, so a second click cannot start another, and it must
    // come back after the failure too.
    EXPECT_FALSE(controller.signInButton->IsInteractable());
    const QString failure = "Signed in, but there is no session to keep the sign-in in.";
    ASSERT_TRUE(RunUntil([&] { return controller.statusText->Text() == failure; }));
    EXPECT_TRUE(controller.signInButton->IsInteractable());
    EXPECT_TRUE(Paths().contains("/auth/google"));
    EXPECT_TRUE(log.Has(failure));
    // The page reaches the browser independently of the status text, so it is waited for
    // separately. It confirms the accepted sign-in, although keeping it has failed.
    RunUntil([&] { return !browser.lastPage.isEmpty(); });
    EXPECT_TRUE(browser.lastPage.contains("Signed in. You can close this tab."));
}

TEST_F(EarlierSignInTest, RefusesACallbackWithAnotherState) {
    QUrl opened;
    // Takes the address in place of a browser. The test reads the callback's address from it and
    // then makes that call itself.
    const auto previous = SystemEvents::SetUrlOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    GoogleLoginController& controller = AddController();
    StepFrame();
    controller.OnClickGoogleSignIn();
    // The callback's address is percent-encoded inside the query. Fully decoded it is a usable URL
    // again, with the port the listener got.
    QUrl callback(QUrlQuery(opened).queryItemValue("redirect_uri", QUrl::FullyDecoded));
    EXPECT_EQ(callback.host(), "127.0.0.1");
    callback.setQuery("id_token=some-token&state=not-the-one");
    QNetworkAccessManager network;
    // Optional, so that a page that has arrived empty differs from one that has not arrived.
    std::optional<QByteArray> page;
    QNetworkReply* reply = network.get(QNetworkRequest(callback));
    QObject::connect(reply, &QNetworkReply::finished, [&] { page = reply->readAll(); });
    ASSERT_TRUE(RunUntil([&] { return page.has_value(); }));
    EXPECT_TRUE(page->contains("Sign-in failed. You can close this tab."));
    EXPECT_EQ(controller.statusText->Text(), "State mismatch.");
    SystemEvents::SetUrlOpener(previous);
}

TEST(LoopbackListener, ListensOnTheLoopbackAddressOnly) {
    LoopbackListener listener;
    QString error;
    // Port 0 lets the system choose a free one, which Port() and RedirectUri() then report.
    ASSERT_TRUE(listener.Listen(0, error)) << error.toStdString();
    EXPECT_EQ(listener.Address(), QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(listener.RedirectUri(), QString("http://127.0.0.1:%1/callback").arg(listener.Port()));
    LoopbackListener second;
    // The port is already taken by the first listener, so this must fail and say why.
    EXPECT_FALSE(second.Listen(listener.Port(), error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ImplicitSignIn, ReadsTheAnswerOfACallback) {
    // Each row is a query, then the expected token and error, read with s as the expected state. A
    // leading question mark is allowed. A token that comes with another state is withheld, and
    // a%2Bb is decoded to a+b.
    for (const auto& [query, value, error] : {std::tuple{"", "", "Empty callback."},
                                              {"?error=access_denied&state=s", "", "OAuth error: access_denied"},
                                              {"id_token=t&state=other", "", "State mismatch."},
                                              {"state=s", "", "No id_token returned by Google."},
                                              {"id_token=a%2Bb&state=s", "a+b", ""}}) {
        const SignInAnswer answer = ImplicitSignIn::ReadCallback(query, "s");
        EXPECT_EQ(answer.value, value) << query;
        EXPECT_EQ(answer.error, error) << query;
    }
}

}  // namespace
}  // namespace velmora
