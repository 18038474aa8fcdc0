/*
 * Tests the pages that stand in for the Google and Apple sign-in, and the endpoints that take what
 * they hand out. A form post to a page answers with a redirect that carries an ID token or a code,
 * and the test swaps that for a session through /auth/google or /auth/apple/exchange. Submit reads
 * the redirect through the HTTP library, while RawLocation speaks over a plain socket to see the
 * header undecoded. Other tests take tokens straight from the backend, to check their expiry,
 * single use and kind. ConfiguredPages runs the same pages with a client id and a deep link of its
 * own.
 */
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include "BackendTest.h"

namespace velmora {
namespace {

class StandInPages : public BackendTest {
protected:
    // The settings have a default because TEST_F needs a fixture without arguments;
    // ConfiguredPages passes its own through here.
    explicit StandInPages(const LocalBackend::Settings& settings = {}) : BackendTest(settings) {}

    using Form = QList<std::pair<QString, QString>>;

    /// A browser's form post; answers the status and the address it is sent on to, as it came.
    std::pair<int, QString> Submit(const QString& path, const Form& form) {
        const auto reply = backend.PostForm(path, form);
        return {reply.status, reply.Header("Location")};
    }

    /// The Location header as a browser reads it. The HTTP library of the tests decodes header values, which would
    /// hide how the page encodes what it hands on.
    QString RawLocation(const QString& path, const Form& form) {
        // Every pair ends with an ampersand, the last one too, as in email=gina%40example.com&.
        // Content-Length counts the body as it is built here.
        QByteArray body;
        for (const auto& [name, value] : form)
            body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value) + '&';
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", backend.Port());
        if (!socket.waitForConnected(5000)) return {};
        // Connection: close makes the server hang up after its answer, which ends the reading loop
        // below. On a connection kept open, the loop would wait out its five seconds.
        socket.write("POST " + path.toUtf8() +
                     " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                     "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body);
        QByteArray answer;
        while (socket.waitForReadyRead(5000)) answer += socket.readAll();
        // The lines end in CR LF; the split takes the LF and trimmed() the CR. "Location: " is ten
        // characters long, hence mid(10).
        for (const QByteArray& line : answer.split('\n')) {
            if (line.startsWith("Location: ")) return QString::fromUtf8(line.mid(10).trimmed());
        }
        return {};
    }

    static QString Parameter(const QString& query, const QString& name) {
        return QUrlQuery(query).queryItemValue(name, QUrl::FullyDecoded);
    }

    // The state holds an ampersand on purpose. Handed on unencoded, it would split into two
    // parameters, so the tests look for s%26t.
    static Form GoogleForm(const QString& redirect, const QString& clientId = "velmora-test-client",
                           const QString& action = "signin") {
        return {{"response_type", "id_token"},
                {"client_id", clientId},
                {"redirect_uri", redirect},
                {"nonce", "n"},
                {"state", "s&t"},
                {"email", "gina@example.com"},
                {"name", "Gina"},
                {"action", action}};
    }
};

TEST_F(StandInPages, GoogleAnswersAnIdTokenThatSignsInOnce) {
    // The account is called "Gina G." and the form says "Gina", so the two can only be matched by
    // the e-mail.
    const QString id = Seed("gina@example.com", {.displayName = "Gina G."});
    const auto [status, location] = Submit("/dev/google/authorize", GoogleForm("http://127.0.0.1:4711/callback"));
    ASSERT_EQ(status, 302);
    // The part before the # is the address that the client asked for; the token comes after it, in
    // the fragment, which a browser does not send to the server.
    EXPECT_EQ(location.section('#', 0, 0), "http://127.0.0.1:4711/callback");
    const std::string token = Parameter(location.section('#', 1), "id_token").toStdString();

    const auto signedIn = Post("/auth/google", {{"idToken", token}});
    ASSERT_EQ(signedIn.status, 200);
    EXPECT_EQ(signedIn.Json()["user"]["id"], id.toStdString()) << "the account with that e-mail";
    EXPECT_EQ(Post("/auth/google", {{"idToken", token}}).Json()["code"], "invalid_grant") << "spent";
}

TEST_F(StandInPages, GoogleMakesAnAccountForANewAddress) {
    const auto reply =
        Post("/auth/google", {{"idToken", backend.GoogleIdToken("new@example.com", "Neu").toStdString()}});
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.Json()["user"]["displayName"], "Neu");
    const auto access = backend.Call("GET", "/me/access", {}, SessionOf(reply.Json()).access).Json();
    // An account made on the fly has an access record already, so a client can work with it right
    // after the sign-in.
    EXPECT_FALSE(access["picks"].empty()) << "the demo company's record";
}

