#include <QUrl>

#include "accounts/AppleOAuthProvider.h"
#include "accounts/DesktopSignIn.h"
#include "fuzz/targets/FuzzSupport.h"
#include "platform/device/NativeBridge.h"
#include "platform/device/SystemEvents.h"
#include "platform/scene/Runtime.h"
#include "support/Await.h"

namespace velmora::fuzz {
namespace {

/// Each line of the input is one link, delivered in turn while an Apple sign-in waits.
QStringList Links(Input input) {
    QStringList links = QString::fromUtf8(Bytes(input)).split('\n');
    if (links.size() > 4) links.resize(4);
    return links;
}

/// The text with '+' as a blank and percent-encoding undone, as the query is read.
QString Decoded(QString text) { return QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8()); }

/// A one-time code that stands in the links only as itself, and so must never reach the log.
bool StandsOnlyForItself(const QString& code, const QStringList& links) {
    if (code.trimmed().size() < 4) return false;
    return Decoded(links.join('\n')).count(code) == 1;
}

}  // namespace

void DeepLink(Input input) {
    static Runtime* runtime = [] {
        auto* made = new Runtime;
        // The page that the plug-in would open in the browser: nothing opens here.
        NativeBridge::Register(SignInPlugins::AppleClass, SignInPlugins::AppleOpenLogin, [](const QStringList&) {});
        return made;
    }();
    const QStringList links = Links(input);
    LogLines log;

    Object& providers = runtime->ActiveScene().Root().AddChild("AuthProviders");
    providers.Add<MobileAuthCallbackReceiver>();
    auto& apple = providers.Add<AppleOAuthProvider>();
    apple.backendConfig = std::make_shared<BackendConfig>();
    apple.timeoutSeconds = 0.2f;
    runtime->Step(1.0f / 60);

    std::optional<SignInAnswer> answer;
    RoutineHandle signIn = StartOnHost([](AppleOAuthProvider* provider, std::optional<SignInAnswer>* out) -> Routine {
        *out = co_await provider->GetOneTimeCode();
    }(&apple, &answer));
    runtime->Step(1.0f / 60);
    for (const QString& link : links) SystemEvents::DeliverDeepLink(link);
    for (int frame = 0; frame < 30 && !answer; ++frame) runtime->Step(1.0f / 60);
    if (!answer) Violated("an Apple sign-in answers by its deadline");
    signIn.Stop();
    providers.Destroy();
    runtime->Step(1.0f / 60);

    if (!answer->value.isEmpty() && !answer->error.isEmpty()) Violated("a sign-in answers a code or an error");
    if (!answer->value.isEmpty()) {
        const bool fromTheApp = std::ranges::any_of(links, [](const QString& link) {
            const QUrl url(link.trimmed(), QUrl::StrictMode);
            return url.scheme().compare("entitlements", Qt::CaseInsensitive) == 0 &&
                   url.host().compare("auth", Qt::CaseInsensitive) == 0;
        });
        if (!fromTheApp) Violated("a code comes only from the app's own callback");
    }
    if (StandsOnlyForItself(answer->value, links)) {
        for (const QString& line : log.lines)
            if (Decoded(line).contains(answer->value)) Violated("the one-time code never reaches the log");
    }
}

}  // namespace velmora::fuzz
