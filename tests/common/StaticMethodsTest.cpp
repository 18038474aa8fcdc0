/*
 * Checks the static helpers that search a hierarchy by tag, colour buttons and convert canvas
 * pixels to millimetres. The three searches run depth first and differ in two points: whether
 * switched-off objects count and whether the starting object itself can be the result. The colour
 * helpers change a button's existing colours or its image, and take a null button without failing.
 */
#include "common/StaticMethods.h"
#include "platform/ui/Graphics.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// Pin
///   Hidden (Pin, switched off)
///     UnderHidden (Pin)
///   Plain
///     Deep (Pin)
///   Last (Pin)
class HierarchySearch : public SceneTest {
protected:
    HierarchySearch() {
        pin.tag = "Pin";
        for (Object* tagged : {&hidden, &underHidden, &deep, &last}) tagged->tag = "Pin";
        // Only Hidden is switched off. UnderHidden keeps its own flag on, so a search for active
        // objects has to leave out the whole branch and not just test each object's flag.
        hidden.SetActive(false);
    }

    Object& pin = Root().AddChild("Pin");
    Object& hidden = pin.AddChild("Hidden");
    Object& underHidden = hidden.AddChild("UnderHidden");
    Object& plain = pin.AddChild("Plain");
    Object& deep = plain.AddChild("Deep");
    Object& last = pin.AddChild("Last");
};

TEST_F(HierarchySearch, TheFirstActiveOneSkipsWhatIsSwitchedOffAndGoesDeepBeforeTheNextSibling) {
    // The search passes over Hidden with everything below it, finds no tag on Plain, and reaches
    // Deep before Last.
    EXPECT_EQ(StaticMethods::FindFirstChildByTag(pin, "Pin"), &deep);
    EXPECT_EQ(StaticMethods::FindFirstChildByTag(hidden, "Pin"), nullptr) << "below a switched-off object";
    EXPECT_EQ(StaticMethods::FindFirstChildByTag(deep, "Pin"), nullptr) << "the parent itself";
    EXPECT_EQ(StaticMethods::FindFirstChildByTag(pin, "pin"), nullptr) << "tags match exactly";
}

TEST_F(HierarchySearch, TheFirstOfAnyKindStartsWithTheParent) {
    EXPECT_EQ(StaticMethods::FindFirstInactiveChildByTag(pin, "Pin"), &pin);
    pin.tag.clear();
    EXPECT_EQ(StaticMethods::FindFirstInactiveChildByTag(pin, "Pin"), &hidden);
    EXPECT_EQ(StaticMethods::FindFirstInactiveChildByTag(plain, "Other"), nullptr);
}

TEST_F(HierarchySearch, AllOfThemComeInHierarchyOrderWithoutTheParent) {
    EXPECT_THAT(StaticMethods::FindAllChildrenByTag(pin, "Pin"),
                testing::ElementsAre(&hidden, &underHidden, &deep, &last));
    EXPECT_THAT(StaticMethods::FindAllChildrenByTag(deep, "Pin"), testing::IsEmpty());
}

TEST_F(SceneTest, AButtonTakesNewColoursAndKeepsItsDisabledLook) {
    ColorBlock before;
    // Values that the helpers have no parameter for. A helper that built a new block instead of
    // changing the button's own would lose them and fail the comparison.
    before.disabledColor = {1, 0, 0, 0.4f};
    before.colorMultiplier = 2;
    before.fadeDuration = 0.3f;
    auto& button = Root().AddChild("Button").Add<Button>();
    button.SetColors(before);

    const Color green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    StaticMethods::SetButtonColor(&button, green, blue);
    ColorBlock expected = before;
    expected.normalColor = expected.selectedColor = green;
    expected.highlightedColor = expected.pressedColor = blue;
    EXPECT_EQ(button.Colors(), expected);

    StaticMethods::ResetButtonColor(&button, green);
    // Resetting turns the normal pair white and gives the passed colour to the highlighted pair,
    // so green changes sides compared with the call before.
    expected.normalColor = expected.selectedColor = kWhite;
    expected.highlightedColor = expected.pressedColor = green;
    EXPECT_EQ(button.Colors(), expected);

    StaticMethods::SetButtonColor(nullptr, green, blue);
    StaticMethods::ResetButtonColor(nullptr, green);
}

TEST_F(SceneTest, AButtonsImageTakesTheSpriteColour) {
    Object& object = Root().AddChild("Button");
    auto& image = object.Add<Image>();
    auto& button = object.Add<Button>();
    StaticMethods::SetButtonSpriteColor(&button, {0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(image.GetColor(), (Color{0.2f, 0.4f, 0.6f, 1}));

    // Neither a button without an image nor a null one has anything to colour; the calls only have
    // to return.
    StaticMethods::SetButtonSpriteColor(&Root().AddChild("Bare").Add<Button>(), kGray);
    StaticMethods::SetButtonSpriteColor(nullptr, kGray);
}

TEST(LettoraMmFactor, ACanvasPixelIsAboutASeventhOfAMillimetreAtPlaneScaleOne) {
    // The factor grows in proportion to the scale: twice 0.146484375 is 0.29296875, and a scale of
    // zero gives zero.
    for (auto [scale, millimetres] : {std::pair{1.0f, 0.146484375f}, {2.0f, 0.29296875f}, {0.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(StaticMethods::GetLettoraMmFactor(scale), millimetres) << scale;
    }
}

}  // namespace
}  // namespace velmora
