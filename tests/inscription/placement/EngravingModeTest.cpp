#include <QImage>

#include "builder/LettoraPin.h"
#include "common/SceneUtilities.h"
#include "configurator/ScreenFixture.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "inscription/placement/PlacementRules.h"
#include "inscription/state/LettoraCache.h"
#include "platform/assets/Material.h"
#include "platform/assets/Texture.h"
#include "platform/render/Renderer.h"

namespace velmora {
namespace {

using Type = LettoraPin::PinContentType;
using Mode = LettoraPlacementManager::TransformMode;

MeshPtr Quad() {
    MeshData data;
    data.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    data.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    data.triangles = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Mesh>(std::move(data));
}

TexturePtr Map() { return Texture::FromImage(QImage(4, 4, QImage::Format_RGBA8888), {}); }

struct PinSpec {
    QString id;
    Type type = Type::Text;
    /// The middle of the plane on the stone, and its width and height in metres.
    Vec3 at;
    Vec2 size{0.2f, 0.1f};
    bool content = true;
    bool locked = false;
    Vec3 scale = kOne;
    /// Ornaments may always be turned.
    bool rotate = false;
};

/// The 3D screen of the sample company, with pins made here on a stone of their own that faces the inscription's
/// camera.
class EngravingTest : public ScreenTest {
protected:
    EngravingTest() { Enter(kSingleGrave); }

    LettoraPlacementManager& Engraving() { return *LettoraPlacementManager::Instance; }
    /// Movement bounds of this size for the pin, standing where given on its owner.
    static void Bound(LettoraPin& pin, Vec3 size, Vec3 at = kZero) {
        Object& bounds = pin.Owner().AddChild("Bounds");
        bounds.SetLocalPosition(at);
        bounds.Add<BoxCollider>().size = size;
        pin.movementBounds = bounds.Get<BoxCollider>();
    }
    /// The placement kept for the pin by the memorial in the scene, or else by the grave.
    const LettoraPlacementData* Kept(const QString& pinId) {
        return TheBuilder().isMemorialInScene ? Builder::currentMemorialDescription->FindPlacement(pinId, false)
                                              : Builder::currentGraveDescription->FindPlacement(pinId);
    }
    /// Content that its bounds hold lower than the height of 0.3 it came with is kept where it is shown.
    void ExpectHeldLowerAndKeptWhereShown(const LettoraPin& pin) {
        const Vec3 shown = pin.universalPlanePrefab->LocalPosition();
        ASSERT_LT(shown.y, 0.3f) << "the bounds hold it lower than it came";
        const auto* kept = Kept(pin.pinId);
        ASSERT_TRUE(kept);
        EXPECT_THAT(kept->localPosition, IsAt(shown.x, shown.y, shown.z));
    }
    CompanyLettoraDescriptionSO& Catalog() { return *content.selectedCompany->CurrentLettoraDescription(); }
    /// A metre in front of the camera that the mode looks through, facing it.
    Object& Stone() {
        if (Object* stone = TheBuilder()._parent->Child("PinStone")) return *stone;
        // The models' own pins go, so that every pin id is the test's.
        for (LettoraPin* pin : TheBuilder()._parent->GetAllInChildren<LettoraPin>(Search::IncludeInactive))
            pin->Owner().DestroyImmediate();
        Object& stone = TheBuilder()._parent->AddChild("PinStone");
        FontCameraHandler::Instance->On2DCameraClick();
        const Object& camera = *Controller()._fontCamera;
        stone.SetPosition(camera.Position() + camera.Forward() * 1.2f);
        stone.SetRotation(camera.Rotation() * FromEuler({0, 180, 0}));
        return stone;
    }

