/*
 * Checks the camera's framing arithmetic against values worked out by hand, without a scene, and
 * the search for an object by name on a small tree of objects.
 */
#include <gtest/gtest.h>

#include "capture/CaptureFraming.h"
#include "common/StaticMethods.h"
#include "platform/scene/Object.h"
#include "support/Support.h"

namespace velmora {
namespace {

TEST(CaptureFraming, FilmsSmallDesignsFromFurtherOffAndAimsLowerAtLargeOnes) {
    const CaptureFramingSettings defaults;
    // The first four rows lie at or past the limits 0.75 and 3.28, beyond which the results stay
    // constant.
    for (auto [diagonal, multiplier, drop] : {std::tuple{0.5f, 2.f, 0.f},
                                              {0.75f, 2.f, 0.f},
                                              {3.28f, 1.f, 0.6f},
                                              {5.f, 1.f, 0.6f},
                                              // Halfway: the multiplier halfway, the drop a quarter of its range.
                                              {2.015f, 1.5f, 0.15f}}) {
        const CaptureFraming fit = AdaptiveFraming(diagonal, defaults);
        EXPECT_NEAR(fit.multiplier, multiplier, 1e-4f) << diagonal;
        EXPECT_NEAR(fit.offsetY, drop, 1e-4f) << diagonal;
    }
    // Equal limits leave no range to interpolate over; the largest multiplier and the smallest
    // drop are expected then.
    const CaptureFramingSettings flat{.minSize = 2, .maxSize = 2};
    const CaptureFraming fit = AdaptiveFraming(2, flat);
    EXPECT_EQ(fit.multiplier, flat.maxMultiplier);
    EXPECT_EQ(fit.offsetY, flat.minOffsetY);
}

TEST(CaptureFraming, StandsWhereTheDiagonalFillsTheViewsHeight) {
    // tan(45° / 2) = 0.4142: a diagonal of 1 m fills the view at 1.207 m.
    EXPECT_NEAR(FramingDistance(1, 45, 1), 1.2071f, 1e-3f);
    EXPECT_NEAR(FramingDistance(1, 45, 2), 2.4142f, 1e-3f);
}

TEST(CaptureFraming, RaisesTheSecondCameraOnlyForAMarkerThatLooksSteeplyDown) {
    // The limits 50 and 100 are themselves outside, and angles count modulo a full turn: -300 +
    // 360 and 420 - 360 are both 60.
    for (auto [angle, raised] : {std::pair{60.f, true},
                                 {50.f, false},
                                 {100.f, false},
                                 {99.f, true},
                                 {-300.f, true},
                                 {0.f, false},
                                 {420.f, true}}) {
        EXPECT_EQ(RaisesSecondCamera(angle), raised) << angle;
    }
}

TEST(CaptureFraming, FindsTheFirstObjectOfANameDepthFirstAndNotTheParent) {
    Object root("2DCameraPin");
    Object& a = root.AddChild("a");
    Object& deep = a.AddChild("2DCameraPin");
    Object& hidden = root.AddChild("2DCameraPin");
    hidden.SetActive(false);
    // The search goes through everything below a before root's next child, so deep is found before
    // hidden, though hidden is nearer to root. Root bears the name too and is not returned.
    EXPECT_EQ(StaticMethods::FindGameObjectByName(root, "2DCameraPin"), &deep);
    EXPECT_EQ(StaticMethods::FindGameObjectByName(a, "2DCameraPin"), &deep);
    EXPECT_EQ(StaticMethods::FindGameObjectByName(deep, "2DCameraPin"), nullptr);
    EXPECT_EQ(StaticMethods::FindGameObjectByName(root, "2dcamerapin"), nullptr);
}

}  // namespace
}  // namespace velmora
