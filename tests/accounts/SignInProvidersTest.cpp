#include <QNetworkReply>
#include <QUrlQuery>

#include "accounts/AccountsTest.h"
#include "accounts/AppleOAuthProvider.h"
#include "accounts/DesktopSignIn.h"
#include "platform/device/NativeBridge.h"
#include "platform/device/SystemEvents.h"
#include "support/Browser.h"

namespace velmora {
namespace {

/// The login scene's providers on one object, as the scene names it for the plug-ins' answers.
class ProvidersTest : public AccountsTest {
protected:
    ProvidersTest() {
        Object& object = Root().AddChild("AuthProviders");
        bridge = &object.Add<GoogleCredentialManagerBridge>();
        google = &object.Add<GoogleOAuthProvider>();
        google->backendConfig = config;
        receiver = &object.Add<MobileAuthCallbackReceiver>();
        apple = &object.Add<AppleOAuthProvider>();
        apple->backendConfig = config;
    }

    ~ProvidersTest() override {
        // The installed plug-ins and the pause state are static and outlive the fixture, so both
        // are reset for the next test.
        DesktopSignIn::Uninstall();
        SystemEvents::NotifyPause(false);
    }

    /// A plug-in that only notes that it was called.
    void FakePlugins() {
        for (const char* type : {SignInPlugins::GoogleClass, SignInPlugins::AppleClass}) {
            // Compares pointers, not text, which works because the loop takes its values from the
            // same constants.
            const char* method =
                type == SignInPlugins::GoogleClass ? SignInPlugins::GoogleSignIn : SignInPlugins::AppleOpenLogin;
            // Only notes the arguments; the test decides if, when and with what the plug-in
            // answers.
            NativeBridge::Register(type, method, [this](const QStringList& arguments) { calls.push_back(arguments); });
        }
    }

    /// Starts an Apple sign-in, and runs it to its end while the test acts on it frame by frame.
    template <class During>
    SignInAnswer AppleSignIn(During during) {
        std::optional<SignInAnswer> answer;
        StartOnHost([](AppleOAuthProvider* apple, std::optional<SignInAnswer>* answer) -> Routine {
            *answer = co_await apple->GetOneTimeCode();
        }(apple, &answer));
        // Runs after the routine has started and before anything waits for its end, so the test
        // can send links or pauses into a pending sign-in and may step frames itself.
        during();
        RunUntil([&] { return answer.has_value(); });
        // A sign-in that never ended becomes an error of its own, so the comparison in the test
        // fails with a readable text.
        return answer.value_or(SignInAnswer{{}, "no answer"});
    }

    GoogleCredentialManagerBridge* bridge;
    GoogleOAuthProvider* google;
    MobileAuthCallbackReceiver* receiver;
    AppleOAuthProvider* apple;
    // One entry for each plug-in call, holding its arguments in order.
    std::vector<QStringList> calls;
};

TEST_F(ProvidersTest, SignsInWithGoogleThroughTheDesktopStandIn) {
    DesktopSignIn::Install(config);
    Browser browser(backend, "gustav@example.com");
    const SignInAnswer answer = Await(google->GetIdToken());
    ASSERT_TRUE(answer.error.isEmpty()) << answer.error.toStdString();
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0].path(), DesktopSignIn::GoogleStandInPage);
    // The app may have its token before the browser has finished loading the closing page, so the
    // page needs a wait of its own.
    RunUntil([&] { return !browser.lastPage.isEmpty(); });
    EXPECT_TRUE(browser.lastPage.contains("Signed in. You can close this tab."));

    auto& client = AddClient<BackendAuthClient>();
    const auto signedIn = Await(client.LoginWithGoogle(answer.value));
    ASSERT_TRUE(signedIn.record) << signedIn.error.toStdString();
    // The address chosen for the browser must come back from the backend, which shows that the
    // token stands for that person and not for a default one.
    EXPECT_EQ(signedIn.record->user->email, "gustav@example.com");
}

