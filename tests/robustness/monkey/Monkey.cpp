/*
 * Plays seeded random input on the running app until something is found or the run's limits are
 * reached. Run starts the app and then alternates Play, which carries out one event, with Watch,
 * which judges the screen after it. Play draws an action by weight, finds a place through Targets
 * or Anywhere, notes it with Act and sends it through journey_. The random choices come from
 * random_, so adding, dropping or reordering a draw changes what a given seed plays. ReadLog
 * empties the journey's log into the report and into said_, and Close must run before Start builds
 * the next journey.
 */
#include "robustness/monkey/Monkey.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "menu/ExitButtonManager.h"
#include "platform/device/SystemEvents.h"
#include "platform/net/Http.h"

namespace velmora {
namespace {

// Act drops the oldest entry beyond this many, so a finding lists at most the last 40 actions.
constexpr size_t kTrail = 40;
// The same bound for the app's log lines that ReadLog keeps in said_.
constexpr size_t kSaid = 60;

/// What a careless customer types: names and dates of the four languages, wrong dates, addresses, markup that must
/// stay plain text, symbols the fonts lack, nothing, and far too much.
const std::vector<QString> kWords{
    Monkey::kEmail,
    Monkey::kPassword,
    QString::fromUtf8("Ľudmila Šťastná"),
    QString::fromUtf8("Józef Wiśniewski-Łukasz"),
    QString::fromUtf8("Ondřej Dvořák"),
    "Anna Smith",
    "12.03.1941",
    "29.02.2023",
    "31.13.2020",
    "1950",
    "+421 900 123 456",
    "jana@example",
    "<b>bold</b><br>next",
    "<img src=\"http://127.0.0.1:9/x.png\">",
    "&nbsp;&amp;&lt;",
    QString::fromUtf8("🙂 ✶ † ∞"),
    "   ",
    QString(260, 'W'),
    "Rest in peace",
};

// Each key comes with the modifiers that Qt reports for a real press: Shift with Backtab, the
// keypad flag with Enter.
const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> kKeys{
    {Qt::Key_Tab, {}},
    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Return, {}},
    {Qt::Key_Enter, Qt::KeypadModifier},
    {Qt::Key_Escape, {}},
    {Qt::Key_Backspace, {}},
    {Qt::Key_Delete, {}},
    {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},
    {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},
    {Qt::Key_Home, {}},
    {Qt::Key_End, {}},
    {Qt::Key_Space, {}},
    {Qt::Key_PageDown, {}},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Back, {}},
};

/// The nearest name up the item's parents, for the trail.
QString NameOf(const QQuickItem* item) {
    // The walk begins with the item itself, so its own name wins over a parent's.
    for (const QQuickItem* named = item; named; named = named->parentItem()) {
        if (!named->objectName().isEmpty()) return named->objectName();
    }
    // Without a name all the way up, the class name has to do; a null item, such as a cleared
    // QPointer, gives "nothing".
    return item ? item->metaObject()->className() : QString("nothing");
}

// Asked by class name, since these classes have no public header in Qt; controls derived from
// them, such as TextField, count as well.
bool IsTextInput(const QQuickItem& item) { return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"); }

/// The visible and enabled items, each with the part of it that the window shows, smaller ones than the window.
void Collect(QQuickItem& item, QRectF clip, const QRectF& window, std::vector<std::pair<QQuickItem*, QRect>>& out) {
    // The children are skipped too: Qt Quick multiplies a parent's opacity into theirs, so they
    // are as good as unseen.
    if (!item.isVisible() || item.opacity() < 0.05) return;
    const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    // The clip is passed by value, so it narrows for this item's subtree and leaves its siblings
    // alone.
    if (item.clip()) clip = clip.intersected(box);
    const QRect shown = box.intersected(clip).toAlignedRect();
    // In a window of 1000 x 800 an item that shows 720000 square pixels or more is left out, as a
    // page's background would be; its children are still visited.
    const bool wholeWindow = shown.width() * shown.height() >= 0.9 * window.width() * window.height();
    // Six pixels are enough for Inside, which takes two off each side and so still has two to
    // choose from.
    if (item.isEnabled() && shown.width() >= 6 && shown.height() >= 6 && !wholeWindow) out.emplace_back(&item, shown);
    for (QQuickItem* child : item.childItems()) Collect(*child, clip, window, out);
}

}  // namespace

