#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "accounts/VelmAuthSession.h"
#include "menu/MenuManager.h"
#include "platform/device/SystemEvents.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "support/Journey.h"
#include "support/LocalBackend.h"

namespace velmora {
namespace {

constexpr auto kEmail = "anna.novakova@example.com";
constexpr auto kPassword = "Granite and marble 7";
constexpr auto kWrongPassword = "Marble and granite 7";

/// What a browser makes of a stand-in page: the form's fields, filled in as a user would, sent to its action.
LocalBackend::Reply SubmitForm(const LocalBackend& backend, const QByteArray& page,
                               const std::vector<std::pair<QString, QString>>& typed) {
    const auto unescaped = [](QString text) {
        for (auto [entity, character] :
             {std::pair{"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
            text.replace(entity, character);
        return text;
    };
    const QString html = QString::fromUtf8(page);
    const auto form = QRegularExpression(R"re(<form method="post" action="([^"]*)">)re").match(html);
    EXPECT_TRUE(form.hasMatch()) << html.toStdString();
    QByteArray body;
    const auto add = [&](const QString& name, const QString& value) {
        body += (body.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    };
    auto hidden = QRegularExpression(R"re(<input type="hidden" name="([^"]*)" value="([^"]*)">)re").globalMatch(html);
    while (hidden.hasNext()) {
        const auto field = hidden.next();
        add(unescaped(field.captured(1)), unescaped(field.captured(2)));
    }
    for (const auto& [name, value] : typed) add(name, value);
    add("action", "signin");
    return backend.Call("POST", unescaped(form.captured(1)), body, {}, "application/x-www-form-urlencoded");
}

/// Lets the app run until the condition holds; false when it did not within the time.
bool WaitFor(Journey& journey, const std::function<bool()>& condition, float seconds = 20) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > seconds * 1000) return false;
        journey.Wait(2 * kFrame);
    }
    return true;
}

/// A page of the app's own loopback listener, fetched as a browser would while the app goes on running.
QByteArray FetchFromTheApp(Journey& journey, const QUrl& address) {
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    EXPECT_TRUE(WaitFor(journey, [&] { return reply->isFinished(); })) << address.toString().toStdString();
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    return reply->readAll();
}

/// The browser opens the app's address, and the system starts the app a second time with it; that start hands it to
/// the running app and ends.
void OpenInTheApp(Journey& journey, const QString& dataFolder, const QString& address) {
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(environment);
    second.start(VELMORA_BUILD_DIR "/bin/velmora", {"--data-dir", dataFolder, address});
    ASSERT_TRUE(WaitFor(journey, [&] { return second.state() == QProcess::NotRunning; }));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
}

/// The login screen and the 3D screen after it, as a customer uses them, with what the journey must not leave behind.
class SignInJourney {
public:
    SignInJourney(Journey& journey, const LocalBackend& backend, const QString& dataFolder, QStringList& secrets)
        : journey_(journey), backend_(backend), dataFolder_(dataFolder), secrets_(secrets) {
        // There is never a browser here: the journey is the browser.
        previousOpener_ = SystemEvents::SetUrlOpener([this](const QUrl& address) {
            opened_ = address;
            return true;
        });
        // Rather a free port than the configured one, since journeys run side by side.
        journey.GetApp().Backend()->loopbackPort = 0;
    }
    ~SignInJourney() { SystemEvents::SetUrlOpener(previousOpener_); }

    template <class T>
    T* Exposed(const QString& key) {
        return qobject_cast<T*>(Runtime::Get().ActiveScene().Screen().value(key).value<QObject*>());
    }
    QString SceneName() { return Runtime::Get().ActiveScene().Name(); }
    bool HasKeyboard(const char* objectName) {
        const QQuickItem* item = journey_.Find(objectName);
        return item && item->hasActiveFocus();
    }
    QString Status() {
        auto* status = SceneName() == "Login" ? Exposed<Label>("statusText") : nullptr;
        return status ? status->Text() : QString();
    }
    bool OnLoginScreen(const QString& status) {
        return WaitFor(journey_, [&] { return SceneName() == "Login" && Status() == status; });
    }
    /// A sign-in ends in the menu, which prepares the catalog; its single grave leads on to the 3D screen.
    bool On3DScreen() {
        const auto menuReady = [&] {
            const auto* menu =
                SceneName() == "Menu" ? Runtime::Get().ActiveScene().Root().GetInChildren<MenuManager>() : nullptr;
            // The cover is gone once the catalog is ready.
            return menu && !menu->IsBusy() && menu->panelOverlay && !menu->panelOverlay->IsActiveSelf();
        };
        if (!WaitFor(journey_, menuReady, 60)) {
            ADD_FAILURE() << "the menu is not ready: " << SceneName().toStdString();
            return false;
        }
        journey_.Settle();
        journey_.Tap("category1");
        const bool arrived = WaitFor(journey_, [&] { return SceneName() == journey_.Company().scene_3D; });
        journey_.Wait(1);
        if (arrived) KeepTokens();
        return arrived;
    }
    /// The tokens of the session now, which nothing may show or keep in the clear.
    void KeepTokens() {
        const VelmAuthSession* session = VelmAuthSession::Current();
        ASSERT_TRUE(session && session->IsFullyReady());
        secrets_ << session->AccessToken() << session->RefreshToken();
    }
    /// Where no key store answers, as on a test machine, the key file is announced with a warning.
    void ForgiveTheKeyFile() {
        journey_.log.lines.removeIf(
            [](const QString& line) { return line.startsWith("[TokenProtection] No key store answered"); });
    }
    /// Takes out of the log the lines that a refused sign-in is expected to leave, and fails on any other.
    void ExpectLogged(const QStringList& beginnings) {
        for (const QString& beginning : beginnings) {
            const auto found = std::ranges::find_if(journey_.log.lines,
                                                    [&](const QString& line) { return line.startsWith(beginning); });
            EXPECT_NE(found, journey_.log.lines.end()) << beginning.toStdString();
            if (found != journey_.log.lines.end()) journey_.log.lines.erase(found);
        }
    }

    void SignInByEmail() {
        EXPECT_TRUE(OnLoginScreen("Please sign in."));
        journey_.Shot("signed-out");

        journey_.Tap("emailFieldInput");
        journey_.Type(kEmail);
        journey_.Key(Qt::Key_Tab);
        EXPECT_TRUE(HasKeyboard("passwordFieldInput"));
        journey_.Type(kWrongPassword);
        // Round the form by keyboard: the eye, the three ways to sign in, and back to the e-mail.
        for (const char* next : {"passwordToggle", "emailSignIn", "googleSignIn", "appleSignIn", "emailFieldInput"}) {
            journey_.Key(Qt::Key_Tab);
            EXPECT_TRUE(HasKeyboard(next)) << next;
        }
        journey_.Key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(HasKeyboard("appleSignIn")) << "Shift+Tab wraps around the first field";
        journey_.Key(Qt::Key_Tab);
        // Enter in a field signs in by e-mail.
        journey_.Key(Qt::Key_Return);
        EXPECT_TRUE(OnLoginScreen("Incorrect email or password."));
        ExpectLogged({"[BackendAuth] Password login failed. HTTP=401", "[Login] Password login failed. HTTP=401",
                      "[Login] Incorrect email or password."});
        EXPECT_TRUE(Exposed<InputField>("passwordInput")->IsPassword());
        journey_.Tap("passwordToggle");
        EXPECT_FALSE(Exposed<InputField>("passwordInput")->IsPassword()) << "the eye shows what was typed";
        journey_.Shot("wrong-password");

        journey_.Tap("passwordFieldInput");
        journey_.Key(Qt::Key_A, Qt::ControlModifier);
        journey_.Type(kPassword);
        journey_.Tap("passwordToggle");
        EXPECT_TRUE(Exposed<InputField>("passwordInput")->IsPassword());
        journey_.Key(Qt::Key_Return);
        EXPECT_TRUE(On3DScreen()) << Status().toStdString();
        journey_.Shot("signed-in");
    }

    void SignOut() {
        journey_.Tap("logout");
        EXPECT_TRUE(OnLoginScreen("Please sign in."));
        EXPECT_FALSE(VelmAuthSession::Current()->IsAuthenticated());
    }

    void SignInWithGoogle() {
        opened_.clear();
        journey_.Tap("googleSignIn");
        ASSERT_TRUE(WaitFor(journey_, [&] { return !opened_.isEmpty(); }));
        EXPECT_EQ(Status(), "Google login...");
        journey_.Shot("google-in-the-browser");

        const QString page = opened_.path() + '?' + opened_.query(QUrl::FullyEncoded);
        const auto chooser = backend_.Call("GET", page);
        ASSERT_EQ(chooser.status, 200);
        const auto chosen =
            SubmitForm(backend_, chooser.body, {{"email", "anna.google@example.com"}, {"name", "Anna"}});
        ASSERT_EQ(chosen.status, 302) << chosen.body.toStdString();
        // The browser keeps the fragment to itself; the listener's page sends it back as a query.
        const QUrl redirect(chosen.Header("Location"));
        secrets_ << QUrlQuery(redirect.fragment()).queryItemValue("id_token", QUrl::FullyDecoded);
        QUrl withoutFragment = redirect;
        withoutFragment.setFragment({});
        EXPECT_TRUE(FetchFromTheApp(journey_, withoutFragment).contains("<script"));
        QUrl answered = withoutFragment;
        answered.setQuery(redirect.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
        EXPECT_TRUE(FetchFromTheApp(journey_, answered).contains("Signed in."));
        EXPECT_TRUE(On3DScreen()) << Status().toStdString();
        EXPECT_EQ(VelmAuthSession::Current()->UserEmail(), "anna.google@example.com");
    }

    void SignInWithApple() {
        opened_.clear();
        journey_.Tap("appleSignIn");
        ASSERT_TRUE(WaitFor(journey_, [&] { return !opened_.isEmpty(); }));
        EXPECT_EQ(Status(), "Apple login...");

        const auto start = backend_.Call("GET", opened_.path());
        ASSERT_EQ(start.status, 200);
        const auto chosen = SubmitForm(backend_, start.body, {{"email", "anna.apple@example.com"}, {"name", "Anna"}});
        ASSERT_EQ(chosen.status, 302) << chosen.body.toStdString();
        const QString deepLink = chosen.Header("Location");
        ASSERT_TRUE(deepLink.startsWith("entitlements://auth?code=")) << deepLink.toStdString();
        secrets_ << QUrlQuery(QUrl(deepLink).query()).queryItemValue("code", QUrl::FullyDecoded);
        OpenInTheApp(journey_, dataFolder_, deepLink);
        EXPECT_TRUE(On3DScreen()) << Status().toStdString();
        EXPECT_EQ(VelmAuthSession::Current()->UserEmail(), "anna.apple@example.com");
        journey_.Shot("signed-in-with-apple");
    }

private:
    Journey& journey_;
    const LocalBackend& backend_;
    QString dataFolder_;
    QStringList& secrets_;
    SystemEvents::UrlOpener previousOpener_;
    QUrl opened_;
};

/// Every file below a folder that holds one of the texts as it is.
QStringList FilesHolding(const QString& folder, const QStringList& texts) {
    QStringList holding;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray content = file.readAll();
        for (const QString& text : texts) {
            if (content.contains(text.toUtf8())) holding << file.fileName();
        }
    }
    return holding;
}

class SignIn : public testing::TestWithParam<QSize> {};

TEST_P(SignIn, ACustomerSignsInIsResumedSignsOutAndSignsInWithGoogleAndApple) {
    LocalBackend backend;
    backend.SeedUser({.email = kEmail, .password = kPassword, .displayName = "Anna Nováková"});
    QTemporaryDir data;
    Options options;
    options.backendUrl = backend.BaseUrl();
    options.dataFolder = data.path();
    QStringList secrets{kPassword, kWrongPassword};
    QStringList logged;
    QLoggingCategory::setFilterRules("velmora.info=true");

    {
        Journey journey("sign_in", GetParam(), "first", options);
        SignInJourney screens(journey, backend, data.path(), secrets);
        screens.ForgiveTheKeyFile();
        screens.SignInByEmail();
        logged << journey.log.everything;
    }
    {
        // The next start, on the same data folder.
        Journey journey("sign_in", GetParam(), "restart", options);
        SignInJourney screens(journey, backend, data.path(), secrets);
        screens.ForgiveTheKeyFile();
        EXPECT_TRUE(screens.On3DScreen()) << "the stored session is resumed";
        EXPECT_EQ(VelmAuthSession::Current()->UserEmail(), kEmail);
        journey.Shot("resumed");
        screens.SignOut();
        journey.Shot("signed-out");

        screens.SignInWithGoogle();
        screens.SignOut();
        screens.SignInWithApple();
        screens.SignOut();
        logged << journey.log.everything;
    }
    QLoggingCategory::setFilterRules("velmora.info=false");

    secrets.removeAll(QString());
    EXPECT_GE(secrets.size(), 2 + 2 * 4 + 2);
    EXPECT_THAT(FilesHolding(data.path(), secrets), testing::IsEmpty()) << "nothing secret is kept in the clear";
    for (const QString& secret : secrets) {
        EXPECT_THAT(logged.filter(secret), testing::IsEmpty()) << "nothing secret is logged";
    }
    EXPECT_FALSE(logged.filter("[MobileAuthCallback] Received URL: entitlements://auth?code=").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journeys, SignIn, testing::Values(kTablet, kPhone), [](const auto& size) {
    return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
});

}  // namespace
}  // namespace velmora
