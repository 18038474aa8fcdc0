/*
 * Drives the 3D configurator as a customer would, through taps, drags and two-finger gestures on
 * the real window, and compares the screen with the state held by Builder, the camera and the
 * scene. Each parameterised run opens one kind of grave and takes it through a fixed series of
 * steps in a single scene, so every step starts from what the one before it left behind. Steps
 * therefore put back the toggles and views that later steps rely on. A separate test replaces a
 * list while its cards are still being made.
 */
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlProperty>

#include "builder/AddsManager.h"
#include "builder/Builder.h"
#include "platform/locale/Localization.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widgets.h"
#include "support/Designs.h"
#include "support/Journey.h"
#include "support/Pointing.h"

namespace velmora {
namespace {

Builder& Design() { return *Builder::Instance; }
OrbitCamera& Orbit() { return *Camera::Main()->Owner().Get<OrbitCamera>(); }

// Finds an object that the active scene offers to its screen under this key. The answer is null
// when the key is unknown or the object is of another type.
template <class T>
T* Exposed(const QString& key) {
    return qobject_cast<T*>(Runtime::Get().ActiveScene().Screen().value(key).value<QObject*>());
}

bool ListShown() { return Exposed<Object>("listPanel")->IsActiveInHierarchy(); }
QString ListTitle() { return Exposed<Label>("listTitle")->Text(); }
// The caption is looked up in the locale selected at the time of the call, so comparisons with it
// hold in whichever language a journey runs.
QString Caption(const char* key) { return Localization::Lookup("Configurator", key); }

/// The name of the bench that stands on the paving, if one does.
QString BenchShown() {
    // A bench can be built of several objects on the same layer. Only the outermost counts, the
    // one whose parent is not on the layer, so its name stands for the whole bench.
    const Object* bench = Runtime::Get().ActiveScene().Root().Find(Search::ActiveOnly, [](const Object& object) {
        return object.layer.Name() == "Bench" && (!object.Parent() || object.Parent()->layer.Name() != "Bench");
    });
    return bench ? bench->name : QString();
}

/// A point beside the design, where a tap meets nothing.
QPoint EmptySpace(Journey& journey) {
    journey.Settle();
    const Camera& camera = *Camera::Main();
    const int height = journey.Window().height();
    // The search runs down a column 24 pixels inside the right edge of the part of the view that
    // no panel covers. In a window 1000 wide with 300 covered on the right, x is 676.
    const int x = journey.Window().width() - static_cast<int>(camera.covered.right()) - 24;
    for (int y = static_cast<int>(camera.covered.top()) + 24; y < height - camera.covered.bottom(); y += 8) {
        // Window coordinates count y from the top, while the camera's ray takes it from the
        // bottom, hence height - y. The point is returned in window coordinates, ready for a tap.
        if (!Physics::Raycast(camera.ScreenPointToRay({x, height - y}))) return {x, y};
    }
    throw std::runtime_error("The design fills the whole screen");
}

/// The cards of the open list, in order.
std::vector<QQuickItem*> Cards(Journey& journey) {
    journey.Settle();
    // Cards are collected as item0, item1 and so on up to the first name that is not found. An
    // index in this vector is thus the number in the card's name, which PickAnother uses for its
    // tap.
    std::vector<QQuickItem*> cards;
    while (QQuickItem* card = journey.Find(QString("item%1").arg(cards.size()))) cards.push_back(card);
    return cards;
}

/// Taps the first card after the marked one that can be picked, and answers its place in the list.
int PickAnother(Journey& journey) {
    const auto cards = Cards(journey);
    const auto marked = std::ranges::find_if(cards, [](QQuickItem* card) { return card->property("marked").toBool(); });
    // The search starts behind the marked card, or at 0 when none is marked, and wraps round. With
    // five cards and card 3 marked it tries 4, 0, 1, 2 and then 3, which is skipped as marked.
    const size_t from = marked == cards.end() ? 0 : static_cast<size_t>(marked - cards.begin()) + 1;
    for (size_t step = 0; step < cards.size(); ++step) {
        const size_t place = (from + step) % cards.size();
        if (!cards[place]->isEnabled() || cards[place]->property("marked").toBool()) continue;
        journey.Tap(QString("item%1").arg(place));
        journey.Wait(1.2f);
        // The cards are looked up again because the pick may have rebuilt the list, and the
        // pointers gathered above would then be stale.
        EXPECT_TRUE(Cards(journey).at(place)->property("marked").toBool()) << "the picked card is marked";
        return static_cast<int>(place);
    }
    ADD_FAILURE() << "no card of " << ListTitle().toStdString() << " can be picked";
    return -1;
}

void OpenDesign(Journey& journey, int kind) {
    // These fields are static and keep their values from one journey to the next, so they are set
    // anew before the scene loads.
    Builder::GraveType = Builder::MemorialType = kind;
    Builder::firstRun = true;
    Runtime::Get().LoadScene(journey.Company().scene_3D);
    journey.Wait(2);
    Furnish(kind + 1);
    journey.Wait(1);
}

// A failed ASSERT here leaves only this function; ComposeGrave then carries on with the next step.
// The same goes for the other steps.
void PickParts(Journey& journey) {
    const auto grave = PointOnLayer(journey, "Grave");
    ASSERT_TRUE(grave) << "the grave is on the screen";
    journey.Tap(*grave);
    ASSERT_TRUE(ListShown()) << "a tap on the grave opens the grave list";
    EXPECT_EQ(ListTitle(), Caption("Graves"));
    const int graveCards = static_cast<int>(Cards(journey).size());
    EXPECT_EQ(graveCards, static_cast<int>(Design().GraveList().size())) << "every grave has its card";
    journey.Shot("graves");
    const int grave2 = PickAnother(journey);
    EXPECT_EQ(Builder::GraveType2(), grave2);
    journey.Shot("grave-picked");

    const auto memorial = PointOnLayer(journey, "Memorial");
    ASSERT_TRUE(memorial) << "the memorial is on the screen";
    journey.Tap(*memorial);
    EXPECT_EQ(ListTitle(), Caption("Memorials"));
    const auto cards = Cards(journey);
    // Whether some memorials are disabled only decides the name of the picture. PickAnother passes
    // over disabled cards by itself.
    const bool greyedOut = std::ranges::any_of(cards, [](QQuickItem* card) { return !card->isEnabled(); });
    journey.Shot(greyedOut ? "memorials-some-greyed" : "memorials");
    // The name is copied before the pick, since the memorial it belongs to may be gone afterwards.
    // With no memorial it is empty, and then any named memorial counts as a change.
    const std::string before = Design()._memorial ? Design()._memorial->name.toStdString() : "";
    PickAnother(journey);
    ASSERT_TRUE(Design()._memorial);
    EXPECT_NE(Design()._memorial->name.toStdString(), before) << "the picked memorial stands on the grave";
    journey.Shot("memorial-picked");

    const Layer addLayer = *Layer::Find("Add");
    // A design need not show an add or a bench, so these two parts are skipped when no point is
    // found, while the grave and the memorial above are required.
    const auto add = PointOn(journey, [](const Object& part) { return IsOnLayer(&part, "Add"); }, LayerMask{addLayer});
    if (add) {
        journey.Tap(*add);
        journey.Wait(1.5f);
        ASSERT_TRUE(ListShown()) << "a tap on an add opens its list";
        // The tap lands on whichever add was found, so the list of any of the three places is
        // right.
        EXPECT_TRUE(
            QStringList({Caption("AddsLeft"), Caption("AddsRight"), Caption("AddsCenter")}).contains(ListTitle()))
            << ListTitle().toStdString();
        journey.Shot("adds");
        PickAnother(journey);
        journey.Shot("add-picked");
        journey.Tap(EmptySpace(journey));
        journey.Wait(1.5f);
        EXPECT_FALSE(ListShown()) << "a tap beside the grave leaves the add list for the whole grave";
    }

    const auto bench = PointOnLayer(journey, "Bench");
    if (bench) {
        journey.Tap(*bench);
        EXPECT_EQ(ListTitle(), Caption("Benches"));
        journey.Shot("benches");
        // The bench list marks no entry: take the last bench that is not the one on the paving.
        const QString old = BenchShown();
        const auto cards = Cards(journey);
        ASSERT_GE(cards.size(), 3u);
        journey.Tap(QString("item%1").arg(cards.size() - 1));
        journey.Wait(0.5f);
        // If the last card is the bench already standing there, the name has not changed and the
        // card before it is taken instead.
        if (BenchShown() == old) journey.Tap(QString("item%1").arg(cards.size() - 2));
        journey.Wait(0.5f);
        EXPECT_NE(BenchShown(), old) << "the picked bench replaces the old one";
        EXPECT_FALSE(BenchShown().isEmpty());
        journey.Shot("bench-picked");
    }
}

/// The material categories whose first pick also colours the others, with the layer each one changes.
const std::vector<std::pair<QString, MaterialLayer>> kLinkedCategories{
    {"MaterialMain", MaterialLayer::Main},         {"MaterialSecondary", MaterialLayer::Secondary},
    {"MaterialTertiary", MaterialLayer::Tertiary}, {"MaterialQuaternary", MaterialLayer::Quaternary},
    {"MaterialOctonary", MaterialLayer::Octonary}, {"MaterialTertiary2", MaterialLayer::Tertiary2},
};

// The order of the picks matters, because only the first one spreads to the linked layers. Picking
// item3 in the first category sets both layers to 3; picking item5 in the second then gives 3 and
// 5. Another stone picked earlier in the scene would use up that first pick.
void ChangeStones(Journey& journey) {
    std::vector<std::pair<QString, MaterialLayer>> shown;
    // Which categories are on the screen depends on the design, so the first two found are used,
    // in the order of the table.
    for (const auto& category : kLinkedCategories) {
        if (journey.Find(category.first)) shown.push_back(category);
    }
    ASSERT_GE(shown.size(), 2u) << "the design has stones to choose";
    const auto [first, firstLayer] = shown[0];
    const auto [second, secondLayer] = shown[1];

    journey.Tap(first);
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(ListTitle(), Caption(first.toLatin1()));
    journey.Tap("item3");
    journey.Wait(0.5f);
    EXPECT_EQ(Builder::materialTypes[firstLayer], 3);
    EXPECT_EQ(Builder::materialTypes[secondLayer], 3) << "the first pick colours the linked layers too";
    journey.Shot("first-stone");

    journey.Tap(second);
    EXPECT_EQ(ListTitle(), Caption(second.toLatin1()));
    journey.Tap("item5");
    journey.Wait(0.5f);
    EXPECT_EQ(Builder::materialTypes[secondLayer], 5);
    EXPECT_EQ(Builder::materialTypes[firstLayer], 3) << "a later pick changes its own layer only";
    journey.Shot("second-stone");
    // The pick of item5 left this category's list open, so this press is the second one on it.
    journey.Tap(second);
    EXPECT_FALSE(ListShown()) << "a second press on the open category closes its list";

    if (journey.Find("Paving")) {
        journey.Tap("Paving");
        EXPECT_EQ(ListTitle(), Caption("Paving"));
        const auto cards = Cards(journey);
        ASSERT_FALSE(cards.empty());
        journey.Tap(QString("item%1").arg(cards.size() - 1));
        journey.Wait(0.5f);
        EXPECT_TRUE(journey.Find("MaterialQuinary")) << "the chosen paving brings its own stone to choose";
        journey.Shot("paving");
    }
}

void SwitchParts(Journey& journey) {
    // The memorial is read afresh at each call, since a toggle may hide the object or take it away
    // altogether.
    const auto memorialShown = [] { return Design()._memorial && Design()._memorial->IsActiveInHierarchy(); };
    journey.Tap("memorialToggle");
    EXPECT_FALSE(memorialShown()) << "the memorial toggle takes the memorial away";
    journey.Shot("without-memorial");
    journey.Tap("memorialToggle");
    EXPECT_TRUE(memorialShown());

    // The scene exposes this toggle as bottomToggle, while the item to tap on the screen is named
    // plinthToggle. It is pressed twice, as the other toggles are, so that the next step finds the
    // design as it was.
    Toggle& plinth = *Exposed<Toggle>("bottomToggle");
    const bool plinthOn = plinth.IsOn();
    journey.Tap("plinthToggle");
    EXPECT_NE(plinth.IsOn(), plinthOn);
    journey.Shot("plinth-switched");
    journey.Tap("plinthToggle");

    Toggle& adds = *Exposed<Toggle>("addsToggle");
    const bool addsOn = adds.IsOn();
    journey.Tap("addsToggle");
    EXPECT_NE(adds.IsOn(), addsOn);
    journey.Shot("adds-switched");
    journey.Tap("addsToggle");

    // The button may be missing or disabled for a grave, and the check is then left out.
    if (journey.Find("variant") && journey.Find("variant")->isEnabled()) {
        Object watcher;
        int cycled = 0;
        Design().cycleVariantsEvent.Subscribe(watcher, [&] { ++cycled; });
        // Only the address is kept, to be compared with the new grave. It must not be dereferenced
        // after the tap, when the old grave may be gone.
        const Object* grave = Design()._grave;
        journey.Tap("variant");
        journey.Wait(0.5f);
        EXPECT_EQ(cycled, 1) << "the variant button shows the next variant";
        EXPECT_NE(Design()._grave.Get(), grave);
        journey.Shot("variant");
    }

    journey.Tap("reset");
    journey.Wait(0.5f);
    EXPECT_EQ(Builder::MaterialMainType, journey.Company().defaultMaterial) << "reset brings the default stones back";
    EXPECT_FALSE(ListShown());
    journey.Shot("reset");
}

void LookCloser(Journey& journey) {
    // The detail view is recognised by the overlay image on its button, which is looked up anew at
    // each call.
    const auto detailOn = [&] {
        Object* overlay = Exposed<Object>("categoryButtons")->Child("DetailView")->Child("Overlay");
        return overlay->Get<Image>()->IsActiveAndEnabled();
    };
    journey.Tap("DetailView");
    journey.Wait(1);
    ASSERT_TRUE(detailOn()) << "the detail button brings the memorial close";
    journey.Shot("detail");

    const QPoint middle(journey.Window().width() / 2, journey.Window().height() / 2);
    const Vec3 before = Design().Owner().Position();
    // The gestures scale with the window, so they stay inside it on a tablet and on a phone alike.
    const int reach = journey.Window().height() / 6;
    // Both fingers move by the same amount, so their gap stays constant and the gesture is a pure
    // pan without any pinch. In a window 600 high reach is 100: from 100 left and 100 right of the
    // middle, each finger goes 100 to the right and 50 up, and the gap remains 200.
    journey.TwoFingers({middle - QPoint(reach, 0), middle - QPoint(0, reach / 2)},
                       {middle + QPoint(reach, 0), middle + QPoint(reach * 2, -reach / 2)});
    journey.Wait(1);
    EXPECT_GT(glm::distance(Design().Owner().Position(), before), 0.001f) << "two fingers move the close view";
    journey.Shot("detail-panned");
    journey.Tap("DetailView");
    journey.Wait(1);
    EXPECT_FALSE(detailOn());

    // The goal is where the orbit camera is heading, so the comparison does not depend on how far
    // its movement has got.
    const float distance = Orbit().Goal().distance;
    // Here the fingers close in on the middle. With a reach of 100 their gap shrinks from 200 to
    // 132, which has to increase the distance.
    journey.TwoFingers({middle - QPoint(reach, 0), middle - QPoint(reach * 2 / 3, 0)},
                       {middle + QPoint(reach, 0), middle + QPoint(reach * 2 / 3, 0)});
    journey.Wait(1);
    EXPECT_GT(Orbit().Goal().distance, distance) << "a pinch moves the grave away";
}

void ShowHints(Journey& journey) {
    Toggle& hints = *Exposed<Toggle>("hintToggle");
    // Hints may be on or off at the start. They are switched off first, so that the tap below is
    // certain to switch them on.
    if (hints.IsOn()) journey.Tap("hintToggle");
    EXPECT_FALSE(journey.Find("hintMarker"));
    journey.Tap("hintToggle");
    EXPECT_TRUE(hints.IsOn());
    EXPECT_TRUE(journey.Find("hintMarker")) << "hints point at the grave and the memorial";
    journey.Shot("hints");
}

/// A column of categories that holds more than fits shows a hint beside it, which springs along when the column
/// scrolls and then comes back to rest; a column that fits shows none.
void SeeTheCategoriesScroll(Journey& journey) {
    journey.Settle();
    QQuickItem* column = journey.Find("categoryColumn");
    ASSERT_TRUE(column);
    // Content that is taller than the column by 10 pixels or less still counts as fitting.
    const bool overflows = column->property("contentHeight").toDouble() > column->height() + 10;
    QQuickItem* hint = journey.Find("categoryScrollHint");
    ASSERT_EQ(hint != nullptr, overflows) << "the hint shows exactly when the column scrolls";
    if (!hint) return;

    const double rest = hint->y();
    const double room = column->property("contentHeight").toDouble() - column->height();
    // The scroll goes 120 pixels down or to the end of the content, whichever is less: a column
    // 500 high with content of 560 moves by 60.
    column->setProperty("contentY", std::min(room, 120.0));
    journey.Wait(0.1f);
    // The hint has to be looked at while it is still displaced, hence the short wait before this
    // check and the long one before the next.
    EXPECT_LT(hint->y(), rest - 2) << "the hint moves up with the categories";
    journey.Wait(3);
    EXPECT_NEAR(hint->y(), rest, 0.5) << "and comes back once they rest";
    // The column goes back to the top, since the steps that follow tap its categories, and the
    // hint is given time to rest again.
    column->setProperty("contentY", 0);
    journey.Wait(3);
}

/// No text on the screen is cut off, and the two bars along the top keep apart, in every language.
void ReadEveryLanguage(Journey& journey) {
    const auto truncated = [&] {
        QStringList cut;
        // The walk calls itself for the children, which a lambda held in auto could not do by
        // name. An invisible item ends its branch, so hidden panels are not searched.
        std::function<void(QQuickItem&)> walk = [&](QQuickItem& item) {
            if (!item.isVisible()) return;
            // A text whose parent is a list card, named item and a number, may be cut off without
            // being reported.
            if (item.inherits("QQuickText") && item.property("truncated").toBool() &&
                !item.parentItem()->objectName().startsWith("item"))
                cut << item.property("text").toString();
            for (QQuickItem* child : item.childItems()) walk(*child);
        };
        walk(*journey.Window().contentItem());
        return cut;
    };
    // The selected locale is global, so the one the journey started with is kept and selected
    // again after the loop.
    const QString company = Localization::SelectedLocale();
    for (const QString& code : Localization::kLocales) {
        Localization::SelectLocale(code);
        // A list is held open so that the texts of its panel are searched too. The design must
        // therefore offer the MaterialTertiary category.
        if (!ListShown()) journey.Tap("MaterialTertiary");
        EXPECT_THAT(truncated(), testing::IsEmpty()) << code.toStdString();
        // The positions compared below are relative to each item's parent, so the check holds only
        // while both bars share one.
        const QQuickItem* actions = journey.Find("actions");
        const QQuickItem* views = journey.Find("views");
        ASSERT_TRUE(actions && views);
        // Side by side, or the views in a row of their own, but never one over the other.
        const QRectF both = QRectF(actions->x(), actions->y(), actions->width(), actions->height()) &
                            QRectF(views->x(), views->y(), views->width(), views->height());
        // Bars that merely touch have an empty intersection and pass.
        EXPECT_TRUE(both.isEmpty()) << code.toStdString();
        journey.Shot("captions-" + code);
    }
    Localization::SelectLocale(company);
}

void ComposeGrave(Journey& journey, int kind) {
    OpenDesign(journey, kind);
    journey.Shot("opened");
    SeeTheCategoriesScroll(journey);
    PickParts(journey);
    ChangeStones(journey);
    SwitchParts(journey);
    LookCloser(journey);
    ShowHints(journey);
}

// One run of the journey. The name labels its pictures and, joined with the width, its test, so no
// two runs may share both.
struct Walk {
    const char* name;
    int kind;
    QSize size;
    Journey::Pointer pointer;
};

// GoogleTest finds this function by its name and the argument's type, and prints the text instead
// of the raw bytes of the struct.
void PrintTo(const Walk& walk, std::ostream* out) {
    *out << walk.name << " grave at " << walk.size.width() << " x " << walk.size.height();
}

class Configure : public testing::TestWithParam<Walk> {};

TEST_P(Configure, ACustomerComposesTheGraveByMouseAndByTouch) {
    const Walk run = GetParam();
    Journey journey("configure", run.size, run.name);
    journey.pointer = run.pointer;
    ComposeGrave(journey, run.kind);
    // The languages come last, when the design is composed and the screen has its final set of
    // categories.
    if (run.kind == kDoubleGrave) ReadEveryLanguage(journey);
}

INSTANTIATE_TEST_SUITE_P(Journeys, Configure,
                         testing::Values(Walk{"single", kSingleGrave, kTablet, Journey::Pointer::Mouse},
                                         Walk{"single", kSingleGrave, kPhone, Journey::Pointer::Finger},
                                         Walk{"double", kDoubleGrave, kTablet, Journey::Pointer::Finger},
                                         Walk{"double", kDoubleGrave, kPhone, Journey::Pointer::Mouse},
                                         Walk{"urn", kUrnGrave, kTablet, Journey::Pointer::Mouse},
                                         Walk{"urn", kUrnGrave, kPhone, Journey::Pointer::Finger}),
                         [](const auto& info) {
                             // GoogleTest requires unique names of letters, digits and
                             // underscores, which the name and the width joined by an underscore
                             // provide as long as tablet and phone differ in width.
                             return QString("%1_%2").arg(info.param.name).arg(info.param.size.width()).toStdString();
                         });

// A list that is replaced by a shorter one while the view still makes the cards beyond its edge, as when a customer
// taps one category after another.
TEST(Lists, AListReplacedWhileItsCardsAreStillMadeShowsTheNewCardsWithoutAWarning) {
    Journey journey("lists", kTablet, {}, {}, true);
    journey.Tap("category2");
    journey.Wait(1.5f);
    journey.Settle();
    Object& categories = *Exposed<Object>("categoryButtons");
    // The controller belongs to the window's QML engine and counts the items still being created
    // asynchronously, which tells the loop below when cards are half made.
    QQmlIncubationController& incubation = *qmlEngine(journey.Window().contentItem())->incubationController();
    for (const char* category : {"MaterialMain", "MaterialSecondary"}) {
        categories.Child(category)->Get<Button>()->click();
        // Just one frame is stepped, since a longer wait could let the cards be finished before
        // the list is replaced.
        StepFrame();
        // The view makes the cards beyond its edge a moment after the list opens, a few at a time.
        QElapsedTimer clock;
        // The loop turns events until the first card is under way and gives up after 500
        // milliseconds. If no card was caught in the making, the replacement is still checked.
        clock.start();
        while (incubation.incubatingObjectCount() == 0 && clock.elapsed() < 500) QCoreApplication::processEvents();
        categories.Child("Paving")->Get<Button>()->click();
        StepFrame();
        EXPECT_EQ(ListTitle(), Caption("Paving"));
        // Exactly the four paving cards may remain; a card left over from the longer list would
        // raise the count.
        EXPECT_EQ(Cards(journey).size(), 4u) << category;
        // This second press on the open category closes its list, so the next round starts from a
        // closed one.
        journey.Tap("Paving");
    }
}

}  // namespace
}  // namespace velmora
