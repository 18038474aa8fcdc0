#include <QElapsedTimer>

#include "builder/Builder.h"
#include "capture/MailSender.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraUIManager.h"
#include "menu/MenuManager.h"
#include "platform/locale/Localization.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScreenAnchor.h"
#include "support/Composer.h"
#include "support/Engraving.h"
#include "support/Journey.h"
#include "support/LocalBackend.h"
#include "support/Look.h"
#include "support/Pointing.h"

// The whole road that a customer takes beside the stonemason: the menu, a grave, its stones, an add, an inscription,
// an ornament and a photo frame, the design in the room, and the inquiry to the maker. Every screen is pictured in
// build/shots/tour/ and checked for what falls short of the look: cut captions, small text and controls, and what
// leaves the window.
//
// Each walk is in one language from the menu on, since a screen takes its captions as it opens. The phone and the
// tablet walk in all four languages, since their room is the shortest and their customers the most; the large screen in
// the two with the longest captions. At scale factor 2 (the tests of one language for each size, run again with
// QT_SCALE_FACTOR=2) the walks are for the sharpness of the pictures: the layout in logical pixels is that of scale 1.
namespace velmora {
namespace {

inline constexpr QSize kDesktop{1920, 1080};

OrbitCamera& Orbit() { return *Camera::Main()->Owner().Get<OrbitCamera>(); }

bool Sharp() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() > 1.5; }

class Tour {
public:
    Tour(QSize size, const QString& language)
        : language_(language), journey_("tour", size, (Sharp() ? "scale2-" : "") + language, {}, true) {}

    /// Pictures the screen and checks the picture's look.
    void Look(const QString& step) {
        journey_.Wait(1);
        journey_.Shot(step);
        EXPECT_THAT(captions_.missing, testing::IsEmpty()) << step.toStdString() << " has captions without a text";
        captions_.missing.clear();
        // No plus lies on what is engraved, where the 3D view draws it.
        for (const ScreenKeepOff* content : ScreenKeepOff::Active()) {
            const QRectF engraved =
                content->Seen().adjusted(content->margin, content->margin, -content->margin, -content->margin);
            if (engraved.isEmpty()) continue;
            for (const QQuickItem* marker : Markers(*journey_.Window().contentItem()))
                EXPECT_FALSE(marker->mapRectToScene(marker->boundingRect()).intersects(engraved))
                    << step.toStdString() << ": a plus on " << content->Owner().name.toStdString();
        }
    }

