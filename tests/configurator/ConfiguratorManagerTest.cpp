/*
 * Drives the configurator screen by taps, category buttons and list entries, then checks the
 * design and the lists that result. Tapping a part or pressing a category button opens a list and
 * sets the mode, pressing an entry changes the design, and closing returns the mode to None.
 * Chosen types, remembered memorials and scroll positions are static and outlive a scene, so the
 * tests start through Enter, which begins a first run. Add lists open and close with a transition,
 * so those tests call Settle before checking the mode.
 */
#include "builder/PartHandler.h"
#include "common/ListItemSelectionVisual.h"
#include "common/StaticMethods.h"
#include "configurator/ScreenFixture.h"
#include "inscription/state/LettoraCache.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/physics/Physics.h"

namespace velmora {
namespace {

using Mode = ConfiguratorManager::Mode;

// The sample company's single graves: 0 Avon, 1 Brenta, 3 Douro with sockets of class 0 and 0.82 m; 2 Calder of
// class 1; 4 Elbe of class 0 and only 0.70 m wide. Its single memorials: Fatra (5), Hekla (7) and Kofel (10) of
// class 0, Lomond (11) of class 1, the rest fit every socket; Cheviot (2) and Jura (9) are 0.78 m wide.
constexpr int kCalder = 2, kElbe = 4, kFatra = 5, kLomond = 11;

class Screen : public ScreenTest {};

TEST_F(Screen, ATapOnTheGraveOpensTheGraveListButADragDoesNot) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    const Vec2 grave(Camera::Main()->WorldToScreenPoint(TheBuilder().sizeColliderGrave->WorldBounds().center));
    Tap(grave, grave + Vec2(0, 17));  // 2 % of 800 pixels is 16
    EXPECT_EQ(screen.CurrentMode(), Mode::None);
    EXPECT_FALSE(Exposed<Object>("listPanel").IsActiveSelf());

    // Fifteen pixels stay below the limit of 16, so this still counts as a tap.
    Tap(grave, grave + Vec2(0, 15));
    EXPECT_EQ(screen.CurrentMode(), Mode::Grave);
    EXPECT_TRUE(Exposed<Object>("listPanel").IsActiveSelf());
    // All five graves of the sample company are listed, and the mark is on entry 0, the one a new
    // design starts with.
    EXPECT_EQ(Items().size(), 5u);
    EXPECT_EQ(MarkedItem(), 0);
}

TEST_F(Screen, ATapIntoEmptySpaceClosesAMaterialListAtOnce) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    CategoryButton(0).click();
    ASSERT_EQ(screen.CurrentMode(), Mode::MaterialMain);
    TapEmptySky();
    EXPECT_EQ(screen.CurrentMode(), Mode::None);
    // Material lists close without a transition, so the mode is None straight after the tap, with
    // no Settle in between.
    EXPECT_FALSE(screen.IsTransitionBusy());
    EXPECT_FALSE(Exposed<Object>("listPanel").IsActiveSelf());
}

TEST_F(Screen, ASecondPressOnTheCategoryButtonClosesItsList) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    CategoryButton(3).click();
    EXPECT_EQ(screen.CurrentMode(), Mode::MaterialQuaternary);
    EXPECT_EQ(Items().size(), Company().MaterialsQuaternary().size());
    CategoryButton(3).click();
    EXPECT_EQ(screen.CurrentMode(), Mode::None);
}

TEST_F(Screen, TheFirstMaterialPickSpreadsToTheLinkedLayersAndTheNextOnlyColoursItsOwn) {
    Enter(kSingleGrave);
    CategoryButton(0).click();
    Press(3);
    using enum MaterialLayer;
    // The sample company synchronises the plinth and offers adds, so senary, octonary and septenary follow too.
    for (MaterialLayer layer : {Main, Secondary, Tertiary, Tertiary2, Quaternary, Senary, Octonary, Septenary})
        EXPECT_EQ(Builder::materialTypes[layer], 3) << static_cast<int>(layer);
    EXPECT_NE(Builder::materialTypes[Quinary], 3);

    CategoryButton(1).click();
    // Material lists start at the catalog's entry 0, so the pressed position is also the material
    // type. Main and quaternary keep the 3 they got from the first pick.
    Press(5);
    EXPECT_EQ(Builder::MaterialSecondaryType, 5);
    EXPECT_EQ(Builder::MaterialMainType, 3);
    EXPECT_EQ(Builder::MaterialQuaternaryType, 3);
}

