/*
 * Drives the engraving mode through its buttons and taps, on places for content that the journey
 * sets up itself or that the sample memorial brings. AddPin builds a whole pin by hand on the
 * shown memorial, and ChooseOrnamentAndColour puts three of them there before it enters the mode,
 * then picks an ornament for one and a colour for another. The other journey writes a name on an
 * empty place through the editor scene and checks the pin, the catalog's block and the drawn
 * texture after the return. Pins are reached through the Builder and LettoraPlacementManager
 * instances, so the 3D screen must be up before either is used.
 */
#include <QImage>

#include "builder/Builder.h"
#include "builder/LettoraPin.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/placement/LettoraPlacementManager.h"
#include "platform/Lists.h"
#include "platform/assets/Material.h"
#include "platform/assets/Texture.h"
#include "platform/render/Renderer.h"
#include "support/Composer.h"
#include "support/Engraving.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using Type = LettoraPin::PinContentType;

/// A pin's plane spans the 300 mm canvas at scale 1.
MeshPtr Quad() {
    MeshData data;
    data.vertices = {{-0.15f, -0.15f, 0}, {0.15f, -0.15f, 0}, {0.15f, 0.15f, 0}, {-0.15f, 0.15f, 0}};
    data.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Both triangles share the diagonal from corner 0 to corner 2 and run counterclockwise seen
    // from +z, the side that points away from the stone.
    data.triangles = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Mesh>(std::move(data));
}

CompanyLettoraDescriptionSO& Catalog(Journey& journey) {
    return *journey.GetApp().SelectedCompany()->CurrentLettoraDescription();
}

/// A pin on the memorial's face, at a height and with a width and height in metres; with content, it shows an
/// ornament of the catalog.
LettoraPin& AddPin(Journey& journey, const QString& id, Type type, Vec2 at, Vec2 size, int ornament = -1) {
    Object& memorial = *Builder::Instance->_memorial;
    // The model's own pins go, so that the journey's places are the only ones.
    for (LettoraPin* own : memorial.GetAllInChildren<LettoraPin>(Search::IncludeInactive)) {
        // Pins from earlier calls carry the "Journey " prefix and survive, so AddPin can be called
        // several times in a row. Inactive pins are searched too, or a hidden one of the model
        // would stay behind.
        if (!own->Owner().name.startsWith("Journey")) own->Owner().DestroyImmediate();
    }
    const BoxCollider& box = *FindTaggedBox(memorial, "MemorialSize");
    Object& object = memorial.AddChild("Journey " + id);
    // The object stays inactive while its fields and children are filled in; the last step
    // switches it on as a complete pin.
    object.SetActive(false);
    // The front of the size box is its centre plus half its depth, and 2 mm more keep the plane
    // off the stone: a box centred at z 0 and 0.1 m deep gives z 0.052. With y at 0, a place's
    // height counts from the memorial's origin.
    object.SetLocalPosition({box.center.x, 0, box.center.z + box.size.z / 2 + 0.002f});
    auto& pin = object.Add<LettoraPin>();
    pin.pinId = id;
    pin.ContentType = type;
    pin.baseLettoraMaterial = Catalog(journey).lettoraMaterial;
    pin.defaultLocalPosition = {at.x, at.y, 0};
    // The scale is uniform and follows the width alone: 0.1 m over the 0.3 m quad gives about
    // 0.33. The height enters through the collider instead.
    pin.defaultLocalScale = Vec3(size.x / 0.3f);

    Object& plane = object.AddChild("Plane");
    plane.layer = Layers::kLettora;
    plane.SetLocalPosition(pin.defaultLocalPosition);
    plane.SetLocalScale(pin.defaultLocalScale);
    auto& renderer = plane.Add<Renderer>();
    renderer.mesh = Quad();
    // The size is in the plane's own units, before its scale. A place of 0.08 by 0.11 m gets a box
    // 0.4125 high, which the scale of 0.08 / 0.3 brings back to 0.11 m.
    plane.Add<BoxCollider>().size = {0.3f, 0.3f * size.y / size.x, 0.001f};
    pin.universalPlanePrefab = plane;
    plane.SetActive(false);

    Object& placeholder = object.AddChild("Placeholder");
    placeholder.SetLocalPosition(pin.defaultLocalPosition);
    placeholder.Add<Image>();
    pin.plusButton = placeholder.Add<Button>();
    pin.placeholderText = placeholder.Add<Label>();
    placeholder.SetActive(false);
    pin.uiPlaceholder = placeholder;
    // Only an ornament's place gets the menu that asks for text or an ornament; the places of
    // other types have just the plus.
    if (type == Type::Ornament) {
        Object& menu = placeholder.AddChild("Menu");
        for (const char* entry : {"Text", "Ornament"}) {
            menu.AddChild(entry).Add<Button>();
            menu.Child(entry)->Add<Label>();
        }
        pin.contextMenu = menu;
    }

    if (const auto* entry = EntryAt(Catalog(journey).LettoraOrnaments, ornament)) {
        LettoraBlock& block = Catalog(journey).SetActiveBlock(id);
        block.FinalAlbedo = entry->albedoTexture;
        block.FinalNormal = entry->normalTexture;
        block.totalFieldsWidth = 2048;
        // The height follows the place's proportions, so the picture is not stretched: a square
        // place gets 2048 by 2048.
        block.totalFieldsHeight = 2048 * size.y / size.x;
        // Where the engraving mode would have put it.
        auto& placement = Builder::currentMemorialDescription->GetOrCreateLettoraPlacement(id, false, 1, nullptr);
        placement.localPosition = pin.defaultLocalPosition;
        placement.localScale = pin.defaultLocalScale;
        // The rebuild comes last, once the block has its textures and the placement its position
        // and scale.
        Builder::Instance->RebuildLettoraForCurrentPin(&pin);
    }
    object.SetActive(true);
    return pin;
}

