/*
 * Tests the configurator's hints in four parts: the hint toggle with its memorial marker, the
 * handles of overflowing lists, the motion of one such handle, and the placement of the
 * inscription grid. The fixtures wire small scenes by hand in their constructors, so a test starts
 * from known objects and sizes. The tests then report list sizes or scroll positions, call the
 * managers directly and, where the work is done per frame, step or advance time before they read
 * the result. Builder::Instance and StaticMethods::memorialActiveOnStart are static, so a test
 * that depends on one sets it first.
 */
#include "builder/Builder.h"
#include "builder/LettoraGridOverride.h"
#include "common/StaticMethods.h"
#include "configurator/HintManager.h"
#include "configurator/Hints_Manager.h"
#include "platform/physics/Physics.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::FloatNear;

class HintToggle : public SceneTest {
protected:
    // The toggle is switched on before the first frame, so the test that finds it off shows that
    // the manager's start did it. The toggle reference is bound by its member initialiser before
    // this body runs, while hints is assigned here.
    HintToggle() {
        Object& object = Root().AddChild("HintManager");
        hints = &object.Add<HintManager>();
        hints->hintToggle = toggle;
        hints->hintMemorial = Root().AddChild("HintMemorial");
        toggle.SetOn(true);
        StepFrame();
    }

    Toggle& toggle = Root().AddChild("Hints").Add<Toggle>();
    HintManager* hints;
};

TEST_F(HintToggle, TheHintsAreOffWhenTheSceneStarts) { EXPECT_FALSE(toggle.IsOn()); }

// The second disable must not save the state again: with userHad true the toggle is already off by
// then, and saving that would make the enable give back false. One enable ends both disables, so
// the calls are not counted.
TEST_F(HintToggle, OneEnableAfterNestedDisablesGivesBackWhatTheUserHad) {
    for (bool userHad : {true, false}) {
        toggle.SetOn(userHad);
        // The add list opens, and the inscription mode opens from it.
        hints->SetHintsDisabled();
        EXPECT_FALSE(toggle.IsOn());
        EXPECT_FALSE(toggle.IsInteractable());
        hints->SetHintsDisabled();
        hints->SetHintsEnabled();
        EXPECT_EQ(toggle.IsOn(), userHad);
        EXPECT_TRUE(toggle.IsInteractable());
        // The enable forgot the state, so a later pair starts afresh.
        toggle.SetOn(false);
        hints->SetHintsDisabled();
        hints->SetHintsEnabled();
        // The pass with userHad true is the telling one: a state kept from the first pair would
        // switch the toggle on here.
        EXPECT_FALSE(toggle.IsOn()) << userHad;
    }
}

// The marker needs both a memorial that is active in the scene and the static flag. The object is
// called Stone, so it can only be found by its tag.
TEST_F(HintToggle, TheMemorialMarkerShowsOnlyWhileAMemorialIsShown) {
    Object& memorial = Root().AddChild("Stone");
    memorial.tag = "Memorial";
    // The second case has an active memorial with the flag off, the third the flag on with an
    // inactive memorial; either one alone hides the marker.
    for (auto [exists, toggledOn, shown] : {std::tuple{true, true, true}, {true, false, false}, {false, true, false}}) {
        memorial.SetActive(exists);
        StaticMethods::memorialActiveOnStart = toggledOn;
        hints->FindMemorials();
        EXPECT_EQ(hints->hintMemorial->IsActiveSelf(), shown) << exists << toggledOn;
        EXPECT_EQ(hints->IsMemorialInScene(), shown);
    }
}