// The generator reads the seed from settings_, not from the parameter that was moved from, which
// relies on settings_ being declared before random_.
Monkey::Monkey(Settings settings)
    : settings_(std::move(settings)),
      random_(settings_.seed),
      backend_(LocalBackend::Settings{.logFile = VELMORA_BUILD_DIR "/shots/monkey/backend.log"}) {
    // The app's information lines too, so that a finding comes with what the app said before it.
    QLoggingCategory::setFilterRules("velmora.info=true");
    // The timeout is shared by the whole process, so the old one is kept for the destructor to put
    // back.
    previousStallTimeout_ = Http::StallTimeout();
    Http::SetStallTimeout(kStallSeconds * 1000);
    backend_.SeedUser({.email = kEmail, .password = kPassword, .displayName = "Monkey Customer"});
}

Monkey::~Monkey() {
    // What the app says as it ends counts as well.
    if (journey_) Close();
    // The opener set by Start captures this monkey and must not outlive it.
    LetBrowserGo();
    Http::SetStallTimeout(previousStallTimeout_);
    QLoggingCategory::setFilterRules("");
}

// The limits are looked at between events only, so a long last event can carry the run past its
// seconds. A finding made while the app starts ends the run before the first event.
Monkey::Report Monkey::Run() {
    std::cerr << "The monkey plays with seed " << settings_.seed << '\n';
    wall_.start();
    Start();
    while (report_.finding.isEmpty() && report_.events < settings_.events &&
           wall_.elapsed() < settings_.seconds * 1000) {
        Play();
        Watch();
    }
    report_.seconds = static_cast<double>(wall_.elapsed()) / 1000;
    return report_;
}

// Builds the browser, the opener and the journey afresh, while the backend and the data folder
// belong to the monkey and carry over to the next start. The opener handed back by SetUrlOpener is
// the one that the new opener passes addresses to, and the one that LetBrowserGo installs again.
void Monkey::Start() {
    ++report_.starts;
    Options options;
    options.backendUrl = backend_.BaseUrl();
    options.dataFolder = data_.path();
    const QSize size = settings_.sizes.at(Pick(settings_.sizes));
    // A person at the browser who signs in, presses Cancel, or has none.
    browser_.emplace(backend_, "monkey.browser@example.com");
    browser_->cancel = Chance(0.3);
    browser_->missing = Chance(0.2);
    // The browser takes the customer away from the app while its page is open, and the app gets her back after.
    browserOpener_ = SystemEvents::SetUrlOpener([this](const QUrl& address) {
        // An address that was not opened leaves the app running: a pause here would have no resume
        // to follow it.
        if (!browserOpener_(address)) return false;
        // The pause comes at once and the resume waits for the event loop. The window is the
        // timer's context, so a resume still pending when the window is destroyed is dropped.
        SystemEvents::NotifyPause(true);
        // After the browser has been through its page.
        QTimer::singleShot(0, &journey_->Window(), [] { SystemEvents::NotifyPause(false); });
        return true;
    });
    journey_.emplace("monkey", size, QString("seed%1").arg(settings_.seed), options, true);
    journey_->pointer = Chance(0.5) ? Journey::Pointer::Finger : Journey::Pointer::Mouse;
    // The company's inquiry goes to this backend's relay and endpoint.
    journey_->Company().mailRelayUrl = backend_.BaseUrl() + "/mail/send";
    journey_->Company().HttpPostUrl = backend_.BaseUrl() + "/inquiries";
    // From here until Close, Found may take a picture of the window.
    open_ = true;
    quitAsked_ = false;
    // With no scene remembered, the next Play enters the current one anew, which counts the entry
    // and subscribes to the new app's exit button, even if the scene has the same name as before.
    scene_.clear();
    // A wait that Watch was timing in the closed app must not count against this one.
    stuck_ = false;
    Act("start", QString("%1 x %2").arg(size.width()).arg(size.height()));
    ReadLog();
}

// The action is noted first, while scene_ still names the scene that the app was closed on.
void Monkey::Restart(const QString& why) {
    Act("restart", why);
    Close();
    LetBrowserGo();
    Start();
}

// The log is read twice: first while the window can still be pictured, then for what closing
// added. The second reading needs the journey, so the reset comes last.
void Monkey::Close() {
    ReadLog();
    open_ = false;
    journey_->CloseApp();
    ReadLog();
    journey_.reset();
}

