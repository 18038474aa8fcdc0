/*
 * Starts a backend process, learns its port from the first line it prints, and talks to it over
 * HTTP until the destructor ends it. A constructor that returns has a port, which the later calls
 * build on. Set-up and inspection go through Control, which throws on anything but a 200, while
 * Call, PostForm and Upload hand back a Reply even when the connection was lost. The Google and
 * Apple sign-ins post a form and read their result out of the redirect. Calls share no connection,
 * since each makes its own client.
 */
#include "support/LocalBackend.h"

#include <stdexcept>

#include <QUrl>
#include <QUrlQuery>

#include <httplib.h>

namespace velmora {
namespace {

// Limits a single wait, not the whole start: the constructor waits this long for the process and
// again for each piece of output, so a slow start may take longer in total.
constexpr int kStartTimeoutMs = 15000;

std::string Std(const QString& text) { return text.toStdString(); }

httplib::Client ClientFor(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    // In seconds. A Stall longer than this ends the call without a result, which Call reports as
    // status 0 and Control as an exception.
    client.set_read_timeout(60);
    return client;
}

/// The value of one parameter of a query or of a fragment that is written like one.
QString ParameterOf(const QString& text, const QString& name) {
    // Splits at "&" and "=" first and decodes afterwards, so "code=a%26b&state=s" gives "a&b" for
    // "code". A "+" stays a "+", and a missing parameter gives an empty string.
    return QUrlQuery(text).queryItemValue(name, QUrl::FullyDecoded);
}

LocalBackend::Reply ReplyOf(const httplib::Result& result) {
    LocalBackend::Reply reply;
    // No HTTP answer came at all, so status stays 0; an error status such as 404 is an answer and
    // goes on below.
    if (!result) return reply;
    reply.status = result->status;
    reply.body = QByteArray::fromStdString(result->body);
    // A header that was sent several times gives several entries, which is why the reply holds a
    // list of pairs and not a map.
    for (const auto& [name, value] : result->headers) {
        reply.headers.append({QString::fromStdString(name), QString::fromStdString(value)});
    }
    return reply;
}

}  // namespace

nlohmann::ordered_json LocalBackend::Reply::Json() const {
    // The false turns exceptions off: an empty or malformed body gives a discarded value, to be
    // told by is_discarded(), where Control would throw.
    return nlohmann::ordered_json::parse(body.toStdString(), nullptr, false);
}

QString LocalBackend::Reply::Header(const QString& name) const {
    for (const auto& [key, value] : headers) {
        // Header names do not depend on case, so "location" finds "Location". Of repeated headers
        // only the first is answered.
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    }
    return {};
}

LocalBackend::LocalBackend() : LocalBackend(Settings{}) {}

// When this throws, the destructor does not run; the QProcess member then kills a process that was
// already started as it is destroyed. The data folder is declared before the process, so it is
// removed after it.
LocalBackend::LocalBackend(const Settings& settings) : process_(std::make_unique<QProcess>()) {
    if (!data_.isValid()) throw std::runtime_error("No temporary folder for the local backend.");
    QStringList arguments{"--data",         data_.path(),
                          "--port",         "0",
                          "--test-control", "--no-demo-user",
                          "--access-ttl",   QString::number(settings.accessTtl),
                          "--refresh-ttl",  QString::number(settings.refreshTtl),
                          "--deep-link",    settings.deepLink};
    // The optional arguments are left out when empty, so that the backend falls back on its own
    // defaults instead of reading an empty value.
    if (!settings.googleClientId.isEmpty()) arguments << "--google-client-id" << settings.googleClientId;
    if (!settings.contentFolder.isEmpty()) arguments << "--content" << settings.contentFolder;
    process_->setProgram(VELMORA_BUILD_DIR "/bin/velmora_local_backend");
    process_->setArguments(arguments);
    // Its request log goes with the test's output, which a failing test shows.
    if (settings.logFile.isEmpty()) {
        // Forwards standard error alone. Standard output must stay readable here, as the port is
        // read from it below.
        process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    } else {
        // QProcess creates the file but not its folder. It also empties an existing file, so two
        // backends with one logFile do not add to each other's log.
        QDir().mkpath(QFileInfo(settings.logFile).path());
        process_->setStandardErrorFile(settings.logFile);
    }
    process_->start();
    if (!process_->waitForStarted(kStartTimeoutMs)) {
        throw std::runtime_error("The local backend did not start: " + Std(process_->errorString()));
    }
    // Output may arrive in pieces, so this waits for a whole line; half a line could end in a cut
    // port number. A process that exits early makes the wait fail and so ends the loop.
    while (!process_->canReadLine()) {
        if (!process_->waitForReadyRead(kStartTimeoutMs)) {
            throw std::runtime_error("The local backend did not say where it listens.");
        }
    }
    const QString line = QString::fromUtf8(process_->readLine()).trimmed();
    port_ = QUrl(line.section(' ', -1)).port();
    if (port_ <= 0) throw std::runtime_error("The local backend said: " + Std(line));
}

LocalBackend::~LocalBackend() {
    if (process_->state() == QProcess::NotRunning) return;
    // Asks first and kills only after five seconds, so the backend can close its files before its
    // data folder is removed.
    process_->terminate();
    if (!process_->waitForFinished(5000)) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

QString LocalBackend::BaseUrl() const { return "http://127.0.0.1:" + QString::number(port_); }

// Only POST sends the body, and a null body goes as empty text, not as "null". Any method but GET
// and DELETE is sent as POST. Another success status, such as 204, counts as a refusal too, and an
// answer that is not JSON throws from the parser.
nlohmann::ordered_json LocalBackend::Control(const QString& method, const QString& path,
                                             const nlohmann::ordered_json& body) const {
    auto client = ClientFor(port_);
    const std::string text = body.is_null() ? "" : body.dump();
    httplib::Result result = method == "GET"      ? client.Get(Std(path))
                             : method == "DELETE" ? client.Delete(Std(path))
                                                  : client.Post(Std(path), text, "application/json");
    if (!result) throw std::runtime_error("The local backend did not answer " + Std(path));
    if (result->status != 200) throw std::runtime_error(Std(path) + " refused: " + result->body);
    return nlohmann::ordered_json::parse(result->body);
}

QString LocalBackend::SeedUser(const User& user) {
    nlohmann::ordered_json body = {{"email", Std(user.email)},
                                   {"password", Std(user.password)},
                                   {"displayName", Std(user.displayName)},
                                   {"role", Std(user.role)},
                                   {"status", Std(user.status)},
                                   {"verificationStatus", Std(user.verificationStatus)},
                                   {"note", Std(user.note)},
                                   {"access", user.access}};
    // An answer without a textual "id" throws here, so a test does not go on with an empty id.
    return QString::fromStdString(Control("POST", "/__test/users", body).at("id").get<std::string>());
}

void LocalBackend::SetUserStatus(const QString& email, const QString& status, const QString& verificationStatus,
                                 const QString& note) {
    Control("POST", "/__test/user-status",
            {{"email", Std(email)},
             {"status", Std(status)},
             {"verificationStatus", Std(verificationStatus)},
             {"note", Std(note)}});
}

void LocalBackend::Fail(const QString& path, int status, const QByteArray& body, int times) {
    Answer(path, status, body, "application/json", {}, times);
}

void LocalBackend::Answer(const QString& path, int status, const QByteArray& body, const QString& contentType,
                          const QList<std::pair<QString, QString>>& headers, int times) {
    // Starts as an array so that no headers go as [] and not as null. Each header becomes a pair
    // such as ["Location", "/next"], which keeps repeated names apart.
    nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
    for (const auto& [name, value] : headers) pairs.push_back({Std(name), Std(value)});
    // The body travels as Base64 because JSON text must be valid UTF-8, which the bytes of an
    // image are not.
    Control("POST", "/__test/faults",
            {{"path", Std(path)},
             {"kind", "answer"},
             {"status", status},
             {"bodyBase64", body.toBase64().toStdString()},
             {"contentType", Std(contentType)},
             {"headers", pairs},
             {"times", times}});
}

void LocalBackend::Stall(const QString& path, int seconds, int times) {
    Control("POST", "/__test/faults", {{"path", Std(path)}, {"kind", "stall"}, {"seconds", seconds}, {"times", times}});
}

void LocalBackend::Cut(const QString& path, int times) {
    Control("POST", "/__test/faults", {{"path", Std(path)}, {"kind", "cut"}, {"times", times}});
}

void LocalBackend::FailNth(const QString& prefix, int nth, int status, bool cut) {
    // The status is sent along with "cut" as well, though a cut connection carries none.
    Control("POST", "/__test/faults",
            {{"path", Std(prefix)}, {"kind", cut ? "cut" : "answer"}, {"status", status}, {"nth", nth}});
}

void LocalBackend::ClearFaults() { Control("DELETE", "/__test/faults", nullptr); }

void LocalBackend::AdvanceClock(int seconds) { Control("POST", "/__test/clock", {{"advanceSeconds", seconds}}); }

std::vector<LocalBackend::Seen> LocalBackend::Requests() const {
    std::vector<Seen> requests;
    // Kept, since the loop would otherwise walk a list inside a temporary that is gone.
    const auto answer = Control("GET", "/__test/requests", nullptr);
    for (const auto& seen : answer.at("requests")) {
        requests.push_back({QString::fromStdString(seen.at("method").get<std::string>()),
                            QString::fromStdString(seen.at("path").get<std::string>()),
                            seen.at("authorized").get<bool>()});
    }
    return requests;
}

void LocalBackend::ForgetRequests() { Control("DELETE", "/__test/requests", nullptr); }

// Posts the form that the page would send, without loading the page first. The client does not
// follow redirects unless told to, so the 302 itself arrives here and nothing needs to listen at
// redirect_uri.
QString LocalBackend::GoogleIdToken(const QString& email, const QString& displayName, const QString& clientId) {
    auto client = ClientFor(port_);
    const httplib::Params form{{"response_type", "id_token"},
                               {"client_id", Std(clientId)},
                               {"redirect_uri", "http://127.0.0.1:9/callback"},
                               {"nonce", "nonce"},
                               {"state", "state"},
                               {"email", Std(email)},
                               {"name", Std(displayName)},
                               {"action", "signin"}};
    const auto result = client.Post("/dev/google/authorize", form);
    if (!result || result->status != 302) throw std::runtime_error("The Google page refused the sign-in.");
    const QString location = QString::fromStdString(result->get_header_value("Location"));
    return ParameterOf(location.section('#', 1), "id_token");
}

QString LocalBackend::AppleCode(const QString& email, const QString& displayName) {
    auto client = ClientFor(port_);
    const httplib::Params form{{"email", Std(email)}, {"name", Std(displayName)}, {"action", "signin"}};
    const auto result = client.Post("/auth/apple/start", form);
    if (!result || result->status != 302) throw std::runtime_error("The Apple page refused the sign-in.");
    const QUrl location(QString::fromStdString(result->get_header_value("Location")));
    // Here the result stands in the query of the deep link. It is taken encoded, so that
    // ParameterOf splits it before it decodes what escapes remain.
    return ParameterOf(location.query(QUrl::FullyEncoded), "code");
}

QString LocalBackend::AppleIdentityToken(const QString& email, const QString& displayName) {
    const auto answer =
        Control("POST", "/__test/apple-identity-token", {{"email", Std(email)}, {"displayName", Std(displayName)}});
    return QString::fromStdString(answer.at("idToken").get<std::string>());
}

// Does not throw on a refusal or a lost connection, so tests can check both in the Reply. GET
// ignores the body and the content type, and a method not named here goes as POST.
LocalBackend::Reply LocalBackend::Call(const QString& method, const QString& path, const QByteArray& body,
                                       const QString& bearer, const QString& contentType) const {
    auto client = ClientFor(port_);
    httplib::Headers headers;
    // An empty bearer sends no Authorization header at all, rather than one with an empty token.
    if (!bearer.isEmpty()) headers.emplace("Authorization", "Bearer " + Std(bearer));
    const std::string text = body.toStdString();
    const std::string type = Std(contentType);
    httplib::Result result = method == "GET"      ? client.Get(Std(path), headers)
                             : method == "DELETE" ? client.Delete(Std(path), headers, text, type)
                             : method == "PUT"    ? client.Put(Std(path), headers, text, type)
                                                  : client.Post(Std(path), headers, text, type);
    return ReplyOf(result);
}

LocalBackend::Reply LocalBackend::PostForm(const QString& path,
                                           const QList<std::pair<QString, QString>>& fields) const {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty()) body += '&';
        // Names and values are encoded one by one, so a "&" or "=" within them does not split the
        // form: ("a", "x&y") and ("b", "1 2") give "a=x%26y&b=1%202".
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return Call("POST", path, body, {}, "application/x-www-form-urlencoded");
}

LocalBackend::Reply LocalBackend::Upload(const QString& path, const QList<Part>& parts, const QString& bearer) const {
    auto client = ClientFor(port_);
    httplib::Headers headers;
    if (!bearer.isEmpty()) headers.emplace("Authorization", "Bearer " + Std(bearer));
    // The client writes the multipart Content-Type with its boundary itself, so none is set among
    // the headers. The content is copied by length, zero bytes included.
    httplib::MultipartFormDataItems items;
    for (const Part& part : parts) {
        items.push_back({Std(part.name), part.content.toStdString(), Std(part.fileName), Std(part.contentType)});
    }
    return ReplyOf(client.Post(Std(path), headers, items));
}

}  // namespace velmora
