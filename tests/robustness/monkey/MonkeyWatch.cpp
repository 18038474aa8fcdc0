/*
 * Judges the app after each event. Watch reads the log, then times how long the screen stays
 * covered or busy with an unchanged signature, and reports through Found when that lasts too long.
 * Found stores the finding in the report, which ends the loop in Run.
 */
#include <QQuickItem>

#include "accounts/LoginSceneController.h"
#include "capture/MailSender.h"
#include "configurator/ConfiguratorManager.h"
#include "menu/MenuManager.h"
#include "robustness/monkey/Monkey.h"

namespace velmora {
namespace {

/// The full-window covers of the scenes' transitions and of the menu's preparation.
bool AnyCover(const QQuickItem& item) {
    if (!item.isVisible()) return false;
    // A faded overlay does not count itself, but its children are still searched.
    if (item.objectName() == "overlay" && item.opacity() > 0.05) return true;
    const auto children = item.childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) { return AnyCover(*child); });
}

void Texts(const QQuickItem& item, QStringList& texts) {
    if (!item.isVisible()) return;
    if (item.inherits("QQuickText")) texts << item.property("text").toString();
    // A moving bar changes the signature even while the texts stay the same.
    if (item.inherits("QQuickProgressBar")) texts << item.property("value").toString();
    for (const QQuickItem* child : item.childItems()) Texts(*child, texts);
}

// Null when the scene has no such component, hence the pointer checks in Busy.
template <class T>
T* Find() {
    return Runtime::Get().ActiveScene().Root().GetInChildren<T>(Search::IncludeInactive);
}

}  // namespace

bool Monkey::Covered() { return AnyCover(*journey_->Window().contentItem()); }

bool Monkey::Busy() {
    const auto* login = Find<LoginSceneController>();
    const auto* menu = Find<MenuManager>();
    const auto* screen = Find<ConfiguratorManager>();
    const auto* mail = Find<MailSender>();
    return (login && login->IsBusy()) || (menu && menu->IsBusy()) || (screen && screen->IsTransitionBusy()) ||
           (mail && mail->IsSending());
}

QString Monkey::Signature() {
    // Every text on the screen and every bar of progress: a screen that says something new is not stuck.
    QStringList texts{Scene()};
    Texts(*journey_->Window().contentItem(), texts);
    return texts.join('\n');
}

void Monkey::Watch() {
    ReadLog();
    // Reading the log may itself have made the finding.
    if (!report_.finding.isEmpty()) return;
    if (!Covered() && !Busy()) {
        stuck_ = false;
        return;
    }
    const QString signature = Signature();
    // The first covered or busy look, and each change of the signature after it, starts both
    // clocks again.
    if (!stuck_ || signature != stuckSignature_) {
        stuck_ = true;
        stuckSignature_ = signature;
        stuckWall_.start();
        stuckSince_ = Time().realTime;
        return;
    }
    const double wall = static_cast<double>(stuckWall_.elapsed()) / 1000;
    const double app = Time().realTime - stuckSince_;
    // Both clocks must pass the limit of 3 * 4 + 5 + 10 = 27 s: 40 s of wall time with 12 s of app
    // time is a slow machine, not a finding.
    if (std::min(wall, app) > StaysSeconds())
        Found(QString("%1 stays %2 for %3 s of wall time and %4 s of its own")
                  .arg(Scene(), Covered() ? "covered" : "busy")
                  .arg(wall)
                  .arg(app));
    // A customer waits for a covered screen rather than press on it.
    Pause(0.2);
}

// Keeps the first finding only. It can also be reached from the destructor through Close, after
// Run has returned its copy of the report; ADD_FAILURE fails the test even then.
void Monkey::Found(const QString& finding) {
    if (!report_.finding.isEmpty()) return;
    report_.finding = finding;
    QString trail;
    for (const QString& line : trail_) trail += "  " + line + '\n';
    trail += "What the app said last:\n";
    for (const QString& line : said_) trail += "  " + line + '\n';
    if (journey_ && open_) journey_->Shot("finding");
    ADD_FAILURE() << "The monkey with seed " << settings_.seed << " found at event " << report_.events << ": "
                  << finding.toStdString() << "\nIts last actions:\n"
                  << trail.toStdString();
}

}  // namespace velmora