void Monkey::ReadLog() {
    if (!journey_) return;
    if (!journey_->log.foreign.isEmpty()) Found("QML or Qt warned: " + journey_->log.foreign.join("\n"));
    static const QRegularExpression figures("[0-9]+");
    // Figures are masked so that like lines are tallied together: "retry 3 in 250 ms" counts as
    // "retry # in # ms".
    for (QString line : journey_->log.lines) ++report_.appLines[line.replace(figures, "#").left(160)];
    for (const QString& line : journey_->log.everything) said_.push_back(line.left(300));
    while (said_.size() > kSaid) said_.pop_front();
    // Emptied, so that the next reading does not count the same lines again.
    journey_->log.lines.clear();
    journey_->log.foreign.clear();
    journey_->log.everything.clear();
}

// The opener goes back first, so that no address reaches the monkey's opener once its browser is
// gone.
void Monkey::LetBrowserGo() {
    SystemEvents::SetUrlOpener(browserOpener_);
    browser_.reset();
}

QString Monkey::Scene() const { return Runtime::Get().ActiveScene().Name(); }

void Monkey::EnteredScene(const QString& scene) {
    scene_ = scene;
    ++report_.sceneEntries[scene];
    eventsInScene_ = 0;
    // The number of events to play here before Play tries the way on.
    wayOnAfter_ = Between(15, 60);
    // The exit button quits, which a test's app cannot: the monkey starts it again instead.
    if (auto* exit = Runtime::Get().ActiveScene().Root().GetInChildren<ExitButtonManager>(Search::IncludeInactive);
        exit && exit->exitButton) {
        // The click only sets a flag. Play restarts the app at a later event, because closing it
        // here would destroy the button in the middle of its own signal.
        exit->exitButton->onClick.Subscribe(watcher_, [this] { quitAsked_ = true; });
    }
}

// Called before the action is carried out, so the trail already holds the action that leads to a
// finding. A single event can note several, such as a fault and a tap, so the tallies may add up
// to more than the events.
void Monkey::Act(const QString& kind, const QString& detail) {
    ++report_.actions[kind];
    // The last three texts go in with one call, so a percent sign and digit in one of them is not
    // taken for a place to fill.
    trail_.push_back(QString("%1 at %2 s, %3 on %4: %5")
                         .arg(report_.events)
                         .arg(Time().realTime, 0, 'f', 1)
                         .arg(kind, scene_, detail));
    if (trail_.size() > kTrail) trail_.pop_front();
    // VELMORA_MONKEY_VERBOSE=1 prints every action as it is played.
    static const bool verbose = qEnvironmentVariableIntValue("VELMORA_MONKEY_VERBOSE") != 0;
    if (verbose) std::cerr << trail_.back().toStdString() << '\n';
}

void Monkey::Play() {
    // The scene is compared before the counting, so the event is booked on the scene that it is
    // played on.
    if (Scene() != scene_) EnteredScene(Scene());
    ++report_.events;
    ++report_.sceneEvents[scene_];
    ++eventsInScene_;
    // A fault comes on top of the event, not in its place.
    if (Chance(0.12)) PlantFault();
    if (quitAsked_) {
        Pause(1);
        return Restart("the exit button");
    }
    // TakeWayOn acts on the app, so it stands last, behind the checks. When it fails the count
    // stays, so this event goes on to a random action and the next one tries again.
    if (eventsInScene_ > wayOnAfter_ && !Covered() && !Busy() && TakeWayOn()) {
        eventsInScene_ = 0;
        wayOnAfter_ = Between(15, 60);
        return;
    }
    // The bounds are running totals in percent: 42 for taps, then 8 for drags, 10 for text, 7 for
    // keys, 15 for gestures and so on. A roll of 63 lies between 60 and 67 and presses a key.
    const int roll = Between(0, 99);
    if (roll < 42) return TapTarget();
    if (roll < 50) return DragTarget();
    if (roll < 60) return TypeText();
    if (roll < 67) return PressKey();
    if (roll < 82) return Gesture();
    if (roll < 88) {
        const QPoint at = Anywhere();
        Act("tap", QString("anywhere at %1, %2").arg(at.x()).arg(at.y()));
        return journey_->Tap(at);
    }
    if (roll < 95) {
        const double seconds = Between(1, 30) / 10.0;
        Act("wait", QString::number(seconds) + " s");
        return Pause(seconds);
    }
    if (roll < 97) {
        journey_->pointer =
            journey_->pointer == Journey::Pointer::Mouse ? Journey::Pointer::Finger : Journey::Pointer::Mouse;
        Act("pointer", journey_->pointer == Journey::Pointer::Mouse ? "mouse" : "finger");
        return;
    }
    // Rolls 97 and 98 always resize and 99 does in 70 % of cases, which leaves about 0.3 % of the
    // rolls for the restart below.
    if (roll < 99 || Chance(0.7)) {
        const QSize size = settings_.sizes.at(Pick(settings_.sizes));
        Act("resize", QString("%1 x %2").arg(size.width()).arg(size.height()));
        journey_->Window().resize(size);
        return Pause(0.3);
    }
    Restart("closed at random");
}