/// Two watched lists, the second of which has more than fits, and an entry that lacks its area. The handle template
/// lies outside the scene.
class ScrollHints : public SceneTest {
protected:
    // The object stays inactive while its fields are filled, so the manager wakes with the prefab,
    // the configurator and all three entries in place. The handles start as null and are filled in
    // by the manager.
    ScrollHints() {
        prefab.Add<ScrollHintHandle>();
        Object& object = Root().AddChild("Hints_Manager");
        object.SetActive(false);
        manager = &object.Add<Hints_Manager>();
        manager->configuratorManager = Root().AddChild("Configurator").Add<ConfiguratorManager>();
        manager->handlePrefab = prefab.Get<ScrollHintHandle>();
        for (const char* name : {"Graves", "Materials"}) {
            Object& list = Root().AddChild(name);
            views.push_back(&list.AddChild("Scroll").Add<ScrollView>());
            manager->scrollHints.push_back({views.back(), &list.AddChild("HandleArea"), nullptr});
        }
        // This entry shares the first list's view but has no area, so it must be passed over
        // without getting a handle or upsetting the other two.
        manager->scrollHints.push_back({views[0], nullptr, nullptr});
        // 900 of content in a view of 400 overflows clearly, but it is reported while the manager
        // is still asleep, so the manager has to measure again later to notice it.
        views[1]->reportSizes({200, 900}, {200, 400});
        object.SetActive(true);
    }

    // Only for entries 0 and 1: the third has no handle to dereference.
    Object& Handle(int list) const { return manager->scrollHints[list].handle->Owner(); }

    Object prefab{"Handle"};
    Hints_Manager* manager;
    std::vector<ScrollView*> views;
};

TEST_F(ScrollHints, EachListGetsOneHiddenHandleInItsArea) {
    for (int list : {0, 1}) {
        // An assertion rather than an expectation, because Handle() dereferences this pointer in
        // the next lines.
        ASSERT_TRUE(manager->scrollHints[list].handle);
        EXPECT_EQ(Handle(list).Parent(), manager->scrollHints[list].handleArea.Get());
        EXPECT_FALSE(Handle(list).IsActiveSelf());
    }
    EXPECT_FALSE(manager->scrollHints[2].handle) << "an entry without an area";
}

// The content must be more than 10 taller than its view: 410 against 400 is exactly 10 and stays
// hidden, 410.5 shows the handle. The last case, 300, checks that a handle already shown is hidden
// again.
TEST_F(ScrollHints, AHandleShowsOnlyForContentClearlyTallerThanItsView) {
    for (auto [content, shown] : {std::pair{400.0, false}, {410.0, false}, {410.5, true}, {300.0, false}}) {
        views[0]->reportSizes({200, content}, {200, 400});
        EXPECT_EQ(Handle(0).IsActiveSelf(), shown) << content;
        // No frame has passed since the report, so the first list's report also made the manager
        // measure the second list, whose handle was hidden until then.
        EXPECT_TRUE(Handle(1).IsActiveSelf());
    }
}

TEST_F(ScrollHints, TheFirstFramesAndEachRefreshOfTheButtonsLookAgain) {
    // The second list was measured before the scene woke.
    EXPECT_FALSE(Handle(1).IsActiveSelf());
    StepFrame();
    StepFrame();
    EXPECT_TRUE(Handle(1).IsActiveSelf());

    // Hidden by hand, so that only the refresh can bring it back.
    Handle(1).SetActive(false);
    manager->configuratorManager->OnButtonsRefreshed();
    EXPECT_TRUE(Handle(1).IsActiveSelf());
    // A disabled manager must no longer react to the configurator's refresh, so the handle hidden
    // by hand stays hidden.
    manager->SetEnabled(false);
    Handle(1).SetActive(false);
    manager->configuratorManager->OnButtonsRefreshed();
    EXPECT_FALSE(Handle(1).IsActiveSelf());
}

class ScrollHandle : public SceneTest {
protected:
    ScrollHandle() {
        handle.Initialize(&view);
        StepFrame();
    }

    // Adds to the position last reported, so successive calls accumulate, and steps one frame for
    // the handle to notice the movement.
    void ScrollBy(float units) {
        view.reportPosition({0, view.Position().y() + units});
        StepFrame();
    }

    ScrollView& view = Root().AddChild("Scroll").Add<ScrollView>();
    ScrollHintHandle& handle = Root().AddChild("Handle").Add<ScrollHintHandle>();
};

