/*
 * Checks where the builder puts adds, when it shows them and when it counts them as real. Special
 * records, templates and static state are set before Enter, because the builder that Enter returns
 * has already built its grave from them. Passing false as Enter's second argument carries static
 * choices such as addTypes into the scene, where a fresh entry would reset them. After that, AddAt
 * gives the placed object and realAdd tells whether the slot counts as filled.
 */
#include "builder/TinyCompany.h"
#include "common/StaticMethods.h"

namespace velmora {
namespace {

using Adds = TinyCompanyTest;

// Looks up the slot's pin by tag below the builder's parent and returns its last child, or null
// when the pin is missing or empty. The child's active state is not looked at, so an add hidden by
// the toggle is still returned and can be tested with IsActiveSelf.
Object* AddAt(Builder& builder, AddSlot slot) {
    Object* pin = builder._parent->FindByTag(Tags::kAddPin[slot]);
    return pin && pin->ChildCount() > 0 ? pin->Children().back() : nullptr;
}

TEST_F(Adds, TheNoneEntryIsPlacedButCountsAsNoAdd) {
    Builder& builder = Enter();
    int updates = 0;
    builder.addsUpdateEvent.Subscribe(builder, [&] { ++updates; });
    // A marker that neither placement produces: it has to survive the none entry, while the real
    // add at index 2 overwrites it with 0, -0.03, 0.
    StaticMethods::tempAddLeftPosition = {9, 9, 9};

    // The none entry has a model of its own, so the pin is not empty afterwards. Only realAdd, the
    // event and the stored position tell it from a real add.
    builder.ChangeLeftAdd(Builder::kNoAdd);
    ASSERT_TRUE(AddAt(builder, AddSlot::Left));
    EXPECT_EQ(AddAt(builder, AddSlot::Left)->name, "Add1");
    EXPECT_FALSE(builder.realAdd[AddSlot::Left]);
    EXPECT_EQ(updates, 0);
    EXPECT_THAT(StaticMethods::tempAddLeftPosition, IsAt(9, 9, 9));

    builder.ChangeLeftAdd(2);
    EXPECT_TRUE(builder.realAdd[AddSlot::Left]);
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(StaticMethods::tempAddLeftPosition, IsAt(0, -0.03f, 0));
}

TEST_F(Adds, SideAddsStandBesideTheMemorialByItsOffsets) {
    auto& memorial = *lists.memorials[kSingleGrave][0];
    memorial.addOffsetX = 0.05f;
    memorial.addOffsetZ = 0.1f;
    // The bare pin is at x 0.4 and z -0.6, as the last check shows. The x offset pushes outwards
    // on both sides, 0.4 + 0.05 = 0.45, unless the grave opts out. The z offset is subtracted,
    // -0.6 - 0.1 = -0.7, and applies either way.
    for (auto [noOffsetX, x] : {std::pair{false, 0.45f}, {true, 0.4f}}) {
        lists.graves[kSingleGrave][0]->noOffestX = noOffsetX;
        Builder& builder = Enter();
        EXPECT_THAT(AddAt(builder, AddSlot::Left)->Position(), IsAt(-x, 0.1f, -0.7f)) << noOffsetX;
        EXPECT_THAT(AddAt(builder, AddSlot::Right)->Position(), IsAt(x, 0.1f, -0.7f)) << noOffsetX;
    }
    lists.memorials[kSingleGrave] = {};
    Builder& bare = Enter();
    EXPECT_THAT(AddAt(bare, AddSlot::Left)->Position(), IsAt(-0.4f, 0.1f, -0.6f));
}

TEST_F(Adds, AnAddThatWouldHangOverTheEdgeStaysPutOrGoesToTheOverridePin) {
    // The offset asks for x = -0.4 - 0.08 = -0.48, where the footprint is only partly supported.
    // The add then keeps the pin's height of 0.13 instead of being snapped down to 0.1.
    lists.memorials[kSingleGrave][0]->addOffsetX = 0.08f;
    EXPECT_THAT(AddAt(Enter(), AddSlot::Left)->Position(), IsAt(-0.48f, 0.13f, -0.6f));
    EXPECT_TRUE(log.Has("snapped by origin, but footprint is not fully supported by the same collider."));

    TinyGrave grave;
    Object& override = grave.root->AddChild("Override");
    override.tag = Tags::kAddPinOverride[AddSlot::Left];
    // The same offset of 0.08 is still set, yet the add lands at exactly the x and z of this pin.
    // Only its height changes, from 0.13 to the surface at 0.1.
    override.SetLocalPosition({-0.3f, 0.13f, -0.5f});
    lists.graves[kSingleGrave][0]->Grave = grave.Done();
    InfoCapture info;
    EXPECT_THAT(AddAt(Enter(), AddSlot::Left)->Position(), IsAt(-0.3f, 0.1f, -0.5f));
    EXPECT_TRUE(info.Has("Use pin override for left add"));
}

TEST_F(Adds, WithOverridePinsTheMemorialsPinComesFirst) {
    TinyGrave grave;
    Object& onGrave = grave.root->AddChild("Override");
    onGrave.tag = Tags::kAddPinOverride[AddSlot::Right];
    onGrave.SetLocalPosition({0.3f, 0.13f, -0.5f});
    lists.graves[kSingleGrave][0]->Grave = grave.Done();
    // With this flag the override pins are used without any overhang. The memorial has no such pin
    // yet, so the one on the grave decides.
    lists.memorials[kSingleGrave][0]->pinsOverride = true;
    EXPECT_THAT(AddAt(Enter(), AddSlot::Right)->Position(), IsAt(0.3f, 0.1f, -0.5f));

    auto memorial = std::make_unique<Object>("WithPin");
    Stone(*memorial, "Stone", MaterialLayer::Tertiary, {-0.2f, 0, -0.05f}, {0.2f, 0.5f, 0.05f});
    Object& onMemorial = memorial->AddChild("Override");
    onMemorial.tag = Tags::kAddPinOverride[AddSlot::Right];
    // Local to the memorial, which stands at z = -0.8, so the add is expected at -0.8 + 0.1 =
    // -0.7. The grave's override pin is still present and has to lose.
    onMemorial.SetLocalPosition({0.25f, 0, 0.1f});
    lists.memorials[kSingleGrave][0]->Memorial = Template(std::move(memorial));
    EXPECT_THAT(AddAt(Enter(), AddSlot::Right)->Position(), IsAt(0.25f, 0.1f, -0.7f));
}

TEST_F(Adds, AnEmptyCentreListKeepsItsIndex) {
    lists.adds[AddSlot::Center] = {};
    Builder& builder = Enter();
    builder.ChangeCenterAdd(2);
    EXPECT_EQ(Builder::AddCenterType, 0);
}

TEST_F(Adds, TheToggleComesBackOnFromTheLastSceneOnce) {
    for (auto [enabled, state, on] : {std::tuple{true, Builder::kAddsOnWithoutAdd, true},
                                      {true, Builder::kAddsOff, false},
                                      {false, Builder::kAddsOnWithAdd, true}}) {
        // Runs again for each entry, so the company's switch and the remembered state can be
        // varied independently. With adds disabled the toggle's object is hidden, but its value
        // still comes out on.
        configure = [enabled](CompanyScriptableObject& company) { company.addsEnable = enabled; };
        Builder::lastAddsState = state;
        Enter(kSingleGrave, false);
        EXPECT_EQ(scene.adds->addsToggle->IsOn(), on) << enabled << state;
        EXPECT_EQ(scene.adds->addsToggle->Owner().IsActiveSelf(), enabled);
        // The remembered state is used up by entering: it reads kAddsOff afterwards even when the
        // toggle came on, so a later entry does not see it again.
        EXPECT_EQ(Builder::lastAddsState, Builder::kAddsOff) << enabled << state;
    }
}

TEST_F(Adds, TheToggleShowsAndHidesTheSideAdds) {
    auto add = std::make_unique<Object>("Lantern");
    add->Add<BoxCollider>().size = {0.1f, 0.2f, 0.1f};
    add->tag = Tags::kSideAdd;
    lists.adds[AddSlot::Left][2]->Add = Template(std::move(add));
    // Index 2 is the entry that was just given the Lantern template. Entering with false is
    // needed, as a fresh design would set the indices back to 0.
    Builder::addTypes = {2, 2, 2};
    Builder& builder = Enter(kSingleGrave, false);
    for (bool on : {true, false}) {
        scene.adds->addsToggle->SetOn(on);
        EXPECT_EQ(AddAt(builder, AddSlot::Left)->IsActiveSelf(), on);
        EXPECT_EQ(builder.realAdd[AddSlot::Left], on);
    }
}

// What the toggle says is what the grave shows: on entering, after picking another add, and after a rebuild.
TEST_F(Adds, AnAddIsShownExactlyWhileTheToggleIsOn) {
    auto add = std::make_unique<Object>("Lantern");
    add->Add<BoxCollider>().size = {0.1f, 0.2f, 0.1f};
    add->tag = Tags::kSideAdd;
    lists.adds[AddSlot::Left][2]->Add = Template(std::move(add));
    struct Case {
        Builder::AddsState state;
        bool on;
    };
    for (const Case& entered : {Case{Builder::kAddsOff, false}, Case{Builder::kAddsOnWithAdd, true}}) {
        const Builder::AddsState state = entered.state;
        const bool on = entered.on;
        Builder::addTypes = {2, 2, 2};
        Builder::lastAddsState = state;
        Builder& builder = Enter(kSingleGrave, false);
        // Compares both views of the add, the object's active flag and the builder's realAdd,
        // since a rebuild or a new pick could update one and forget the other.
        const auto shows = [&](const char* after) {
            EXPECT_EQ(AddAt(builder, AddSlot::Left)->IsActiveSelf(), on) << after << " " << state;
            EXPECT_EQ(builder.realAdd[AddSlot::Left], on) << after << " " << state;
        };
        shows("entering");
        builder.ChangeLeftAdd(2);
        shows("a pick");
        builder.ChangeMemorial(Builder::MemorialType2);
        shows("a memorial change");
        builder.SwitchScene();
        // Entering has already reset the state to kAddsOff, so in the second round kAddsOnWithAdd
        // can only come from SwitchScene.
        EXPECT_EQ(Builder::lastAddsState, on ? Builder::kAddsOnWithAdd : Builder::kAddsOff);
    }
}

}  // namespace
}  // namespace velmora