TEST_F(Screen, AfterASavedDesignWasLoadedNoMaterialPickSpreads) {
    Enter(kSingleGrave);
    // Sets the counter that decides whether a pick still spreads, in place of loading a design. At
    // 2 the first pick is already behind, so the 4 below stays on the main layer.
    ConfiguratorManager::listMaterialsMenuCount = 2;
    CategoryButton(0).click();
    Press(4);
    EXPECT_EQ(Builder::MaterialMainType, 4);
    EXPECT_NE(Builder::MaterialSecondaryType, 4);
}

TEST_F(Screen, ResettingTheMaterialsLetsTheNextPickSpreadAgain) {
    Enter(kSingleGrave);
    CategoryButton(0).click();
    // This pick spreads 2 to the linked layers, and the 6 that follows reaches the secondary one
    // only. If the 7 after the reset arrives on the main layer too, spreading has begun anew.
    Press(2);
    CategoryButton(1).click();
    Press(6);
    // The reset leaves the secondary list open again, rebuilt.
    Exposed<Button>("resetButton").click();
    ASSERT_EQ(Controller().CurrentMode(), Mode::MaterialSecondary);
    Press(7);
    EXPECT_EQ(Builder::MaterialMainType, 7);
    EXPECT_EQ(Builder::MaterialSecondaryType, 7);
}

TEST_F(Screen, ResetPutsThePlaceholderBackWhereNoAddWasChosen) {
    Enter(kSingleGrave);
    Furnish(1);
    // A chosen "none" differs from type 0, which means that nothing has been chosen yet and is
    // shown by a plus. Reset turns the first into the second, but leaves the add on the right
    // alone.
    TheBuilder().ChangeLeftAdd(Builder::kNoAdd);
    const int right = Builder::AddRightType;
    StepFrame();
    Object* pin = Root().FindByTag(Tags::kAddPin[AddSlot::Left]);
    ASSERT_NE(pin, nullptr);
    // Makes sure the plus is gone before the reset; otherwise finding it afterwards would prove
    // nothing.
    ASSERT_EQ(pin->FindByTag(Tags::kPlusImage), nullptr);
    Exposed<Button>("resetButton").click();
    StepFrame();
    EXPECT_EQ(Builder::AddLeftType, 0);
    EXPECT_EQ(Builder::AddRightType, right) << "a chosen add stays";
    EXPECT_NE(pin->FindByTag(Tags::kPlusImage), nullptr) << "the plus shows where an add can stand";
}

TEST_F(Screen, SettingTheModeToNoneLeavesWhatTheModeSays) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    ConfiguratorManager::quaternaryPositionX = -300;
    CategoryButton(3).click();
    // The stored position has the opposite sign of the scroll view's: -300 is shown as 300.
    EXPECT_EQ(Exposed<ScrollView>("listScroll").Position().x(), 300);
    // Despite its name, this call keeps the mode, the open panel and its entries. What changes is
    // the scroll position, which goes back to the start.
    screen.SetModeToNone();
    EXPECT_EQ(screen.CurrentMode(), Mode::MaterialQuaternary);
    EXPECT_EQ(Exposed<ScrollView>("listScroll").Position().x(), 0);
    EXPECT_EQ(Items().size(), Company().MaterialsQuaternary().size());

    Tap(*TheBuilder().sizeColliderGrave);
    ASSERT_EQ(screen.CurrentMode(), Mode::Grave);
    screen.SetModeToNone();
    EXPECT_EQ(screen.CurrentMode(), Mode::Grave);
    EXPECT_TRUE(Exposed<Object>("listPanel").IsActiveSelf());
}

TEST_F(Screen, TheCloseButtonClosesEveryList) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    CategoryButton(3).click();
    Exposed<Button>("listClose").click();
    EXPECT_EQ(screen.CurrentMode(), Mode::None);
    EXPECT_FALSE(Exposed<Object>("listPanel").IsActiveSelf());

    Tap(*TheBuilder().sizeColliderGrave);
    ASSERT_EQ(screen.CurrentMode(), Mode::Grave);
    Exposed<Button>("listClose").click();
    EXPECT_EQ(screen.CurrentMode(), Mode::None);
    EXPECT_FALSE(Exposed<Object>("listPanel").IsActiveSelf());

    Tap(*LeftAdd().GetInChildren<BoxCollider>());
    // The add list opens with a transition, so the mode can be relied on only after it has ended.
    // The same holds for closing it below.
    Settle();
    ASSERT_EQ(screen.CurrentMode(), Mode::AddLeft);
    Exposed<Button>("listClose").click();
    Settle();
    EXPECT_EQ(screen.CurrentMode(), Mode::None);
    EXPECT_FALSE(screen.IsTransitionBusy());
}