// The target takes 0.35 of the scrolled distance, so 100 units give 35. Another 200 would add or
// set more than 50, and 400 back more than 50 the other way, so both stop at the limit. Offset()
// follows the target gradually, which is why it lies strictly between 0 and 35 after one frame.
TEST_F(ScrollHandle, ScrollingPushesTheHandleAsFarAsItsLimit) {
    ScrollBy(100);
    EXPECT_THAT(handle.TargetOffset(), FloatNear(35, 1e-4f));
    EXPECT_GT(handle.Offset(), 0);
    EXPECT_LT(handle.Offset(), 35);
    ScrollBy(200);
    EXPECT_EQ(handle.TargetOffset(), 50);
    ScrollBy(-400);
    EXPECT_EQ(handle.TargetOffset(), -50);
}

// After 0.08 s the target is still held at its full 35; half a second later it is on its way back,
// and after 5 s more both values have come to rest within 0.01 of zero.
TEST_F(ScrollHandle, TheHandleGlidesBackAfterATenthOfASecondAtRest) {
    ScrollBy(100);
    Advance(0.08f);
    EXPECT_THAT(handle.TargetOffset(), FloatNear(35, 1e-4f));
    Advance(0.5f);
    EXPECT_GT(handle.TargetOffset(), 0);
    EXPECT_LT(handle.TargetOffset(), 35);
    Advance(5);
    EXPECT_THAT(handle.TargetOffset(), FloatNear(0, 0.01f));
    EXPECT_THAT(handle.Offset(), FloatNear(0, 0.01f));
}

// Twenty frames of 0.04 make 0.8 units, which at 0.35 per unit would be a target of 0.28. Exactly
// zero shows that such small steps are dropped and not saved up.
TEST_F(ScrollHandle, ADriftOfLessThanAHairPerFrameDoesNotMoveIt) {
    for (int frame = 0; frame < 20; ++frame) ScrollBy(0.04f);
    EXPECT_EQ(handle.TargetOffset(), 0);
    EXPECT_EQ(handle.Offset(), 0);
}

/// A memorial's face, 0.1 thick and centred on the origin, turned so that its front looks along (0, 0.6, 0.8); a
/// pin at the origin, facing +z.
class GridOnSurface : public SceneTest {
protected:
    GridOnSurface() {
        face.Add<BoxCollider>().size = {0.6f, 0.8f, 0.1f};
        face.SetRotation(LookRotation({0, 0.6f, 0.8f}));
    }

    bool Snap() { return SnapGridToSurface(grid, pin, 1, 0.3f, 2, 0.002f, LayerMask::All()); }

    Object& face = Root().AddChild("Face");
    Object& pin = Root().AddChild("Pin");
    Object& grid = Root().AddChild("Grid");
};

TEST_F(GridOnSurface, TheGridLiesOnTheFaceWhereThePinsLineMeetsItFacingOut) {
    // The ray, cast 0.3 higher, finds the plane 0.6y + 0.8z = 0.05; the pin's own line z meets it at 0.0625, and 2 mm
    // out along the normal the grid lies.
    ASSERT_TRUE(Snap());
    // The normal is (0, 0.6, 0.8), so 0.002 along it adds 0.0012 to y and 0.0016 to z: 0.0625 +
    // 0.0016 = 0.0641.
    EXPECT_THAT(grid.Position(), IsAt(0, 0.0012f, 0.0641f));
    EXPECT_THAT(grid.Forward(), IsAt(0, 0.6f, 0.8f));
    // World up with its part along the normal removed is (0, 0.64, -0.48), which has length 0.8
    // and normalises to (0, 0.8, -0.6). The grid therefore stands upright on the tilted face
    // without rolling.
    EXPECT_THAT(grid.Up(), IsAt(0, 0.8f, -0.6f));
}

TEST_F(GridOnSurface, WithoutASurfaceInFrontOfThePinTheGridStays) {
    grid.SetPosition({1, 2, 3});
    // The first place is beside the face, which reaches only 0.3 to either side; the second is 5
    // along z from it. A failed snap must return false and leave the grid's earlier position
    // alone.
    for (Vec3 place : {Vec3(2, 0, 0), Vec3(0, 0, 5)}) {
        pin.SetPosition(place);
        EXPECT_FALSE(Snap());
        EXPECT_THAT(grid.Position(), IsAt(1, 2, 3));
    }
}

