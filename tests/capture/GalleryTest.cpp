#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "capture/ScreenshotFromMainCamera.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "support/Support.h"

namespace velmora {
namespace {

TEST(Gallery, NeverOverwritesAPictureThatHasTheSameName) {
    QTemporaryDir root;
    Device::SetDataRoot(root.path());
    QStringList paths;
    for (const QByteArray& bytes : {QByteArray("first"), QByteArray("second"), QByteArray("third")}) {
        ASSERT_TRUE(Gallery::SaveImage(bytes, "Velmora Stoneworks", "screenshot_2025-03-01_14-05-09.png",
                                       [&](bool saved, const QString& path) {
                                           EXPECT_TRUE(saved);
                                           paths << path;
                                       }));
    }
    EXPECT_TRUE(paths.isEmpty()) << "The gallery answers later.";
    QCoreApplication::processEvents();
    const QString album = root.path() + "/Pictures/Velmora Stoneworks/";
    EXPECT_EQ(paths,
              QStringList({album + "screenshot_2025-03-01_14-05-09.png", album + "screenshot_2025-03-01_14-05-09-2.png",
                           album + "screenshot_2025-03-01_14-05-09-3.png"}));
    QFile first(paths.value(0));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), "first");

    // Nothing to save, or a name that leads elsewhere, is refused at once.
    EXPECT_FALSE(Gallery::SaveImage({}, "Velmora", "a.png", nullptr));
    EXPECT_FALSE(Gallery::SaveImage("x", "Velmora", "../a.png", nullptr));
    EXPECT_EQ(Gallery::AlbumFolder("../.."), root.path() + "/Pictures/.._..");
    Device::SetDataRoot({});
}

TEST(Gallery, CapsTheScreenshotsMultiplierAtTheLargestTexture) {
    LogCapture log;
    EXPECT_EQ(ScreenshotFromMainCamera::SafeResolutionMultiplier(4, {2400, 1080}, 8192), 3);
    EXPECT_TRUE(log.Has("reduced to 3"));
    log.lines.clear();
    EXPECT_EQ(ScreenshotFromMainCamera::SafeResolutionMultiplier(4, {2400, 1080}, 16384), 4);
    EXPECT_EQ(ScreenshotFromMainCamera::SafeResolutionMultiplier(0, {2400, 1080}, 8192), 1);
    EXPECT_EQ(ScreenshotFromMainCamera::SafeResolutionMultiplier(-2, {0, 0}, 8192), 1);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_EQ(ScreenshotFromMainCamera::FileName(QDateTime({2025, 3, 1}, {14, 5, 9})),
              "screenshot_2025-03-01_14-05-09.png");
}

}  // namespace
}  // namespace velmora