TEST_F(Screen, TheMemorialListLeavesOutOtherSocketClassesAndGreysOutWhatIsTooLarge) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    Tap(*TheBuilder().sizeColliderGrave);
    Press(kCalder);
    Tap(*TheBuilder().sizeColliderMemorial);
    ASSERT_EQ(screen.CurrentMode(), Mode::Memorial);
    std::vector<int> listed;
    // A list that leaves entries out has positions that differ from catalog indices, so the index
    // is read from the item itself. Here position 5 holds memorial 6, and the last position, 8,
    // holds memorial 11.
    for (Object* item : Items()) listed.push_back(item->Get<ListItemSelectionVisual>()->ArrayIndex());
    EXPECT_THAT(listed, testing::ElementsAre(0, 1, 2, 3, 4, 6, 8, 9, kLomond));

    ShowGrave(kElbe);
    // Sets the socket figures that the list is checked against. Class 0 drops only Lomond from the
    // twelve memorials, which leaves eleven. Cheviot and Jura, at 0.78 m, are wider than the 0.70
    // m socket and stay in the list, greyed out.
    ConfiguratorManager::actualSocketWidth = 0.7f;
    ConfiguratorManager::actualSocketCompatibility = 0;
    Tap(*TheBuilder().sizeColliderMemorial);
    ASSERT_EQ(Items().size(), 11u);
    for (auto [item, greyed] : {std::pair{0, false}, {2, true}, {kFatra, false}, {9, true}})
        EXPECT_EQ(IsGreyedOut(item), greyed) << item;
}

TEST_F(Screen, ChangingToAGraveOfAnotherSocketClassTakesTheMemorialRememberedForIt) {
    Enter(kSingleGrave);
    Tap(*TheBuilder().sizeColliderMemorial);
    // On a class 0 socket only the last memorial, Lomond, is left out, so Fatra's position in the
    // list is still its catalog index, 5.
    Press(kFatra);
    ASSERT_EQ(Builder::MemorialType2, kFatra);
    // Fatra is of class 0 and cannot stand on Calder's class 1 socket. The change of grave
    // therefore has to take the memorial stored for class 1, here Lomond.
    ConfiguratorManager::lastCompatibilityIndex1 = kLomond;
    Tap(*TheBuilder().sizeColliderGrave);
    Press(kCalder);
    EXPECT_EQ(Builder::MemorialType2, kLomond);
    EXPECT_EQ(ConfiguratorManager::actualSocketCompatibility, 1);
}

TEST_F(Screen, AStaleRememberedMemorialNeverLeavesOneOfTheWrongSocketClass) {
    // Three values that cannot be used: nothing remembered, an index past the end of the catalog,
    // and a memorial of class 0 where class 1 is needed.
    for (int remembered : {-1, 99, kFatra}) {
        // The choices are static, so without this the memorial from the previous round would carry
        // over into the next.
        ResetSession();
        Enter(kSingleGrave);
        Tap(*TheBuilder().sizeColliderMemorial);
        Press(kFatra);
        ConfiguratorManager::lastCompatibilityIndex1 = remembered;
        Tap(*TheBuilder().sizeColliderGrave);
        Press(kCalder);
        // Arber, the first memorial that fits every socket.
        EXPECT_EQ(Builder::MemorialType2, 0) << remembered;
        EXPECT_TRUE(TheBuilder().isMemorialInScene) << remembered;
    }
}

TEST_F(Screen, AGraveThatNoMemorialFitsShowsNone) {
    // Puts even the memorials that fit every socket into class 0, so that Calder's class 1 socket
    // has no candidate left, not even as a fallback.
    for (const auto& memorial : Company().Memorials()) memorial->memorialCompatibility = 0;
    Enter(kSingleGrave);
    ConfiguratorManager::lastCompatibilityIndex1 = -1;
    Tap(*TheBuilder().sizeColliderGrave);
    Press(kCalder);
    EXPECT_FALSE(TheBuilder().isMemorialInScene);
    // With nothing that fits, the type is -1, so code that uses it as an index has to check
    // isMemorialInScene or the sign first.
    EXPECT_EQ(Builder::MemorialType2, -1);
    EXPECT_EQ(Root().FindByTag(Tags::kMemorial), nullptr);
    EXPECT_TRUE(log.Has("No memorial fits the socket class 1."));

    // Back on a class 0 socket, the remembered memorial comes back.
    Tap(*TheBuilder().sizeColliderGrave);
    Press(0);
    EXPECT_TRUE(TheBuilder().isMemorialInScene);
}

