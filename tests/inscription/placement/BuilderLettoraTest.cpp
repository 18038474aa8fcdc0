/*
 * Follows an inscription pin from the model template to the visible plane, then the pin's own plus
 * button and menu, and finally the sample company's models. In the first group a test fills blocks
 * with maps, sets cached choices and enters the builder, which collects the pins, gives each plane
 * its placement and material and tells the engraving mode about the rebuild. The second group
 * works on single pins without a builder. Both depend on state outside the objects, namely the
 * cache, the builder's current descriptions and the current pin host, so most choices must be made
 * before entering. The last group checks that each sample model has what the first two take for
 * granted.
 */
#include <set>

#include "builder/TinyCompany.h"
#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "platform/assets/Material.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/assets/Texture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Fields.h"

namespace velmora {
namespace {

using namespace std::string_view_literals;

using Type = LettoraPin::PinContentType;

// Filled as an aggregate, so a pin list names only what departs from a plain text pin of scale 1
// that is saved with the memorial.
struct PinSetup {
    QString id;
    Type type = Type::Text;
    float scale = 1;
    bool onGrave = false;
    bool variant = false;
};

// A square of side 0.3 around the origin, the 300 mm canvas at scale 1. Both triangles share the
// diagonal from corner 0 to corner 2 and run in the same direction, so they face the same way.
MeshPtr Quad() {
    MeshData data;
    data.vertices = {{-0.15f, -0.15f, 0}, {0.15f, -0.15f, 0}, {0.15f, 0.15f, 0}, {-0.15f, 0.15f, 0}};
    data.triangles = {0, 2, 1, 0, 3, 2};
    return std::make_shared<Mesh>(std::move(data));
}

// Each call makes a new texture. The tests compare which texture a material holds, not its pixels.
TexturePtr Map() { return Texture::FromImage(QImage(4, 4, QImage::Format_ARGB32), {}); }

/// A pin as a model template has it: the pin, its hidden plane and its placeholder.
void AddPin(Object& parent, const PinSetup& setup, const MaterialPtr& base) {
    Object& object = parent.AddChild("Pin_" + setup.id);
    object.SetLocalPosition({0, 0.5f, 0.051f});
    auto& pin = object.Add<LettoraPin>();
    pin.pinId = setup.id;
    pin.ContentType = setup.type;
    pin.defaultLocalScale = Vec3(setup.scale);
    pin.forceUseGraveToSavePosition = setup.onGrave;
    pin.useVariantPlacementData = setup.variant;
    pin.baseLettoraMaterial = base;

    Object& plane = object.AddChild("Plane");
    plane.layer = Layers::kLettora;
    // Hidden to begin with, so a plane seen active in a test was switched on by the builder.
    plane.SetActive(false);
    auto& renderer = plane.Add<Renderer>();
    renderer.mesh = Quad();
    // All pins share this one material object, which lets a test tell by identity whether a plane
    // was given a copy.
    renderer.materials = {base};
    plane.Add<BoxCollider>().size = {0.3f, 0.3f, 0.001f};
    pin.universalPlanePrefab = plane;
    pin.uiPlaceholder = object.AddChild("Placeholder");
    pin.uiPlaceholder->SetActive(false);
}

TemplatePtr PinnedMemorial(const QString& name, const std::vector<PinSetup>& pins, const MaterialPtr& base) {
    auto root = std::make_unique<Object>(name);
    const TemplatePtr plain = TinyMemorial(name);
    // Only the stone is copied from the plain memorial. The template is kept in a local variable,
    // because its root must live while the child is being copied.
    root->Instantiate(*plain->Root()->Child("Stone"));
    for (const PinSetup& setup : pins) AddPin(*root, setup, base);
    return Template(std::move(root));
}

/// A frame that takes the memorial-add material.
TemplatePtr Frame(const QString& name) {
    auto root = std::make_unique<Object>(name);
    // The layer is what marks the part to be painted; the catalog test below looks for the same
    // one.
    Stone(*root, "Rim", MaterialLayer::Main, {-0.05f, -0.07f, 0}, {0.05f, 0.07f, 0.01f}).layer = Layers::kNonary;
    return Template(std::move(root));
}

/// What the engraving mode is asked after a rebuild.
struct Host : LettoraPinHost {
    // Being constructed is enough to become the host that pins and builder reach, and destruction
    // takes it away again. The calls are logged in order with the pin's id, so a test can compare
    // the whole sequence.
    Host() { Current = this; }
    ~Host() { Current = nullptr; }
    void CreateNewLettoraField(const QString& id) override { calls << "text " + id; }
    void OnButtonLettoraOrnamentExternal(const QString& id) override { calls << "ornament " + id; }
    void OnButtonPhotoframeExternal(const QString& id) override { calls << "photo " + id; }
    void RegisterPlusClick(LettoraPin& pin) override { calls << "plus " + pin.pinId; }
    void ClampAllScales() override { calls << "clamp"; }
    void SaveAllPlacementData() override { calls << "save"; }
    QStringList calls;
};

class BuilderLettora : public TinyCompanyTest {
protected:
    BuilderLettora() {
        // Kept as a function that is applied on entering, so a test can replace it first, as the
        // one without the feature does.
        configure = [](CompanyScriptableObject& made) { made.allowLettora = true; };
        base->name = "Inscription";
        base->Set("_Color", kWhite);
        lettora = std::make_shared<CompanyLettoraDescriptionSO>();
        // The order counts, because frames and metals are chosen by index: Oval and Bronze are 0,
        // Square and Steel are 1.
        for (const QString name : {"Oval", "Square"}) {
            auto& frame = lettora->PhotoFrames.emplace_back();
            frame.Label = name;
            frame.photoFrame = Frame(name);
        }
        for (const QString name : {"Bronze", "Steel"}) {
            auto& metal = lettora->AddMaterials.emplace_back();
            metal.material = std::make_shared<Material>();
            metal.material->name = name;
        }
        // The second pin keeps its position on the grave, and the ornament has a default scale of
        // 0.5. Both memorials carry the same pins, so a change of memorial meets every id again.
        const std::vector<PinSetup> pins{{"lettora-0"},
                                         {"lettora-1", Type::Text, 1, true},
                                         {"ornament-1", Type::Ornament, 0.5f},
                                         {"photoframe-0", Type::PhotoFrame}};
        lists.memorials[kSingleGrave] = {MemorialRecord("First", PinnedMemorial("First", pins, base)),
                                         MemorialRecord("Second", PinnedMemorial("Second", pins, base))};
    }

