#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

namespace velmora {

/// tools/local_backend in a process of its own, for tests that speak real HTTP: it listens on a free loopback port,
/// keeps its data in a temporary folder of its own and has its test control on. The object owns the process and
/// stops it in its destructor, so every test gets a backend that knows nothing of the last one.
///
/// The control calls below block until the backend has taken them; they throw std::runtime_error when it refuses,
/// so a mistake in a test fails loudly instead of testing the wrong thing.
class LocalBackend {
public:
    struct Settings {
        /// Lifetimes of the tokens it hands out, in seconds.
        int accessTtl = 900;
        int refreshTtl = 30 * 24 * 3600;
        /// When not empty, the Google stand-in page accepts only this client id.
        QString googleClientId;
        /// The app's deep link that ends an Apple sign-in.
        QString deepLink = "entitlements://auth";
        /// Where its request log goes; empty for the test's own error output.
        QString logFile;
        /// The packed content that it hosts under /content/; empty for the sample company's.
        QString contentFolder;
    };

    /// An account as the maker's backend would hold it. The outcome fields give the answers of a refused sign-in:
    /// status "active", "disabled" or "verification_required", the latter with a verificationStatus ("incomplete",
    /// "pending", "rejected" or any other text) and, for "rejected", the reviewer's note.
    struct User {
        QString email;
        /// Empty for an account that signs in only through Google or Apple.
        QString password;
        QString displayName;
        QString role = "customer";
        QString status = "active";
        QString verificationStatus;
        QString note;
        /// The access record that /me/access answers; null for the demo company's record.
        nlohmann::ordered_json access;
    };

    /// One request that reached the backend, control calls aside. Whether it carried an Authorization header is all
    /// that is kept of its credentials.
    struct Seen {
        QString method;
        QString path;
        bool authorized = false;
    };

    /// An answer of a plain HTTP call; status 0 when none came. The HTTP library decodes percent-escapes in header
    /// values, so a Location is read as its target, not as its bytes.
    struct Reply {
        int status = 0;
        QByteArray body;
        QList<std::pair<QString, QString>> headers;

        nlohmann::ordered_json Json() const;
        QString Header(const QString& name) const;
    };

    LocalBackend();
    explicit LocalBackend(const Settings& settings);
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    /// "http://127.0.0.1:PORT", without a trailing "/".
    QString BaseUrl() const;
    /// Where it hosts the packed content: BaseUrl() + "/content/".
    QString ContentUrl() const { return BaseUrl() + "/content/"; }
    int Port() const { return port_; }
    /// Where its SQLite file lies.
    QString DataFolder() const { return data_.path(); }

    /// Adds an account and answers its id.
    QString SeedUser(const User& user);
    /// Changes the outcome fields of an account, as a reviewer of the maker would; its sign-ins stay.
    void SetUserStatus(const QString& email, const QString& status, const QString& verificationStatus = {},
                       const QString& note = {});

    /// The next `times` requests to `path` (exact, without the query) answer `status` with `body`.
    void Fail(const QString& path, int status, const QByteArray& body = {}, int times = 1);
    /// The same with a content type and headers of its own, for redirects and stand-in images.
    void Answer(const QString& path, int status, const QByteArray& body, const QString& contentType,
                const QList<std::pair<QString, QString>>& headers = {}, int times = 1);
    /// The next `times` requests to `path` get no byte for `seconds`, and are then served as usual.
    void Stall(const QString& path, int seconds, int times = 1);
    /// The next `times` requests to `path` are read whole and then the connection is closed without an answer.
    void Cut(const QString& path, int times = 1);
    /// The n-th request from now, counting from 1, whose path begins with `prefix` answers `status`; or, with
    /// `cut`, loses its connection without an answer.
    void FailNth(const QString& prefix, int nth, int status = 500, bool cut = false);
    void ClearFaults();

    /// Moves the backend's clock on, so that tokens expire without waiting.
    void AdvanceClock(int seconds);

    /// The requests since the start or since ForgetRequests, oldest first.
    std::vector<Seen> Requests() const;
    void ForgetRequests();

    /// Signs in on the Google stand-in page as a browser would and answers the ID token it hands over.
    QString GoogleIdToken(const QString& email, const QString& displayName = {},
                          const QString& clientId = "velmora-test-client");
    /// Signs in on the Apple start page as a browser would and answers the one-time code of its deep link.
    QString AppleCode(const QString& email, const QString& displayName = {});
    /// An identity token of a native Apple sign-in, which only the test control makes.
    QString AppleIdentityToken(const QString& email, const QString& displayName = {});

    /// One part of a multipart form; a file part has a file name.
    struct Part {
        QString name;
        QByteArray content;
        QString fileName;
        QString contentType;
    };

    /// A plain HTTP call to the backend. `body` goes as JSON unless a content type is given.
    Reply Call(const QString& method, const QString& path, const QByteArray& body = {}, const QString& bearer = {},
               const QString& contentType = "application/json") const;
    /// A form POST, as a browser sends a page's form.
    Reply PostForm(const QString& path, const QList<std::pair<QString, QString>>& fields) const;
    /// A multipart form POST, as a design is saved.
    Reply Upload(const QString& path, const QList<Part>& parts, const QString& bearer) const;

private:
    nlohmann::ordered_json Control(const QString& method, const QString& path,
                                   const nlohmann::ordered_json& body) const;

    QTemporaryDir data_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
};

}  // namespace velmora