void ChooseOrnamentAndColour(QSize size) {
    Journey journey("engraving", size);
    journey.Wait(2);
    // Beside the memorial's cross.
    AddPin(journey, "ornament-0", Type::Ornament, {-0.19f, 0.5f}, {0.1f, 0.1f});
    // The text place carries the first ornament's picture, so that it already shows something to
    // tap and to colour without a trip through the editor.
    AddPin(journey, "lettora-0", Type::Text, {0.19f, 0.5f}, {0.14f, 0.14f}, 0);
    AddPin(journey, "photoframe-0", Type::PhotoFrame, {0.19f, 0.25f}, {0.08f, 0.11f});
    journey.Wait(0.2f);
    EnterEngraving(journey);
    journey.Shot("mode");

    // The menu leaves the empty places shown.
    if (!LettoraPlacementManager::Instance->placeholdersToggle->IsOn()) journey.Tap("plusToggle");
    journey.Wait(0.3f);
    ASSERT_TRUE(journey.Find("pinPlus")) << "the empty places show their plus";
    journey.Shot("empty-places");

    // The ornament's place asks what it is to carry.
    LettoraPin& ornament = *LettoraPlacementManager::Instance->GetPinById("ornament-0");
    journey.Tap(journey.OnScreen(ornament.uiPlaceholder->Position()));
    journey.Wait(0.3f);
    ASSERT_TRUE(journey.Find("pinOrnament")) << "the plus of an ornament's place offers text or an ornament";
    journey.Shot("text-or-ornament");
    journey.Tap("pinOrnament");
    journey.Wait(0.3f);
    ASSERT_TRUE(journey.Find("engravingItem1")) << "the ornaments are listed";
    journey.Shot("ornaments");
    // Items count from 0, so this is the second ornament of the list.
    journey.Tap("engravingItem1");
    journey.Wait(0.5f);
    EXPECT_TRUE(ornament.universalPlanePrefab->IsActiveInHierarchy()) << "the ornament shows on the stone";
    journey.Shot("ornament-chosen");

    LettoraPin& text = *LettoraPlacementManager::Instance->GetPinById("lettora-0");
    // This place has content, so the tap goes to its plane and not to a placeholder, as it did for
    // the empty ornament's place.
    journey.Tap(journey.OnScreen(text.universalPlanePrefab->Position()));
    journey.Wait(0.3f);
    EXPECT_EQ(LettoraPlacementManager::Instance->ActivePin(), &text);
    ASSERT_TRUE(journey.Find("runLettoraButton")) << "a text can be opened in the editor";
    // With the text selected, the same item names stand for the colours; this is the third one.
    journey.Tap("engravingItem2");
    journey.Wait(0.3f);
    journey.Shot("colour-chosen");

    journey.Tap("lettoraExitButton");
    journey.Wait(1.5f);
    EXPECT_FALSE(journey.Find("engravingTools")) << "done leaves the mode";
    EXPECT_TRUE(journey.Find("Lettora")) << "and the inscription button is back";
    journey.Shot("done");
}

