/*
 * Checks which memorial the builder picks for a grave and where it ends up standing. The choice
 * depends on the grave kind, the record's socket class, the presence of a memorial pin and the
 * remembered index. The height depends on the plinth and the depth on an optional snap to the back
 * stop. Tests edit the records or a grave template and then enter the scene; the result shows in
 * _memorial, in the builder's flags and in Builder's static fields.
 */
#include "builder/TinyCompany.h"
#include "common/StaticMethods.h"

namespace velmora {
namespace {

using Memorial = TinyCompanyTest;

TEST_F(Memorial, ANegativeIndexLeavesTheMemorialAsItIs) {
    Builder& builder = Enter();
    Object* shown = builder._memorial;
    // The model and isMemorialInScene stay as they were, but the index is stored all the same, so
    // MemorialType2 reads -1 while a memorial is still shown.
    builder.ChangeMemorial(-1);
    EXPECT_EQ(builder._memorial.Get(), shown);
    EXPECT_TRUE(builder.isMemorialInScene);
    EXPECT_EQ(Builder::MemorialType2, -1);
}

TEST_F(Memorial, AnUrnGraveShowsNoMemorialUnlessOneIsOfExactlyItsClass) {
    // A memorial that fits every socket is still refused here, since urn graves want an exact
    // match. With the second record added, the search passes over index 0 and settles on 1.
    lists.memorials[kUrnGrave] = {MemorialRecord("Any", TinyMemorial(), kFitsEverySocket)};
    Builder& builder = Enter(kUrnGrave);
    EXPECT_FALSE(builder.isMemorialInScene);
    EXPECT_TRUE(builder.memorialNotAvailableInPicks);
    EXPECT_FALSE(StaticMethods::memorialActiveOnStart);
    EXPECT_TRUE(log.Has("[Builder] No urn memorial found for socket compatibility 0."));

    lists.memorials[kUrnGrave].push_back(MemorialRecord("Exact", TinyMemorial()));
    Enter(kUrnGrave);
    EXPECT_EQ(Builder::MemorialType2, 1);
    EXPECT_EQ(Builder::currentMemorialDescription->Label, "Exact");
}

TEST_F(Memorial, AGraveWithoutAPinNeverHasOne) {
    TinyGrave grave;
    // Removed at once, so that the template made by Done no longer has the pin.
    grave.root->Child(Tags::kPinMemorial)->DestroyImmediate();
    lists.graves[kSingleGrave][0]->Grave = grave.Done();
    Builder& builder = Enter();
    builder.ChangeMemorial(0);
    EXPECT_FALSE(builder.isMemorialInScene);
    // Stays false, unlike for the urn grave without a match: the list does have memorials, and it
    // is the grave that offers no place for one.
    EXPECT_FALSE(builder.memorialNotAvailableInPicks);
}

TEST_F(Memorial, ARebuiltUrnGraveShowsTheRememberedMemorialOnce) {
    for (bool alternative : {false, true}) {
        // The alternative urn memorials have their own list at index 3 and their own remembered
        // index, so both are switched together with hasAlternative.
        auto& list = lists.memorials[alternative ? 3 : kUrnGrave];
        list = {MemorialRecord("A", TinyMemorial()), MemorialRecord("B", TinyMemorial()),
                MemorialRecord("C", TinyMemorial())};
        Builder& builder = Enter(kUrnGrave);
        Builder::hasAlternative = alternative;
        (alternative ? Builder::lastType2IndexAlternative : Builder::lastType2Index) = 2;
        // Differs from the remembered 2 on purpose: label C after the rebuild proves that the
        // remembered index won over the current one.
        Builder::MemorialType2 = 0;
        builder.ChangeGrave(0);
        EXPECT_EQ(Builder::currentMemorialDescription->Label, "C") << alternative;
        // The remembered index applies only to the rebuild. A pick after it is obeyed, and it
        // becomes the new remembered index.
        builder.ChangeMemorial(1);
        EXPECT_EQ(Builder::currentMemorialDescription->Label, "B") << alternative;
        EXPECT_EQ(alternative ? Builder::lastType2IndexAlternative : Builder::lastType2Index, 1);
    }
}

TEST_F(Memorial, TheVariantModelIsShownOnlyOnGravesThatAskForIt) {
    lists.memorials[kSingleGrave][0]->memorialVariant = TinyMemorial("Variant");
    for (bool asks : {false, true}) {
        lists.graves[kSingleGrave][0]->useMemorialVariant = asks;
        EXPECT_EQ(Enter()._memorial->name, asks ? "Variant" : "Memorial");
    }
}

TEST_F(Memorial, WithThePlinthSwitchedOffTheMemorialStandsLowerByItsHeight) {
    Builder& builder = Enter();
    // The plinth is 0.1 high, so the memorial drops from 0.2 to 0.1 without it. Going off and then
    // on shows that the height is set anew and does not add up.
    for (auto [on, height] : {std::pair{false, 0.1f}, {true, 0.2f}}) {
        scene.plinthToggle->SetOn(on);
        builder.UpdateBottomActive();
        EXPECT_NEAR(builder._memorial->Position().y, height, 1e-5f) << on;
        EXPECT_EQ(builder.bottomActive, on);
        EXPECT_EQ(builder.RealBottomInScene(), on);
    }
}

TEST_F(Memorial, TheMemorialIsMovedBackUntilItTouchesTheBackStop) {
    lists.memorials[kSingleGrave][0]->snapToBack = true;
    Builder& builder = Enter();
    // 0.1 deep on a pin at z = -0.8, so its back face moves from -0.85 to the stop's front at -0.9.
    EXPECT_THAT(builder._memorial->Position(), IsAt(0, 0.2f, -0.85f));

    TinyGrave grave;
    // Without a stop behind it the memorial stays on its pin at z = -0.8, and the failed search is
    // only logged.
    grave.root->Child("BackStop")->DestroyImmediate();
    lists.graves[kSingleGrave][0]->Grave = grave.Done();
    EXPECT_THAT(Enter()._memorial->Position(), IsAt(0, 0.2f, -0.8f));
    EXPECT_TRUE(log.Has("❌ No Back Snap Surface found behind the object."));
}

TEST_F(Memorial, AMemorialWithoutASizeColliderStandsWithoutHintOrSnap) {
    auto bare = std::make_unique<Object>("Bare");
    Stone(*bare, "Stone", MaterialLayer::Tertiary, {-0.2f, 0, -0.05f}, {0.2f, 0.5f, 0.05f});
    lists.memorials[kSingleGrave][0]->Memorial = Template(std::move(bare));
    // Snapping is requested, but there is no collider to measure the depth with, so the memorial
    // stays at z = -0.8 instead of moving to -0.85.
    lists.memorials[kSingleGrave][0]->snapToBack = true;
    Builder& builder = Enter();
    EXPECT_TRUE(builder.isMemorialInScene);
    EXPECT_FALSE(builder.sizeColliderMemorial);
    EXPECT_THAT(builder._memorial->Position(), IsAt(0, 0.2f, -0.8f));
}

}  // namespace
}  // namespace velmora