TEST_F(ProvidersTest, EndsAGoogleSignInThatThePersonCancelled) {
    DesktopSignIn::Install(config);
    Browser browser(backend);
    browser.cancel = true;
    EXPECT_EQ(Await(google->GetIdToken()).error, "OAuth error: access_denied");
    // A cancelled sign-in must release the bridge, or it would still count as waiting.
    EXPECT_FALSE(bridge->IsPending());
}

TEST_F(ProvidersTest, TurnsEveryAnswerOfTheGooglePlugInIntoOneOutcome) {
    // No plug-in is registered yet, so the call itself fails; this has to come before FakePlugins.
    // The failure must not leave the bridge waiting for an answer that cannot come.
    EXPECT_THAT(Await(google->GetIdToken()).error.toStdString(),
                testing::StartsWith("Failed to start Android Google sign-in: "));
    EXPECT_FALSE(bridge->IsPending());

    FakePlugins();
    // An empty token is turned into an error, an empty error gets a general text, and other texts
    // pass through unchanged.
    for (const auto& [method, text, error] : {std::tuple{"OnGoogleIdToken", "",
                                                         "Android Google sign-in returned an "
                                                         "empty ID token."},
                                              {"OnGoogleSignInError", "", "Android Google sign-in failed."},
                                              {"OnGoogleSignInError", "No account", "No account"},
                                              {"OnGoogleIdToken", "id-token", ""}}) {
        calls.clear();
        std::optional<SignInAnswer> answer;
        StartOnHost([](GoogleOAuthProvider* google, std::optional<SignInAnswer>* answer) -> Routine {
            *answer = co_await google->GetIdToken();
        }(google, &answer));
        ASSERT_EQ(calls.size(), 1u);
        // The plug-in is told the client ID, the object to answer, and the methods for success and
        // failure. The test answers through the name it was given here.
        EXPECT_EQ(calls[0],
                  (QStringList{"velmora-test-client", "AuthProviders", "OnGoogleIdToken", "OnGoogleSignInError"}));
        NativeBridge::SendMessage(calls[0][1], method, text);
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer->error, error) << method << text;
        // Value and error exclude each other: error[0] is zero only for an empty error text, so
        // the sent text is expected as the value in that case alone.
        EXPECT_EQ(answer->value, error[0] ? "" : text);
    }
    // An answer that nobody waits for changes nothing.
    NativeBridge::SendMessage("AuthProviders", "OnGoogleIdToken", "late");
    int frames = 0;
    // The condition counts its own calls and holds at the third, which gives a wrongly accepted
    // answer a few frames to show itself.
    RunUntil([&] { return ++frames == 3; });
    EXPECT_FALSE(bridge->IsPending());

    // Without a client ID the sign-in has to end before it reaches the plug-in, so no call is
    // recorded.
    config->googleWebClientId.clear();
    calls.clear();
    EXPECT_EQ(Await(google->GetIdToken()).error, "Google Web Client ID is missing.");
    EXPECT_TRUE(calls.empty());
}