/// A name on an empty text place of the sample memorial: the editor opens for that place, and after its confirm the
/// 3D screen comes back in the engraving mode with the place selected and the name on the stone.
TEST(Engraving, WritesANameOnAnEmptyPlaceInTheEditorAndComesBackToItOnTheStone) {
    Journey journey("engraving_editor", kTablet);
    journey.Wait(2);
    EnterEngraving(journey);
    // The menu leaves the empty places shown.
    if (!LettoraPlacementManager::Instance->placeholdersToggle->IsOn()) journey.Tap("plusToggle");
    journey.Wait(0.3f);
    const auto& pins = LettoraPlacementManager::Instance->Pins();
    // The null check comes first, since a reference in the list may be empty. An active
    // placeholder is what marks a place as still free.
    const auto empty = std::ranges::find_if(pins, [](const Ref<LettoraPin>& pin) {
        return pin && pin->ContentType == Type::Text && pin->uiPlaceholder && pin->uiPlaceholder->IsActiveInHierarchy();
    });
    ASSERT_NE(empty, pins.end()) << "the sample memorial has an empty place for a text";
    // The id is copied because the pin belongs to the 3D screen, which is made anew after the
    // editor; only the id can be compared across the change.
    const QString id = (*empty)->pinId;
    journey.Shot("places");
    journey.Tap(journey.OnScreen((*empty)->uiPlaceholder->Position()));
    journey.Wait(1.5f);
    auto& runtime = journey.GetApp().GetRuntime();
    ASSERT_EQ(runtime.ActiveScene().Name(), journey.Company().scene_Lettora) << "the plus of a text opens the editor";
    EXPECT_EQ(Catalog(journey).ActiveBlock()->blockId, id) << "on the block of the place";

    Composer composer(journey);
    composer.DragIn("Name", composer.OnCanvas(0.5, 0.5));
    ASSERT_EQ(composer.Lines().size(), 1u);
    composer.TypeInto(composer.Last().Owner(), QString::fromUtf8("Anna Nováková"));
    composer.Deselect();
    journey.Shot("name");

    journey.Tap("confirmButton");
    journey.Wait(2.5f);
    ASSERT_EQ(runtime.ActiveScene().Name(), journey.Company().scene_3D);
    EXPECT_TRUE(journey.Find("engravingTools")) << "the 3D screen comes back in the engraving mode";
    // The pin is asked for again here, as the one found before the editor belonged to the earlier
    // screen.
    const LettoraPin* back = LettoraPlacementManager::Instance->ActivePin();
    ASSERT_TRUE(back) << "with the edited place selected";
    EXPECT_EQ(back->pinId, id);
    EXPECT_TRUE(back->universalPlanePrefab->IsActiveInHierarchy()) << "and the name on the stone";
    const auto block = Catalog(journey).GetBlock(id);
    ASSERT_TRUE(block && block->FinalAlbedo);
    // Compares the texture pointers, not the pixels: the stone must show the very picture that the
    // block holds after the confirm.
    EXPECT_EQ(back->UniversalPlaneRenderer()->SharedMaterial()->Get<TexturePtr>("_MainTex"), block->FinalAlbedo);
    EXPECT_TRUE(journey.Find("runLettoraButton")) << "a text can be opened again";
    journey.Shot("name-on-stone");
}

TEST(Engraving, ChoosesAnOrnamentForAnEmptyPlaceAndAColourForATextOnATablet) { ChooseOrnamentAndColour(kTablet); }

TEST(Engraving, ChoosesTheSameOnAPhoneHeldSideways) { ChooseOrnamentAndColour(kPhone); }

}  // namespace
}  // namespace velmora
