#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>

#include "platform/scene/Object.h"
#include "support/Browser.h"
#include "support/Journey.h"
#include "support/LocalBackend.h"

class QQuickItem;

namespace velmora {

/// A seeded monkey that uses the app as a careless customer would, with real pointer and key events on the real
/// window, through the sign-in, the menu, the 3D screen, the inscription editor and AR, while the local backend
/// fails at random under it: errors, garbage, cut connections, stalls and expired tokens. Now and then it closes the
/// app and starts it again on the same data folder. After a while on one screen it takes the way on to the screen it
/// has seen least, so a run reaches every scene.
///
/// It stops at the first finding and fails the test with the seed, the event and the last actions:
/// - a warning or error of QML or of Qt (the app's own warnings are expected while the backend fails, and are tallied);
/// - a screen that stays covered or busy, with nothing on it changing, for longer than StaysSeconds() of both wall
///   time and app time.
/// A crash ends the process, which fails the test by itself; the seed was printed at the start.
class Monkey {
public:
    struct Settings {
        unsigned seed = 1;
        /// The run ends after this many events or this many seconds of wall time, whichever comes first.
        int events = 500;
        double seconds = 600;
        /// Each start of the app takes one of these window sizes.
        std::vector<QSize> sizes{kTablet, kPhone};
    };

    struct Report {
        int events = 0;
        int faults = 0;
        int starts = 0;
        double seconds = 0;
        std::map<QString, int> actions;
        /// Events played on each scene, and how often each was entered.
        std::map<QString, int> sceneEvents, sceneEntries;
        /// The app's own warnings, with their figures masked, and how often each came.
        std::map<QString, int> appLines;
        /// Empty when the run found nothing.
        QString finding;
    };

    /// The account that it signs in with.
    static constexpr auto kEmail = "monkey@example.com";
    static constexpr auto kPassword = "Bananas on granite 9";

    /// The longest that a request may go without progress in a monkey's run, in seconds. Shorter than the app's
    /// usual 30 s, so that stalls run into it; the prescribed waits of the screens follow from it.
    static constexpr int kStallSeconds = 4;
    /// The longest prescribed wait of any screen with nothing changing on it: a request, the renewal of the token
    /// that it may need and the request again, each stalled to the limit, then the menu's hold of a failed stage.
    /// Plus a margin for a slow machine.
    static constexpr double StaysSeconds() { return 3 * kStallSeconds + 5 + 10; }

    explicit Monkey(Settings settings);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Plays the run to its end or to its first finding, which also fails the test.
    Report Run();

private:
    enum class TargetKind { Press, Text, Slide, Scroll };
    struct Target {
        QPointer<QQuickItem> item;
        QRect box;
        TargetKind kind;
    };

    // The app's starts and what it says.
    void Start();
    void Restart(const QString& why);
    void Close();
    void LetBrowserGo();
    void ReadLog();
    void EnteredScene(const QString& scene);
    QString Scene() const;

    // One event at a time.
    void Play();
    void Act(const QString& kind, const QString& detail);
    std::vector<Target> Targets();
    QPoint Inside(const QRect& box);
    QPoint Anywhere();
    void TapTarget();
    void DragTarget();
    void TypeText();
    void PressKey();
    void Gesture();
    void Pause(double seconds);

    // MonkeyWays.cpp: the way on from each scene, and what the backend does wrong.
    bool TakeWayOn();
    bool TapNamed(const QString& objectName);
    void Type(const QString& text);
    bool SignIn();
    void PlantFault();

    // MonkeyWatch.cpp: covers, busy screens and findings.
    void Watch();
    bool Covered();
    bool Busy();
    QString Signature();
    void Found(const QString& finding);

    template <class T>
    int Pick(const std::vector<T>& choices) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(choices.size()) - 1)(random_);
    }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

    Settings settings_;
    std::mt19937 random_;
    Report report_;
    QElapsedTimer wall_;
    int previousStallTimeout_ = 0;

    LocalBackend backend_;
    QTemporaryDir data_;
    std::optional<Browser> browser_;
    SystemEvents::UrlOpener browserOpener_;
    std::optional<Journey> journey_;
    /// Owns the monkey's subscriptions to the scenes' events.
    Object watcher_;
    bool open_ = false;
    bool quitAsked_ = false;

    QString scene_;
    int eventsInScene_ = 0;
    int wayOnAfter_ = 0;
    std::deque<QString> trail_;
    /// The app's last lines, information included.
    std::deque<QString> said_;

    QString stuckSignature_;
    bool stuck_ = false;
    QElapsedTimer stuckWall_;
    double stuckSince_ = 0;
};

void PrintTo(const Monkey::Report& report, std::ostream* out);

}  // namespace velmora