    LettoraPin& AddPin(const PinSpec& spec) {
        Object& object = Stone().AddChild(spec.id);
        object.SetActive(false);
        auto& pin = object.Add<LettoraPin>();
        pin.pinId = spec.id;
        pin.ContentType = spec.type;
        pin.manipulationIsLocked = spec.locked;
        pin.allowRotate = spec.rotate || spec.type == Type::Ornament;
        pin.defaultLocalScale = spec.scale;

        Object& plane = object.AddChild("Plane");
        plane.layer = Layers::kLettora;
        plane.SetLocalPosition(spec.at);
        auto& renderer = plane.Add<Renderer>();
        renderer.mesh = Quad();
        renderer.materials = {std::make_shared<Material>()};
        auto& box = plane.Add<BoxCollider>();
        box.size = {spec.size.x, spec.size.y, 0.001f};
        plane.SetActive(spec.content);
        pin.universalPlanePrefab = plane;

        Object& placeholder = object.AddChild("Placeholder");
        placeholder.SetLocalPosition(spec.at);
        placeholder.Add<Image>();
        pin.plusButton = placeholder.Add<Button>();
        pin.placeholderText = placeholder.Add<Label>();
        placeholder.SetActive(false);
        pin.uiPlaceholder = placeholder;
        if (spec.type == Type::Ornament) {
            Object& menu = placeholder.AddChild("Menu");
            for (const char* entry : {"Text", "Ornament"}) {
                menu.AddChild(entry).Add<Button>();
                menu.Child(entry)->Add<Label>();
            }
            pin.contextMenu = menu;
        }

        // The plane's collider is sized from its block over the canvas, which spans the plane's 1 m quad.
        if (spec.content) {
            LettoraBlock& block = Catalog().SetActiveBlock(spec.id);
            block.FinalAlbedo = Map();
            block.FinalNormal = Map();
            block.totalFieldsWidth = spec.size.x * 2048;
            block.totalFieldsHeight = spec.size.y * 2048;
        }
        object.SetActive(true);
        return pin;
    }

    /// Opens the inscription mode as its button does, with the pins that stand by then.
    void EnterMode() {
        CategoryButton(ConfiguratorManager::kLettoraButton).click();
        Settle();
        ASSERT_EQ(Controller().CurrentMode(), ConfiguratorManager::Mode::Lettora);
    }