TEST_F(Screen, TheFirstMemorialThatFitsIsFoundByClassOrBecauseItFitsEverySocket) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    EXPECT_EQ(screen.FindFirstCompatibleMemorialIndex(1), 0);
    for (const auto& memorial : Company().Memorials()) {
        // Before this, memorial 0 fits every socket and is found for class 1. Moving such
        // memorials to class 3 leaves exact matches only: 5 is the first of class 0, 11 the first
        // of class 1, and class 2 has none, which gives -1.
        if (memorial->memorialCompatibility == kFitsEverySocket) memorial->memorialCompatibility = 3;
    }
    EXPECT_EQ(screen.FindFirstCompatibleMemorialIndex(0), kFatra);
    EXPECT_EQ(screen.FindFirstCompatibleMemorialIndex(1), kLomond);
    EXPECT_EQ(screen.FindFirstCompatibleMemorialIndex(2), -1);
}

TEST_F(Screen, TheBenchListDoesNothingOnAGraveWithoutPaving) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    auto* paving = TheBuilder()._partHandlerExtended.Get();
    ASSERT_NE(paving, nullptr);
    // Paving 0 leaves no bench pin in the scene, so a bench picked from the list would have
    // nowhere to stand.
    paving->InstancePaving(0);
    StepFrame();
    const int bench = StaticMethods::BenchType;
    // A stray bench left standing in front of the grave, as the tap that opens the list needs one.
    Object& stray = Root().AddChild("Bench");
    stray.layer = Layers::kBench;
    auto& box = stray.Add<BoxCollider>();
    box.size = {0.3f, 0.3f, 0.3f};
    stray.SetPosition(TheBuilder().sizeColliderGrave->WorldBounds().center + Vec3(0, 0.6f, 0.9f));
    StepFrame();
    Tap(box);
    ASSERT_EQ(screen.CurrentMode(), Mode::Bench);
    int updates = 0;
    // Counts material updates, because the press must not only keep the bench type but also skip
    // the notification that would have followed a change.
    TheBuilder().materialsUpdatedEvent.Subscribe(screen, [&updates] { ++updates; });
    Press(1);
    EXPECT_EQ(StaticMethods::BenchType, bench);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Root().FindByTag(Tags::kPinBench), nullptr);
}

TEST_F(Screen, TheFirstLinkedListScrolledMovesEveryLinkedPositionAndLaterEachKeepsItsOwn) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    ScrollView& scroll = Exposed<ScrollView>("listScroll");
    CategoryButton(0).click();
    // The scroll view reports 250 and the screen keeps -250. As the first linked list to be
    // scrolled, it passes this on to the other linked positions, while the quinary one stays at 0.
    scroll.reportPosition({250, 0});
    StepFrame();
    for (float position : {ConfiguratorManager::mainPositionX, ConfiguratorManager::secondaryPositionX,
                           ConfiguratorManager::octonaryPositionX, ConfiguratorManager::senaryPositionX})
        EXPECT_EQ(position, -250);
    EXPECT_EQ(ConfiguratorManager::quinaryPositionX, 0);

    CategoryButton(1).click();
    // The secondary list opens at the position it took over from the main one. Scrolling it to 100
    // then changes its own value to -100 and leaves the main list at -250.
    EXPECT_EQ(scroll.Position().x(), 250);
    scroll.reportPosition({100, 0});
    StepFrame();
    EXPECT_EQ(ConfiguratorManager::secondaryPositionX, -100);
    EXPECT_EQ(ConfiguratorManager::mainPositionX, -250);
    EXPECT_EQ(screen.CurrentMode(), Mode::MaterialSecondary);
}

TEST_F(Screen, KeptScrollPositionsOutliveTheSceneButNotAFirstRun) {
    Enter(kSingleGrave);
    Tap(*TheBuilder().sizeColliderGrave);
    Exposed<ScrollView>("listScroll").reportPosition({120, 0});
    StepFrame();
    // Loading the scene directly keeps the static positions, so -120 is still there. Enter starts
    // a first run, which sets them back to 0.
    runtime.LoadSceneNow(Company().scene_3D);
    StepFrame();
    EXPECT_EQ(ConfiguratorManager::gravesPositionX, -120);
    Enter(kSingleGrave);
    EXPECT_EQ(ConfiguratorManager::gravesPositionX, 0);
}