TEST_F(StandInPages, GoogleNeverSendsTheBrowserAwayFromLoopback) {
    for (const QString redirect : {"http://example.com/callback", "https://127.0.0.1/callback",
                                   "http://127.0.0.1@example.com/", "http://127.0.0.1:5/#x", "entitlements://auth"}) {
        const auto [status, location] = Submit("/dev/google/authorize", GoogleForm(redirect));
        EXPECT_EQ(status, 400) << redirect.toStdString();
        EXPECT_TRUE(location.isEmpty()) << redirect.toStdString();
    }
    // Cancelling also goes back to the client, with an error in place of the token and the state
    // still encoded. The client id "c" is accepted because these settings name none.
    EXPECT_EQ(RawLocation("/dev/google/authorize", GoogleForm("http://localhost:9/cb", "c", "cancel")),
              "http://localhost:9/cb#error=access_denied&state=s%26t");
    const QString answer = RawLocation("/dev/google/authorize", GoogleForm("http://localhost:9/cb"));
    EXPECT_TRUE(answer.endsWith("&state=s%26t")) << answer.toStdString();
}

TEST_F(StandInPages, EscapeWhatTheyShow) {
    // Decoded, the state starts with a quote and a closing bracket, which would end an attribute,
    // and goes on with a script element. The page has to show it as text, so the escaped form is
    // looked for as well as the absence of the tag.
    const auto page = backend.Call(
        "GET",
        "/dev/google/authorize?response_type=id_token&client_id=c&redirect_uri=http%3A%2F%2F127.0.0.1%3A9%2Fcb"
        "&state=%22%3E%3Cscript%3Ealert(1)%3C%2Fscript%3E");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains("<form"));
    EXPECT_FALSE(page.body.contains("<script>"));
    EXPECT_TRUE(page.body.contains("&quot;&gt;&lt;script&gt;"));
}

TEST_F(StandInPages, AppleEndsInTheDeepLinkWithACodeThatSignsInOnce) {
    const auto [status, location] =
        Submit("/auth/apple/start", {{"email", "adam@example.com"}, {"name", "Adam"}, {"action", "signin"}});
    ASSERT_EQ(status, 302);
    ASSERT_TRUE(location.startsWith("entitlements://auth?code=")) << location.toStdString();
    // Apple's code comes in the query of the deep link, after the question mark, and not in a
    // fragment as Google's token does.
    const std::string code = Parameter(location.section('?', 1), "code").toStdString();

    const auto signedIn = Post("/auth/apple/exchange", {{"code", code}});
    ASSERT_EQ(signedIn.status, 200);
    EXPECT_EQ(signedIn.Json()["user"]["email"], "adam@example.com");
    EXPECT_EQ(Post("/auth/apple/exchange", {{"code", code}}).status, 401);

    // Cancelling needs no e-mail; the deep link then carries an error instead of a code.
    const auto [cancelled, back] = Submit("/auth/apple/start", {{"action", "cancel"}});
    EXPECT_EQ(cancelled, 302);
    EXPECT_EQ(back, "entitlements://auth?error=user_cancelled_authorize&error_description=The+user+cancelled");
}

TEST_F(StandInPages, CodesAndTokensExpire) {
    const std::string code = backend.AppleCode("adam@example.com").toStdString();
    const std::string token = backend.GoogleIdToken("gina@example.com").toStdString();
    // Eleven minutes, so neither the code nor the token may live longer than that. Neither was
    // used before, so the refusals come from their age.
    backend.AdvanceClock(11 * 60);
    EXPECT_EQ(Post("/auth/apple/exchange", {{"code", code}}).status, 401);
    EXPECT_EQ(Post("/auth/google", {{"idToken", token}}).status, 401);
}

TEST_F(StandInPages, TheNativeAppleRoadTakesAnIdentityToken) {
    const std::string token = backend.AppleIdentityToken("adam@example.com").toStdString();
    EXPECT_EQ(Post("/auth/apple", {{"idToken", token}}).status, 200);
    EXPECT_EQ(Post("/auth/apple", {{"idToken", token}}).status, 401);
    // The Google token is new and for the same address, so only its kind can be the reason for the
    // refusal.
    EXPECT_EQ(Post("/auth/apple", {{"idToken", backend.GoogleIdToken("adam@example.com").toStdString()}}).status, 401)
        << "a Google token is not an Apple one";
}

class ConfiguredPages : public StandInPages {
protected:
    // With a client id set, the Google page serves that client alone; the deep link takes the
    // place of the entitlements address seen in the tests above.
    ConfiguredPages() : StandInPages({.googleClientId = "ours", .deepLink = "velmora-dev://signin"}) {}
};

TEST_F(ConfiguredPages, ServeOnlyTheirClientAndTheirDeepLink) {
    // GoogleForm sends velmora-test-client unless told otherwise, which is not "ours".
    EXPECT_EQ(Submit("/dev/google/authorize", GoogleForm("http://127.0.0.1:9/cb")).first, 400);
    EXPECT_EQ(Submit("/dev/google/authorize", GoogleForm("http://127.0.0.1:9/cb", "ours")).first, 302);

    const auto [status, location] = Submit("/auth/apple/start", {{"email", "adam@example.com"}, {"action", "signin"}});
    EXPECT_EQ(status, 302);
    EXPECT_TRUE(location.startsWith("velmora-dev://signin?code=")) << location.toStdString();
}

}  // namespace
}  // namespace velmora