    Vec2 OnScreen(const Object& plane, Vec3 local = kZero) {
        return Vec2(Camera::Main()->WorldToScreenPoint(plane.TransformPoint(local)));
    }
    void TapPlane(const LettoraPin& pin, Vec3 local = kZero) { Tap(OnScreen(*pin.universalPlanePrefab, local)); }
    QString Selected() { return Engraving().ActivePin() ? Engraving().ActivePin()->pinId : QString(); }
    Button& Exposed(const char* key) { return ScreenTest::Exposed<Button>(key); }
};

TEST_F(EngravingTest, ATapSelectsTheSmallerOfOverlappingPlanesAndOneBesideThePointerWithinThePadding) {
    LettoraPin& large = AddPin({.id = "lettora-0", .at = {0, 0.1f, 0}, .size = {0.4f, 0.2f}});
    LettoraPin& small = AddPin({.id = "lettora-1", .at = {0.05f, 0.1f, 0.01f}, .size = {0.1f, 0.05f}});
    LettoraPin& alone = AddPin({.id = "lettora-2", .at = {0, -0.15f, 0}, .size = {0.2f, 0.06f}});
    EnterMode();

    TapPlane(small);
    EXPECT_EQ(Selected(), "lettora-1");
    TapPlane(large, {-0.15f, 0, 0});
    EXPECT_EQ(Selected(), "lettora-0");

    // Beside the right edge of the lone plane, on the screen.
    const Object& plane = *alone.universalPlanePrefab;
    const Vec2 edge = OnScreen(plane, {0.1f, 0, 0});
    const Vec2 right = glm::normalize(OnScreen(plane, {0.2f, 0, 0}) - edge);
    for (auto [pixels, padding, selected] :
         {std::tuple{20.0f, 24.0f, true}, {30.0f, 24.0f, false}, {20.0f, 0.0f, false}, {-10.0f, 0.0f, true}}) {
        Engraving().selectionPaddingPixels = padding;
        Engraving().DeselectPin();
        Tap(edge + right * pixels);
        EXPECT_EQ(Selected(), selected ? "lettora-2" : "") << pixels << " px with a padding of " << padding;
        EXPECT_EQ(Engraving().disableManipulation, !selected);
    }
}

TEST_F(EngravingTest, SelectingAPinSetsTheModeThatItsContentAllows) {
    AddPin({.id = "lettora-0", .at = {-0.15f, 0.1f, 0}});
    AddPin({.id = "ornament-0", .type = Type::Ornament, .at = {0.15f, 0.1f, 0}});
    AddPin({.id = "lettora-1", .at = {-0.15f, -0.12f, 0}, .locked = true});
    AddPin({.id = "lettora-2", .at = {0.15f, -0.12f, 0}, .rotate = true});
    EnterMode();

    struct Case {
        QString pin;
        Mode before, after;
        bool moves, turns;
    };
    for (const Case& c : {Case{"lettora-0", Mode::Rotate, Mode::Move, true, false},
                          Case{"ornament-0", Mode::Rotate, Mode::Rotate, true, true},
                          Case{"lettora-2", Mode::Rotate, Mode::Rotate, true, true},
                          Case{"lettora-1", Mode::Scale, Mode::Lock, false, false},
                          Case{"lettora-0", Mode::Scale, Mode::Scale, true, false}}) {
        Engraving().DeselectPin();
        if (c.before == Mode::Rotate) Engraving().SetRotateMode();
        if (c.before == Mode::Scale) Engraving().SetScaleMode();
        TapPlane(*Engraving().GetPinById(c.pin));
        EXPECT_EQ(Selected(), c.pin);
        EXPECT_EQ(Engraving().currentMode, c.after) << c.pin.toStdString();
        EXPECT_EQ(Exposed("moveButton").IsInteractable(), c.moves) << c.pin.toStdString();
        EXPECT_EQ(Exposed("scaleButton").IsInteractable(), c.moves) << c.pin.toStdString();
        EXPECT_EQ(Exposed("rotateButton").IsInteractable(), c.turns) << c.pin.toStdString();
        EXPECT_EQ(Exposed("runLettoraButton").IsActiveAndEnabled(), c.pin.startsWith("lettora")) << c.pin.toStdString();
    }
}

TEST_F(EngravingTest, TheLockButtonHoldsTheChosenContentInPlaceUntilItIsChosenAgain) {
    LettoraPin& pin = AddPin({.id = "lettora-0", .at = {-0.15f, 0.1f, 0}});
    EnterMode();
    TapPlane(pin);
    Exposed("moveButton").click();
    ASSERT_EQ(Engraving().currentMode, Mode::Move);
    Exposed("lockButton").click();
    EXPECT_EQ(Engraving().currentMode, Mode::Lock);
    for (const char* key : {"moveButton", "scaleButton", "rotateButton"})
        EXPECT_FALSE(Exposed(key).IsInteractable()) << key;

    Engraving().DeselectPin();
    TapPlane(pin);
    EXPECT_NE(Engraving().currentMode, Mode::Lock);
    EXPECT_TRUE(Exposed("moveButton").IsInteractable());
}

TEST_F(EngravingTest, APinSelectedAfterALockedOneOrOneWithTightBoundsKeepsItsOwnFreedom) {
    AddPin({.id = "lettora-1", .at = {-0.15f, 0.1f, 0}, .locked = true});
    LettoraPin& tight = AddPin({.id = "lettora-2", .at = {0.15f, 0.1f, 0}});
    LettoraPin& free = AddPin({.id = "lettora-0", .at = {0, -0.12f, 0}});
    // Bounds half as wide as the content allow it half its size.
    Bound(tight, {0.1f, 0.1f, 0.02f}, {0.15f, 0.1f, 0});
    EnterMode();

    TapPlane(*Engraving().GetPinById("lettora-1"));
    ASSERT_EQ(Engraving().currentMode, Mode::Lock);
    TapPlane(free);
    EXPECT_EQ(Engraving().currentMode, Mode::Move) << "the lock was the other pin's";
    EXPECT_TRUE(Exposed("moveButton").IsInteractable());

    TapPlane(tight);
    TapPlane(free);
    EXPECT_FLOAT_EQ(free.universalPlanePrefab->LocalScale().x, 1) << "the other pin's bounds do not shrink it";
}

// The clamp after a rebuild holds each pin to its own bounds: one without bounds keeps the size it was given.
TEST_F(EngravingTest, ClampingEveryPinLeavesAPinWithoutBoundsItsSize) {
    LettoraPin& tight = AddPin({.id = "lettora-2", .at = {0.15f, 0.1f, 0}});
    LettoraPin& free = AddPin({.id = "lettora-0", .at = {0, -0.12f, 0}});
    Bound(tight, {0.1f, 0.1f, 0.02f}, {0.15f, 0.1f, 0});

    Engraving().ClampAllScales();
    EXPECT_FLOAT_EQ(tight.universalPlanePrefab->LocalScale().x, 0.5f) << "half as wide bounds, half the size";
    EXPECT_FLOAT_EQ(free.universalPlanePrefab->LocalScale().x, 1) << "the other pin's bounds do not shrink it";
    // Held in at its new size it fills its bounds exactly, so it stands in their middle; held in at the size it had,
    // it would stand 5 cm to one side, and back in the middle at the next clamp.
    EXPECT_THAT(tight.universalPlanePrefab->LocalPosition(), IsAt(0.15f, 0.1f, 0));
    Engraving().ClampAllScales();
    EXPECT_THAT(tight.universalPlanePrefab->LocalPosition(), IsAt(0.15f, 0.1f, 0));
}

TEST_F(EngravingTest, LeavingTheModeShowsAgainOnlyWhatItHid) {
    AddPin({.id = "lettora-0", .at = {0, 0.1f, 0}});
    Object& memorialToggle = Controller().memorialToggle->Owner();
    memorialToggle.SetActive(false);
    EnterMode();
    EXPECT_FALSE(ScreenTest::Exposed<Object>("actionsPanel").IsActiveSelf());
    EXPECT_TRUE(ScreenTest::Exposed<Object>("engravingTools").IsActiveSelf());

    Exposed("lettoraExitButton").click();
    Settle();
    EXPECT_EQ(Controller().CurrentMode(), ConfiguratorManager::Mode::None);
    EXPECT_FALSE(ScreenTest::Exposed<Object>("engravingTools").IsActiveSelf());
    EXPECT_TRUE(ScreenTest::Exposed<Object>("actionsPanel").IsActiveSelf());
    EXPECT_TRUE(ScreenTest::Exposed<Object>("sidePanel").IsActiveSelf());
    EXPECT_FALSE(memorialToggle.IsActiveSelf()) << "a company without memorials keeps its toggle hidden";
    EXPECT_TRUE(Engraving().Pins().empty());
}

TEST_F(EngravingTest, ThePlusToggleShowsPlusesOnlyOnPlacesWithoutContent) {
    LettoraPin& filled = AddPin({.id = "lettora-0", .at = {0, 0.1f, 0}});
    LettoraPin& empty = AddPin({.id = "lettora-1", .at = {0, -0.12f, 0}, .content = false});
    LettoraPlacementManager::lastPlusState = true;
    EnterMode();

    EXPECT_FALSE(filled.uiPlaceholder->IsActiveSelf());
    EXPECT_TRUE(empty.uiPlaceholder->IsActiveSelf());
    ScreenTest::Exposed<Toggle>("plusToggle").click();
    EXPECT_FALSE(empty.uiPlaceholder->IsActiveSelf());
    EXPECT_FALSE(LettoraPlacementManager::lastPlusState);
}

TEST_F(EngravingTest, AnOrnamentFromTheListGoesOnItsPlaceAndAColourOnAText) {
    LettoraPin& ornament = AddPin({.id = "ornament-1", .type = Type::Ornament, .at = {0, 0.1f, 0}, .content = false});
    LettoraPin& text = AddPin({.id = "lettora-0", .at = {0, -0.12f, 0}});
    LettoraPlacementManager::lastPlusState = true;
    EnterMode();

    // An ornament's plus opens its choice; the ornament entry opens the list.
    ornament.plusButton->click();
    ASSERT_TRUE(ornament.IsContextMenuOpen());
    ornament.contextMenu->Child("Ornament")->Get<Button>()->click();
    ASSERT_EQ(ScreenTest::Exposed<Object>("engravingList").IsActiveSelf(), true);
    const auto items = ScreenTest::Exposed<Object>("engravingContent").Children();
    ASSERT_EQ(Count(items), 1 + Count(Catalog().LettoraOrnaments));
    items.at(2)->Get<Button>()->click();
    StepFrame();
    EXPECT_EQ(LettoraCache::actualOrnamentIndex[1], 1);
    EXPECT_EQ(Catalog().GetBlock("ornament-1")->FinalAlbedo, Catalog().LettoraOrnaments[1].albedoTexture);
    EXPECT_EQ(Selected(), "ornament-1");

    TapPlane(text);
    EXPECT_EQ(Engraving().currentListMode, LettoraPlacementManager::ListMode::ColorList);
    ScreenTest::Exposed<Object>("engravingContent").Children().at(3)->Get<Button>()->click();
    EXPECT_EQ(LettoraCache::GetLettoraMaterialIndex("lettora-0"), 2);
    const auto colour = text.UniversalPlaneRenderer()->OwnMaterial()->Get<Color>("_Color");
    EXPECT_EQ(colour, Catalog().LettoraMaterials[2].overlayColor);
}

// The size step that the mail and the saved design name is the one that the stone shows, also for a frame that
// was deleted and chosen again.
TEST_F(EngravingTest, APhotoFrameChosenAgainShowsTheSizeThatIsKeptForIt) {
    LettoraPin& pin = AddPin({.id = "photoframe-0", .type = Type::PhotoFrame, .content = false});
    LettoraPlacementManager::lastPlusState = true;
    EnterMode();
    const auto frames = Catalog().PhotoFrames;
    const auto snapping = std::ranges::find_if(frames, [](const auto& frame) {
        return frame.useSnapScaling && frame.sizeSteps.size() > 1 && frame.actualRealWidth > 0;
    });
    ASSERT_NE(snapping, frames.end());
    const int index = static_cast<int>(snapping - frames.begin());
    const auto choose = [&] {
        pin.plusButton->click();
        StepFrame();
        ScreenTest::Exposed<Object>("engravingContent").Children().at(1 + index)->Get<Button>()->click();
        StepFrame();
    };
    const auto shownStep = [&] {
        return pin.universalPlanePrefab->LocalScale().x * snapping->actualRealWidth / pin.defaultLocalScale.x;
    };

    choose();
    ASSERT_EQ(Selected(), "photoframe-0");
    EXPECT_FLOAT_EQ(shownStep(), snapping->sizeSteps.front().step);
    // A larger size, as the scale handle leaves it.
    LettoraCache::actualPhotoframeStepIndex[0] = 1;
    Exposed("binButton").click();
    StepFrame();
    choose();
    EXPECT_FLOAT_EQ(shownStep(), snapping->sizeSteps.at(LettoraCache::actualPhotoframeStepIndex[0]).step);
}

// The colour that the list ticks for new content, and that the mail names, is the one that the stone shows.
TEST_F(EngravingTest, ANewOrnamentIsDrawnInTheColourThatItsListTicks) {
    LettoraPin& ornament = AddPin({.id = "ornament-1", .type = Type::Ornament, .at = {0, 0.1f, 0}, .content = false});
    LettoraPlacementManager::lastPlusState = true;
    EnterMode();
    ornament.plusButton->click();
    ornament.contextMenu->Child("Ornament")->Get<Button>()->click();
    ScreenTest::Exposed<Object>("engravingContent").Children().at(2)->Get<Button>()->click();
    StepFrame();

    const int ticked = LettoraCache::GetLettoraMaterialIndex("ornament-1");
    ASSERT_GE(ticked, 0);
    const auto& record = Catalog().LettoraMaterials.at(ticked);
    ASSERT_NE(record.overlayColor, kWhite) << "the first colour of the sample catalog is gold";
    const MaterialPtr drawn = ornament.UniversalPlaneRenderer()->SharedMaterial();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->Get<Color>("_Color", kWhite), record.overlayColor);
    EXPECT_FLOAT_EQ(drawn->Get<float>("_Metallic", 0), record.metallic);
}

// An ornament that its bounds hold in is kept where it is shown, so the AR room and a reopened design show it there.
TEST_F(EngravingTest, AnOrnamentHeldInByItsBoundsIsKeptWhereItIsShown) {
    LettoraPin& ornament = AddPin({.id = "ornament-1", .type = Type::Ornament, .at = {0, 0.3f, 0}, .content = false});
    Bound(ornament, {0.6f, 0.4f, 0.02f});
    ornament.defaultLocalPosition = {0, 0.3f, 0};
    LettoraPlacementManager::lastPlusState = true;
    EnterMode();
    ornament.plusButton->click();
    ornament.contextMenu->Child("Ornament")->Get<Button>()->click();
    ScreenTest::Exposed<Object>("engravingContent").Children().at(1)->Get<Button>()->click();
    StepFrame();
    ExpectHeldLowerAndKeptWhereShown(ornament);
}

// Selecting a text to colour it clamps it into its bounds; where it then stands is where it is kept, so that the
// next rebuild, the room and the reopened design do not put it back where it stood before.
TEST_F(EngravingTest, ATextThatSelectingMovesIntoItsBoundsIsKeptWhereItNowStands) {
    LettoraPin& text = AddPin({.id = "lettora-3", .at = {0, 0.3f, 0}});
    SavePinPlacement(text, false);
    Bound(text, {0.6f, 0.4f, 0.02f});
    EnterMode();
    TapPlane(text);
    ASSERT_EQ(Selected(), "lettora-3");
    ExpectHeldLowerAndKeptWhereShown(text);
}

// A grave or memorial that shows a text for the first time, as after choosing another grave, draws it in the colour
// chosen for it rather than white.
TEST_F(EngravingTest, ATextOnAnotherGraveKeepsTheColourChosenForIt) {
    LettoraPin& text = AddPin({.id = "lettora-0", .at = {0, -0.12f, 0}});
    Company().ClearAllGravePlacementData();
    Company().ClearAllMemorialPlacementData();
    Builder::lastGraveDescription = nullptr;
    Builder::lastMemorialDescription = nullptr;
    LettoraCache::SetLettoraMaterialIndex("lettora-0", 2);
    TheBuilder().RebuildLettoraForCurrentPin(&text);
    const auto drawn = [&] { return text.UniversalPlaneRenderer()->SharedMaterial()->Get<Color>("_Color", kWhite); };
    EXPECT_EQ(drawn(), Catalog().LettoraMaterials.at(2).overlayColor);

    // Back on a part that kept the colour of an earlier visit, after another was chosen elsewhere.
    LettoraCache::SetLettoraMaterialIndex("lettora-0", 1);
    TheBuilder().RebuildLettoraForCurrentPin(&text);
    EXPECT_EQ(drawn(), Catalog().LettoraMaterials.at(1).overlayColor);
}

TEST_F(EngravingTest, AnIndexOutsideItsListIsLoggedAndSkipped) {
    AddPin({.id = "photoframe-0", .type = Type::PhotoFrame, .at = {0, 0.1f, 0}});
    AddPin({.id = "ornament-0", .type = Type::Ornament, .at = {0, -0.12f, 0}});
    EnterMode();
    LettoraCache::actualPhotoframeIndex[0] = 7;
    TapPlane(*Engraving().GetPinById("photoframe-0"));
    EXPECT_EQ(Selected(), "photoframe-0");
    EXPECT_FALSE(Exposed("colorButton").IsInteractable());

    const auto before = Catalog().GetBlock("ornament-0")->FinalAlbedo;
    for (auto [change, index] : {std::pair{&LettoraPlacementManager::ChangeOrnament, Count(Catalog().LettoraOrnaments)},
                                 {&LettoraPlacementManager::ChangeOrnament, -1},
                                 {&LettoraPlacementManager::ChangePhoto, Count(Catalog().PhotoFrames)}}) {
        log.lines.clear();
        (Engraving().*change)(change == &LettoraPlacementManager::ChangePhoto ? "photoframe-0" : "ornament-0", index);
        EXPECT_TRUE(log.Has("is not in the")) << index;
    }
    EXPECT_EQ(Catalog().GetBlock("ornament-0")->FinalAlbedo, before);
    log.lines.clear();
}

/// Coming back from the editor, as its confirm does after the layout was stored in the pin's block.
class EditorReturnTest : public EngravingTest {
protected:
    void ReturnFromEditor(bool blockHasMaps, bool firstRun) {
        Builder::currentGraveDescription->GetOrCreateLettoraPlacement("lettora-1", 1, nullptr);
        LettoraBlock& block = Catalog().SetActiveBlock("lettora-1");
        block.FinalAlbedo = blockHasMaps ? Map() : nullptr;
        block.FinalNormal = blockHasMaps ? Map() : nullptr;
        // An empty layout of another pin left the cache without maps.
        LettoraCache::LastRender_Albedo = LettoraCache::LastRender_Normal = nullptr;
        LettoraPlacementManager::LastEditedPinId = "lettora-1";
        Builder::firstRun = firstRun;
        runtime.LoadSceneNow(Company().scene_3D);
        StepFrame();
    }
};

TEST_F(EditorReturnTest, KeepsAPinWhoseOwnBlockHasMapsAndDropsOneWithoutOrAllOnAFreshDesign) {
    for (auto [maps, firstRun, kept] : {std::tuple{true, false, true}, {false, false, false}, {true, true, false}}) {
        ReturnFromEditor(maps, firstRun);
        EXPECT_EQ(Catalog().GetBlock("lettora-1") != nullptr, kept) << maps << firstRun;
        EXPECT_EQ(Builder::currentGraveDescription->FindPlacement("lettora-1") != nullptr, kept) << maps << firstRun;
        EXPECT_EQ(LettoraPlacementManager::LastEditedPinId, kept ? "lettora-1" : "") << maps << firstRun;
    }
}

TEST_F(EditorReturnTest, TheTextOfAnOrnamentPlaceIsEditedAsItsOwnBlockAndDeletingItBringsTheOrnamentBack) {
    const PinSpec spec{
        .id = "ornament-1", .type = Type::Ornament, .at = {0, 0.1f, 0}, .content = false, .scale = Vec3(0.5f)};
    LettoraPin& pin = AddPin(spec);
    LettoraPlacementManager::lastPlusState = true;
    EnterMode();
    pin.plusButton->click();
    pin.contextMenu->Child("Text")->Get<Button>()->click();
    EXPECT_EQ(pin.pinId, "lettora-5");
    EXPECT_EQ(pin.defaultLocalScale, kOne);
    EXPECT_EQ(LettoraPlacementManager::LastEditedPinId, "lettora-5");

    Settle();
    ASSERT_EQ(runtime.ActiveScene().Name(), Company().scene_Lettora);
    EXPECT_EQ(Catalog().ActiveBlock()->blockId, "lettora-5");
    EXPECT_TRUE(LettoraCache::returnToLettoraMode);

    // What the editor's confirm stores, then the 3D scene with the same pin, which the builder gives its text id.
    Catalog().ActiveBlock()->FinalAlbedo = LettoraCache::LastRender_Albedo = Map();
    Catalog().ActiveBlock()->FinalNormal = LettoraCache::LastRender_Normal = Map();
    Catalog().ActiveBlock()->totalFieldsWidth = Catalog().ActiveBlock()->totalFieldsHeight = 400;
    runtime.LoadSceneNow(Company().scene_3D);
    LettoraPin& back = AddPin({.id = "ornament-1", .type = Type::Ornament, .at = spec.at, .scale = spec.scale});
    back.pinId = "lettora-5";
    back.ContentType = Type::Text;
    back.defaultLocalScale = kOne;
    Settle();
    EXPECT_EQ(Controller().CurrentMode(), ConfiguratorManager::Mode::Lettora);
    EXPECT_EQ(Selected(), "lettora-5");
    EXPECT_FALSE(LettoraCache::returnToLettoraMode);

    Exposed("binButton").click();
    EXPECT_EQ(back.pinId, "ornament-1");
    EXPECT_EQ(back.ContentType, Type::Ornament);
    EXPECT_EQ(back.defaultLocalScale, Vec3(0.5f));
    EXPECT_FALSE(LettoraCache::IsOptionalTextActive("ornament-1"));
    EXPECT_EQ(Catalog().GetBlock("lettora-5"), nullptr);
    EXPECT_EQ(Selected(), "");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

class PlusIconTest : public SceneTest {
protected:
    /// The pixels between the middles of the icon's lower and upper edge.
    float ShownHeight(const Object& icon) {
        const Camera& camera = *Camera::Main();
        const Vec3 bottom = camera.WorldToScreenPoint(icon.TransformPoint({0, -0.5f, 0}));
        const Vec3 top = camera.WorldToScreenPoint(icon.TransformPoint({0, 0.5f, 0}));
        return glm::distance(Vec2(bottom), Vec2(top));
    }
};

TEST_F(PlusIconTest, KeepsThePlusAtItsHeightForTheScreenWithinItsLimits) {
    Root().AddChild("Camera").Add<Camera>();
    Object& placeholder = Root().AddChild("Placeholder");
    placeholder.SetLocalPosition({0, 0, 2});
    placeholder.SetLocalScale(Vec3(0.05f));
    auto& size = placeholder.Add<LettoraPlaceholderScreenSize>();
    size.plusIconRect = placeholder;
    for (auto [screenHeight, pixels] : {std::pair{1600.0f, 72.0f}, {800.0f, 44.0f}, {3200.0f, 96.0f}}) {
        runtime.screenSize = {screenHeight * 1.6f, screenHeight};
        StepFrame();
        EXPECT_NEAR(ShownHeight(placeholder), pixels, 0.5f) << screenHeight;
        // Farther away, it grows to stay as high on the screen.
        placeholder.SetLocalPosition({0, 0, 4});
        StepFrame();
        EXPECT_NEAR(ShownHeight(placeholder), pixels, 0.5f) << screenHeight << " at 4 m";
        placeholder.SetLocalPosition({0, 0, 2});
    }
}

}  // namespace
}  // namespace velmora