// Lists what can be used at this moment. The boxes are not updated afterwards, so each event asks
// again.
std::vector<Monkey::Target> Monkey::Targets() {
    const QRectF window(QPointF(), journey_->Window().size());
    std::vector<std::pair<QQuickItem*, QRect>> items;
    Collect(*journey_->Window().contentItem(), window, window, items);
    std::vector<Target> targets;
    for (auto [item, box] : items) {
        // The special kinds are tested before the general one, since they may accept mouse buttons
        // too and would end up as Press.
        if (IsTextInput(*item)) {
            targets.push_back({item, box, TargetKind::Text});
        } else if (item->inherits("QQuickSlider") || item->inherits("QQuickScrollBar")) {
            targets.push_back({item, box, TargetKind::Slide});
        } else if (item->inherits("QQuickFlickable")) {
            targets.push_back({item, box, TargetKind::Scroll});
        } else if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox") ||
                   item->acceptedMouseButtons() != Qt::NoButton) {
            targets.push_back({item, box, TargetKind::Press});
        }
    }
    return targets;
}

// Keeps two pixels off the edges. A box from x = 10 that is 100 wide gives 12 to 107; one that is
// 3 wide would give 12 to 10, so the upper end is raised to 12, as the distribution needs low <=
// high. The braces fix the order of the draws, x before y.
QPoint Monkey::Inside(const QRect& box) {
    const QRect inner = box.adjusted(2, 2, -2, -2);
    return {Between(inner.left(), std::max(inner.left(), inner.right())),
            Between(inner.top(), std::max(inner.top(), inner.bottom()))};
}

QPoint Monkey::Anywhere() { return Inside(QRect(QPoint(), journey_->Window().size())); }

void Monkey::TapTarget() {
    const auto targets = Targets();
    // Pick must not be given an empty list; the pause lets the app move on instead.
    if (targets.empty()) return Pause(0.2);
    const Target* target = &targets.at(Pick(targets));
    // The exit button quits, and a run that quits every few taps sees little: it is passed over twice in three.
    if (NameOf(target->item) == "exit" && Chance(0.67)) target = &targets.at(Pick(targets));
    const QPoint at = Inside(target->box);
    Act("tap", NameOf(target->item) + QString(" at %1, %2").arg(at.x()).arg(at.y()));
    if (Chance(0.1)) {
        // A long press, or a double tap.
        journey_->Press(at);
        // The hold and the second tap are drawn separately: one second without a tap is the long
        // press, 0.05 s with a tap the double one, and the mixtures occur too.
        Pause(Chance(0.5) ? 1.0 : 0.05);
        journey_->Release();
        if (Chance(0.5)) journey_->Tap(at);
        return;
    }
    journey_->Tap(at);
}

void Monkey::DragTarget() {
    const auto targets = Targets();
    if (targets.empty()) return Pause(0.2);
    const Target& target = targets.at(Pick(targets));
    const QPoint from = Inside(target.box);
    // Along a slider or a list, or out of the item to anywhere, as an entry of the palette is carried to the stone.
    QPoint to = Anywhere();
    // The axis is drawn, not read from the item. From 50, 300 the drag keeps either y = 300 or x =
    // 50 and ends inside the box.
    if (target.kind == TargetKind::Slide || target.kind == TargetKind::Scroll) {
        to = Chance(0.5) ? QPoint(Inside(target.box).x(), from.y()) : QPoint(from.x(), Inside(target.box).y());
    }
    Act("drag", QString("%1 from %2, %3 to %4, %5")
                    .arg(NameOf(target.item))
                    .arg(from.x())
                    .arg(from.y())
                    .arg(to.x())
                    .arg(to.y()));
    journey_->Drag(from, to);
}

void Monkey::TypeText() {
    QQuickItem* focused = journey_->Window().activeFocusItem();
    // A field that already has the focus is typed into as it is; otherwise one is tapped first,
    // and with none on the screen a key is pressed instead.
    if (!focused || !IsTextInput(*focused)) {
        const auto targets = Targets();
        std::vector<Target> inputs;
        for (const Target& target : targets) {
            if (target.kind == TargetKind::Text) inputs.push_back(target);
        }
        if (inputs.empty()) return PressKey();
        const Target& input = inputs.at(Pick(inputs));
        Act("tap", NameOf(input.item) + " to type");
        journey_->Tap(Inside(input.box));
    }
    const QString& word = kWords.at(Pick(kWords));
    Act("type", word.left(40));
    // Selecting all makes the word replace the text; otherwise it joins what is there, so fields
    // can grow over several events.
    if (Chance(0.3)) journey_->Key(Qt::Key_A, Qt::ControlModifier);
    Type(word);
}

