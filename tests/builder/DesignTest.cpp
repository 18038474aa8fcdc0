/*
 * Checks how a whole design is set up, changed and carried from one scene to the next: default
 * stones, grave variants, stale indices, missing records, the plinth and adds toggles, and the
 * painting of layers. The choices live in static fields of Builder and StaticMethods and in the
 * grave records, so they outlive a single builder. Enter with its default arguments resets them to
 * the company's defaults, while false as second argument keeps them. Tests therefore set the
 * statics first, enter, and then read both the statics and the builder's objects.
 */
#include "builder/TinyCompany.h"
#include "common/StaticMethods.h"
#include "platform/render/Renderer.h"

namespace velmora {
namespace {

using Design = TinyCompanyTest;

// Searches inactive objects as well, so the stone of a hidden memorial can be read. A part that is
// not found gives null, while a part that is found has to carry a Renderer. The result is the
// shared material itself, which allows comparing it by address with a company record.
const Material* MaterialOf(Object& root, const QString& part) {
    const Object* found = root.Find(Search::IncludeInactive, [&](const Object& o) { return o.name == part; });
    return found ? found->Get<Renderer>()->SharedMaterial().get() : nullptr;
}

TEST_F(Design, AFreshDesignStartsFromTheCompanyDefaults) {
    for (bool syncSenary : {false, true}) {
        configure = [&](CompanyScriptableObject& company) {
            company.defaultMaterial = 2;
            company.defaultMemorialMaterial = 1;
            company.defaultBorderMaterial = 0;
            company.syncSenary = syncSenary;
        };
        // Every value is moved away from its default first, so the checks below fail for anything
        // the fresh entry leaves untouched.
        Builder::materialTypes.fill(1);
        Builder::addTypes.fill(2);
        StaticMethods::PavingType2 = StaticMethods::BenchType = StaticMethods::UrnV2LastIndex = 1;
        StaticMethods::memorialActiveOnStart = StaticMethods::memorialBottomActiveOnStart = false;
        Enter();

        // The 2s come from defaultMaterial and the two 1s from defaultMemorialMaterial. The
        // seventh value normally follows the border default, 0, and takes the main default, 2,
        // when syncSenary is on.
        const PerLayer<int> expected{2, 2, 1, 1, 2, 0, syncSenary ? 2 : 0, 2, 0, 2};
        EXPECT_EQ(Builder::materialTypes, expected) << syncSenary;
        EXPECT_EQ(Builder::addTypes, (PerAddSlot<int>{0, 0, 0}));
        EXPECT_EQ(StaticMethods::PavingType2 + StaticMethods::BenchType + StaticMethods::UrnV2LastIndex, 0);
        EXPECT_TRUE(StaticMethods::memorialActiveOnStart && StaticMethods::memorialBottomActiveOnStart);
        EXPECT_FALSE(Builder::firstRun);
    }
}

TEST_F(Design, AnUrnGraveRaisesTheOrbitCentreBy15cm) {
    for (auto [kind, height] : {std::pair{kSingleGrave, 0.0f}, {kDoubleGrave, 0.0f}, {kUrnGrave, 0.15f}}) {
        EXPECT_FLOAT_EQ(Enter(kind).Owner().LocalPosition().y, height) << kind;
    }
}

TEST_F(Design, AGraveWithoutAScaleIsBuiltAtFullSize) {
    // A zero scale counts as not set and becomes 1, 1, 1; used as it stands it would flatten the
    // grave to nothing. The second record shows that a scale which is set is kept.
    lists.graves[kSingleGrave][0]->localScale = kZero;
    lists.graves[kDoubleGrave][0]->localScale = {2, 1, 1};
    EXPECT_THAT(Enter(kSingleGrave)._grave->LocalScale(), IsAt(1, 1, 1));
    EXPECT_THAT(Enter(kDoubleGrave)._grave->LocalScale(), IsAt(2, 1, 1));
}

TEST_F(Design, TheCycleButtonStepsThroughTheVariantsAndTheGraveKeepsTheChoice) {
    auto& grave = *lists.graves[kSingleGrave][0];
    Builder& builder = Enter();
    EXPECT_FALSE(scene.cycleButton->IsInteractable());

    // The grave's own model is index 0 and the null entry is skipped, which leaves three models.
    // Four steps from 0 therefore give 1, 2, 0, 1.
    grave.graveVariants = {TinyGrave().Done(), nullptr, TinyGrave().Done()};
    // The variants were added after the scene was entered, so the grave is built again before the
    // button is expected to react.
    builder.OnButtonBuild();
    ASSERT_TRUE(scene.cycleButton->IsInteractable());
    const Object* shown = builder._grave;
    std::vector<int> seen;
    for (int step = 0; step < 4; ++step) {
        builder.CycleVariants();
        seen.push_back(grave.currentVariantIndex);
        // Comparing the objects as well as the index proves that each step replaced the model and
        // did not merely count up.
        EXPECT_NE(builder._grave.Get(), shown);
        shown = builder._grave;
    }
    EXPECT_EQ(seen, (std::vector{1, 2, 0, 1}));

    // Keeping the design keeps the index stored in the grave record; a fresh design puts it back
    // to 0.
    Enter(kSingleGrave, false);
    EXPECT_EQ(grave.currentVariantIndex, 1);
    Enter(kSingleGrave, true);
    EXPECT_EQ(grave.currentVariantIndex, 0);
}

TEST_F(Design, AnIndexThatOutlivedItsListFallsBackToTheFirstEntryWithAnError) {
    auto& grave = *lists.graves[kSingleGrave][0];
    // One variant plus the grave's own model makes two entries, so the index 2 set below is the
    // first one outside.
    grave.graveVariants = {TinyGrave().Done()};
    // One row for each kind of index: the name the error uses for its list, how to make the index
    // too large, and how to read it back.
    struct Stale {
        const char* list;
        std::function<void()> set;
        std::function<int()> read;
    };
    const Stale stale[] = {
        {"the grave list", [] { Builder::SetGraveType2(3); }, [] { return Builder::GraveType2(); }},
        {"the variants of Grave", [&] { grave.currentVariantIndex = 2; }, [&] { return grave.currentVariantIndex; }},
        {"the memorial list", [] { Builder::MemorialType2 = 4; }, [] { return Builder::MemorialType2; }},
        {"MaterialsMain", [] { Builder::MaterialMainType = 7; }, [] { return Builder::MaterialMainType; }},
        {"AddsLeft", [] { Builder::AddLeftType = 5; }, [] { return Builder::AddLeftType; }},
    };
    for (const auto& [list, set, read] : stale) {
        // A new capture for each row, so that an error logged for an earlier list cannot satisfy
        // this check.
        LogCapture errors;
        set();
        // The design has to be kept here, because a fresh entry would reset indices before the
        // range check could meet a stale one.
        Builder& builder = Enter(kSingleGrave, false);
        EXPECT_EQ(read(), 0) << list;
        EXPECT_TRUE(errors.Has(QString("outside %1, which has").arg(list))) << list;
        EXPECT_TRUE(builder._grave && builder.isMemorialInScene) << list;
    }
}

TEST_F(Design, EmptyListsAndMissingModelsLeaveTheirPartOut) {
    lists.memorials = {};
    lists.adds = {};
    lists.materials[MaterialLayer::Main] = {};
    lists.graves[kDoubleGrave][0]->Grave = nullptr;
    lists.graves[kUrnGrave] = {};
    Builder& single = Enter(kSingleGrave);
    EXPECT_TRUE(single._grave);
    EXPECT_FALSE(single.isMemorialInScene);
    EXPECT_TRUE(single.memorialNotAvailableInPicks);
    EXPECT_EQ(single.materialCounts[MaterialLayer::Main], 0);
    // An empty list is a valid state and not a stale index, so index 0 into it must not be
    // reported as outside.
    EXPECT_FALSE(log.Has("outside"));

    // The double grave has a record without a model and the urn list has no record at all. Both
    // leave _grave null, and the calls below have to cope with that.
    for (int kind : {kDoubleGrave, kUrnGrave}) {
        Builder& builder = Enter(kind);
        EXPECT_FALSE(builder._grave) << kind;
        builder.CycleVariants();
        builder.ChangeMemorial(0);
        builder.RefreshAdds();
    }
    EXPECT_TRUE(log.Has("The grave Grave has no model."));
    EXPECT_TRUE(log.Has("The company has no grave of kind 2."));
}

TEST_F(Design, LeavingForTheEditorNotesPlinthAndAddsForTheNextScene) {
    Builder& builder = Enter();
    // Only the left slot varies; the other two are set to the none entry so that they cannot count
    // as real adds. The returned state depends on the toggle first and on a real add second.
    const auto leave = [&](bool toggle, int add) {
        builder.ChangeLeftAdd(add);
        builder.ChangeRightAdd(Builder::kNoAdd);
        builder.ChangeCenterAdd(Builder::kNoAdd);
        scene.adds->addsToggle->SetOn(toggle);
        builder.SwitchScene();
        return Builder::lastAddsState;
    };
    EXPECT_EQ(leave(false, 2), Builder::kAddsOff);
    EXPECT_EQ(leave(true, 2), Builder::kAddsOnWithAdd);
    EXPECT_EQ(leave(true, Builder::kNoAdd), Builder::kAddsOnWithoutAdd);

    scene.plinthToggle->SetOn(false);
    // Setting the toggle alone is not enough in this test: the builder takes over its value here,
    // and SwitchScene then stores it for the next scene.
    builder.UpdateBottomActive();
    builder.SwitchScene();
    EXPECT_FALSE(StaticMethods::memorialBottomActiveOnStart);
    Enter(kSingleGrave, false);
    EXPECT_FALSE(scene.plinthToggle->IsOn());
    // The toggle was still on with no real add when the scene was left, so it is restored from
    // kAddsOnWithoutAdd, and entering then clears that state.
    EXPECT_TRUE(scene.adds->addsToggle->IsOn());
    EXPECT_EQ(Builder::lastAddsState, Builder::kAddsOff);
}

TEST_F(Design, ASecondBuilderInTheSceneRemovesItself) {
    Builder& builder = Enter();
    Builder& second = Root().AddChild("Second").Add<Builder>();
    // The duplicate is looked for only after a frame has passed. From here on the reference second
    // must not be used, as its object is gone.
    StepFrame();
    EXPECT_TRUE(log.Has("Multiple Builder instances detected! Destroying duplicate."));
    EXPECT_EQ(Builder::Instance.Get(), &builder);
    (void)second;
    EXPECT_EQ(Root().Child("Second"), nullptr);
}

TEST_F(Design, ALayerCountsTheShownPartsThatTookItsStone) {
    TinyGrave grave;
    // Makes the count for Quinary 1 although no part is painted with it, which is why that layer
    // is listed among the filled ones.
    grave.Handler().forceQuinary = true;
    lists.graves[kSingleGrave][0]->Grave = grave.Done();
    Builder& builder = Enter();
    // The cover, the plinth and the memorial; no part lies on "Quinary", but the handler asks for its button.
    for (auto [layer, count] : {std::pair{MaterialLayer::Main, 1},
                                {MaterialLayer::Senary, 1},
                                {MaterialLayer::Tertiary, 1},
                                {MaterialLayer::Quinary, 1},
                                {MaterialLayer::Octonary, 0}})
        EXPECT_EQ(builder.materialCounts[layer], count) << int(layer);
    EXPECT_EQ(MaterialOf(*builder._grave, "Cover"), Company().MaterialsMain()[0]->Material.get());
}

TEST_F(Design, AHiddenMemorialTakesItsStoneWhenItIsShownAgain) {
    Builder& builder = Enter();
    builder.SwitchMemorial(false);
    // The choice is stored at once, but the hidden memorial is neither painted nor counted: the
    // index becomes 2 while the count stays 0.
    builder.ChangeMaterialTertiary(2);
    EXPECT_EQ(Builder::MaterialTertiaryType, 2);
    EXPECT_EQ(builder.materialCounts[MaterialLayer::Tertiary], 0);
    EXPECT_NE(MaterialOf(*builder._memorial, "Stone"), Company().MaterialsTertiary()[2]->Material.get());

    builder.SwitchMemorial(true);
    // Paints with the stored index. The test asks for this explicitly after showing the memorial,
    // before it compares the stone.
    builder.MaterialUpdate();
    EXPECT_EQ(MaterialOf(*builder._memorial, "Stone"), Company().MaterialsTertiary()[2]->Material.get());
}

// A memorial switched off stays off when the grave is built anew, as the next variant does, since the toggle, the
// mail and the AR room say so.
TEST_F(Design, AMemorialSwitchedOffStaysOffOnTheRebuiltGrave) {
    Builder& builder = Enter();
    builder.SwitchMemorial(false);
    // Passing the current index builds the same grave again, so _memorial is a new object and its
    // hidden state has to be applied anew.
    builder.ChangeGrave(Builder::GraveType2());
    ASSERT_TRUE(builder._memorial);
    EXPECT_FALSE(builder._memorial->IsActiveInHierarchy());
    builder.SwitchMemorial(true);
    builder.ChangeGrave(Builder::GraveType2());
    EXPECT_TRUE(builder._memorial->IsActiveInHierarchy());
}

TEST_F(Design, ResettingTheStonesKeepsPavingAndMetal) {
    configure = [](CompanyScriptableObject& company) { company.defaultMaterial = 1; };
    Builder& builder = Enter();
    Builder::materialTypes.fill(2);
    builder.ResetMaterials();
    // The two 2s are the paving and metal left as they were. The 1s are defaultMaterial, and the
    // 0s are the memorial and border defaults, which this company leaves alone.
    EXPECT_EQ(Builder::materialTypes, (PerLayer<int>{1, 1, 0, 0, 1, 2, 0, 1, 2, 1}));
}

TEST_F(Design, EveryLayerWithStonesIsPaintedOnceAndAnEmptyOneNever) {
    lists.materials[MaterialLayer::Octonary] = {};
    Builder& builder = Enter();
    int painted = 0;
    Builder::OnMaterialChanged.Subscribe(builder, [&] { ++painted; });
    builder.MaterialChange();
    // There are ten layers and Octonary has no stones, so nine events arrive. Picking a stone for
    // the empty layer afterwards adds none.
    EXPECT_EQ(painted, 9);
    builder.ChangeMaterialOctonary(1);
    EXPECT_EQ(painted, 9);
    // No part of the tiny grave lies on "Secondary", and the event comes all the same.
    builder.ChangeMaterialSecondary(1);
    EXPECT_EQ(painted, 10);
}

}  // namespace
}  // namespace velmora
