/*
 * Checks the pieces that PartHandler and PartHandlerExtended put under a grave: borders, pavings,
 * plinths, benches and the pads below adds. The paving stone index, together with the tile range,
 * selects a tiled piece, a solid one or none, and the piece's height lifts the grave. Tests put
 * handlers and pieces into a grave template, enter the scene and then call the handler of the
 * built grave. Stone indices set before entering need false as Enter's second argument to survive.
 */
#include "builder/TinyCompany.h"
#include "common/StaticMethods.h"
#include "platform/render/Renderer.h"

namespace velmora {
namespace {

// Stands for no plinth shown, which cannot be confused with the plinth at index 0.
constexpr int kNone = -1;

/// A border or paving whose top is at its origin and that is this high.
TemplatePtr Piece(const QString& name, float height, bool benchPin = false) {
    auto root = std::make_unique<Object>(name);
    // The HeightReference sits on the stones and not on the root. Under relies on this: the
    // piece's root has no Renderer, but a HeightReference below it.
    Stone(*root, "Stones", MaterialLayer::Quinary, {-0.7f, -height, -1.2f}, {0.7f, 0, 1.2f}).Add<HeightReference>();
    if (benchPin) root->AddChild("BenchPin").tag = Tags::kPinBench;
    return Template(std::move(root));
}

class PartHandlers : public TinyCompanyTest {
protected:
    /// The name of the grave's bottom piece, or of its paving.
    QString Under(Builder& builder) {
        // Returns the first direct child without a Renderer of its own that has a HeightReference
        // inside, which skips plain stones. With nothing under the grave the name is empty.
        for (Object* child : builder._grave->Children()) {
            if (child->Get<Renderer>() == nullptr && child->GetInChildren<HeightReference>()) return child->name;
        }
        return {};
    }
    float Height(Builder& builder) { return builder._grave->LocalPosition().y; }
};

TEST_F(PartHandlers, ThePavingStoneChoosesTheBottomPieceAndRaisesTheGrave) {
    TinyGrave grave;
    grave.Handler().bottomParts = {Piece("Tiled", 0.05f), Piece("Solid", 0.08f)};
    lists.graves[kSingleGrave][0]->Grave = grave.Done();
    lists.materials[MaterialLayer::Quinary] = Stones(6);
    Builder& builder = Enter();
    // Stone 0 gets no piece, stones 1 and 3 lie in the tile range, and stone 5 lies above it and
    // takes the second, solid piece. The grave rises by exactly the height of the piece.
    for (auto [stone, piece, height] :
         {std::tuple{0, "", 0.0f}, {1, "Tiled", 0.05f}, {3, "Tiled", 0.05f}, {5, "Solid", 0.08f}}) {
        builder.ChangeMaterialQuinary(stone);
        // The piece is chosen from the current stone index, so this comes after the stone has
        // changed.
        builder._partHandler->BottomChange();
        EXPECT_EQ(Under(builder), piece) << stone;
        EXPECT_NEAR(Height(builder), height, 1e-5f) << stone;
    }
}

TEST_F(PartHandlers, TheCompanysTileRangeReplacesTheGraves) {
    TinyGrave grave;
    grave.Handler().bottomParts = {Piece("Tiled", 0.05f), Piece("Solid", 0.08f)};
    lists.graves[kSingleGrave][0]->Grave = grave.Done();
    configure = [](CompanyScriptableObject& company) {
        // With the minimum at 2, stone 1 loses the tiled piece it gets by default. The maximum of
        // 0 does not close the range, since stone 2 still gets its tiles.
        company.globalMinTilesIndex = 2;
        company.globalMaxTilesIndex = 0;
    };
    Builder& builder = Enter();
    for (auto [stone, piece] : {std::pair{1, ""}, {2, "Tiled"}}) {
        builder.ChangeMaterialQuinary(stone);
        builder._partHandler->BottomChange();
        EXPECT_EQ(Under(builder), piece) << stone;
    }
}

TEST_F(PartHandlers, ABorderOfOnePieceIsLeftOutAboveTheTiles) {
    TinyGrave grave;
    grave.Handler().bottomParts = {Piece("Tiled", 0.05f)};
    lists.graves[kSingleGrave][0]->Grave = grave.Done();
    lists.materials[MaterialLayer::Quinary] = Stones(6);
    // Stone 5 is above the tile range and would take the solid piece, but the list ends after the
    // tiled one. Nothing is placed and the grave stays at height 0.
    Builder::MaterialQuinaryType = 5;
    Builder& builder = Enter(kSingleGrave, false);
    EXPECT_EQ(Under(builder), "");
    EXPECT_EQ(Height(builder), 0);
}

TEST_F(PartHandlers, NarrowPavingTakesTheGravesOwnPairOfBorders) {
    for (auto [given, piece] : {std::pair{1, "Wide"}, {2, "Narrow"}}) {
        TinyGrave grave;
        grave.Handler().bottomParts = {Piece("Wide", 0.05f), Piece("WideSolid", 0.05f)};
        auto& record = *lists.graves[kSingleGrave][0];
        record.Grave = grave.Done();
        record.bottomPrefab = {Piece("Narrow", 0.04f), Piece("NarrowSolid", 0.04f)};
        // Cuts the grave's own borders to one or two. A single one is not a pair, so the handler's
        // wide piece stays in use even though the company asks for narrow paving.
        record.bottomPrefab.resize(given);
        configure = [](CompanyScriptableObject& company) { company.useNarrowPaving = true; };
        Builder::MaterialQuinaryType = 1;
        EXPECT_EQ(Under(Enter(kSingleGrave, false)), piece) << given;
    }
}

TEST_F(PartHandlers, TheNarrowestPlinthWiderThanTheMemorialIsShown) {
    TinyGrave grave;
    std::vector<Ref<Object>> plinths;
    for (float width : {0.8f, 1.0f, 1.2f}) {
        plinths.push_back(Stone(*grave.root, "Plinth" + ToText(width), MaterialLayer::Senary, {-width / 2, 0.1f, -0.9f},
                                {width / 2, 0.2f, -0.7f}));
    }
    grave.Handler().memorialBottoms = plinths;
    lists.graves[kSingleGrave][0]->Grave = grave.Done();
    Builder& builder = Enter();
    PartHandler& handler = *builder._partHandler;
    // The plinths are 0.8, 1.0 and 1.2 wide. A memorial of 0.9 takes the 1.0 one at index 1, 0.5
    // takes the 0.8 one, and 1.3 is wider than all of them, so none is shown.
    for (auto [width, shown] : {std::pair{0.9f, 1}, {0.5f, 0}, {1.3f, kNone}}) {
        handler.MemorialBottomSwitcher(width);
        int found = kNone, count = 0;
        for (int i = 0; i < 3; ++i) {
            // Keeps the last active index and counts the active ones, so two plinths shown
            // together are caught by the check on count.
            if (handler.memorialBottoms[i]->IsActiveSelf()) found = i, ++count;
        }
        EXPECT_EQ(found, shown) << width;
        EXPECT_LE(count, 1) << width;
    }
}

// Adds an urn grave with an extended handler, three pavings and two bench entries to the fixture.
class Pavings : public PartHandlers {
protected:
    Pavings() {
        TinyGrave grave;
        grave.root->Add<PartHandlerExtended>().pavingIndex = CompanyPavingDescriptionSO::kFirstUrnList;
        // Makes the handler start with the remembered index, UrnV1LastIndex, when the grave is
        // built.
        grave.root->Get<PartHandlerExtended>()->thisPrefabUsesLastIndex = true;
        lists.graves[kUrnGrave][0]->Grave = grave.Done();
        // Each paving has a tiled piece 0.05 high and a solid one 0.06 high. Only the tiled
        // Terrace carries a bench pin, so a bench can stand on paving 2 alone.
        for (const char* name : {"None", "Narrow", "Terrace"})
            paving.pavings[CompanyPavingDescriptionSO::kFirstUrnList].push_back(
                {Piece(name + QString("Tiled"), 0.05f, name == QString("Terrace")),
                 Piece(name + QString("Solid"), 0.06f), name, nullptr});
        auto bench = std::make_unique<Object>("Bench");
        Stone(*bench, "Seat", MaterialLayer::Main, {-0.2f, 0, -0.2f}, {0.2f, 0.4f, 0.2f});
        // Entry 0 is the choice of no bench and has no model, so a real bench needs index 1.
        paving.Bench = {{nullptr, "No bench", nullptr}, {Template(std::move(bench)), "Bench", nullptr}};
        // Stone 1 selects the tiled pieces, provided the test enters with false and keeps it.
        Builder::MaterialQuinaryType = 1;
    }
};

TEST_F(Pavings, TheFirstPavingLiesFlatAndTheOthersRaiseTheGrave) {
    Builder& builder = Enter(kUrnGrave, false);
    PartHandlerExtended& handler = *builder._partHandlerExtended;
    // Paving 0 is placed like the others, but its 0.05 is not added to the grave's height.
    for (auto [index, piece, height] : {std::tuple{0, "NoneTiled", 0.0f}, {1, "NarrowTiled", 0.05f}}) {
        handler.InstancePaving(index);
        // Under returns the first match, so a replaced paving that was still a child could be
        // reported instead of the new one.
        StepFrame();
        EXPECT_EQ(Under(builder), piece) << index;
        EXPECT_NEAR(Height(builder), height, 1e-5f) << index;
    }
    // Stone 0 gives the solid piece here, whereas the plain handler's borders leave stone 0
    // without any piece.
    builder.ChangeMaterialQuinary(0);
    handler.InstancePaving(1);
    StepFrame();
    EXPECT_EQ(Under(builder), "NarrowSolid");
}

TEST_F(Pavings, TheBenchStandsOnlyOnAPavingWithAPlaceForIt) {
    // Both rounds ask for the real bench, so the difference comes only from the paving: 1 has no
    // bench pin and 2 has one.
    StaticMethods::BenchType = 1;
    Builder& builder = Enter(kUrnGrave, false);
    PartHandlerExtended& handler = *builder._partHandlerExtended;
    for (auto [index, bench] : {std::pair{1, false}, {2, true}}) {
        handler.InstancePaving(index);
        StepFrame();
        EXPECT_EQ(handler.benchInScene, bench) << index;
        EXPECT_EQ(
            builder._grave->Find(Search::ActiveOnly, [](const Object& o) { return o.name == "Bench"; }) != nullptr,
            bench);
    }
}

TEST_F(Pavings, AnUrnGraveComesBackWithThePavingLastChosenForIt) {
    Builder& builder = Enter(kUrnGrave, false);
    builder._partHandlerExtended->InstancePaving(2);
    EXPECT_EQ(StaticMethods::UrnV1LastIndex, 2);
    builder._partHandlerExtended->InstancePaving(1);
    // The current index and the remembered one are set apart, 0 against 2, so the result shows
    // which of them the rebuilt grave used.
    StaticMethods::PavingType2 = 0;
    StaticMethods::UrnV1LastIndex = 2;
    builder.ChangeGrave(0);
    EXPECT_EQ(StaticMethods::PavingType2, 2);
    EXPECT_EQ(Under(builder), "TerraceTiled");
    // Only the first paving of a new model is the remembered one.
    builder._partHandlerExtended->InstancePaving(1);
    EXPECT_EQ(StaticMethods::PavingType2, 1);
}

TEST_F(Pavings, AStalePavingOrBenchIndexFallsBackToTheFirst) {
    // Both indices are past their lists of 3 and 2 entries. The remembered 7 reaches PavingType2
    // through the handler and is put back to 0 there.
    StaticMethods::UrnV1LastIndex = 7;
    StaticMethods::BenchType = 5;
    Builder& builder = Enter(kUrnGrave, false);
    EXPECT_EQ(StaticMethods::PavingType2, 0);
    EXPECT_EQ(StaticMethods::BenchType, 0);
    EXPECT_EQ(Under(builder), "NoneTiled");
    EXPECT_TRUE(log.Has("outside PavingUrn, which has 3 entries"));
    EXPECT_TRUE(log.Has("outside Bench, which has 2 entries"));
}

TEST_F(PartHandlers, AddBottomsShowUnderRealAddsOnly) {
    TinyGrave grave;
    PartHandler& handler = grave.Handler();
    handler.addsBottom = true;
    handler.addsBottomPart = Piece("Pad", 0.05f);
    handler.leftBottomPin = grave.root->AddChild("PadLeft");
    handler.rightBottomPin = grave.root->AddChild("PadRight");
    lists.graves[kSingleGrave][0]->Grave = grave.Done();
    // The left slot holds the none entry and the right slot a real add, so only the right pad may
    // be visible.
    Builder::addTypes = {Builder::kNoAdd, 2, 0};
    Builder::lastAddsState = Builder::kAddsOnWithAdd;
    Builder& builder = Enter(kSingleGrave, false);
    StepFrame();
    // Expects exactly one pad on the pin even when it should be hidden, because pads are switched
    // inactive and not removed. The count is tested again before the first child is read, so an
    // empty pin gives false.
    const auto shows = [&](const char* pin) {
        const Object* pad = builder._grave->Child(pin);
        EXPECT_EQ(pad->ChildCount(), 1) << pin;
        return pad->ChildCount() == 1 && pad->Children()[0]->IsActiveSelf();
    };
    EXPECT_FALSE(shows("PadLeft"));
    EXPECT_TRUE(shows("PadRight"));
    // With the adds switched off no bottom part stands there alone.
    scene.adds->addsToggle->SetOn(false);
    StepFrame();
    EXPECT_FALSE(shows("PadRight"));
}

}  // namespace
}  // namespace velmora