    static std::vector<const QQuickItem*> Markers(const QQuickItem& item) {
        std::vector<const QQuickItem*> found;
        if (!item.isVisible()) return found;
        if (item.objectName() == "pinMarker") found.push_back(&item);
        for (const QQuickItem* child : item.childItems()) {
            const auto below = Markers(*child);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

    void Menu() {
        // As the company's language, which the menu applies as it starts.
        journey_.Company().lang = language_;
        ASSERT_TRUE(Localization::SelectLocale(language_));
        journey_.Wait(1.5f);
        Look("menu");
        journey_.Tap("settings");
        Look("settings");
        journey_.Tap("settingsClose");
        journey_.Wait(0.5f);
        journey_.Tap("category1");
        journey_.Wait(1.5f);
        ASSERT_EQ(Runtime::Get().ActiveScene().Name(), journey_.Company().scene_3D);
        Look("design");
    }

    /// Looks at the grave from the side and from nearer, by the mouse.
    void LookAround() {
        const QPoint middle(journey_.Window().width() / 2, journey_.Window().height() / 2);
        const float yaw = Orbit().Goal().yaw;
        journey_.Drag(middle, middle + QPoint(journey_.Window().width() / 6, 0));
        journey_.Wait(1);
        EXPECT_GT(std::abs(Orbit().Goal().yaw - yaw), 10) << "a drag to the side turns the grave";
        EXPECT_TRUE(Orbit().IsResting());
        const float distance = Orbit().Goal().distance;
        journey_.Wheel(middle, 2);
        journey_.Wait(1);
        EXPECT_LT(Orbit().Goal().distance, distance) << "the wheel brings the grave nearer";
        Look("turned");
    }

    /// The hints say what a tap on the grave and on the memorial does, and keep off the signs of the adds.
    void Hints() {
        journey_.Tap("hintToggle");
        journey_.Wait(0.5f);
        EXPECT_TRUE(journey_.Find("hintMarker")) << "the hints show";
        Look("hints");
        std::vector<QRectF> hints, signs;
        size_t captions = 0;
        std::function<void(QQuickItem&)> walk = [&](QQuickItem& item) {
            if (!item.isVisible()) return;
            const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
            if (item.objectName() == "hintMarker") hints.push_back(box);
            if (item.objectName() == "imageMarker") signs.push_back(box);
            if (item.objectName() == "hintCaption") captions += !item.property("text").toString().isEmpty();
            for (QQuickItem* child : item.childItems()) walk(*child);
        };
        walk(*journey_.Window().contentItem());
        EXPECT_EQ(hints.size(), 2u) << "the grave's and the memorial's";
        EXPECT_EQ(captions, hints.size()) << "each hint says what a tap does";
        for (const QRectF& hint : hints)
            for (const QRectF& sign : signs) EXPECT_FALSE(hint.intersects(sign)) << "a hint lies on the sign of an add";
        journey_.Tap("hintToggle");
        journey_.Wait(0.3f);
    }

    void Grave() {
        const auto grave = PointOnLayer(journey_, "Grave");
        ASSERT_TRUE(grave) << "the grave is on the screen";
        journey_.Tap(*grave);
        Look("graves");
        const auto* before = Builder::currentGraveDescription.get();
        journey_.Tap("item1");
        journey_.Wait(1.2f);
        EXPECT_NE(Builder::currentGraveDescription.get(), before) << "the picked grave is shown";
        Look("grave-picked");
    }

    /// A memorial with places for a name, an ornament and a photo frame.
    void Memorial() {
        const auto memorial = PointOnLayer(journey_, "Memorial");
        ASSERT_TRUE(memorial) << "the memorial is on the screen";
        journey_.Tap(*memorial);
        Look("memorials");
        journey_.Tap("item1");
        journey_.Wait(1.5f);
        Look("memorial-picked");
        journey_.Tap("listClose");
        journey_.Wait(1.2f);
    }

    /// The close-up of the memorial, which must show it whole, arch and all.
    void Detail() {
        journey_.Tap("DetailView");
        journey_.Wait(1);
        Look("detail");
        journey_.Tap("DetailView");
        journey_.Wait(1);
    }

    void Stones() {
        journey_.Tap("MaterialMain");
        Look("stones");
        // The wheel moves the row of stones along.
        QQuickItem* row = journey_.Find("itemRow");
        ASSERT_TRUE(row);
        const qreal start = row->property("contentX").toReal();
        journey_.Wheel(row->mapToScene(row->boundingRect().center()).toPoint(), -2);
        journey_.Settle();
        EXPECT_GT(row->property("contentX").toReal(), start) << "the wheel scrolls the row";
        journey_.Tap("item3");
        journey_.Wait(0.5f);
        EXPECT_EQ(Builder::MaterialMainType, 3);
        Look("stone-picked");
        journey_.Tap("listClose");
        journey_.Wait(1.2f);
    }

    void Adds() {
        // A fresh design starts with its adds switched off.
        ASSERT_FALSE(PointOn(
            journey_, [](const Object& part) { return IsOnLayer(&part, "Add"); }, LayerMask{*Layer::Find("Add")}))
            << "the adds show while their toggle is off";
        journey_.Tap("addsToggle");
        journey_.Wait(0.5f);
        const Layer add = *Layer::Find("Add");
        const auto on = PointOn(journey_, [](const Object& part) { return IsOnLayer(&part, "Add"); }, LayerMask{add});
        ASSERT_TRUE(on) << "the grave shows an add";
        journey_.Tap(*on);
        journey_.Wait(1.5f);
        Look("adds");
        journey_.Tap("item2");
        journey_.Wait(1);
        Look("add-picked");
        journey_.Tap("listClose");
        journey_.Wait(1.2f);
    }

    void Inscription() {
        EnterEngraving(journey_);
        Look("engraving");
        ComposeOnName(journey_, [this] {
            Look("editor");
            Composer composer(journey_);
            composer.DragIn(Localization::Lookup("Lettora", "Field_Name"), composer.OnCanvas(0.5, 0.4));
            composer.TypeInto(composer.Last().Owner(), QString::fromUtf8("Ľudmila Šťastná"));
            composer.DragIn(Localization::Lookup("Lettora", "Field_DateLine"), composer.OnCanvas(0.5, 0.8));
            LettoraFieldData& dates = composer.Last();
            ASSERT_TRUE(dates.IsDateLine());
            // Empty, with the hints of both dates between the symbols.
            composer.Deselect();
            Look("date-line");
            composer.TypeInto(dates.date1Data->Owner(), "12.03.1941");
            composer.TypeInto(dates.date2Data->Owner(), "29.02.2024");
            // The name chosen again: its panel stands below or above it and leaves it in sight.
            composer.Deselect();
            const Object& name = composer.Lines().front()->Owner();
            journey_.Tap(composer.OnField(name));
            journey_.Wait(0.6f);
            journey_.Settle();
            ASSERT_EQ(LettoraUIManager::Current()->ActiveField(), &name);
            const QQuickItem* panel = journey_.Find("lettoraEditPanel");
            ASSERT_TRUE(panel);
            EXPECT_FALSE(
                panel->mapRectToScene(panel->boundingRect()).intersects(composer.FieldBox(name).adjusted(2, 2, -2, -2)))
                << "the panel covers the line it edits";
            Look("edit-panel");
            composer.Deselect();
            Look("composed");
        });
        Look("inscribed");
        // Gold, the first of the engraving colours.
        journey_.Tap("engravingItem0");
        journey_.Wait(0.3f);
        Look("gilded");
        // The measuring grid, with its ruler kept off the inscription.
        journey_.Tap("gridToggle");
        journey_.Wait(0.5f);
        Look("grid");
        journey_.Tap("gridToggle");
        journey_.Wait(0.3f);
    }

    void Ornament() {
        AddOrnament(journey_, 3, [this](const QString& step) { Look(step); });
        Look("ornament-placed");
    }

    void Frame() {
        AddFrame(journey_, 0, [this](const QString& step) { Look(step); });
        Look("frame-placed");
        LeaveEngraving(journey_);
        Look("finished");
    }

    void AR() {
        journey_.Tap("ar");
        journey_.Wait(2.5f);
        ASSERT_EQ(Runtime::Get().ActiveScene().Name(), journey_.Company().scene_AR);
        Look("ar");
        journey_.Tap("arPlace");
        journey_.Wait(0.3f);
        Look("ar-put-down");
        journey_.Tap("arBack");
        journey_.Wait(1.5f);
        ASSERT_EQ(Runtime::Get().ActiveScene().Name(), journey_.Company().scene_3D);
    }

    void Inquiry() {
        LocalBackend backend;
        Runtime::Get().ActiveScene().Root().GetInChildren<MailSender>(Search::IncludeInactive)->mailRelayUrl =
            backend.BaseUrl() + "/mail/send";
        journey_.Tap("inquiry");
        Look("inquiry");
        journey_.Tap("inquirySend");
        Look("inquiry-refused");
        journey_.Tap("inquiryNameInput");
        journey_.Type(QString::fromUtf8("Jana Nováková"));
        journey_.Tap("inquiryPhoneInput");
        journey_.Type("+421 900 123 456");
        journey_.Tap("inquiryNoteInput");
        journey_.Type("Please call in the morning.");
        Look("inquiry-filled");
        journey_.Tap("inquirySend");
        QElapsedTimer wall;
        wall.start();
        while (!journey_.Find("inquirySentMessage") && wall.elapsed() < 60'000) journey_.Wait(0.1f);
        ASSERT_TRUE(journey_.Find("inquirySentMessage")) << "the inquiry went to the maker";
        Look("inquiry-sent");
    }

    void Walk() {
        Menu();
        Hints();
        Grave();
        LookAround();
        Memorial();
        Detail();
        Stones();
        Adds();
        Inscription();
        Ornament();
        Frame();
        AR();
        Inquiry();
    }

private:
    QString language_;
    MissingCaptions captions_;
    Journey journey_;
};

struct Walk {
    QSize size;
    const char* language;
};

class TheWholeRoad : public testing::TestWithParam<Walk> {};

TEST_P(TheWholeRoad, FromTheMenuToTheInquiry) { Tour(GetParam().size, GetParam().language).Walk(); }

bool WaitFor(Journey& journey, const std::function<bool()>& condition, float seconds = 60) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > seconds * 1000) return false;
        journey.Wait(kFrame);
    }
    return true;
}

// Signed in, the 3D screen carries Save, My designs and Sign out besides every action of a standalone start.
TEST_P(TheWholeRoad, SignedInTheDesignKeepsEveryActionInSight) {
    LocalBackend backend;
    backend.SeedUser({.email = "jana.kovacova@example.com",
                      .password = "Polished granite 3",
                      .displayName = QString::fromUtf8("Jana Kováčová")});
    Options options;
    options.backendUrl = backend.BaseUrl();
    const QString language = GetParam().language;
    Journey journey("tour", GetParam().size, (Sharp() ? "scale2-signed-in-" : "signed-in-") + language, options, true);
    const auto scene = [] { return Runtime::Get().ActiveScene().Name(); };
    ASSERT_TRUE(WaitFor(journey, [&] { return scene() == "Login"; }));
    journey.SignInWithEmail("jana.kovacova@example.com", "Polished granite 3");
    ASSERT_TRUE(WaitFor(journey, [&] {
        auto* menu = scene() == "Menu" ? Runtime::Get().ActiveScene().Root().GetInChildren<MenuManager>() : nullptr;
        return menu && !menu->IsBusy() && menu->panelOverlay && !menu->panelOverlay->IsActiveSelf();
    }));
    // The 3D screen takes its captions as it opens.
    ASSERT_TRUE(Localization::SelectLocale(language));
    journey.Settle();
    journey.Tap("category1");
    ASSERT_TRUE(WaitFor(journey, [&] { return scene() == journey.Company().scene_3D; }));
    journey.Wait(1.5f);
    for (const char* action : {"save", "myDesigns", "logout", "addsToggle", "inquiry", "ar"})
        EXPECT_TRUE(journey.Find(action)) << action;
    journey.Shot("design");
    journey.log.lines.removeIf([](const QString& line) { return line.startsWith("[TokenProtection] No key store"); });
}

QString NameOf(QSize size) { return size == kPhone ? "Phone" : size == kTablet ? "Tablet" : "Desktop"; }

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << NameOf(walk.size).toStdString() << " in " << walk.language;
}

INSTANTIATE_TEST_SUITE_P(Tour, TheWholeRoad,
                         testing::Values(Walk{kPhone, "sk"}, Walk{kPhone, "cs"}, Walk{kPhone, "pl"}, Walk{kPhone, "en"},
                                         Walk{kTablet, "sk"}, Walk{kTablet, "cs"}, Walk{kTablet, "pl"},
                                         Walk{kTablet, "en"}, Walk{kDesktop, "pl"}, Walk{kDesktop, "en"}),
                         [](const auto& walk) {
                             return (NameOf(walk.param.size) + "_" + walk.param.language).toStdString();
                         });

}  // namespace
}  // namespace velmora