TEST_F(ProvidersTest, GivesUpAGooglePlugInThatNeverAnswers) {
    FakePlugins();
    google->timeoutSeconds = 1;
    EXPECT_EQ(Await(google->GetIdToken()).error, "Google sign-in timed out.");
    EXPECT_FALSE(bridge->IsPending());
    // The next sign-in starts as usual.
    StartOnHost([](GoogleOAuthProvider* google) -> Routine { co_await google->GetIdToken(); }(google));
    // One call from the sign-in that timed out and one from the new one. No frame is stepped in
    // between, so the routine must reach the plug-in as soon as it starts.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ProvidersTest, TellsABrowserThatComesBackTooLateThatTheAppStoppedWaiting) {
    DesktopSignIn::Install(config);
    QUrl opened;
    // Stands in for a browser that opens the page but never comes back: the address is kept for
    // later, and true reports that it was opened.
    const auto previous = SystemEvents::SetUrlOpener([&](const QUrl& address) {
        opened = address;
        return true;
    });
    google->timeoutSeconds = 1;
    EXPECT_EQ(Await(google->GetIdToken()).error, "Google sign-in timed out.");
    // The opener is shared and refers to a local variable, so the previous one goes back before
    // the test ends.
    SystemEvents::SetUrlOpener(previous);

    // The person signs in after all, and the browser follows the redirect to the app's listener.
    const QUrlQuery page(opened);
    // The redirect address is itself percent-encoded inside the page's query and has to be decoded
    // fully before it can be used as an address.
    QUrl redirect(page.queryItemValue("redirect_uri", QUrl::FullyDecoded));
    // Returns the state unchanged, as OAuth requires, so the late answer looks just like one that
    // came in time.
    redirect.setQuery(QUrlQuery{{"id_token", "late-id-token"}, {"state", page.queryItemValue("state")}});
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(redirect));
    // The listener must still answer after the deadline, or the person would see a connection
    // error instead of an explanation.
    ASSERT_TRUE(RunUntil([&] { return reply->isFinished(); }));
    const QByteArray shown = reply->readAll();
    reply->deleteLater();
    EXPECT_FALSE(shown.contains("Signed in.")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Velmora stopped waiting for this sign-in")) << shown.toStdString();
    EXPECT_FALSE(bridge->IsPending());
}

TEST_F(ProvidersTest, SignsInWithAppleThroughTheBackendsPageAndTheDeepLink) {
    DesktopSignIn::Install(config);
    Browser browser(backend);
    const SignInAnswer answer = Await(apple->GetOneTimeCode());
    ASSERT_TRUE(answer.error.isEmpty()) << answer.error.toStdString();
    EXPECT_EQ(browser.opened.at(0).toString(), backend.BaseUrl() + "/auth/apple/start");
    EXPECT_FALSE(apple->IsPending());

    auto& client = AddClient<BackendAuthClient>();
    const auto signedIn = Await(client.LoginWithAppleCode(answer.value));
    ASSERT_TRUE(signedIn.record) << signedIn.error.toStdString();
    EXPECT_EQ(signedIn.record->user->email, "browser@example.com");
}

TEST_F(ProvidersTest, EndsAnAppleSignInThatCameBackWithoutALink) {
    FakePlugins();
    int frames = 0;
    const SignInAnswer answer = AppleSignIn([&] {
        // Leaving the app and coming back without a link is how an abandoned sign-in looks from
        // here.
        SystemEvents::NotifyPause(true);
        SystemEvents::NotifyPause(false);
        // The return alone does not end the sign-in: after 60 frames it still waits, because the
        // link may arrive a little later than the app's return. Only then does it count as
        // cancelled.
        RunUntil([&] { return ++frames == 60; });
        EXPECT_TRUE(apple->IsPending());
    });
    EXPECT_EQ(answer.error, "Apple sign-in was cancelled or did not return a callback.");
    EXPECT_FALSE(apple->IsPending());
}

TEST_F(ProvidersTest, TakesALinkThatComesJustAfterTheReturn) {
    FakePlugins();
    const SignInAnswer answer = AppleSignIn([&] {
        SystemEvents::NotifyPause(true);
        SystemEvents::NotifyPause(false);
        StepFrame();
        // Scheme and host are matched without regard to case. The code is percent-decoded, so %2B
        // gives the plus sign in abc+1, where a bare plus would have become a blank.
        SystemEvents::DeliverDeepLink("ENTITLEMENTS://Auth?code=abc%2B1");
    });
    EXPECT_EQ(answer.value, "abc+1");
    EXPECT_EQ(answer.error, "");
}

TEST_F(ProvidersTest, EndsAnAppleSignInAtItsDeadline) {
    FakePlugins();
    // Neither a link nor a pause is sent, so the deadline alone can end this sign-in.
    apple->timeoutSeconds = 2;
    EXPECT_EQ(AppleSignIn([] {}).error, "Apple sign-in timed out.");
}

