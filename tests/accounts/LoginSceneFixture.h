#pragma once

#include <QTemporaryDir>

#include "accounts/LoginSceneController.h"
#include "accounts/VelmAuthSession.h"
#include "app/Scenes.h"
#include "app/login/LoginScene.h"
#include "platform/device/Device.h"
#include "support/LocalBackend.h"
#include "support/Support.h"

namespace velmora {

/// The app's login scene against a local backend of its own, on a data folder of its own. The scene that follows a
/// sign-in is an empty one, so that a test sees only where the login went.
class LoginSceneTest : public SceneTest {
protected:
    static constexpr auto kEmail = "anna@example.com";
    static constexpr auto kPassword = "granite and marble 7";

    LoginSceneTest() : content(LoadSampleCompany()), backend(std::make_shared<BackendConfig>()) {
        Device::SetDataRoot(data.path());
        QLoggingCategory::setFilterRules("velmora.info=true");
        backend->UseServer(server.BaseUrl());
        server.SeedUser({.email = kEmail, .password = kPassword, .displayName = "Anna Nováková"});
        runtime.RegisterScene("Login",
                              [this](Scene& scene) { CreateLoginScene(scene, content.selectedCompany, backend); });
        for (const QString& next : {content.selectedCompany->CurrentCompany().scene_3D, QString("Elsewhere")})
            runtime.RegisterScene(next, [](Scene&) {});
    }
    ~LoginSceneTest() override {
        QLoggingCategory::setFilterRules("velmora.info=false");
        Device::SetDataRoot({});
    }

    /// Opens the login scene as the app starts, standalone or with the backend.
    void Open(bool standalone = false) {
        content.selectedCompany->CurrentCompany().isStandalone = standalone;
        runtime.LoadSceneNow("Login");
        StepFrame();
    }
    /// As the next start of the app finds it: the same preferences, the session as the preferences keep it.
    void Restart() {
        ResetSession();
        Open();
    }

    template <class T>
    T* Exposed(const QString& key) {
        return qobject_cast<T*>(runtime.ActiveScene().Screen().value(key).value<QObject*>());
    }
    LoginSceneController& Login() { return *Root().GetInChildren<LoginSceneController>(); }
    QString Status() { return Exposed<Label>("statusText")->Text(); }
    Button& SignInButton(const QString& key) { return *Exposed<Object>(key)->Get<Button>(); }
    bool ButtonsUsable() {
        return std::ranges::all_of(QStringList{"emailSignIn", "googleSignIn", "appleSignIn"},
                                   [this](const QString& key) { return SignInButton(key).IsUsable(); });
    }
    QString SceneName() { return runtime.ActiveScene().Name(); }

    void TypeCredentials(const QString& email, const QString& password) {
        Exposed<InputField>("emailInput")->edit(email);
        Exposed<InputField>("passwordInput")->edit(password);
    }
    /// Waits until the road has ended, on this screen or in the next scene.
    bool Settled() {
        return StepUntil([this] { return SceneName() != "Login" || !Login().IsBusy(); });
    }
    /// Signs in by e-mail and waits for the next scene.
    void SignIn() {
        TypeCredentials(kEmail, kPassword);
        SignInButton("emailSignIn").click();
        ASSERT_TRUE(StepUntil([this] { return SceneName() != "Login"; })) << Status().toStdString();
    }
    int RequestsTo(const QString& path) {
        return static_cast<int>(std::ranges::count(server.Requests(), path, &LocalBackend::Seen::path));
    }
    /// The backend's error body for a refused sign-in or refresh.
    static QByteArray Refusal(const QString& code, const QString& status = {}, const QString& note = {}) {
        return QString(R"({"code":"%1","message":"refused","verificationStatus":"%2","note":"%3"})")
            .arg(code, status, note)
            .toUtf8();
    }

    QTemporaryDir data;
    LocalBackend server;
    CompanyContent content;
    BackendConfigPtr backend;
};

}  // namespace velmora
