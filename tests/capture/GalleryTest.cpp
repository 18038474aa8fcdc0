/*
 * Checks how far a screenshot is enlarged and how its file is named.
 */
#include <gtest/gtest.h>

#include "capture/ScreenshotFromMainCamera.h"
#include "support/Support.h"

namespace velmora {
namespace {

TEST(GalleryScreenshot, CapsTheMultiplierAtTheLargestTextureAndNamesThePictureByItsTime) {
    LogCapture log;
    // Four times 2400 is 9600 and exceeds 8192, while three times is 7200 and fits; the longer
    // side decides.
    EXPECT_EQ(ScreenshotFromMainCamera::SafeResolutionMultiplier(4, {2400, 1080}, 8192), 3);
    EXPECT_TRUE(log.Has("reduced to 3"));
    log.lines.clear();
    EXPECT_EQ(ScreenshotFromMainCamera::SafeResolutionMultiplier(4, {2400, 1080}, 16384), 4);
    // Below 1 the multiplier becomes 1, without a log line, even for an empty screen.
    EXPECT_EQ(ScreenshotFromMainCamera::SafeResolutionMultiplier(0, {2400, 1080}, 8192), 1);
    EXPECT_EQ(ScreenshotFromMainCamera::SafeResolutionMultiplier(-2, {0, 0}, 8192), 1);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_EQ(ScreenshotFromMainCamera::FileName(QDateTime({2025, 3, 1}, {14, 5, 9})),
              "screenshot_2025-03-01_14-05-09.png");
}

}  // namespace
}  // namespace velmora
