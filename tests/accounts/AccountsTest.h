#pragma once

#include <QTemporaryDir>

#include "accounts/BackendAccessClient.h"
#include "accounts/BackendAuthClient.h"
#include "accounts/TokenProtection.h"
#include "accounts/VelmAuthSession.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "support/Await.h"
#include "support/LocalBackend.h"
#include "support/Support.h"

namespace velmora {

inline const QString kEmail = "jana@example.com";
inline const QString kPassword = " correct horse battery ";

/// Collects every line logged while it lives, information included, as a developer with --verbose sees them.
class FullLog {
public:
    FullLog() : previous_(qInstallMessageHandler(Collect)) {
        QLoggingCategory::setFilterRules("velmora.info=true");
        current = this;
    }
    ~FullLog() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules("velmora.info=false");
        current = nullptr;
    }

    QStringList lines;

private:
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& line) { current->lines.append(line); }
    static inline FullLog* current = nullptr;
    QtMessageHandler previous_;
};

/// A runtime, a fresh local backend with one account, and a data folder of the test's own, whose token key lives in
/// a file there.
class AccountsTest : public SceneTest {
protected:
    explicit AccountsTest(const LocalBackend::Settings& settings = {}) : backend(settings) {
        Device::SetDataRoot(data.path());
        TokenProtection::Reset(false);
        config->developmentBaseUrl = backend.BaseUrl();
        config->googleWebClientId = "velmora-test-client";
        config->loopbackPort = 0;
        userId = backend.SeedUser({.email = kEmail, .password = kPassword, .displayName = "Jana Nováková"});
    }

    ~AccountsTest() override {
        Http::CloseConnections();
        Http::SetStallTimeout(30'000);
        TokenProtection::Reset(true);
        Device::SetDataRoot({});
    }

    /// A client on an object of the scene; the sign-in client's wake makes the session.
    template <class Client>
    Client& AddClient() {
        auto& client = Root().AddChild("Client").Add<Client>();
        client.backendConfig = config;
        return client;
    }

    BackendAuthClient::AuthResponse SignIn() {
        auto& client = AddClient<BackendAuthClient>();
        auto answer = Await(client.LoginWithEmail(kEmail, kPassword));
        EXPECT_TRUE(answer.error.isEmpty()) << answer.error.toStdString();
        return answer.record.value_or(BackendAuthClient::AuthResponse());
    }

    /// A session signed in as the test's account.
    VelmAuthSession& SignedIn() {
        const auto answer = SignIn();
        VelmAuthSession& session = VelmAuthSession::EnsureExists();
        session.ConfigureBackend(config);
        session.SetAuth(&answer);
        return session;
    }

    /// The paths that reached the backend, in order.
    QStringList Paths() const {
        QStringList paths;
        for (const auto& request : backend.Requests()) paths.append(request.path);
        return paths;
    }

    QTemporaryDir data;
    LocalBackend backend;
    BackendConfigPtr config = std::make_shared<BackendConfig>();
    QString userId;
};

}  // namespace velmora