/// A memorial 0.6 x 0.9 whose face is at z = 0, its pin in front of it, and a grave that may mark its own grid area.
class GridPlacement : public SceneTest {
protected:
    // Builder::Instance comes first because the lines below write through it. The memorial's
    // centre is half its height up and half its depth back, so its foot is at y = 0 and its face
    // at z = 0, where the pin stands.
    GridPlacement() {
        Builder::Instance = builderHolder.Add<Builder>();
        Object& memorial = Root().AddChild("Memorial");
        memorial.SetPosition({0, 0.45f, -0.05f});
        BoxCollider& size = memorial.Add<BoxCollider>();
        size.size = {0.6f, 0.9f, 0.1f};
        Builder::Instance->sizeColliderMemorial = size;
        Builder::Instance->dummyPin = pin;
        pin.SetPosition({0, 0.5f, 0});
        hints.lettoraGrid = grid;
        hints.graveInstancesParent = graves;
        hints.gridSurfaceMask = LayerMask::All();
    }

    LettoraGridOverride& MarkGridArea() {
        Object& area = graves.AddChild("Grave").AddChild("GridArea");
        // The area is inactive, so the manager must find the override among inactive objects too.
        area.SetActive(false);
        area.SetPosition({0.1f, 0.2f, 0.3f});
        area.SetRotation(FromEuler({-70, 0, 0}));
        area.SetLocalScale({2, 2, 1});
        return area.Add<LettoraGridOverride>();
    }

    Object builderHolder;
    Object& pin = Root().AddChild("Pin");
    Object& grid = Root().AddChild("Grid");
    Object& graves = Root().AddChild("Graves");
    Hints_Manager& hints = Root().AddChild("Hints_Manager").Add<Hints_Manager>();
};

TEST_F(GridPlacement, WithoutAMarkedAreaTheGridLiesOnTheMemorialAndCoversItsSize) {
    hints.SetLettoraGrid();
    // x and y are the pin's; z is the 2 mm gap in front of the face at z = 0.
    EXPECT_THAT(grid.Position(), IsAt(0, 0.5f, 0.002f));
    EXPECT_THAT(grid.Forward(), IsAt(0, 0, 1));
    EXPECT_THAT(hints.MemorialWidth(), FloatNear(0.6f, 1e-5f));
    EXPECT_THAT(hints.MemorialHeight(), FloatNear(0.9f, 1e-5f));
}

// The memorial and its pin are still there, and would put the grid at (0, 0.5, 0.002) facing +z.
// The area's own position and its tilt of -70 degrees win over them.
TEST_F(GridPlacement, AGraveThatMarksItsGridAreaGetsTheGridExactlyThereWhateverTheSurface) {
    Object& area = MarkGridArea().Owner();
    hints.SetLettoraGrid();
    EXPECT_THAT(grid.Position(), IsAt(0.1f, 0.2f, 0.3f));
    EXPECT_THAT(grid.Forward(), IsAt(area.Forward().x, area.Forward().y, area.Forward().z));
    // Without a box of its own the area keeps the memorial's size.
    EXPECT_THAT(hints.MemorialWidth(), FloatNear(0.6f, 1e-5f));
    EXPECT_THAT(hints.MemorialHeight(), FloatNear(0.9f, 1e-5f));
}

TEST_F(GridPlacement, TheMarkedAreasBoxSizesTheGridInWorldMetres) {
    LettoraGridOverride& area = MarkGridArea();
    area.spaceCollider = area.Owner().Add<BoxCollider>();
    area.spaceCollider->size = {0.5f, 0.3f, 0.01f};
    EXPECT_THAT(area.Width(), FloatNear(1, 1e-5f));
    EXPECT_THAT(area.Height(), FloatNear(0.6f, 1e-5f));
    hints.SetLettoraGrid();
    EXPECT_THAT(hints.MemorialWidth(), FloatNear(1, 1e-5f));
    EXPECT_THAT(hints.MemorialHeight(), FloatNear(0.6f, 1e-5f));
}

}  // namespace
}  // namespace velmora