TEST_F(ProvidersTest, ReadsOnlyTheAppsOwnCallback) {
    FakePlugins();
    struct Case {
        QStringList links;
        SignInAnswer answer;
    };
    // An error and its description are joined by a colon, with the plus read as a blank. A link
    // with another host or another scheme is passed over, so of three links only the third gives
    // its code. Keys are matched with their case, so "Code" is no code.
    for (const Case& sample : std::vector<Case>{
             {{"entitlements://auth?error=denied&error_description=Not+today"}, {{}, "denied: Not today"}},
             {{"entitlements://other?code=x", "other://auth?code=y", "entitlements://auth?code=z"}, {"z", {}}},
             {{"entitlements://auth?Code=x&state=1"}, {{}, "Apple callback did not contain a code."}},
             {{"entitlements://auth?code="}, {"", {}}},
         }) {
        const SignInAnswer answer = AppleSignIn([&] {
            // The links follow each other without a frame in between, so a foreign one may neither
            // end the wait nor hide the one behind it.
            for (const QString& link : sample.links) SystemEvents::DeliverDeepLink(link);
        });
        EXPECT_EQ(answer.value, sample.answer.value) << sample.links.join(' ').toStdString();
        EXPECT_EQ(answer.error, sample.answer.error) << sample.links.join(' ').toStdString();
    }
    // A blank error text counts as none and is replaced by the general message.
    EXPECT_EQ(AppleSignIn([&] { NativeBridge::SendMessage("AuthProviders", "OnAppleOpenError", " "); }).error,
              "Failed to open Apple sign-in.");
}

TEST_F(ProvidersTest, CapturesEachDeepLinkOnce) {
    int heard = 0;
    Entity listener;
    receiver->DeepLinkReceived.Subscribe(listener, [&](const QString&) { ++heard; });
    // Two of the four are heard: the first and the last. The second repeats the link before it,
    // and the blank one holds no link.
    for (const char* link : {"entitlements://auth?code=1", "entitlements://auth?code=1", " ", "entitlements://auth"})
        SystemEvents::DeliverDeepLink(link);
    EXPECT_EQ(heard, 2);

    receiver->DeepLinkReceived.Unsubscribe(listener);
    // With nobody subscribed, the link is kept as the pending one instead of being lost.
    SystemEvents::DeliverDeepLink("entitlements://auth?code=2");
    EXPECT_EQ(receiver->PendingUrl(), "entitlements://auth?code=2");
}

TEST(AppleQuery, ReadsTheFirstExactKeyWithBlanksAndPercentEncoding) {
    // The first of two codes wins, and "x+y%21" reads as "x y!". A key without an equals sign has
    // an empty value, which differs from a missing key. Empty parts between ampersands are
    // skipped, and only the first equals sign separates, so "code=a=b" gives "a=b".
    for (const auto& [query, key, value] :
         {std::tuple{"?a=1&code=x+y%21&code=2", "code", std::optional<QString>("x y!")},
          {"code", "code", std::optional<QString>("")},
          {"&&code=a=b", "code", std::optional<QString>("a=b")},
          {"Code=1", "code", std::optional<QString>()}}) {
        EXPECT_EQ(AppleOAuthProvider::QueryValue(query, key), value) << query;
    }
}

TEST(AppleQuery, TheLogMasksAllOfEveryCodeThatTheQueryWouldRead) {
    // Masking reaches further than reading. "Code" is hidden although it is not read as a code,
    // and so is a code in the fragment. %63 is an encoded c, so "%63ode" keeps its spelling but
    // loses its value, and a semicolon does not end the value. A key without a value gets the mask
    // too, and a link without a code stays as it is.
    for (const auto& [link, logged] :
         {std::pair{"entitlements://auth?state=1&code=;x26z", "entitlements://auth?state=1&code=***"},
          {"entitlements://auth?%63ode=k7Pq&code", "entitlements://auth?%63ode=***&code=***"},
          {"entitlements://auth?Code=1#code=abcd", "entitlements://auth?Code=***#code=***"},
          {"entitlements://auth", "entitlements://auth"}}) {
        EXPECT_EQ(AppleOAuthProvider::MaskedCallback(link), logged) << link;
    }
}

}  // namespace
}  // namespace velmora