    // Supplies both maps, without which a plane stays hidden. The albedo is shared so that a test
    // can recognise it on the material.
    void Fill(const QString& pinId) {
        auto& block = lettora->SetActiveBlock(pinId);
        block.FinalAlbedo = albedo;
        block.FinalNormal = Map();
    }

    // Searches by the id a pin has now: an ornament slot switched to text is found under its text
    // id and not under the old one.
    LettoraPin* PinOf(Builder& builder, const QString& id) {
        for (LettoraPin* pin : builder._lettoraPins) {
            if (pin && pin->pinId == id) return pin;
        }
        return nullptr;
    }
    static Object& Plane(LettoraPin& pin) { return *pin.universalPlanePrefab; }
    static MaterialPtr Shown(LettoraPin& pin) { return Plane(pin).Get<Renderer>()->SharedMaterial(); }

    MaterialPtr base = std::make_shared<Material>();
    TexturePtr albedo = Map();
};

TEST_F(BuilderLettora, WithoutTheFeatureNoPinIsCollectedOrTouched) {
    configure = [](CompanyScriptableObject&) {};
    Fill("lettora-0");
    Builder& builder = Enter();
    EXPECT_TRUE(builder._lettoraPins.empty());
    // The pin is there in the model, so the empty list means it was left alone and not that it is
    // missing.
    Object* pin = builder._memorial->Child("Pin_lettora-0");
    ASSERT_TRUE(pin);
    EXPECT_FALSE(pin->Child("Plane")->IsActiveSelf());
    EXPECT_EQ(pin->Child("Plane")->Get<Renderer>()->SharedMaterial(), base);
}

TEST_F(BuilderLettora, OnlyAPinWithRenderedMapsShowsItsPlaneOnACopyOfTheBaseMaterial) {
    Fill("lettora-0");
    lettora->SetActiveBlock("ornament-1").FinalAlbedo = albedo;  // no normal map yet
    Builder& builder = Enter();
    ASSERT_EQ(builder._lettoraPins.size(), 4u);
    EXPECT_EQ(builder._lettoraPins.front()->pinId, "lettora-0");

    LettoraPin& shown = *PinOf(builder, "lettora-0");
    EXPECT_TRUE(Plane(shown).IsActiveSelf());
    const MaterialPtr material = Shown(shown);
    // The maps must go on a copy. Set on the shared base they would show up on every pin that uses
    // it.
    ASSERT_NE(material, base);
    EXPECT_EQ(material->name, "Inscription");
    EXPECT_EQ(material->Get<TexturePtr>("_MainTex"), albedo);
    EXPECT_TRUE(material->Get<TexturePtr>("_NormalTex"));
    EXPECT_FALSE(base->Has("_MainTex"));

    // One pin has no maps at all and one has only an albedo; both count as not rendered. The
    // collider is off too, so a hidden plane cannot be hit.
    for (const QString id : {"lettora-1", "ornament-1"}) {
        LettoraPin& hidden = *PinOf(builder, id);
        EXPECT_FALSE(Plane(hidden).IsActiveSelf()) << id.toStdString();
        EXPECT_FALSE(hidden.uiPlaceholder->IsActiveSelf()) << id.toStdString();
        EXPECT_FALSE(Plane(hidden).Get<BoxCollider>()->IsEnabled()) << id.toStdString();
    }
    // A pin without maps is an ordinary case and must not be logged.
    EXPECT_FALSE(log.Has("lettora-1"));
}

TEST_F(BuilderLettora, TheEngravingModeClampsAndSavesAfterEveryRebuild) {
    Host host;
    Builder& builder = Enter();
    EXPECT_EQ(host.calls, QStringList({"clamp", "save"}));
    builder.RebuildLettoraForCurrentPin(PinOf(builder, "lettora-0"));
    // Rebuilding one pin neither clamps nor saves; only the rebuild of the whole memorial does,
    // once each and in that order.
    EXPECT_EQ(host.calls.size(), 2);
    builder.ChangeMemorial(1);
    EXPECT_EQ(host.calls, QStringList({"clamp", "save", "clamp", "save"}));
}

TEST_F(BuilderLettora, AnOrnamentSlotSwitchedToItsTextIsRebuiltAsThatText) {
    // Has to be set before entering, since the builder reads it while it collects the pins.
    LettoraCache::SetOptionalTextActive("ornament-1", true);
    Fill("lettora-5");
    Builder& builder = Enter();
    LettoraPin* pin = PinOf(builder, "lettora-5");
    ASSERT_TRUE(pin);
    EXPECT_FALSE(PinOf(builder, "ornament-1"));
    EXPECT_EQ(pin->ContentType, Type::Text);
    // The ornament's own scale of 0.5 does not carry over: a text in an ornament slot starts at
    // scale 1, and so does its plane.
    EXPECT_THAT(pin->defaultLocalScale, IsAt(1, 1, 1));
    EXPECT_EQ(pin->OriginalPinId(), "ornament-1");
    EXPECT_TRUE(Plane(*pin).IsActiveSelf());
    EXPECT_THAT(Plane(*pin).LocalScale(), IsAt(1, 1, 1));
    EXPECT_TRUE(Builder::currentMemorialDescription->EnsureLettoraPlacement("lettora-5", false));
}

TEST_F(BuilderLettora, APinTakesItsPlacementAndOnANewMemorialStartsAtTheOriginWithThePreviousLook) {
    Fill("lettora-0");
    Fill("ornament-1");
    Builder& builder = Enter();
    auto& first = *lists.memorials[kSingleGrave][0];
    auto& second = *lists.memorials[kSingleGrave][1];
    // Entering has already made a record for the pin, starting from its default scale.
    EXPECT_THAT(first.FindPlacement("ornament-1")->localScale, IsAt(0.5f, 0.5f, 0.5f));
    // Both records are overwritten with the same values, and the pin is rebuilt so that its plane
    // and material take them.
    for (const QString id : {"lettora-0", "ornament-1"}) {
        *first.FindPlacement(id) = {id,   false, {0.1f, 0.05f, 0}, {0, 0, 12}, Vec3(0.8f), {1, 0, 0, 1},
                                    0.7f, 0.2f,  {0.25f, 0}};
        builder.RebuildLettoraForCurrentPin(PinOf(builder, id));
    }
    LettoraPin& name = *PinOf(builder, "lettora-0");
    EXPECT_THAT(Plane(name).LocalPosition(), IsAt(0.1f, 0.05f, 0));
    EXPECT_NEAR(Plane(name).LocalEulerAngles().z, 12, 1e-3f);
    EXPECT_THAT(Plane(name).LocalScale(), IsAt(0.8f, 0.8f, 0.8f));
    EXPECT_EQ(Shown(name)->Get<Color>("_Color"), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(Shown(name)->Get<float>("_Metallic"), 0.7f);
    EXPECT_FLOAT_EQ(Shown(name)->Get<float>("_Smoothness"), 0.2f);
    EXPECT_EQ(Shown(name)->GetTextureOffset("_MainTex"), Vec2(0.25f, 0));
    // Both maps are shifted together, or the relief would no longer lie under its colour.
    EXPECT_EQ(Shown(name)->GetTextureOffset("_NormalTex"), Vec2(0.25f, 0));

    // Without a reset both pins keep the 0.8 of the previous memorial. With it they return to
    // their own defaults, 1 for the name and 0.5 for the ornament. Position and rotation start at
    // zero either way, while colour and texture offset carry over.
    for (const auto& [reset, nameScale, ornamentScale] : {std::tuple{false, 0.8f, 0.8f}, {true, 1.f, 0.5f}}) {
        // Without records the second memorial counts as new. Going back to the first one before
        // the change makes its look the previous one in both rounds.
        second.RemoveAllPlacementData();
        second.resetLettoraScale = reset;
        builder.ChangeMemorial(0);
        builder.ChangeMemorial(1);
        for (const auto& [id, scale] : {std::pair{"lettora-0", nameScale}, {"ornament-1", ornamentScale}}) {
            Object& plane = Plane(*PinOf(builder, id));
            EXPECT_THAT(plane.LocalPosition(), IsAt(0, 0, 0)) << id << reset;
            EXPECT_NEAR(plane.LocalEulerAngles().z, 0, 1e-3f) << id << reset;
            EXPECT_THAT(plane.LocalScale(), IsAt(scale, scale, scale)) << id << reset;
            const MaterialPtr material = Shown(*PinOf(builder, id));
            EXPECT_EQ(material->Get<Color>("_Color"), Color(1, 0, 0, 1)) << id << reset;
            EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vec2(0.25f, 0)) << id << reset;
        }
    }
}

TEST_F(BuilderLettora, APinKeptOnTheGraveStaysPutWhenTheMemorialChanges) {
    Fill("lettora-1");
    Builder& builder = Enter();
    LettoraPlacementData* onGrave = Builder::currentGraveDescription->FindPlacement("lettora-1");
    ASSERT_TRUE(onGrave);
    // Written straight into the grave's record, without a rebuild, so the plane can show it only
    // if the change of memorial reads the grave.
    onGrave->localPosition = {-0.1f, 0.02f, 0};
    builder.ChangeMemorial(1);
    EXPECT_THAT(Plane(*PinOf(builder, "lettora-1")).LocalPosition(), IsAt(-0.1f, 0.02f, 0));
    for (const auto& memorial : lists.memorials[kSingleGrave]) EXPECT_FALSE(memorial->FindPlacement("lettora-1"));
    // Exactly one record: the other three pins must not be stored on the grave.
    EXPECT_EQ(Builder::currentGraveDescription->lettoraPlacements.size(), 1u);
}

TEST_F(BuilderLettora, APhotoFrameGetsTheModelOfItsSlotInTheMemorialAddMaterial) {
    Fill("photoframe-0");
    // Frame index 1 is Square and material index 1 is Steel, both chosen before entering. The
    // array index 0 belongs to photoframe-0.
    LettoraCache::actualPhotoframeIndex[0] = 1;
    LettoraCache::memorialAddMaterialType = 1;
    Builder& builder = Enter();
    LettoraPin& pin = *PinOf(builder, "photoframe-0");
    // Reads the children anew on each use, since a rebuild replaces them.
    const auto frames = [&] { return Plane(pin).Children(); };
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(frames()[0]->name, "Square");
    EXPECT_EQ(builder._photoFrame0.Get(), frames()[0]);
    EXPECT_EQ(frames()[0]->Child("Rim")->Get<Renderer>()->SharedMaterial()->name, "Steel");

    builder.RebuildLettoraForCurrentPin(&pin);
    // A rebuild has to remove the old frame before it puts in the new one, or frames would pile up
    // in the same place.
    EXPECT_EQ(frames().size(), 1u);
    builder.ChangeMemorialAddMaterial(0);
    EXPECT_EQ(LettoraCache::memorialAddMaterialType, 0);
    EXPECT_EQ(frames()[0]->Child("Rim")->Get<Renderer>()->SharedMaterial()->name, "Bronze");

    // Another pin's id must leave the frame alone. Only its own removes it and empties the
    // builder's reference.
    builder.DestroyPinObject("lettora-0");
    EXPECT_EQ(frames().size(), 1u);
    builder.DestroyPinObject("photoframe-0");
    EXPECT_TRUE(frames().empty());
    EXPECT_FALSE(builder._photoFrame0);
}

TEST_F(BuilderLettora, AnIndexOutsideTheCatalogIsLoggedAndSkipped) {
    Fill("photoframe-0");
    // The catalog has two frames, so 7 is outside it. The plane gets no frame and the builder goes
    // on.
    LettoraCache::actualPhotoframeIndex[0] = 7;
    Builder& builder = Enter();
    EXPECT_TRUE(Plane(*PinOf(builder, "photoframe-0")).Children().empty());
    EXPECT_TRUE(log.Has("Photo frame 7 of photoframe-0 is not in the catalog"));

    builder.ChangeMemorialAddMaterial(4);
    EXPECT_TRUE(log.Has("Memorial-add material 4 is not in the catalog"));
    // The refused index must not be stored, or the next rebuild would look it up again.
    EXPECT_EQ(LettoraCache::memorialAddMaterialType, 0);

    lettora->AddMaterials.clear();
    LettoraCache::actualPhotoframeIndex[0] = 0;
    // This message is looked for among the informational ones, which the fixture's log does not
    // serve here.
    InfoCapture info;
    builder.RebuildLettoraForCurrentPin(PinOf(builder, "photoframe-0"));
    EXPECT_TRUE(info.Has("No Photo Frame Material to change!!!"));
    // A missing material does not keep the frame away: it is still placed, just not repainted.
    EXPECT_EQ(Plane(*PinOf(builder, "photoframe-0")).Children().size(), 1u);
}

TEST_F(BuilderLettora, AGraveWithoutARecordShowsNothingAndSaysSo) {
    Fill("lettora-0");
    Builder& builder = Enter();
    // With neither record there is no placement to read or create. The plane keeps the 0.3 it was
    // given here instead of jumping to the origin.
    Builder::currentMemorialDescription = nullptr;
    Builder::currentGraveDescription = nullptr;
    builder.isMemorialInScene = false;
    Plane(*PinOf(builder, "lettora-0")).SetLocalPosition({0.3f, 0, 0});
    builder.RebuildLettoraForCurrentPin(PinOf(builder, "lettora-0"));
    EXPECT_TRUE(log.Has("No grave or memorial record holds the placement of lettora-0"));
    EXPECT_THAT(Plane(*PinOf(builder, "lettora-0")).LocalPosition(), IsAt(0.3f, 0, 0));
}

/// A pin awake in the scene, with a plus, a label and, for ornament slots, a context menu of two entries.
class PinOperations : public SceneTest {
protected:
    // The pin is wired while inactive and only then woken, so it finds its button, label and menu.
    // The frame step afterwards lets it start, so the tests begin with a pin that is ready.
    LettoraPin& MakePin(const QString& id, Type type, bool withMenu = true) {
        Object& object = Root().AddChild("Pin_" + id);
        object.SetActive(false);
        auto& pin = object.Add<LettoraPin>();
        pin.pinId = id;
        pin.ContentType = type;
        pin.defaultLocalScale = Vec3(0.5f);
        pin.selectedButtonColor = {0, 1, 0, 1};
        Object& placeholder = object.AddChild("Placeholder");
        pin.uiPlaceholder = placeholder;
        placeholder.Add<Image>();
        pin.plusButton = placeholder.Add<Button>();
        pin.placeholderText = placeholder.Add<Label>();
        if (withMenu) {
            pin.contextMenu = placeholder.AddChild("Menu");
            pin.contextMenu->AddChild("Text").Add<Button>();
            pin.contextMenu->AddChild("Ornament").Add<Button>();
        }
        object.SetActive(true);
        StepFrame();
        return pin;
    }
    // Entries are found by the names of the menu's children, "Text" and "Ornament".
    static void Press(Object* menu, const QString& entry) { menu->Child(entry)->Get<Button>()->click(); }
    // The colour sits on the image beside the button and not in the button itself.
    static Color PlusColour(LettoraPin& pin) { return pin.plusButton->Owner().Get<Image>()->GetColor(); }

