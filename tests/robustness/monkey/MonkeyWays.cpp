#include <QQuickItem>

#include "robustness/monkey/Monkey.h"

namespace velmora {
namespace {

/// What the backend answers in place of a record, with a success status.
const std::vector<QByteArray> kGarbage{
    "{",
    "[]",
    "null",
    "{}",
    R"({"accessToken": 5, "user": []})",
    "<html><body>Bad gateway</body></html>",
    R"({"picks": "all", "colors": {"main": "#zz"}})",
    QByteArray(70000, 'x'),
};

/// The paths of the app's requests, and the beginnings that take in the content's files.
const std::vector<QString> kPaths{"/auth/login",          "/auth/refresh", "/auth/logout",   "/auth/google",
                                  "/auth/apple/exchange", "/me/access",    "/me/account",    "/content/index.json",
                                  "/mail/send",           "/inquiries",    "/media/logo.png"};
const std::vector<QString> kPrefixes{"/auth/login", "/auth/refresh", "/auth/google", "/auth/apple/exchange",
                                     "/me/",        "/content/",     "/mail/",       "/inquiries",
                                     "/media/"};
const std::vector<int> kStatuses{400, 401, 403, 404, 429, 500, 502, 503};

}  // namespace

bool Monkey::TapNamed(const QString& objectName) {
    QQuickItem* item = journey_->Find(objectName);
    if (!item || !item->isEnabled()) return false;
    Act("way", objectName);
    QPoint at;
    try {
        at = journey_->Locate(objectName);
    } catch (const std::runtime_error&) {
        // It went while the screen settled, as a panel does that closes by itself.
        return false;
    }
    // Off the window, as on a page that slides in or out while the window is resized, nobody can press it.
    if (!QRect(QPoint(), journey_->Window().size()).contains(at)) return false;
    journey_->Tap(at);
    Pause(0.3);
    return true;
}

bool Monkey::SignIn() {
    // The account may have been deleted on the way: it is made again, as the customer would register again.
    try {
        backend_.SeedUser({.email = kEmail, .password = kPassword, .displayName = "Monkey Customer"});
    } catch (const std::runtime_error& error) {
        // Only an account that is still there may refuse it; a backend that does not answer is the test's fault.
        if (!QString(error.what()).contains("another account has this email")) throw;
    }
    if (Chance(0.2)) return TapNamed(Chance(0.5) ? "googleSignIn" : "appleSignIn");
    if (!TapNamed("emailFieldInput")) return false;
    journey_->Key(Qt::Key_A, Qt::ControlModifier);
    Type(kEmail);
    if (!TapNamed("passwordFieldInput")) return false;
    journey_->Key(Qt::Key_A, Qt::ControlModifier);
    Type(kPassword);
    return TapNamed("emailSignIn") || (journey_->Key(Qt::Key_Return), true);
}

bool Monkey::TakeWayOn() {
    const CompanyScriptableObject& company = journey_->Company();
    // Toward the scene that was entered least.
    QString goal;
    for (const QString& scene :
         {company.loginScene, company.menuScene, company.scene_3D, company.scene_Lettora, company.scene_AR}) {
        if (scene != scene_ && (goal.isEmpty() || report_.sceneEntries[scene] < report_.sceneEntries[goal]))
            goal = scene;
    }
    if (scene_ == company.loginScene || scene_.isEmpty()) return SignIn();
    // Panels and lists lie over the ways on; Escape and their close buttons take them away.
    for (const char* cover : {"settingsClose", "listClose", "inquiryCancel", "deleteCancel"}) TapNamed(cover);
    if (scene_ == company.menuScene) {
        if (goal == company.loginScene) return TapNamed("settings") && TapNamed("logout");
        return TapNamed(QString("category%1").arg(Between(1, 3)));
    }
    if (scene_ == company.scene_3D) {
        if (goal == company.menuScene) return TapNamed("menu");
        if (goal == company.loginScene) return TapNamed("logout");
        if (goal == company.scene_AR) return TapNamed("ar");
        if (!journey_->Find("engravingTools") && !TapNamed("Lettora")) return false;
        Pause(1.5);
        if (!journey_->Find("pinPlus") && !TapNamed("plusToggle")) return false;
        if (!TapNamed("pinPlus")) return false;
        Pause(0.5);
        TapNamed("pinText");
        Pause(1.5);
        return true;
    }
    if (scene_ == company.scene_Lettora) return TapNamed("confirmButton");
    if (scene_ == company.scene_AR) return TapNamed("arBack");
    return false;
}

void Monkey::PlantFault() {
    ++report_.faults;
    const QString path = kPaths.at(Pick(kPaths));
    const QString prefix = kPrefixes.at(Pick(kPrefixes));
    const int status = kStatuses.at(Pick(kStatuses));
    switch (Between(0, 9)) {
        case 0:
        case 1: {
            const int nth = Between(1, 8);
            Act("fault", QString("request %1 under %2 answers %3").arg(nth).arg(prefix).arg(status));
            return backend_.FailNth(prefix, nth, status);
        }
        case 2:
        case 3: {
            const int nth = Between(1, 8);
            Act("fault", QString("request %1 under %2 is cut").arg(nth).arg(prefix));
            return backend_.FailNth(prefix, nth, 500, true);
        }
        case 4: {
            const int seconds = Between(1, kStallSeconds + 2);
            Act("fault", QString("%1 stalls %2 s").arg(path).arg(seconds));
            return backend_.Stall(path, seconds);
        }
        case 5:
        case 6: {
            const QByteArray& body = kGarbage.at(Pick(kGarbage));
            Act("fault", QString("%1 answers 200 with %2").arg(path, QString::fromUtf8(body.left(40))));
            return backend_.Answer(path, 200, body, "application/json");
        }
        case 7: {
            Act("fault", QString("%1 answers %2").arg(path).arg(status));
            return backend_.Fail(path, status, R"({"code": "monkey", "message": "The monkey says no."})");
        }
        case 8: {
            const int seconds = Between(600, 4000);
            Act("fault", QString("the tokens age %1 s").arg(seconds));
            return backend_.AdvanceClock(seconds);
        }
        default: Act("fault", "all cleared"); return backend_.ClearFaults();
    }
}

}  // namespace velmora