TEST_F(Screen, WithoutMemorialsOrInscriptionsTheirControlsAreHidden) {
    // The company's switches are set before Enter, so that the screen finds them when it starts
    // and hides the controls.
    Company().memorialsEnable = false;
    Company().allowLettora = false;
    Enter(kSingleGrave);
    EXPECT_FALSE(Exposed<Toggle>("memorialToggle").Owner().IsActiveSelf());
    EXPECT_FALSE(CategoryButton(ConfiguratorManager::kLettoraButton).Owner().IsActiveSelf());
    EXPECT_TRUE(CategoryButton(0).Owner().IsActiveSelf());
}

TEST_F(Screen, PickingPaving0HidesTheQuinaryButtonAtTheNextRefresh) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    CategoryButton(ConfiguratorManager::kPavingButton).click();
    ASSERT_EQ(screen.CurrentMode(), Mode::Paving);
    Press(1);
    EXPECT_TRUE(CategoryButton(4).Owner().IsActiveSelf());
    Press(0);
    // Closing the list brings the refresh that hides the button; the press on paving 0 before it
    // makes the change in the design.
    Exposed<Button>("listClose").click();
    EXPECT_FALSE(CategoryButton(4).Owner().IsActiveSelf());
}

// The list shows which entry the design has: the paving that lies round the grave, and "none" (the add list's first
// entry) while the grave has no add on that side.
TEST_F(Screen, TheListsMarkTheCurrentPavingAndTheNoneOfAnAddWithoutAdd) {
    ConfiguratorManager& screen = Enter(kSingleGrave);
    CategoryButton(ConfiguratorManager::kPavingButton).click();
    ASSERT_EQ(screen.CurrentMode(), Mode::Paving);
    // The paving list starts at the catalog's entry 0, so the marked position equals the paving
    // type, unlike in the add list further down.
    EXPECT_EQ(MarkedItem(), StaticMethods::PavingType2);
    Press(1);
    EXPECT_EQ(MarkedItem(), 1);
    Exposed<Button>("listClose").click();
    CategoryButton(ConfiguratorManager::kPavingButton).click();
    EXPECT_EQ(MarkedItem(), 1) << "opened again";
    Exposed<Button>("listClose").click();

    Tap(*LeftAdd().GetInChildren<BoxCollider>());
    Settle();
    ASSERT_EQ(screen.CurrentMode(), Mode::AddLeft);
    // The list starts at the catalog's entry 1, "none".
    EXPECT_EQ(MarkedItem(), Builder::AddLeftType - 1);
    // Position 0 is the catalog's entry 1, so this chooses "none" and does not return to type 0.
    // That takes the reset below.
    Press(0);
    EXPECT_EQ(MarkedItem(), 0);
    Exposed<Button>("listClose").click();
    Settle();
    // Back to the place's sign, which shows that the grave has no add there.
    Exposed<Button>("resetButton").click();
    StepFrame();
    ASSERT_EQ(Builder::AddLeftType, 0);
    Object* pin = Root().FindByTag(Tags::kAddPin[AddSlot::Left]);
    ASSERT_NE(pin, nullptr);
    const auto* place = pin->GetInChildren<BoxCollider>();
    ASSERT_NE(place, nullptr) << "the place of an add takes a tap";
    Tap(*place);
    Settle();
    ASSERT_EQ(screen.CurrentMode(), Mode::AddLeft);
    // Type 0 minus 1 would be -1, which is no position. The list marks "none" instead, so a place
    // without a choice and a chosen "none" look the same here.
    EXPECT_EQ(MarkedItem(), 0);
}

TEST_F(Screen, EveryAddOfTheSampleCompanyHasItsCameraMarker) {
    for (AddSlot slot : kAddSlots) {
        for (const auto& add : Company().Adds(slot)) {
            // Stops at an add without a template, because the next line reads through it.
            ASSERT_TRUE(add->Add) << add->Label.toStdString();
            // Searches the template itself, not a placed copy, and includes switched-off objects,
            // so a marker that is inactive there still counts.
            const Object* marker = add->Add->Root()->FindByTag(Tags::kAddCamera[slot], Search::IncludeInactive);
            EXPECT_NE(marker, nullptr) << add->Label.toStdString() << ' ' << kAddSlotNames[slot].toStdString();
        }
    }
}

}  // namespace
}  // namespace velmora