void Monkey::PressKey() {
    const auto [key, modifiers] = kKeys.at(Pick(kKeys));
    // Key and modifiers share one integer, so Key_A with ControlModifier reads as "Ctrl+A" in the
    // trail.
    Act("key", QKeySequence(static_cast<int>(key) | static_cast<int>(modifiers)).toString());
    journey_->Key(key, modifiers);
}

// Aims at points of the window, not at items, so it also reaches views that Targets leaves out.
void Monkey::Gesture() {
    const QPoint from = Anywhere();
    switch (Between(0, 3)) {
        case 0: {
            const QPoint to = Anywhere();
            Act("drag", QString("from %1, %2 to %3, %4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
            journey_->Drag(from, to, Chance(0.8) ? Qt::LeftButton : Qt::RightButton);
            return;
        }
        case 1: {
            const int notches = Between(-5, 5);
            Act("wheel", QString("%1 at %2, %3").arg(notches).arg(from.x()).arg(from.y()));
            return journey_->Wheel(from, notches);
        }
        // Both 2 and 3 come here, so half of the gestures use two fingers: one goes from a to b,
        // the other from c to d.
        default: {
            // Two fingers that pinch, spread, turn or go one way together.
            const QPoint a = Anywhere(), b = Anywhere(), c = Anywhere(), d = Anywhere();
            Act("fingers", QString("%1, %2 > %3, %4 and %5, %6 > %7, %8")
                               .arg(a.x())
                               .arg(a.y())
                               .arg(b.x())
                               .arg(b.y())
                               .arg(c.x())
                               .arg(c.y())
                               .arg(d.x())
                               .arg(d.y()));
            return journey_->TwoFingers({a, b}, {c, d});
        }
    }
}

void Monkey::Pause(double seconds) {
    // Frame by frame, no faster than the wall clock, so that the app's clock and the backend's move on together.
    QElapsedTimer wall;
    wall.start();
    // Rounded to whole frames; less than half a frame plays none.
    const long frames = std::lround(seconds / kFrame);
    for (long frame = 1; frame <= frames; ++frame) {
        journey_->Wait(kFrame);
        // Milliseconds of app time played, less those that really passed: after 500 ms of frames
        // in 420 ms it waits 80. When the frames are late it does not wait, and none is skipped.
        const auto ahead = static_cast<int>(frame * kFrame * 1000 - static_cast<float>(wall.elapsed()));
        if (ahead > 0) QTest::qWait(ahead);
    }
}

void Monkey::Type(const QString& text) {
    // One key event for each character, a character beyond the first plane as one, as an input method sends it.
    for (int at = 0; at < text.size();) {
        // An emoji takes two QChars and is sent whole; a high surrogate at the very end goes
        // alone, so the loop always advances.
        const int length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, length);
        // Qt's key codes for Latin letters and digits equal the upper-case character: 'a' becomes
        // 0x41, Key_A. For the rest the event's text carries the character.
        const auto key = length == 1 && character.at(0).isLetterOrNumber()
                             ? static_cast<Qt::Key>(character.at(0).toUpper().unicode())
                             : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &journey_->Window(), key, character, Qt::NoModifier);
        journey_->Wait(kFrame);
        at += length;
    }
}

// GoogleTest finds this function by its name and namespace when it prints a report.
void PrintTo(const Monkey::Report& report, std::ostream* out) {
    const auto table = [&](const char* title, const std::map<QString, int>& counts) {
        *out << title << ":";
        for (const auto& [key, count] : counts) *out << ' ' << key.toStdString() << ' ' << count << ';';
        *out << '\n';
    };
    *out << report.events << " events in " << report.seconds << " s, " << report.starts << " starts, " << report.faults
         << " faults of the backend\n";
    table("actions", report.actions);
    table("events by scene", report.sceneEvents);
    table("scenes entered", report.sceneEntries);
    *out << "the app's warnings:\n";
    for (const auto& [line, count] : report.appLines) *out << "  " << count << " x " << line.toStdString() << '\n';
    if (!report.finding.isEmpty()) *out << "finding: " << report.finding.toStdString() << '\n';
}

}  // namespace velmora