    Host host;
};

TEST_F(PinOperations, APlusAsksTheEngravingModeForWhatItsSlotHolds) {
    LettoraPin& text = MakePin("lettora-0", Type::Text);
    LettoraPin& photo = MakePin("photoframe-1", Type::PhotoFrame);
    EXPECT_EQ(text.placeholderText->Text(), "Name");
    EXPECT_EQ(photo.placeholderText->Text(), "Photo");
    // The menu was made active, so waking the pin is what closes it.
    EXPECT_FALSE(text.contextMenu->IsActiveSelf());
    text.plusButton->click();
    photo.plusButton->click();
    EXPECT_EQ(host.calls, QStringList({"text lettora-0", "photo photoframe-1"}));
    EXPECT_EQ(PlusColour(text), Color(0, 1, 0, 1));
    text.ResetPlusButton();
    EXPECT_EQ(PlusColour(text), kWhite);

    LettoraPin& bare = MakePin("ornament-2", Type::Ornament, false);
    // An ornament slot cannot ask the host at once, as it has two answers. With no menu to choose
    // from it logs the fact and the host hears nothing.
    bare.plusButton->click();
    EXPECT_TRUE(log.Has("[LettoraPin] Context menu missing: ornament-2"));
    EXPECT_EQ(host.calls.size(), 2);
}

TEST_F(PinOperations, AnOrnamentSlotChoosesBetweenItsTextAndItsOrnament) {
    LettoraPin& pin = MakePin("ornament-1", Type::Ornament);
    pin.plusButton->click();
    EXPECT_TRUE(pin.IsContextMenuOpen());
    EXPECT_EQ(PlusColour(pin), Color(0, 1, 0, 1));
    // Opening the menu reports the plus to the host but asks for no content yet.
    EXPECT_EQ(host.calls, QStringList({"plus ornament-1"}));

    Press(pin.contextMenu, "Text");
    EXPECT_FALSE(pin.IsContextMenuOpen());
    // The choice changes the slot's identity before the host is asked, so the request already
    // carries the text id: ornament-1 becomes lettora-5 with a scale of 1.
    EXPECT_EQ(pin.pinId, "lettora-5");
    EXPECT_EQ(pin.ContentType, Type::Text);
    EXPECT_THAT(pin.defaultLocalScale, IsAt(1, 1, 1));
    EXPECT_TRUE(LettoraCache::IsOptionalTextActive("ornament-1"));
    EXPECT_EQ(host.calls.back(), "text lettora-5");

    // Deleting the text gives the slot back its ornament and its own scale.
    pin.ResetOptionalTextPinToDefault();
    EXPECT_EQ(pin.pinId, "ornament-1");
    EXPECT_EQ(pin.ContentType, Type::Ornament);
    EXPECT_THAT(pin.defaultLocalScale, IsAt(0.5f, 0.5f, 0.5f));
    // The cache has to follow, or the next rebuild would turn the slot into a text again.
    EXPECT_FALSE(LettoraCache::IsOptionalTextActive("ornament-1"));

    // The plus works as a switch: the second press closes the menu and gives the button its normal
    // colour back.
    pin.plusButton->click();
    pin.plusButton->click();
    EXPECT_FALSE(pin.IsContextMenuOpen());
    EXPECT_EQ(PlusColour(pin), kWhite);
    pin.plusButton->click();
    Press(pin.contextMenu, "Ornament");
    EXPECT_FALSE(pin.IsContextMenuOpen());
    EXPECT_EQ(host.calls.back(), "ornament ornament-1");
    // Choosing the ornament leaves id and kind as they are, since the slot is an ornament by
    // default.
    EXPECT_EQ(pin.pinId, "ornament-1");
}

TEST_F(PinOperations, APinGivenItsFieldsAfterItWokeTakesThemBeforeItsFirstFrame) {
    Object& object = Root().AddChild("Late");
    // The object is already active, so the pin wakes before any field is set and cannot have
    // remembered its id and scale at that moment.
    auto& pin = object.Add<LettoraPin>();
    pin.pinId = "ornament-2";
    pin.defaultLocalScale = Vec3(0.5f);
    Object& plane = object.AddChild("Plane");
    plane.Add<BoxCollider>();
    pin.universalPlanePrefab = plane;
    // The collider is found even before the first frame, so it has to be looked up when asked for.
    EXPECT_EQ(pin.UniversalPlaneCollider(), plane.Get<BoxCollider>());
    StepFrame();
    EXPECT_EQ(pin.OriginalPinId(), "ornament-2");
    pin.SelectTextFromContextMenu();
    // After the frame step the late id counts as the original one: ornament-2 maps to lettora-6
    // and comes back with its scale of 0.5.
    EXPECT_EQ(pin.pinId, "lettora-6");
    pin.ResetOptionalTextPinToDefault();
    EXPECT_EQ(pin.pinId, "ornament-2");
    EXPECT_THAT(pin.defaultLocalScale, IsAt(0.5f, 0.5f, 0.5f));
}

TEST_F(PinOperations, APinOfAnotherKindKeepsItsIdAndAPinWithoutTheModeDoesNothing) {
    LettoraPin& pin = MakePin("lettora-2", Type::Text);
    // Only ornament slots have a text counterpart. On any other pin the menu operations log and
    // change nothing, and a reset keeps the id as well.
    pin.SelectTextFromContextMenu();
    EXPECT_TRUE(log.Has("[LettoraPin] Text mapping not supported: lettora-2"));
    pin.SelectOrnamentFromContextMenu();
    EXPECT_TRUE(log.Has("[LettoraPin] Ornament mapping not supported: lettora-2"));
    pin.ResetOptionalTextPinToDefault();
    EXPECT_EQ(pin.pinId, "lettora-2");
    EXPECT_TRUE(host.calls.isEmpty());

    LettoraPin& ornament = MakePin("ornament-0", Type::Ornament);
    // The host object lives on and still records, so the empty list at the end proves that a press
    // does not reach it once it is no longer current.
    LettoraPinHost::Current = nullptr;
    pin.plusButton->click();
    ornament.plusButton->click();
    EXPECT_FALSE(ornament.IsContextMenuOpen());
    pin.EnablePinPlaceholder(false);
    EXPECT_FALSE(pin.uiPlaceholder->IsActiveSelf());
    EXPECT_TRUE(host.calls.isEmpty());
}

/// What every pin of a model template needs to show its content and to be worked with.
void CheckPin(LettoraPin& pin, int family, const MaterialPtr& material, const std::string& where) {
    // A failed ASSERT leaves just this function, so the caller goes on to the next pin. The text
    // passed as where names the model and pin in each message.
    Object* plane = pin.universalPlanePrefab;
    ASSERT_TRUE(plane) << where;
    EXPECT_EQ(plane->layer, Layers::kLettora) << where;
    // The builder shows planes only for pins with maps, so a plane saved as active would be
    // visible with nothing on it.
    EXPECT_FALSE(plane->IsActiveSelf()) << where;
    const Renderer* renderer = plane->Get<Renderer>();
    ASSERT_TRUE(renderer && renderer->mesh) << where;
    // A plane of scale 1 carries the 300 mm canvas.
    EXPECT_NEAR(renderer->mesh->LocalBounds().Size().x, 0.3f, 1e-4f) << where;
    EXPECT_TRUE(plane->Get<BoxCollider>()) << where;
    EXPECT_TRUE(pin.surfaceProjector && pin.outline) << where;
    EXPECT_EQ(pin.baseLettoraMaterial, material) << where;
    ASSERT_TRUE(pin.movementBounds) << where;
    EXPECT_GT(pin.movementBounds->size.x, 0.05f) << where;
    ASSERT_TRUE(pin.uiPlaceholder) << where;
    EXPECT_TRUE(pin.uiPlaceholder->Get<Image>() && pin.plusButton && pin.placeholderText) << where;
    // Family 1 is an ornament slot, the one kind that offers a choice. Its menu needs these two
    // child names.
    if (family == 1) {
        ASSERT_TRUE(pin.contextMenu) << where;
        EXPECT_TRUE(pin.contextMenu->Child("Text") && pin.contextMenu->Child("Ornament")) << where;
    }
}

/// A component that gives the inscription grid its area.
bool HasGridOverride(Object& root) {
    // Recognises the component by a described field called "spaceCollider" and not by its type.
    // The field list is fresh for each component, so names from one cannot count for the next.
    for (Component* component : root.GetAllInChildren<Component>(Search::IncludeInactive)) {
        Fields fields;
        component->Describe(fields);
        if (std::ranges::any_of(fields.list,
                                [](const Fields::Field& field) { return field.name == "spaceCollider"sv; }))
            return true;
    }
    return false;
}

using SamplePins = SceneTest;

TEST_F(SamplePins, EveryModelsPinsHavePlanesBoundsAndIdsOfTheirOwnAndTheSamplesUseEverySlot) {
    const CompanyContent content = LoadSampleCompany();
    CompanyScriptableObject& company = content.selectedCompany->CurrentCompany();
    const auto& lettora = content.selectedCompany->CurrentLettoraDescription();
    ASSERT_TRUE(lettora && lettora->lettoraMaterial);
    const QStringList slots =
        LettoraIds::AllSupportedTextSlots + LettoraIds::AllOrnamentSlots + LettoraIds::AllPhotoframeSlots;
    std::set<QString> used;
    bool locked = false, keptOnGrave = false, variant = false, gridOverride = false;

    // Checks one model and returns its ids. A missing model or root gives an empty set, and each
    // id found is added to those used by any sample.
    const auto check = [&](const TemplatePtr& model) {
        std::set<QString> ids;
        Object* root = model ? model->Root() : nullptr;
        if (!root) return ids;
        gridOverride = gridOverride || HasGridOverride(*root);
        for (LettoraPin* pin : root->GetAllInChildren<LettoraPin>(Search::IncludeInactive)) {
            const std::string where = (root->name + " " + pin->pinId).toStdString();
            EXPECT_TRUE(slots.contains(pin->pinId)) << where;
            // The insertion reports false for an id that is already in the set, so two pins of one
            // model cannot share a slot.
            EXPECT_TRUE(ids.insert(pin->pinId).second) << where;
            // The numbers match the content type's values, so a pin's id and its kind have to
            // agree: 1 for an ornament slot, 2 for a photo frame and 0 for any other.
            const int family = LettoraIds::OrnamentSlot(pin->pinId) >= 0     ? 1
                               : LettoraIds::PhotoframeSlot(pin->pinId) >= 0 ? 2
                                                                             : 0;
            EXPECT_EQ(int(pin->ContentType), family) << where;
            CheckPin(*pin, family, lettora->lettoraMaterial, where);
            // One pin with the property anywhere in the samples is enough. The flags are gathered
            // here and required at the end.
            locked = locked || pin->manipulationIsLocked;
            keptOnGrave = keptOnGrave || pin->forceUseGraveToSavePosition;
            variant = variant || pin->useVariantPlacementData;
        }
        used.insert(ids.begin(), ids.end());
        return ids;
    };

    for (int kind : {kSingleGrave, kDoubleGrave, kUrnGrave}) {
        // Collected anew for each kind of grave, over both lists and both variants, because any of
        // these memorials may stand on a grave of that kind.
        std::set<QString> onMemorials;
        for (bool alternative : {false, true}) {
            for (const auto& memorial : company.MemorialsFor(kind, alternative)) {
                for (const TemplatePtr& model : {memorial->Memorial, memorial->memorialVariant}) {
                    if (!model) continue;
                    const auto ids = check(model);
                    EXPECT_FALSE(ids.empty()) << memorial->Label.toStdString();
                    onMemorials.insert(ids.begin(), ids.end());
                }
            }
        }
        // A grave's own pins must not meet the pins of a memorial that stands on it.
        for (const auto& grave : company.Graves(kind)) {
            // Checked before the skip below, so the pins of a grave without a place for a memorial
            // still count as used.
            const auto ids = check(grave->Grave);
            if (!grave->Grave->Root()->FindByTag(Tags::kPinMemorial, Search::IncludeInactive)) continue;
            for (const QString& id : ids)
                EXPECT_FALSE(onMemorials.contains(id)) << (grave->Label + " " + id).toStdString();
        }
    }
    // Equality works in both directions: no sample uses an unknown slot, and no slot is left
    // without a sample.
    EXPECT_EQ(used, std::set<QString>(slots.begin(), slots.end()));
    EXPECT_TRUE(locked);
    EXPECT_TRUE(keptOnGrave);
    EXPECT_TRUE(variant);
    EXPECT_TRUE(gridOverride);
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
}

TEST_F(SamplePins, ThePhotoFramesOfTheCatalogHaveModelsAndBetweenThemEveryKindOfSizing) {
    const auto lettora = LoadSampleCompany().selectedCompany->CurrentLettoraDescription();
    ASSERT_GE(lettora->PhotoFrames.size(), 4u);
    EXPECT_GE(lettora->LettoraOrnaments.size(), 8u);
    int locked = 0, snapping = 0, coloured = 0;
    for (const auto& frame : lettora->PhotoFrames) {
        ASSERT_TRUE(frame.photoFrame && frame.photoFrame->Root()) << frame.Label.toStdString();
        const auto* rim = frame.photoFrame->Root()->GetInChildren<Renderer>(Search::IncludeInactive);
        ASSERT_TRUE(rim && rim->mesh) << frame.Label.toStdString();
        // A frame on a plane of scale 1 is as large as the catalog says.
        const Vec3 size = rim->mesh->LocalBounds().Size();
        // The model is 0.3 units wide for 300 mm, so a unit is a metre and times 100 gives the
        // catalog's centimetres. A rim 0.1 units wide has to be listed as 10.
        EXPECT_NEAR(size.x * 100, frame.actualRealWidth, 0.05f) << frame.Label.toStdString();
        EXPECT_NEAR(size.y * 100, frame.actualRealHeight, 0.05f) << frame.Label.toStdString();
        if (frame.useSnapScaling) EXPECT_FALSE(frame.sizeSteps.empty()) << frame.Label.toStdString();
        // Each flag adds 0 or 1, so the counts at the end show that every way of sizing and
        // painting occurs at least once.
        locked += frame.scaleLock, snapping += frame.useSnapScaling, coloured += frame.useNunaryColor;
        const bool paintable = frame.photoFrame->Root()->Find(
            Search::IncludeInactive, [](Object& part) { return part.layer == Layers::kNonary; });
        // Must agree in both directions: a frame listed as coloured needs a part on the paintable
        // layer, and one that is not must have none.
        EXPECT_EQ(paintable, frame.useNunaryColor) << frame.Label.toStdString();
    }
    EXPECT_GT(locked, 0);
    EXPECT_GT(snapping, 0);
    EXPECT_GT(coloured, 0);
}

}  // namespace
}  // namespace velmora
